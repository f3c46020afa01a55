/*
 * Sums the coordinates of all control points in one pass, separately for each of the two images,
 * and then divides the four sums by the number of points.
 */
#include "registration/matching/point_centres.h"

namespace vlx::VxMatching {

PointCentres pointCentres(const ControlPoints& points)
{
    PointCentres centres;
    for (const _ControlPointPair& point : points) {
        centres.first.x += point.x1;
        centres.first.y += point.y1;
        centres.second.x += point.x2;
        centres.second.y += point.y2;
    }
    const auto count = double(points.size());
    centres.first.x /= count;
    centres.first.y /= count;
    centres.second.x /= count;
    centres.second.y /= count;
    return centres;
}

} // namespace vlx::VxMatching

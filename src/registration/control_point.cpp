/*
 * Turns matched features into control points and passes just their four coordinates through a text
 * file; angles, error and weight are not stored.
 */
#include "registration/control_point.h"

#include "photo/features/feature.h"

#include <fstream>

namespace vlx::VxMatching {

_ControlPointPair matchOfFeatures(const VxDetection::Feature& first, const VxDetection::Feature& second,
                                  double distance)
{
    return {.x1 = first.x,
            .y1 = first.y,
            .x2 = second.x,
            .y2 = second.y,
            .angle1 = first.orientation,
            .angle2 = second.orientation,
            .error = distance,
            .weight = first.weight + second.weight};
}

bool writeInlierCoordinatesToFile(const std::string& path, const ControlPoints& points)
{
    std::ofstream file(path);
    for (const _ControlPointPair& point : points)
        file << point.x1 << ' ' << point.y1 << ' ' << point.x2 << ' ' << point.y2 << '\n';
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in fail().
    file.close();
    return !file.fail();
}

ControlPoints readInlierCoordinatesFromFile(const std::string& path)
{
    std::ifstream file(path);
    ControlPoints points;
    // Ends at the first missing or malformed number and drops that partial point; points read
    // earlier stay, with error at unknownError.
    for (_ControlPointPair point; file >> point.x2 >> point.y2 >> point.x1 >> point.y1;)
        points.push_back(point);
    return points;
}

} // namespace vlx::VxMatching

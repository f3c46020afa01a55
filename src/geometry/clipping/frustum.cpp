#include "geometry/clipping/frustum.h"

namespace vlx::VxRenderer {

namespace {

/// One step of Sutherland and Hodgman's polygon clipping.
Frustum::Polygon clipPointsToPlane(const Frustum::Polygon& polygon, const Plane& plane)
{
    Frustum::Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const tvec3<double>& from = polygon[i];
        const tvec3<double>& to = polygon[(i + 1) % polygon.size()];
        const double fromDistance = plane.distance(from), toDistance = plane.distance(to);
        if (fromDistance >= 0)
            kept.push_back(from);
        if (fromDistance * toDistance < 0)
            kept.push_back(from + (to - from) * (fromDistance / (fromDistance - toDistance)));
    }
    return kept;
}

} // namespace

Frustum::Frustum(const mappingTransform& view)
{
    // The matrix leads to clip space, where the view is |x| <= w and |y| <= w, and w is the depth.
    const tmatrix4x4<double>& m = view.matrix;
    const auto side = [&](int row, double sign) {
        const auto element = [&](int column) { return m(3, column) + sign * m(row, column); };
        return Plane{{element(0), element(1), element(2)}, element(3)};
    };
    const Plane nearPlane{{m(3, 0), m(3, 1), m(3, 2)}, m(3, 3) - view.param1};
    planes_ = {nearPlane, side(0, 1), side(0, -1), side(1, 1), side(1, -1)};
}

Frustum::Polygon Frustum::clip(Polygon polygon) const
{
    for (const Plane& plane : planes_)
        polygon = clipPointsToPlane(polygon, plane);
    return polygon;
}

} // namespace vlx::VxRenderer

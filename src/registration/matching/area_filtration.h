#pragma once

#include "core/math/rect.h"
#include "registration/control_point.h"

namespace vlx::VxMatching {

/// Thins control points without shrinking the area that they cover in image 1.
class AreaFiltration {
public:
    /// Keeps `maxPoints` points (all when that is 0 or less): up to a quarter from the convex hull, first, then a
    /// repeatable random choice of inner ones in which points of full weight are preferred.
    static void execute(ControlPoints& points, int maxPoints);
    /// Keeps the points that lie in both rectangles, bounds inclusive.
    static void keepInside(ControlPoints& points, const trect& rect1, const trect& rect2);
    /// Renews `onHull` of every point.
    static void findEnclosingPoints(ControlPoints& points);
};

} // namespace vlx::VxMatching

#pragma once

#include "core/math/rect.h"

#include <array>
#include <cstdint>

namespace vlx {

/// Index of a corner of a rotated rectangle, clockwise on screen.
enum RectCorner : int { cornerTopLeft = 0, cornerTopRight = 1, cornerBottomRight = 2, cornerBottomLeft = 3 };

/// A rectangle at any angle, in image coordinates.
struct _tRotatedRect {
    /// Its edges, for moveEdge().
    enum Edge { leftEdge = 0, rightEdge = 1, topEdge = 2, bottomEdge = 3 };
    /// Which corners moveEdge() had to exchange because an edge was moved past the opposite one.
    enum Swap { noSwap = 0, leftRightSwapped = 1, topBottomSwapped = 2 };

    /// Moves one edge parallel to itself, towards larger x or y for a positive distance.
    Swap moveEdge(double distance, int edge);

    std::array<_tpointd, 4> corners{};
};

/// The stored form of a rotated rectangle: coordinates in 24.8 fixed point.
struct _tRotatedRectFixed {
    static constexpr double unit = 256;
    std::array<tpoint, 4> corners{};
};

namespace singlerow {

/// Truncates towards zero.
inline _tRotatedRectFixed cs2fcs(const _tRotatedRect& rect)
{
    _tRotatedRectFixed fixed;
    for (size_t i = 0; i < rect.corners.size(); ++i)
        fixed.corners[i] = {static_cast<int32_t>(rect.corners[i].x * fixed.unit),
                            static_cast<int32_t>(rect.corners[i].y * fixed.unit)};
    return fixed;
}

inline _tRotatedRect fcs2cs(const _tRotatedRectFixed& fixed)
{
    _tRotatedRect rect;
    for (size_t i = 0; i < rect.corners.size(); ++i)
        rect.corners[i] = {fixed.corners[i].x / fixed.unit, fixed.corners[i].y / fixed.unit};
    return rect;
}

} // namespace singlerow
} // namespace vlx

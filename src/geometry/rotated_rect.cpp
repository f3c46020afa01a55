/*
 * Drags one edge of a tilted rectangle by intersecting lines: those along the top edge and those
 * across it, all taken from the slope of the current top edge. The corners are then put back into
 * order, and the caller learns which pairs changed places.
 */
#include "geometry/rotated_rect.h"

#include <utility>

namespace vlx {

_tRotatedRect::Swap _tRotatedRect::moveEdge(double distance, int edge)
{
    auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
    if (topRight.x == topLeft.x)
        topRight.x += 1;

    // Lines along the top edge are y = slope * x + intercept, lines across it x + slope * y = reach.
    const double slope = (topRight.y - topLeft.y) / (topRight.x - topLeft.x);
    const auto intercept = [slope](const _tpointd& p) { return p.y - slope * p.x; };
    const auto reach = [slope](const _tpointd& p) { return p.x + slope * p.y; };
    // Solves both line equations at once; for slope 1, along 0 and across 2 it gives (1, 1).
    const auto crossing = [slope](double along, double across) {
        const double norm = 1 + slope * slope;
        return _tpointd{(across - slope * along) / norm, (slope * across + along) / norm};
    };

    // Another value of `edge` moves nothing, yet the order of the corners is still checked.
    if (edge == leftEdge || edge == rightEdge) {
        const double moved = reach(edge == leftEdge ? bottomLeft : bottomRight) + distance;
        const _tpointd top = crossing(intercept(topLeft), moved);
        const _tpointd bottom = crossing(intercept(bottomRight), moved);
        (edge == leftEdge ? topLeft : topRight) = top;
        (edge == leftEdge ? bottomLeft : bottomRight) = bottom;
    } else if (edge == topEdge || edge == bottomEdge) {
        _tpointd& left = edge == topEdge ? topLeft : bottomLeft;
        _tpointd& right = edge == topEdge ? topRight : bottomRight;
        const double moved = intercept(left) + distance;
        left = crossing(moved, reach(left));
        right = crossing(moved, reach(right));
    }

    // One exchange at most is made and reported per call, and the vertical one is tested first.
    if (topLeft.y >= bottomLeft.y) {
        std::swap(topLeft, bottomLeft);
        std::swap(topRight, bottomRight);
        return topBottomSwapped;
    }
    if (topLeft.x >= topRight.x) {
        std::swap(topLeft, topRight);
        std::swap(bottomLeft, bottomRight);
        return leftRightSwapped;
    }
    return noSwap;
}

} // namespace vlx

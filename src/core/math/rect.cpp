/*
 * Directions and rotations in radians: atan2's half-turn range is unwrapped to a full turn, and
 * points rotate through their offset from the center.
 */
#include "core/math/rect.h"

#include <cmath>
#include <numbers>

namespace vlx {

double getAngle(_tpointd p, _tpointd q)
{
    if (p == q)
        return std::numbers::pi / 2;
    const double angle = std::atan2(p.y - q.y, p.x - q.x);
    // A direction of -pi / 2 becomes 3 pi / 2.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

_tpointd rotatePoint(_tpointd p, _tpointd center, double angle)
{
    const _tpointd offset = p - center;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {center.x + offset.x * cosine - offset.y * sine, center.y + offset.x * sine + offset.y * cosine};
}

} // namespace vlx

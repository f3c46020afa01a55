#pragma once

// Yaw and pitch of a direction at a fraction of the cost of std::atan2, for use once per rendered pixel.

#include "core/math/angle_units.h"
#include "core/math/vector.h"

#include <algorithm>

namespace vlx::VxRenderer {

/// atan2(a, b) with an error below 2e-9; pi / 2 when both are 0.
inline double fastAtan2(double a, double b)
{
    const auto atanUpToOne = [](double t) {
        const double s = t * t;
        return t * (1 + s * (1.1433726361001444 + s * (0.2953603812892567 + s * 0.009445896507089125))) /
               (1 + s * (1.4767059686121273 + s * (0.5875965057979619 + s * 0.0528157252890406)));
    };
    if (std::abs(a) < std::abs(b))
        return atanUpToOne(a / b) + (b > 0 ? 0 : a < 0 ? -pi : pi);
    if (a == 0)
        return halfPi;
    return std::copysign(halfPi, a) - atanUpToOne(b / a);
}

/// In [0, 2 pi).
inline double yawOf(const tvec4<double>& v)
{
    constexpr double lastYaw = twoPi * (1 - 0x1p-52);
    const double yaw = fastAtan2(v.x, v.z);
    return yaw < 0 ? std::min(yaw + twoPi, lastYaw) : yaw;
}

/// Grows downwards.
inline double pitchOf(const tvec4<double>& v)
{
    return fastAtan2(v.y, std::sqrt(v.x * v.x + v.z * v.z));
}

} // namespace vlx::VxRenderer

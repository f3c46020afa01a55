#pragma once

#include <cmath>
#include <numbers>

namespace vlx {

inline constexpr double pi = std::numbers::pi;
inline constexpr double twoPi = 2 * pi;
inline constexpr double halfPi = pi / 2;

constexpr double toRadians(double degrees)
{
    return degrees * pi / 180;
}
constexpr double toDegrees(double radians)
{
    return radians * 180 / pi;
}

/// `angle` reduced to [0, fullTurn), however large it is. An angle that is not finite becomes 0.
inline double wrapAngle(double angle, double fullTurn)
{
    if (!std::isfinite(angle))
        return 0;
    const double rest = std::fmod(angle, fullTurn);
    const double wrapped = rest < 0 ? rest + fullTurn : rest;
    return wrapped < fullTurn ? wrapped : 0;
}

} // namespace vlx

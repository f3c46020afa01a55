/*
 * Converts an angle from a map's equator into a distance on the map and back, and tells how far
 * from the equator a map reaches. Both switches treat an upright map and its transverse twin alike
 * and must stay inverses of each other, because map outputs are laid out with one and read back
 * with the other. Types without a case of their own keep angle and distance equal.
 */
#include "geometry/mapping/map_scale.h"

#include "geometry/mapping/mapper.h"

namespace vlx::VxRenderer {

namespace {

using enum tTransformType;

// With this factor the map is stretched equally in both directions at 45 degrees, which lie at
// distance 2.414 * tan(22.5 degrees) = 1.
constexpr double gallStretch = 1 + std::numbers::sqrt2;
/// Miller's map is Mercator's of four fifths of the angle, enlarged to the same scale at the equator.
constexpr double millerCompression = 0.8;

// Grows without bound towards 90 degrees, so callers must stop short of it.
double mercatorDistance(double angle)
{
    return std::log(std::tan(pi / 4 + angle / 2));
}
double mercatorAngle(double distance)
{
    return 2 * std::atan(std::exp(distance)) - halfPi;
}

} // namespace

double mapDistanceOfAngle(tTransformType type, double angle)
{
    switch (type) {
    case cylindrical:
    case transverseCylindrical:
        return std::tan(angle);
    case mercator:
    case transverseMercator:
        return mercatorDistance(angle);
    case miller:
    case transverseMiller:
        return mercatorDistance(millerCompression * angle) / millerCompression;
    case gall:
    case transverseGall:
        return gallStretch * std::tan(angle / 2);
    default:
        return angle;
    }
}

double mapAngleOfDistance(tTransformType type, double distance)
{
    switch (type) {
    case cylindrical:
    case transverseCylindrical:
        return std::atan(distance);
    case mercator:
    case transverseMercator:
        return mercatorAngle(distance);
    case miller:
    case transverseMiller:
        return mercatorAngle(millerCompression * distance) / millerCompression;
    case gall:
    case transverseGall:
        return 2 * std::atan(distance / gallStretch);
    default:
        return distance;
    }
}

// Mercator's limit of 85.05 degrees lies at distance pi, which makes the whole map square.
double maxMapAngle(tTransformType type)
{
    if (type == cylindrical || type == transverseCylindrical)
        return Mapper::maxCylindricalViewRad.vEnd;
    if (type == mercator || type == transverseMercator)
        return Mapper::maxMercatorViewRad.vEnd;
    return halfPi;
}

} // namespace vlx::VxRenderer

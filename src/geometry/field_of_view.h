#pragma once

#include "geometry/projection_types.h"

#include <bit>
#include <cstdint>

namespace vlx {

/// Conversions between focal lengths and fields of view. Angles are degrees, focal lengths and sensor sizes
/// millimetres, image sizes pixels. Sensor and image are matched by their diagonals; fisheyes are equidistant.
struct tMath {
    static double hfovFromFocalLength(double focalLength, double sensorWidth, double sensorHeight, double width,
                                      double height, tLens lens);
    static double vfovFromFocalLength(double focalLength, double sensorWidth, double sensorHeight, double width,
                                      double height, tLens lens);
    static double dfovFromFocalLength(double focalLength, double sensorWidth, double sensorHeight, double width,
                                      double height, tLens lens);
    static double hfovToFocalLength(double hfov, double sensorWidth, double sensorHeight, double width, double height,
                                    tLens lens);
    static double dfovToFocalLength(double dfov, double sensorWidth, double sensorHeight, double width, double height,
                                    tLens lens);
    static constexpr auto focalLengthFromHFoV = &hfovToFocalLength;

    // For cylindrical and spherical panorama images; `horizon` is the share of the height above the horizon.

    /// 180 for any other projection.
    static double hFovFromvFov(double vfov, double horizon, double width, double height, tTransformType type);
    /// Sets the vertical range of `section` from its horizontal one.
    static void vFovFromhFovAndHorizon(tFOVSection& section, double horizon, double width, double height,
                                       tTransformType type);
    /// Sets the horizontal end of `section` and the horizon from its vertical range.
    static void hFovAndHorizonFromTilts(tFOVSection& section, double& horizon, double width, double height,
                                        tTransformType type);

    static constexpr int numberOfBitsSet(uint32_t bits) { return std::popcount(bits); }
};

} // namespace vlx

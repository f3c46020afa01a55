/*
 * Converts between focal lengths and angles of view, and links the horizontal and vertical ranges
 * of cylindrical and spherical panoramas. Each focal length function builds a short-lived Camera,
 * which holds the pixels per millimetre, and passes it the width, height or diagonal to measure.
 * The panorama functions rest on one scale: the radius of the cylinder or sphere in pixels, which
 * is the width divided by its angle in radians. No state is kept between calls.
 */
#include "geometry/field_of_view.h"

#include <algorithm>

namespace vlx {
namespace {

constexpr double fallbackHfov = 180;
constexpr double steepestCylinderTilt = 89.999;

/// An image on a sensor, behind a lens.
class Camera {
public:
    // A sensor diagonal below 1 mm, such as that of a 0 by 0 sensor, counts as 1 mm, so the
    // division stays finite.
    Camera(double sensorWidth, double sensorHeight, double width, double height, tLens lens)
        : pixelsPerMm_(std::hypot(width, height) / std::max(1.0, std::hypot(sensorWidth, sensorHeight))),
          fisheye_(isFisheye(lens))
    {
    }

    double fov(double pixels, double focalLength) const
    {
        const double distance = focalLength * pixelsPerMm_;
        // A 36 by 24 mm sensor with 6000 by 4000 pixels has 166.7 pixels per mm; at 50 mm the
        // width gives 6000 / 8333 = 0.72, so 39.6 degrees, or 41.3 for a fisheye. The zero case
        // avoids a division by zero.
        const double relative = distance == 0 ? pixels : pixels / distance;
        return toDegrees(fisheye_ ? relative : 2 * std::atan(relative / 2));
    }

    double focalLength(double pixels, double fov) const
    {
        const double angle = toRadians(fov);
        return pixels / (fisheye_ ? angle : 2 * std::tan(angle / 2)) / pixelsPerMm_;
    }

private:
    double pixelsPerMm_;
    bool fisheye_;
};

/// The radius r for which atan(above / r) + atan(below / r) is `vfov`.
double cylinderRadius(double vfov, double horizon, double height)
{
    // The addition theorem for tangents gives r * r - r * height * cotangent - horizon * (1 -
    // horizon) * height * height = 0, and this is its larger root. For 90 degrees and a horizon of
    // 0.5 it is height / 2.
    const double cotangent = 1 / std::tan(toRadians(vfov));
    return height * (cotangent + std::sqrt(cotangent * cotangent + 4 * horizon * (1 - horizon))) / 2;
}

} // namespace

double tMath::hfovFromFocalLength(double focalLength, double sensorWidth, double sensorHeight, double width,
                                  double height, tLens lens)
{
    return Camera(sensorWidth, sensorHeight, width, height, lens).fov(width, focalLength);
}

double tMath::vfovFromFocalLength(double focalLength, double sensorWidth, double sensorHeight, double width,
                                  double height, tLens lens)
{
    return Camera(sensorWidth, sensorHeight, width, height, lens).fov(height, focalLength);
}

double tMath::dfovFromFocalLength(double focalLength, double sensorWidth, double sensorHeight, double width,
                                  double height, tLens lens)
{
    return Camera(sensorWidth, sensorHeight, width, height, lens).fov(std::hypot(width, height), focalLength);
}

double tMath::hfovToFocalLength(double hfov, double sensorWidth, double sensorHeight, double width, double height,
                                tLens lens)
{
    return Camera(sensorWidth, sensorHeight, width, height, lens).focalLength(width, hfov);
}

double tMath::dfovToFocalLength(double dfov, double sensorWidth, double sensorHeight, double width, double height,
                                tLens lens)
{
    return Camera(sensorWidth, sensorHeight, width, height, lens).focalLength(std::hypot(width, height), dfov);
}

double tMath::hFovFromvFov(double vfov, double horizon, double width, double height, tTransformType type)
{
    if (type == tTransformType::spherical)
        return vfov * width / height;
    if (type == tTransformType::cylindrical)
        return toDegrees(width / cylinderRadius(vfov, horizon, height));
    return fallbackHfov;
}

void tMath::vFovFromhFovAndHorizon(tFOVSection& section, double horizon, double width, double height,
                                   tTransformType type)
{
    const double heightInRadii = toRadians(section.hSpan()) * height / width;
    const double above = horizon * heightInRadii, below = (1 - horizon) * heightInRadii;
    if (type == tTransformType::cylindrical) {
        section.vStart = -toDegrees(std::atan(above));
        section.vEnd = toDegrees(std::atan(below));
    } else if (type == tTransformType::spherical) {
        // A sphere ends at the poles; the arctangents of the cylinder stay within 90 degrees by
        // themselves.
        section.vStart = std::max(-90.0, -toDegrees(above));
        section.vEnd = std::min(90.0, toDegrees(below));
    }
}

void tMath::hFovAndHorizonFromTilts(tFOVSection& section, double& horizon, double width, double height,
                                    tTransformType type)
{
    if (type == tTransformType::spherical) {
        horizon = -section.vStart / section.vSpan();
    } else if (type == tTransformType::cylindrical) {
        // At 90 degrees the tangent has its pole and beyond it changes sign, which would spoil the
        // horizon.
        section.vStart = std::max(section.vStart, -steepestCylinderTilt);
        section.vEnd = std::min(section.vEnd, steepestCylinderTilt);
        // Heights on a cylinder go with the tangents of the tilts: -45 and 45 degrees give 1 / (1
        // + 1) = 0.5.
        horizon = 1 / (1 - std::tan(toRadians(section.vEnd)) / std::tan(toRadians(section.vStart)));
    }
    // Must follow the limits above, because it reads the span they leave. The angle is stored as
    // the end, so hStart is taken to be 0.
    section.hEnd = hFovFromvFov(section.vSpan(), horizon, width, height, type);
}

} // namespace vlx

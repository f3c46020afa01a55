#pragma once

// The vocabulary of the projection geometry.
//
// Space is the camera frame of an image: x to the right, y downwards, z forwards. Yaw turns about y, from +z towards
// +x. In sections and mapping records pitch grows downwards, so -90 degrees is straight up.

#include "core/math/angle_units.h"

#include <cstdint>

/// The kind of lens an image was taken with. The values are stored in project files.
enum class tLens : int32_t {
    noDistortion = 0,
    regular = 1,
    strongDistortion = 2,
    fullFrameFisheye = 3,
    circularFisheye = 4, ///< Shows nothing outside the image's circular crop.
};

namespace vlx {

using ::tLens;

/// Fisheyes are equidistant: the angle to the axis is proportional to the radius. All other lenses are rectilinear.
constexpr bool isFisheye(tLens lens)
{
    return lens == tLens::fullFrameFisheye || lens == tLens::circularFisheye;
}

/// Whether the pixels of an image went through a camera response curve or are linear already.
enum class tResponseType : int32_t { integer = 0, floatingPoint = 1 };

/// A projection. The values are stored in project files and presets.
enum class tTransformType : int32_t {
    none = 0, ///< Points are directions in space.
    rectilinear = 1,
    cylindrical = 2,
    spherical = 4,
    littlePlanet = 8,
    mercator = 16,
    transverseMercator = 32,
    pannini = 64,
    keystone = 256, ///< A rectilinear view whose vertical lines stay vertical.
    planar = 512,
    miller = 1024,
    gall = 2048,
    transverseSpherical = 4096,
    transverseCylindrical = 8192,
    transverseMiller = 0x4000,
    transverseGall = 0x8000,
    fisheyeEquidistant = 0x10000,
    fisheyeOrthographic = 0x20000,
};

/// A map whose long axis runs from top to bottom.
constexpr bool isTransverse(tTransformType type)
{
    using enum tTransformType;
    return type == transverseMercator || type == transverseSpherical || type == transverseCylindrical ||
           type == transverseMiller || type == transverseGall;
}

/// A map whose columns are lines of equal yaw.
constexpr bool isUprightMap(tTransformType type)
{
    using enum tTransformType;
    return type == cylindrical || type == spherical || type == mercator || type == miller || type == gall;
}

/// Cylindrical or spherical: the projections in which a source may be a panorama of its own, and a full circle closes.
constexpr bool isPanoramic(tTransformType type)
{
    return type == tTransformType::cylindrical || type == tTransformType::spherical;
}

constexpr bool isMapProjection(tTransformType type)
{
    return isUprightMap(type) || isTransverse(type);
}

constexpr bool isPerspective(tTransformType type)
{
    return type == tTransformType::rectilinear || type == tTransformType::keystone;
}

constexpr bool isFisheye(tTransformType type)
{
    return type == tTransformType::fisheyeEquidistant || type == tTransformType::fisheyeOrthographic;
}

/// A point on its way through a mapping: a pixel position, or a direction for the projection `none`.
/// For a pixel of a source image `z` is its distance from the centre in half diagonals. A point without a result has
/// x = -1 and a negative `z`.
struct _t2DR {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr bool operator==(const _t2DR&, const _t2DR&) = default;
};

/// A range of yaw (h) and pitch (v); `vStart` is the upper edge. In degrees, unless its user says otherwise.
struct tFOVSection {
    double hStart = 0;
    double hEnd = 0;
    double vStart = 0;
    double vEnd = 0;

    friend constexpr bool operator==(const tFOVSection&, const tFOVSection&) = default;

    /// The inside-out section from which a bounding section is grown.
    static constexpr tFOVSection empty() { return {360, 0, 90, -90}; }
    static constexpr tFOVSection fullSphere() { return {0, 360, -90, 90}; }

    constexpr double hSpan() const { return hEnd - hStart; }
    constexpr double vSpan() const { return vEnd - vStart; }
};

constexpr tFOVSection toRadians(const tFOVSection& s)
{
    return {toRadians(s.hStart), toRadians(s.hEnd), toRadians(s.vStart), toRadians(s.vEnd)};
}

constexpr tFOVSection toDegrees(const tFOVSection& s)
{
    return {toDegrees(s.hStart), toDegrees(s.hEnd), toDegrees(s.vStart), toDegrees(s.vEnd)};
}

/// Where a camera looks, in degrees. Its pitch counts upwards; `fov` is horizontal.
struct tViewDirection {
    double yaw = 0;
    double pitch = 0;
    double roll = 0;
    double fov = 0;

    friend constexpr bool operator==(const tViewDirection&, const tViewDirection&) = default;
};

/// What an output shows: a projection and its section in degrees (plane units for a planar output).
/// A rectilinear output keeps its view in the four angles instead; see ofView() and view().
struct tImageSection {
    tTransformType type = tTransformType::none;
    tFOVSection fov;

    friend constexpr bool operator==(const tImageSection&, const tImageSection&) = default;

    static constexpr tImageSection ofView(const tViewDirection& view)
    {
        return {tTransformType::rectilinear, {view.yaw, view.pitch, view.roll, view.fov}};
    }
    constexpr tViewDirection view() const { return {fov.hStart, fov.hEnd, fov.vStart, fov.vEnd}; }
};

/// The image circle of a fisheye photograph.
struct _CircularCrop {
    double centreX = 0.5; ///< Fraction of the width.
    double centreY = 0.5; ///< Fraction of the height.
    double radius = -1;   ///< Fraction of half the shorter side; 0 or less means no crop.

    friend constexpr bool operator==(const _CircularCrop&, const _CircularCrop&) = default;

    constexpr bool isActive() const { return radius > 0; }
};

/// A size in pixels.
struct tSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(const tSize&, const tSize&) = default;
};

} // namespace vlx

#pragma once

#include "core/math/matrix.h"
#include "geometry/projection_types.h"

#include <array>

namespace vlx::VxRegistration {
class ImageDistortion;
}

namespace vlx::VxRenderer {

/// The largest section that a cylindrical map can show, in degrees; nearer the poles it would grow without bound.
inline constexpr tFOVSection cylindricalMapSectionDeg{0, 360, -80, 80};

/// Extra parameters of a mapping.
/// - Little planet and fisheyes: [0] is the horizontal extent (radians) of the panorama being looked at; the view is
///   centred on it.
/// - Pannini: [0] and [1] compress the two halves either side of the horizon; [3] and [4] place the vanishing point,
///   in half widths and half heights.
using mt_M3x3 = std::array<double, 9>;

/// Describes one image or one output for the Mapper. All angles are radians.
///
/// | type and role              | param1         | param2          | param3             | param4      | param5     |
/// |----------------------------|----------------|-----------------|--------------------|-------------|------------|
/// | view, forward              | nearest depth  | farthest depth  |                    |             |            |
/// | view, inverse              |                |                 | x scale            | y scale     |            |
/// | cylindrical/spherical image| yaw of centre  | pitch (upwards) | radians per pixel  |             | roll       |
/// | map output                 | vStart         | vEnd            | hStart             | hEnd        |            |
/// | little planet              | yaw            | pitch           |                    | edge angle  |            |
/// | fisheye                    | yaw            | pitch           | 0 flat .. 1 fisheye| edge angle  | full frame |
/// | Pannini                    | yaw            | pitch           | distance           | hor. fov    |            |
///
/// A source image is rectilinear, cylindrical, spherical or planar; with any other type its points are directions.
struct mappingTransform {
    /// The record whose points are directions.
    mappingTransform() = default;

    /// `distortion` and `crop` are borrowed and may be null, as may `extra`.
    mappingTransform(tTransformType type, double width, double height, double focal, double param1, double param2,
                     const tmatrix4x4<double>& matrix, const VxRegistration::ImageDistortion* distortion = nullptr,
                     const _CircularCrop* crop = nullptr, double param3 = 0, double param4 = 0, double param5 = 0,
                     const mt_M3x3* extra = nullptr);

    /// An output of width x height pixels that shows `section` (radians) in a map projection.
    static mappingTransform ofMap(tTransformType type, double width, double height, const tFOVSection& section,
                                  const tmatrix4x4<double>& matrix = {});

    /// Derives the centre, the half sides and the half diagonal from width and height.
    void updateSize();

    tTransformType type = tTransformType::none;
    double width = 0;
    double height = 0;
    double focal = 0; ///< In pixels.
    double param1 = 0;
    double param2 = 0;
    double param3 = 0;
    double param4 = 0;
    double param5 = 0;
    mt_M3x3 extra{};
    bool noRotation = true; ///< Skips `matrix`, except for perspective and planar records.
    tmatrix4x4<double> matrix;
    tmatrix4x4<double> panniniMatrix;
    const VxRegistration::ImageDistortion* distortion = nullptr;
    const _CircularCrop* crop = nullptr;
    tFOVSection validRange = toRadians(tFOVSection::fullSphere()); ///< The directions a map output shows.

    double centreX = 0; ///< (width - 1) / 2: pixel centres lie on whole numbers.
    double centreY = 0;
    double halfShortSide = 0;
    double halfLongSide = 0;
    double halfDiagonal = 0;
    double invHalfDiagonal = 0;

    /// What Mapper::update() works out once, so that mapping need not.
    struct Derived {
        double radiansPerColumn = 0; ///< Map outputs.
        double radiansPerRow = 0;
        double pixelsPerRadian = 0; ///< Along the map's long axis.
        double sinRoll = 0;         ///< Cylindrical and spherical images.
        double cosRoll = 1;
        tmatrix4x4<double> viewRotation; ///< Little planet and fisheyes: from the view's frame to the world.
    } derived;
    double offset = 0; ///< Set by Mapper::update(): where the equator lies, in pixels.
    double refYaw = 0; ///< Set by Mapper::update(): the direction of the centre.
    double refPitch = 0;
};

} // namespace vlx::VxRenderer

/*
 * Checks how a flat photo is laid on a cylinder or a sphere: output pixels are followed back to
 * the source and their viewing directions compared with those of a test camera. Further tests
 * cover the output width at extreme focal lengths and the brightening of the corners at both pixel
 * depths. They share one constant photo of 600 by 400 pixels.
 */
#include "model/single_row/alignment/plane_projection.h"

#include "core/image/image_data.h"
#include "geometry/photometric/exposure_correction.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace vlx::singlerow {
namespace {

const tbaseImageData photo(600, 400, tPixelType::rgba8);

TEST(PlaneProjection, ColumnsAreYawsAndRowsHeightsHoweverTheCameraWasTilted)
{
    for (const auto& [horizon, spherical] : {std::pair(0.5, false), {0.3, false}, {0.8, true}}) {
        test::Camera camera{.width = 600, .height = 400, .hfov = 60};
        const double focal = camera.focalDistance();
        // The pitch that puts the horizon on its row: 0.3 of 400 rows is row 120, 80 above the
        // middle, so the camera looks down and the pitch is negative.
        camera.pitch = toDegrees(std::atan((horizon - 0.5) * 400 / focal));
        const SRPlaneProjection projection(
            photo,
            {.focalLength = focal, .filmDiagonal = photo.diagonal(), .horizon = horizon, .spherical = spherical});

        for (const _tpointd p : {_tpointd{40, 60}, {300, 200}, {500, 350}}) {
            const _tpointd source = projection.getPixel(p.x, p.y);
            // Rows are even in angle on the sphere but in its tangent on the cylinder, which is
            // why only the latter takes the arctangent below.
            const double height = (400 * horizon - p.y) / focal;
            const double yaw = (p.x - 0.5 - projection.getNewWidth() / 2.0) / focal;
            EXPECT_LT(test::angleBetween(
                          camera.ray(source.x - 0.5, source.y - 0.5),
                          test::directionAt(toDegrees(yaw), toDegrees(spherical ? height : std::atan(height)))),
                      0.15)
                << horizon << ' ' << p.x;
        }
    }
}

TEST(PlaneProjection, KeepsASensibleWidthAtAnyFocalLength)
{
    const auto widthAt = [](double focalLength) {
        return SRPlaneProjection(photo, {.focalLength = focalLength}).getNewWidth();
    };
    const double focal = photo.diagonal() * 8 / PlaneSettings{}.filmDiagonal;
    // The flat 600 pixels shrink to their arc on the cylinder; with a growing focal length the arc
    // nears 600, hence the bound of 599 below.
    EXPECT_NEAR(widthAt(8), 2 * focal * std::atan(300 / focal), 2);
    EXPECT_GE(widthAt(-1), 1);
    EXPECT_GE(widthAt(1e6), 599);
}

TEST(PlaneProjection, LiftsTheCornersAlikeAtBothDepths)
{
    const VxRegistration::VignettingCoeffs halfLightInCorners{0, 0, -0.5f};
    VxRegistration::ExposureCorrection model;
    model.setParameters(&halfLightInCorners, VxRegistration::default_emor, /*exposure=*/3, nullptr);
    const tbaseImageData deepPhoto(600, 400, tPixelType::rgba16);
    const Pixel8 grey{100, 100, 100, 0};

    for (const PlaneSettings& settings : {PlaneSettings{.exposure = &model}, PlaneSettings{.vignettingAmount = 25}}) {
        const SRPlaneProjection shallow(photo, settings), deep(deepPhoto, settings);
        EXPECT_NEAR(shallow.applyVignetting(grey, {300, 200})[1], 100, 1);
        const int corner = shallow.applyVignetting(grey, {0, 0})[1];
        EXPECT_NEAR(corner, 134, 6);
        // 257 is 65535 / 255 and brings a 16-bit channel back to the 8-bit range.
        EXPECT_NEAR(deep.applyVignetting(convertDepth<Pixel16>(grey), {0, 0})[1] / 257, corner, 3);
    }
}

} // namespace
} // namespace vlx::singlerow

#include "geometry/lens/image_distortion.h"
#include "geometry/mapping_transform.h"

#include <gtest/gtest.h>

namespace vlx::VxRegistration {
namespace {

VxRenderer::mappingTransform frame(double width, double height, const _CircularCrop* crop = nullptr)
{
    return {tTransformType::rectilinear, width, height, 1500, 0, 0, {}, nullptr, crop};
}

_t2DR inverse(const ImageDistortion& lens, _t2DR p, const VxRenderer::mappingTransform& image)
{
    lens.applyInverseLensTypeAndDistortion(p, std::hypot(p.x, p.y), image);
    return p;
}

TEST(ImageDistortion, HalfTheShorterSideKeepsItsRadius)
{
    ImageDistortion lens;
    lens.setLensTypeAndDistortion(0, 0, 0, 0.1, {}, {}, tLens::regular, 3000, 2000);
    for (const auto& [radius, expected] : {std::pair{500.0, 462.5}, {1000.0, 1000.0}}) {
        double x = radius, y = 0;
        lens.applyDistortionAndLensType(x, y, 1500, {3000, 2000}, /*centred=*/true, /*lensTypeOnly=*/false);
        EXPECT_NEAR(x, expected, 1e-9);
    }
    EXPECT_EQ(lens.peakRadius(), -1);
}

TEST(ImageDistortion, InverseUndoesForward)
{
    struct Case {
        bool oldModel;
        tLens type;
        int width, height;
        double tolerance;
    };
    for (const Case& c : {Case{false, tLens::regular, 3000, 2000, 0.1},
                          {false, tLens::fullFrameFisheye, 2000, 3000, 0.1},
                          {true, tLens::regular, 3000, 2000, 1}}) {
        ImageDistortion lens(c.oldModel);
        lens.setLensTypeAndDistortion(0.002, -0.01, 0.005, 0.03, {0.01, 0.02}, {-0.03, 0.01}, c.type, c.width,
                                      c.height);
        const auto image = frame(c.width, c.height);
        for (const _tpointd start : {_tpointd{0, 0}, {300, -200}, {-900, 850}}) {
            _t2DR p{start.x, start.y, 0};
            lens.applyDistortionAndLensType(p.x, p.y, image, /*centred=*/true);
            p = inverse(lens, p, image);
            EXPECT_NEAR(p.x, start.x, c.tolerance);
            EXPECT_NEAR(p.y, start.y, c.tolerance);
        }
    }
}

TEST(ImageDistortion, ShiftFollowsTheOrientationOfTheFrame)
{
    ImageDistortion lens;
    lens.setLensTypeAndDistortion(0, 0, 0, 0, {0.01, 0}, {0.05, 0}, tLens::regular, 3000, 2000);
    EXPECT_NEAR(inverse(lens, {}, frame(2000, 3000)).x, -10, 1e-9);
    EXPECT_NEAR(inverse(lens, {}, frame(3000, 2000)).x, -50, 1e-9);
}

TEST(ImageDistortion, InverseReachesAsFarAsTheShiftAndNoFurther)
{
    // A cut-out from the corner of a frame about five times its size: its far corner lies some 4 half diagonals from
    // the lens's centre, and is shown. A shift of a billion, as a damaged project may hold, must not ask for a table
    // that reaches as far.
    for (const double shift : {-4.0, 1e9}) {
        SCOPED_TRACE(shift);
        ImageDistortion lens;
        lens.setLensTypeAndDistortion(0, 0, 0, 0.003, {}, {shift, shift}, tLens::regular, 600, 400);
        const auto image = frame(600, 400);
        const _tpointd corner{-299, -199};
        _t2DR p{corner.x, corner.y, 0};
        lens.applyDistortionAndLensType(p.x, p.y, image, /*centred=*/true);
        p = inverse(lens, p, image);
        if (shift < 0) {
            // Within the half pixel by which the centre of the forward mapping differs, per half side of shift.
            EXPECT_NEAR(p.x, corner.x, 2.5);
            EXPECT_NEAR(p.y, corner.y, 2.5);
        } else {
            EXPECT_EQ(p, invalidCoord);
        }
    }
}

TEST(ImageDistortion, InverseRefusesWhatTheLensCannotShow)
{
    ImageDistortion lens;
    // r (1.2 - 0.2 r^2) turns back at r = sqrt(2).
    lens.setLensTypeAndDistortion(0, 0, 0, -0.2, {}, {}, tLens::regular, 3000, 2000);
    EXPECT_NEAR(lens.peakRadius(), 0.8 * std::sqrt(2), 1e-4);
    EXPECT_GT(inverse(lens, {1100, 0}, frame(3000, 2000)).z, 0);
    for (const double x : {1200.0, 1e9, std::nan("")})
        EXPECT_EQ(inverse(lens, {x, 0}, frame(3000, 2000)), invalidCoord) << x;

    const _CircularCrop crop{0.5, 0.5, 0.5};
    lens.setLensTypeAndDistortion(0, 0, 0, 0, {}, {}, tLens::circularFisheye, 3000, 2000);
    EXPECT_GT(inverse(lens, {480, 0}, frame(3000, 2000, &crop)).z, 0);
    EXPECT_EQ(inverse(lens, {560, 0}, frame(3000, 2000, &crop)), invalidCoord);
}

} // namespace
} // namespace vlx::VxRegistration

/*
 * Checks the formulas between focal length, field of view, tilts and horizon, mostly by going
 * there and back.
 */
#include "geometry/field_of_view.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(FieldOfView, FollowsFromTheFocalLengthAndLeadsBackToIt)
{
    // On a 36 by 24 sensor a focal length of 24 gives 2 atan(18 / 24) = 73.74 degrees for a flat
    // lens and 36 / 24 radians = 85.94 for the fisheye.
    for (const auto& [lens, hfov] : {std::pair(tLens::regular, 73.74), {tLens::circularFisheye, 85.94}}) {
        EXPECT_NEAR(tMath::hfovFromFocalLength(24, 36, 24, 6000, 4000, lens), hfov, 0.005);
        // An upright photograph turns the sensor with it, so its height gets the same angle.
        EXPECT_NEAR(tMath::vfovFromFocalLength(24, 36, 24, 4000, 6000, lens), hfov, 0.005);
        EXPECT_NEAR(tMath::focalLengthFromHFoV(hfov, 36, 24, 6000, 4000, lens), 24, 0.005);
        const double diagonal = tMath::dfovFromFocalLength(24, 36, 24, 6000, 4000, lens);
        EXPECT_NEAR(tMath::dfovToFocalLength(diagonal, 36, 24, 6000, 4000, lens), 24, 1e-9);
    }
    EXPECT_NEAR(tMath::hfovFromFocalLength(0, 0, 0, 2, 2, tLens::regular), 90, 1e-9);
}

TEST(FieldOfView, TiltsAndHorizonOfAPanoramaDetermineEachOther)
{
    for (const tTransformType type : {tTransformType::spherical, tTransformType::cylindrical}) {
        for (const double height : {900, 1700}) {
            tFOVSection section{0, 360, 0, 0};
            tMath::vFovFromhFovAndHorizon(section, 0.48, 3600, height, type);
            // Cleared so that the way back has to work it out again.
            section.hEnd = 0;
            double horizon = 0;
            tMath::hFovAndHorizonFromTilts(section, horizon, 3600, height, type);
            EXPECT_NEAR(section.hEnd, 360, 1e-9);
            EXPECT_NEAR(horizon, 0.48, 1e-12);
        }
    }
    // A full circle 1000 pi wide has radius 500, and 500 up and down from the horizon is 45
    // degrees each way.
    EXPECT_NEAR(tMath::hFovFromvFov(90, 0.5, 1000 * pi, 1000, tTransformType::cylindrical), 360, 1e-9);
}

} // namespace
} // namespace vlx

/*
 * Checks gradient descriptors, Haar slopes, the centroid angle and the weighted corner search on
 * tiny images whose results can be worked out by hand. The normalisers work in place on a span,
 * while the other measures read images. The last test holds each border check against the nearest
 * position or margin that still passes.
 */
#include "registration/detection/patch_measures.h"

#include "registration/detection/fast_corners.h"
#include "registration/detection/intensity_centroid.h"

#include <gmock/gmock.h>

using namespace vlx;
using namespace vlx::VxDetection;

namespace {

TEST(PatchMeasures, NormaliseEachKindOnItsOwnAndLeaveZerosAlone)
{
    using Values = std::array<float, 8>;
    const std::pair<void (*)(std::span<float>), Values> cases[] = {
        {normalize2, {0.6f, 0, 0.6f, 0, 0, -0.8f, 0.8f, 0}},
        {normalize4, {1, 0, 0.6f, 0, 0, -1, 0.8f, 0}},
    };
    for (const auto& [operation, expected] : cases) {
        // normalize2 scales slots 0, 1, 4, 5 apart from 2, 3, 6, 7, so 3 and -4 share length 5 and
        // give 0.6 and -0.8. normalize4 groups every fourth slot, leaving 3 alone to become 1.
        Values values{3, 0, 30, 0, 0, -4, 40, 0};
        operation(values);
        EXPECT_THAT(values, testing::Pointwise(testing::FloatEq(), expected));
    }
}

TEST(PatchMeasures, SumTheSlopesOfARamp)
{
    byteImage ramp(5, 5);
    floatImage gradX(5, 5), gradY(5, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            ramp.at(x, y) = uint8_t(x + 10 * y);
            gradX.at(x, y) = float(x - 2);
            gradY.at(x, y) = -1;
        }
    }
    EXPECT_EQ(haarXY_4x4_char(ramp, 2, 2), (tpoint{24, 240}));
    EXPECT_EQ(haarXY_4x4_char(ramp, 3, 2), tpoint{});
    EXPECT_EQ(haarXY_2x2_char(ramp, 4, 4), (tpoint{2, 20}));
    EXPECT_EQ(haarXY_2x2_char(ramp, 0, 4), tpoint{});
    // The nine pixels around the centre give sum dx 0, sum dy -9, sum |dx| 3 * (1 + 0 + 1) = 6 and
    // sum |dy| 9.
    EXPECT_THAT(describeRegion(gradX, gradY, {2, 2}, 1), testing::ElementsAre(0, -9, 6, 9));
}

TEST(PatchMeasures, StopAtAPatchOrDiscThatLeavesTheImageAndAtAMarginTooNarrowForTheRing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const byteImage image(16, 16);
    const floatImage gradX(16, 16), gradY(8, 8);
    const IntensityCentroid disc(3);
    // The patch fits gradX but passes the right edge of the smaller gradY.
    EXPECT_DEATH(describeRegion(gradX, gradY, {10, 4}, 1), "precondition broken");
    EXPECT_DEATH(disc.IC_Angle(image, 2, 8), "precondition broken");
    EXPECT_DEATH(disc.IC_Angle(image, 8, 13), "precondition broken");
    EXPECT_DEATH(WeightedFASTdetect(image, image, 3), "precondition broken");
    EXPECT_EQ(disc.IC_Angle(image, 3, 12), 0);
    EXPECT_TRUE(WeightedFASTdetect(image, image, 4).empty());
}

} // namespace

/*
 * Pins down the arithmetic of the 8-bit image filters on pictures small enough to work out by
 * hand. Each test builds an image from a list of levels, runs one or more filters and compares the
 * resulting bytes, with most of the attention on edges, rounding and saturation.
 */
#include "photo/features/byte_image.h"

#include <gmock/gmock.h>

using namespace vlx::VxDetection;
using testing::Each;
using testing::ElementsAre;

namespace {

// The height follows from the number of levels, 25 levels at width 5 giving 5 rows, so that number
// must be a multiple of the width.
byteImage imageOf(int width, const std::vector<uint8_t>& levels)
{
    byteImage image(width, int(levels.size()) / width);
    image.data = levels;
    return image;
}

TEST(ByteImage, SmoothingTakesTheOutsideForBlack)
{
    byteImage image = imageOf(5, std::vector<uint8_t>(25, 100));
    image.gauss5x5();
    EXPECT_EQ(image.at(2, 2), 100);
    // At a corner two of the weights 1 4 6 4 1 fall outside, leaving 11/16 in each direction: 100
    // * 121 / 256 = 47.3.
    EXPECT_EQ(image.at(0, 0), 47);
    EXPECT_EQ(image.at(4, 4), 47);
}

TEST(ByteImage, BorderRepeatsOnlyTheLeftAndTopEdge)
{
    // On the right the row is mirrored about its last pixel, giving 20 and not 30. Below the
    // single row there are zeros.
    EXPECT_THAT(imageOf(3, {10, 20, 30}).makeBorder101(1).data,
                ElementsAre(10, 10, 20, 30, 20, /**/ 10, 10, 20, 30, 20, /**/ 0, 0, 0, 0, 0));
}

TEST(ByteImage, HalvingAveragesBlocks)
{
    EXPECT_THAT(imageOf(4, {0, 10, 100, 100, /**/ 20, 30, 200, 200}).resize(2, 1).data, ElementsAre(15, 150));
}

TEST(ByteImage, MaximumFiltersReachAlongTheirAxes)
{
    const byteImage spot = imageOf(3, {9, 0, 0, /**/ 0, 0, 0, /**/ 0, 0, 0});
    EXPECT_THAT(spot.maximumFilter1x0().data, ElementsAre(9, 9, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(spot.maximumFilter0x1().data, ElementsAre(9, 0, 0, 9, 0, 0, 0, 0, 0));
    // A reach of 2 takes the corner spot across the whole 3 x 3 image.
    EXPECT_THAT(spot.maximumFilter(2).data, Each(9));
}

TEST(ByteImage, EdgesHaveASideAndNeedThreeRows)
{
    const byteImage brightLeft = imageOf(3, {60, 30, 0, /**/ 60, 30, 0, /**/ 60, 30, 0});
    // The outer columns differ by 60, and over three rows that adds up to 180.
    EXPECT_THAT(brightLeft.edgeDetect().data, Each(180));
    EXPECT_THAT(brightLeft.verticalEdgeDetect(/*inverted=*/false).data, Each(60));
    EXPECT_THAT(brightLeft.verticalEdgeDetect(/*inverted=*/true).data, Each(0));
    EXPECT_THAT(brightLeft.horizontalEdgeDetect(/*inverted=*/false).data, Each(0));
    EXPECT_THAT(imageOf(3, {60, 30, 0}).edgeDetect().data, Each(0));
}

TEST(ByteImage, SpreadingIgnoresTheOutermostPercent)
{
    std::vector<uint8_t> levels(200, 110);
    std::ranges::copy(std::array{0, 100, 120, 255}, levels.begin());
    byteImage image = imageOf(20, levels);
    // One pixel lies below 100 and one above 120, half a percent each. The range 100 to 120 maps
    // to 4 to 24, so 110 becomes 14, and 0 and 255 are held to the ends.
    image.spreadLevelsTo(4, 24);
    EXPECT_THAT(std::vector(image.row(0), image.row(0) + 5), ElementsAre(4, 4, 24, 24, 14));
}

TEST(ByteImage, ToneChangesSaturate)
{
    byteImage image = imageOf(3, {0, 64, 200});
    image.applyGamma(2);
    EXPECT_THAT(image.data, ElementsAre(0, 128, 226));
    // Works on the result of the gamma step: 128 rises to 184, and 226 stops at 255 instead of
    // wrapping round.
    image.applyNonlinearExposure(1.2);
    EXPECT_THAT(image.data, ElementsAre(0, 184, 255));
}

TEST(ByteImage, StopsAtARowOutsideTheImage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const byteImage image(4, 3);
    for (const int row : {-1, 3})
        EXPECT_DEATH(image.row(row), "precondition broken") << row;
}

} // namespace

/*
 * Checks that shrinking an image row by row gives the same pixels as averaging it whole. Source
 * rows are locked, filled and unlocked in any order, and once a band has its rows it is passed to
 * a preparation callback and averaged into the target. The reduction counts as finished only when
 * every row has arrived and every band has succeeded. Failures while averaging are not thrown from
 * the unlock but show up as an unfinished reduction.
 */
#include "color/internal_cms.h"
#include "photo/resample/banded_reduction.h"
#include "photo/resample/image_scale.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>

namespace vlx {
namespace {

InternalCMS& cms = InternalCMS::default_sRGB;

enum class Order { topDown, bottomUp, shuffled };

/// Hands the rows of `source` to `reduction` one by one, as a decoder would.
void deliver(const tbaseImageData& source, BandedReduction& reduction, Order order)
{
    std::vector<int> rows(source.height());
    std::iota(rows.begin(), rows.end(), 0);
    if (order == Order::bottomUp)
        std::ranges::reverse(rows);
    // The fixed seed keeps the shuffled order the same from run to run.
    if (order == Order::shuffled)
        std::ranges::shuffle(rows, std::minstd_rand(7));
    for (const int y : rows) {
        // The row must be filled before it is unlocked, since the unlock can complete a band and
        // start averaging it.
        std::memcpy(BandedReduction::getLine(&reduction, y, /*readOnly=*/false), source.getLine(y), source.rowBytes());
        BandedReduction::unlockLine(&reduction, y);
    }
}

TEST(BandedReduction, GivesTheSamePixelsAsAveragingTheWholeImage)
{
    // A band size of 1 byte is less than any row, which forces the smallest bands. 97 * 4 * 20 is
    // room for 20 rows of 8-bit pixels, 97 * 8 * 30 for 30 rows of 16-bit ones, and 1 << 30 holds
    // the whole image in one band.
    const struct {
        int width, height, targetWidth, targetHeight;
        tPixelType type, targetType;
        Order order;
        int64_t bandBytes;
    } cases[] = {
        // Bands of one target row, whose footprints share their border rows.
        {301, 203, 40, 29, tPixelType::rgba8, tPixelType::rgba8, Order::topDown, 1},
        {301, 203, 40, 29, tPixelType::rgba8, tPixelType::rgba8, Order::bottomUp, 1},
        {301, 203, 40, 29, tPixelType::rgba16, tPixelType::rgba16, Order::shuffled, 1},
        // Several target rows to a band, the last band shorter; nearly no reduction.
        {97, 120, 96, 119, tPixelType::rgba8, tPixelType::rgba8, Order::topDown, 97 * 4 * 20},
        {97, 121, 31, 10, tPixelType::rgba16, tPixelType::rgba8, Order::shuffled, 97 * 8 * 30},
        // Integer to half float converts the averages.
        {64, 64, 7, 9, tPixelType::rgba8, tPixelType::rgbaHalf, Order::bottomUp, 1 << 30},
    };
    for (const auto& c : cases) {
        tbaseImageData source(c.width, c.height, c.type);
        test::paintNoise(source, c.width);
        // Some empty pixels, which do not count in an average.
        dispatchAmong<Pixel8, Pixel16>(c.type, [&]<class P>(P) {
            // Every third row loses one pixel, in a column that moves with the row, so empty
            // pixels also fall on rows shared by two bands.
            for (int y = 0; y < c.height; y += 3)
                source.row<P>(y)[y % c.width].setOpacity(0);
        });
        tbaseImageData whole(c.targetWidth, c.targetHeight, c.targetType);
        ASSERT_TRUE(tImageScale::downscaleImage(&source, &whole, cms));

        tbaseImageData banded(c.targetWidth, c.targetHeight, c.targetType);
        int prepared = 0;
        BandedReduction reduction(
            c.width, c.height, c.type, banded, cms, [&](tbaseImageData&) { ++prepared; }, c.bandBytes);
        EXPECT_FALSE(reduction.finished());
        deliver(source, reduction, c.order);

        EXPECT_TRUE(reduction.finished());
        EXPECT_TRUE(test::samePixels(whole, banded)) << c.width << " x " << c.height << " to " << c.targetWidth;
        // With the smallest bands each target row has its own band, so there is at least one
        // preparation per target row. Larger bands only promise one in all.
        EXPECT_GE(prepared, c.bandBytes == 1 ? c.targetHeight : 1);
    }
}

TEST(BandedReduction, EveryBandIsPreparedBeforeItIsAveraged)
{
    tbaseImageData source(40, 30, tPixelType::rgba8);
    source.fill(tDefaultPixel::opaqueBlack);
    tbaseImageData target(4, 3, tPixelType::rgba8);
    // The preparation paints each band white over the black source. Any band averaged before its
    // preparation would leave dark pixels in the target.
    BandedReduction reduction(40, 30, tPixelType::rgba8, target, cms,
                              [](tbaseImageData& band) { band.fill(tDefaultPixel::opaqueWhite); });
    deliver(source, reduction, Order::topDown);
    ASSERT_TRUE(reduction.finished());
    tbaseImageData white(40, 30, tPixelType::rgba8);
    white.fill(tDefaultPixel::opaqueWhite);
    tbaseImageData expected(4, 3, tPixelType::rgba8);
    ASSERT_TRUE(tImageScale::downscaleImage(&white, &expected, cms));
    EXPECT_TRUE(test::samePixels(target, expected));
    EXPECT_EQ(test::pixelOf<Pixel8>(target, 3, 2)[0], 255);
}

TEST(BandedReduction, IsUnfinishedWhileARowIsMissingAndARowTwiceCountsOnce)
{
    tbaseImageData source(50, 40, tPixelType::rgba8);
    test::paintNoise(source);
    tbaseImageData target(10, 8, tPixelType::rgba8);
    BandedReduction reduction(50, 40, tPixelType::rgba8, target, cms, {}, 1);
    // Stops one short, so row 39 never arrives. Each target row covers five source rows here, and
    // the last one needs rows 35 to 39.
    for (int y = 0; y < 39; ++y) {
        std::memcpy(BandedReduction::getLine(&reduction, y, false), source.getLine(y), source.rowBytes());
        BandedReduction::unlockLine(&reduction, y);
    }
    // Row 38 again, in place of the last one.
    BandedReduction::getLine(&reduction, 38, false);
    BandedReduction::unlockLine(&reduction, 38);
    // There have been 40 unlocks for 40 rows, so merely counting unlocks would wrongly report the
    // end.
    EXPECT_FALSE(reduction.finished());
}

TEST(BandedReduction, MemoryThatRunsOutWhileABandIsAveragedFailsItWithoutAnExceptionFromTheUnlock)
{
    tbaseImageData source(40, 30, tPixelType::rgba8);
    test::paintNoise(source);
    tbaseImageData target(4, 3, tPixelType::rgba8);
    int prepared = 0;
    // The limit of 1 byte gives three bands, one for each target row, and the second of them
    // fails.
    BandedReduction reduction(
        40, 30, tPixelType::rgba8, target, cms,
        [&prepared](tbaseImageData&) {
            if (++prepared == 2)
                throw std::bad_alloc();
        },
        1);
    // Decoders unlock their rows from destructors.
    EXPECT_NO_THROW(deliver(source, reduction, Order::topDown));
    // The third band is still prepared after the failure, but the lost second one keeps the
    // reduction from ever being finished.
    EXPECT_EQ(prepared, 3);
    EXPECT_FALSE(reduction.finished());
}

} // namespace
} // namespace vlx

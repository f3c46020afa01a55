/*
 * Checks how image memory is divided into chunks and rows, which sizes and rows are refused, and
 * what an assignment between images exchanges. A fixed random sequence is pinned here as well.
 */
#include "core/image/image_data.h"
#include "core/math/random.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(ImageMemory, IsSplitIntoChunksOfWholePaddedRows)
{
    EXPECT_EQ(timageMem(2000, 4000, 4).chunkCount(), 1);
    EXPECT_EQ(timageMem(2048, 4001, 4).chunkCount(), 2);
    // A row of 30 * 4 = 120 bytes exceeds the limit of 100, yet is not split: each row gets a
    // chunk of its own.
    EXPECT_EQ(timageMem(30, 5, 4, /*blockLimit=*/100).chunkCount(), 5);

    // Rows of 20 bytes are padded to 24, so four fit into 100 bytes and nine rows need three
    // chunks. Rows 4 and 5 share the second chunk, which makes their distance the stride.
    const timageMem padded(5, 9, 4, /*blockLimit=*/100);
    EXPECT_EQ(padded.chunkCount(), 3);
    EXPECT_EQ(padded.getLine(5) - padded.getLine(4), 24);
}

TEST(ImageMemory, AbsurdSizesDoNotWrapIntoSmallAllocations)
{
    // In 32 bits, 4 * 2^30 bytes and 2^40 pixels both wrap to 0, and -1 * -1 gives a plausible
    // single pixel.
    for (const tpoint size : {tpoint{1 << 30, 1}, {1 << 20, 1 << 20}, {-1, -1}, {4, -1}})
        EXPECT_THROW(tbaseImageData(size.x, size.y, tPixelType::rgba8), std::bad_alloc) << size.x;
}

TEST(ImageData, AssignmentExchangesPixelsButNotTheInterpolationMode)
{
    tbaseImageData a(3, 2, tPixelType::rgba8);
    tbaseImageData b(5, 4, tPixelType::rgbaFloat);
    a.fill(tDefaultPixel::opaqueWhite);
    b.fill(tDefaultPixel::opaqueBlack);
    a.setInterpolator(tInterpolationMode::nn);
    EXPECT_FALSE(a.copyContent(&b));

    // The pixels are swapped: a becomes the 5 x 4 float image and b holds the white 3 x 2 one,
    // which the refused copy above left untouched. Opaque is alpha 1 in floats but 0 in bytes.
    a = std::move(b);
    EXPECT_EQ(test::pixelOf<PixelFloat>(a, 4, 3), (PixelFloat{0, 0, 0, 1}));
    // What the move leaves behind is what is checked here.
    EXPECT_EQ(test::pixelOf<Pixel8>(b, 2, 1), (Pixel8{255, 255, 255, 0})); // NOLINT(bugprone-use-after-move)
    EXPECT_DOUBLE_EQ(a.normRadius(5, 4), 1);
    EXPECT_EQ(a.interpolationMode(), tInterpolationMode::nn);
}

TEST(Random, SequenceIsFixed)
{
    unsigned seed = 1;
    EXPECT_EQ(vlx::rand_r(&seed), 476707713);
    // The next call continues from the seed written back, so it is pinned along with the value.
    EXPECT_EQ(seed, 662824084u);
}

TEST(ImageMemory, StopsAtARowOutsideTheImage)
{
    // In this style the child process runs the test binary anew instead of continuing from a bare
    // fork, which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const tbaseImageData image(4, 3, tPixelType::rgba8);
    for (const int row : {-1, 3})
        EXPECT_DEATH(image.getLine(row), "precondition broken") << row;
    EXPECT_NE(image.getLine(2), nullptr);
}

} // namespace
} // namespace vlx

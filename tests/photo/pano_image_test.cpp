/*
 * Checks panorama images and their histograms on small painted pictures whose results can be
 * worked out by hand. Pixels are converted between depths, averaged, cropped and shaded, and
 * pixels marked empty must stay out of averages and counts. One test follows an image and its copy
 * through a working file on disk, where the order of destruction decides when the file goes. The
 * third channel of a pixel is the one the histogram counts as red.
 */
#include "photo/pano_image.h"

#include "color/internal_cms.h"
#include "core/working_files/bmp_io.h"
#include "photo/features/byte_image.h"
#include "photo/histogram_difference.h"
#include "support/pano_images.h"
#include "support/scratch_folder.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vlx {
namespace {

InternalCMS& cms = InternalCMS::default_sRGB;

Pixel8 pixelAt(const std::unique_ptr<PanoImage>& image, int x, int y)
{
    return image->row<Pixel8>(y)[x];
}

TEST(PanoImage, ConvertsBetweenAllTypesKeepingColourAndEmptiness)
{
    // Alpha is 0 for the left pixel and 255 for the right one, so one is filled and the other
    // empty.
    const auto image = test::painted(2, 1, [](int x, int) { return Pixel8{40, 120, 230, uint8_t(x * 255)}; });
    // Multiplying by 257 widens 8 to 16 bits exactly at both ends, as 255 * 257 = 65535.
    EXPECT_EQ(PanoImage(image.get(), tPixelType::rgba16, cms).row<Pixel16>(0)[1],
              (Pixel16{40 * 257, 120 * 257, 230 * 257, 65535}));
    for (const tPixelType type : {tPixelType::rgbaHalf, tPixelType::rgbaFloat}) {
        const PanoImage linear(image.get(), type, cms);
        const PanoImage back(&linear, tPixelType::rgba8, cms);
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(back.row<Pixel8>(0)[0][c], pixelAt(image, 0, 0)[c], 1);
        EXPECT_TRUE(back.row<Pixel8>(0)[1].isEmpty());
    }
    // The images differ in width, 3 against 2, and pixel transfer does not rescale.
    EXPECT_FALSE(PanoImage(3, 1, tPixelType::rgba8).transferPixelData(image.get(), cms));
}

TEST(PanoImage, ReloadsFromItsWorkingFileAndAloneDeletesIt)
{
    const test::ScratchFolder folder;
    auto image = test::coordinateChart(7, 5);
    ASSERT_TRUE(BmpIO::saveAsRGBBMP(image.get(), folder.file("copy.bmp"), true));
    image->fileInfo.tmpFile = {
        .path = folder.file("copy.bmp"), .fromSource = false, .width = 7, .height = 5, .profile = {}};
    // The copy is taken after the file is recorded, yet it must neither reload from that file nor
    // delete it.
    auto copy = std::make_unique<PanoImage>(image.get());

    // Shrinking the image to one pixel proves that reloading restores the size as well as the
    // content.
    image->init(1, 1, tPixelType::rgba8);
    ASSERT_TRUE(image->reload(nullptr));
    EXPECT_TRUE(test::samePixels(*image, *copy));

    copy->freeMemory();
    EXPECT_FALSE(copy->reload(nullptr));
    // A failed reload still leaves the image with memory.
    EXPECT_TRUE(copy->hasMemory());
    // The copy has to go first, while the image still lives. Otherwise the check below could not
    // tell which of the two kept or removed the file.
    copy.reset();
    image->deleteTmpFile(tTmpFileType::backup);
    EXPECT_TRUE(QFile::exists(folder.qfile("copy.bmp")));
    image.reset();
    EXPECT_FALSE(QFile::exists(folder.qfile("copy.bmp")));
}

TEST(PanoImage, BlockAveragesAreOrdinaryPixelsWithoutTheEmptyOnes)
{
    const auto image = test::painted(5, 5, [](int x, int y) {
        return Pixel8{uint8_t(10 * x), uint8_t(10 * y), 30, uint8_t(y < 2 && x < 3 ? 255 : 0)};
    });
    EXPECT_EQ(image->scale(2, true, /*roundUp=*/false)->width(), 2);
    const auto small = image->scale(2, true, /*roundUp=*/true);
    EXPECT_EQ(pixelAt(small, 0, 0), Pixel8::invalid());
    // This block covers columns 2 and 3 of rows 0 and 1. Column 2 is empty there, so only column 3
    // counts: 30, and (0 + 10) / 2 = 5.
    EXPECT_EQ(pixelAt(small, 1, 0), (Pixel8{30, 5, 30, 0}));
    // Rounding up adds a third column and row, whose corner block holds the single source pixel
    // (4, 4).
    EXPECT_EQ(pixelAt(small, 2, 2), (Pixel8{40, 40, 30, 0}));
    EXPECT_TRUE(test::samePixels(*PanoImage(image.get(), tPixelType::rgba16, cms).scale(2, true, true), *small));

    // The rectangle is 80 wide and starts 25 left of the image, giving 8 tile pixels. Pixel 2
    // covers columns -5 to 4, and half a block is not enough. Pixel 3 covers 5 to 14, mean 9.5,
    // plus the offset 109 after truncation. The blue of 200 + 100 stops at 255.
    const auto tile = test::coordinateChart(40, 10)->scale2tile({-25, 0, 55, 10}, 10, /*offset=*/100);
    EXPECT_TRUE(pixelAt(tile, 2, 0).isEmpty());
    EXPECT_EQ(pixelAt(tile, 3, 0), (Pixel8{109, 104, 255, 0}));
    EXPECT_TRUE(pixelAt(tile, 7, 0).isEmpty());

    // This pixel covers columns 8 to 11 and rows 8 to 15. The 10 is below the row mean of 11.5, so
    // the fast path is not held to the exact average.
    EXPECT_EQ(pixelAt(test::coordinateChart(40, 40)->fastDownScale8bit(10, 5), 2, 1), (Pixel8{9, 10, 200, 0}));
}

TEST(PanoImage, CropSortsAndClipsItsRectangle)
{
    const auto image = test::coordinateChart(10, 10);
    // Left and right are given in reverse order and reach past the image. Columns 8 and 9 remain,
    // with rows 3 and 4.
    const auto part = image->crop({20, 3, 8, 4});
    EXPECT_EQ(part->bounds(), (trect{0, 0, 2, 2}));
    EXPECT_EQ(pixelAt(part, 0, 0), pixelAt(image, 8, 3));
    EXPECT_FALSE(image->crop({-5, 0, -1, 5}));
}

TEST(PanoImage, EmbossTurnsSlopesIntoShades)
{
    const auto image = test::coordinateChart(9, 9);
    image->emboss();
    // The third channel is flat and gives 584 / 4 = 146, while the rising first two give 382 / 4 =
    // 95.
    EXPECT_EQ(pixelAt(image, 5, 4), (Pixel8{(4 + 384 - 6) / 4, (4 + 384 - 6) / 4, (200 + 384) / 4, 0}));
}

TEST(PanoImage, OnlyPureBlackAndWhiteBecomeInvalid)
{
    const Pixel8 colours[] = {{0, 0, 0, 0}, {255, 255, 255, 0}, {255, 255, 254, 0}};
    const auto image = test::painted(3, 1, [&](int x, int) { return colours[x]; });
    image->_invalidate();
    EXPECT_TRUE(pixelAt(image, 0, 0).isEmpty());
    EXPECT_TRUE(pixelAt(image, 1, 0).isEmpty());
    EXPECT_FALSE(pixelAt(image, 2, 0).isEmpty());
}

TEST(PanoImage, GreyImageWeighsChannelsAndKeepsDeepWhiteWhite)
{
    int mean = 0;
    EXPECT_EQ(test::plain(3, 2, Pixel8{0, 0, 200, 0})->tobyteImage(/*luma=*/true, cms, mean)->at(2, 1), 60);
    EXPECT_EQ(mean, 60);
    EXPECT_EQ(test::plain(3, 2, Pixel16{65535, 65535, 65535, 0})->tobyteImage(true, cms, mean)->at(0, 0), 255);
}

TEST(Histogram, CountsInsideTheCropAndDerivesStatistics)
{
    const auto image = test::painted(10, 10, [](int x, int y) {
        return Pixel8{0, 9, uint8_t(x < 5 ? 0 : 200), uint8_t(y == 0 ? 255 : 0)};
    });
    Histogram& histogram = image->histogram;
    histogram.calculate(_CircularCrop{}, nullptr);
    // This refers into the histogram itself, so after each calculation below it shows the new
    // counts.
    const _histchannel& red = histogram.ch[Histogram::red];
    EXPECT_EQ(histogram.total, 90u);
    // Columns split evenly, 45 pixels at 0 and 45 at 200, so mean and deviation are both 100.
    EXPECT_EQ(std::tuple(red.lo, red.hi, red.mean, red.sdev), std::tuple(0, 200, 100.0, 100.0));
    // Grey is the plain mean here, (0 + 9 + 200) / 3 = 69 after truncation, unlike the weighted
    // luma above.
    EXPECT_EQ(histogram.ch[Histogram::grey].bins[69], 45u);

    histogram.calculate({0.5, 0.5, 0.4}, trect{-3, -3, 30, 30});
    // Nine fits a radius of 2 around a pixel: the 3 x 3 block lies within 1.42, while four more
    // pixels lie exactly 2 away.
    EXPECT_EQ(histogram.total, 9u) << "pixels on the circle are left out";
    histogram.calculate(_CircularCrop{}, trect{10, 0, 20, 5});
    EXPECT_EQ(histogram.total, 9u);
    EXPECT_EQ(red.bins[200], 0u);
}

TEST(Histogram, TheDifferenceIsTheShareOfCountsThatDoNotMatch)
{
    const _histchannel dark{{3, 1}}, mixed{{1, 3}}, bright{{0, 0, 9}}, empty;
    // Of four counts, one matches in each of the two bins, so half do not. Two empty channels must
    // give 0 and not a division by zero.
    EXPECT_EQ(histogramDifference(dark, mixed), 0.5);
    EXPECT_EQ(histogramDifference(dark, bright), 1);
    EXPECT_EQ(histogramDifference(empty, empty), 0);
}

} // namespace
} // namespace vlx

/*
 * Checks scaling, turning, mirroring and mapping of images, both in memory and in streams.
 * Expected pixels come from exact averages, from turns that cancel out, or from corner pixels that
 * must survive. Many operations change the image in place, so an untouched original is kept for
 * comparison. Operations that use a cache file must remove it and leave the picture as it was if
 * the file cannot be made.
 */
#include "color/internal_cms.h"
#include "photo/resample/image_scale.h"
#include "support/scratch_folder.h"
#include "support/test_images.h"

#include <QDir>
#include <gtest/gtest.h>

#include <numbers>

namespace vlx {
namespace {

using test::pixelOf;
using VxRenderer::StreamImage;

// Tests rely on equal arguments giving equal pixels: one of them paints original and working image
// by separate calls.
tbaseImageData noise(int width, int height, tPixelType type = tPixelType::rgba8)
{
    tbaseImageData image(width, height, type);
    test::paintNoise(image);
    return image;
}

TEST(ImageScale, DownscalingIsTheExactAreaAverage)
{
    // At 7 : 3, splitting each source pixel into 3 x 3 gives every target pixel 7 x 7 whole pieces.
    const tbaseImageData source = noise(350, 70);
    StreamImage target(150, 30, tPixelType::rgba16);
    ASSERT_TRUE(tImageScale::downscaleImage(&source, &target, InternalCMS::default_sRGB));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 150; ++x) {
            double sum = 0;
            // Target column 1 covers pieces 7 to 13. Dividing by 3 gives source columns 2, 3 and 4
            // with 2, 3 and 2 pieces, which are their weights.
            for (int piece = 0; piece < 49; ++piece)
                sum += source.row<Pixel8>((7 * y + piece / 7) / 3)[(7 * x + piece % 7) / 3][1];
            // The factor 257 takes the 8-bit mean to 16 bits, and 0.6 leaves room for rounding to
            // a whole number.
            ASSERT_NEAR(pixelOf<Pixel16>(target, x, y)[1], sum / 49 * 257, 0.6);
            ASSERT_EQ(pixelOf<Pixel16>(target, x, y)[3], 0);
        }
    }
}

TEST(ImageScale, EmptyPixelsDoNotDarkenAndHalfAFootprintIsNotEnough)
{
    tbaseImageData image(4, 2, tPixelType::rgba8);
    // The left 2 x 2 block has three grey pixels and one empty black one, the right block two of
    // each.
    test::paint(image, [](int x, int y) { return y == 0 || x == 0 ? Pixel8{200, 200, 200, 0} : Pixel8{0, 0, 0, 255}; });
    tbaseImageData linear(2, 1, tPixelType::rgbaFloat);
    tImageScale::scaleImage(&image, &linear, tInterpolationMode::nn, InternalCMS::default_sRGB);
    // An sRGB value of 200 is 0.5776 in linear light. Counting the black pixel too would give
    // about 0.433.
    EXPECT_NEAR(pixelOf<PixelFloat>(linear, 0, 0)[1], 0.5776, 1e-3);
    EXPECT_TRUE(pixelOf<PixelFloat>(linear, 1, 0).isEmpty());

    EXPECT_FALSE(tImageScale::downscale(&image, 0, 1));
    // Three rows from two would be an enlargement, which this call refuses, as it does a width of
    // zero.
    EXPECT_FALSE(tImageScale::downscale(&image, 2, 3));
    ASSERT_TRUE(tImageScale::downscale(&image, 2, 1));
    EXPECT_EQ(pixelOf<Pixel8>(image, 0, 0), (Pixel8{200, 200, 200, 0}));
    EXPECT_TRUE(pixelOf<Pixel8>(image, 1, 0).isEmpty());
}

TEST(ImageScale, InterpolationAlignsTheOuterPixelsAndConvertsTheDepth)
{
    const tbaseImageData source = noise(4, 3);
    tbaseImageData target(9, 1, tPixelType::rgba16);
    tImageScale::scaleImage(&source, &target, tInterpolationMode::bicubicNormal, InternalCMS::default_sRGB);
    // The last of nine target columns falls exactly on the last of four source columns, so
    // interpolation must return that pixel unchanged apart from its depth.
    EXPECT_EQ(pixelOf<Pixel16>(target, 8, 0), convertDepth<Pixel16>(pixelOf<Pixel8>(source, 3, 0)));
}

TEST(ImageScale, QuarterTurnsAndMirroringMovePixelsExactly)
{
    for (const tPixelType type : test::photoFormats) {
        const tbaseImageData original = noise(5, 301, type);
        tbaseImageData memory(1, 1, type);
        StreamImage stream(1, 1, type);
        for (tbaseImageProperties* image : std::array<tbaseImageProperties*, 2>{&memory, &stream}) {
            // The one-pixel images take their size and content from the original here.
            tImageScale::resizeCopy(&original, image);
            EXPECT_FALSE(tImageScale::quarterRotation(image, -90));
            ASSERT_TRUE(tImageScale::quarterRotation(image, 90));
            // A clockwise turn makes 301 columns of the 301 rows, and the top left pixel moves to
            // the top right.
            dispatchRgba(type, [&]<class P>(P) { EXPECT_EQ(pixelOf<P>(*image, 300, 0), pixelOf<P>(original, 0, 0)); });
            // With the 90 above, the turns add up to 1080 degrees, three full circles, so the
            // original must come back exactly.
            for (const int angle : {180, 270, 270, 270})
                tImageScale::quarterRotation(image, angle);
            EXPECT_TRUE(test::samePixels(*image, original));
            tImageScale::flipHorizontal(image);
            dispatchRgba(type, [&]<class P>(P) { EXPECT_EQ(pixelOf<P>(*image, 4, 7), pixelOf<P>(original, 0, 7)); });
        }
    }
}

TEST(ImageScale, FreeRotationTurnsClockwiseIntoTheOuterOrInnerBox)
{
    // The angle is 5 degrees. The outer box is 100 * (cos + sin) = 108.3 wide, and the largest
    // upright square inside the turned image is about 92.3, so 91 stays within it.
    for (const auto& [crop, size] : {std::pair{true, 91}, {false, 108}}) {
        tbaseImageData image(100, 100, tPixelType::rgba8);
        test::paint(image, [](int, int y) { return Pixel8{uint8_t(y), 0, 0, 0}; });
        ASSERT_TRUE(tImageScale::rotate(&image, crop, std::numbers::pi / 36));
        EXPECT_EQ(image.bounds(), (trect{0, 0, size, size}));
        EXPECT_EQ(pixelOf<Pixel8>(image, 1, 1).isEmpty(), !crop);
        // Red holds the source row. Over 60 columns a 5 degree slope climbs 60 * sin = 5.2 rows,
        // and the left side shows the lower rows only if the turn is clockwise.
        EXPECT_NEAR(pixelOf<Pixel8>(image, 20, 50)[0] - pixelOf<Pixel8>(image, 80, 50)[0], 5, 1);
    }
    tbaseImageData image = noise(4, 4);
    ASSERT_TRUE(tImageScale::texturMap(&image, {2, 2}));
    EXPECT_TRUE(pixelOf<Pixel8>(image, 0, 0).isEmpty());
}

TEST(ImageScale, WorkingFilesKeepThePictureUprightAndWholeAndAreRemoved)
{
    const test::ScratchFolder folder;
    for (const tPixelType type : test::photoFormats) {
        const tbaseImageData original = noise(7, 5, type);
        tbaseImageData image = noise(7, 5, type);
        // The folder does not exist, so no cache can be written. The comparison with the original
        // below also shows that this attempt left the image alone.
        EXPECT_FALSE(tImageScale::scaleWithCache(&image, 3, 3, folder.file("missing/cache.bmp")));
        // The four corners map the image onto itself, so a picture stored upside down or with a
        // lost row would differ from the original.
        ASSERT_TRUE(tImageScale::mapWithCache(&image, {7, 5, {{{0, 0}, {7, 0}, {0, 5}, {7, 5}}}},
                                              folder.file("cache.bmp"), tInterpolationMode::bilinear));
        EXPECT_TRUE(test::samePixels(image, original));
        ASSERT_TRUE(tImageScale::scaleWithCache(&image, 30, 20, folder.file("cache.bmp")));
        dispatchRgba(type, [&]<class P>(P) { EXPECT_EQ(pixelOf<P>(image, 29, 19), pixelOf<P>(original, 6, 4)); });
    }
    // Every cache file must be gone by now, whatever the pixel type.
    EXPECT_TRUE(QDir(folder.qfile("")).isEmpty());
}

} // namespace
} // namespace vlx

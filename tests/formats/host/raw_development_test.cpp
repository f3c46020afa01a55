/*
 * Develops a small synthetic mosaic DNG with various raw options and compares single pixels with
 * values worked out by hand. SetUp() writes the file anew for each test and sets the exposure to
 * 0, and each test then changes raw before it loads.
 */
#include "formats/host/image_files.h"
#include "formats/host/mosaic_dng.h"

namespace vlx::test {
namespace {

class RawDevelopment : public ImageFileTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(writeMosaicDng(path));
        raw.exposure = 0;
    }

    const std::wstring path = folder.file("mosaic.tif"); // which the TIFF loader has to refuse
    _RawLoadOptions raw;
};

TEST_F(RawDevelopment, AMosaicBecomesBalancedColoursWhateverTheHighlightLevel)
{
    for (const uint16_t level : {0, 9}) {
        raw.setHighlights(0, level);
        const LoadedFile file = load(path, {}, &raw);
        ASSERT_TRUE(file.ok);
        EXPECT_EQ(file.info.formatId, Formats->dngFormat);
        EXPECT_EQ(file.info.raw, raw);
        EXPECT_LT(Formats->loadResultFlag, 2);
        ASSERT_EQ(file.image.pixelType(), tPixelType::rgba16);
        ASSERT_EQ(file.image.width(), 64);
        const Pixel16 pixel = file.image.row<Pixel16>(20)[30];
        // Red is 2000 / 10000 = 0.2, divided by its neutral share of 1/2 gives 0.4, and the sRGB
        // curve makes that 169.6 of 255. Green 0.2 and blue 0.1 give 123.6 and 89.0. Dividing by
        // 257 maps 65535 to 255.
        EXPECT_NEAR(pixel[channel::red] / 257.0, 169.6, 1);
        EXPECT_NEAR(pixel[channel::green] / 257.0, 123.6, 1);
        EXPECT_NEAR(pixel[channel::blue] / 257.0, 89.0, 1);
        int orientation = 0;
        file.exif.getOrientation(&orientation);
        EXPECT_EQ(orientation, 6);
    }
}

TEST_F(RawDevelopment, OneStopDoublesTheLinearValuesUnlessAdjustmentsAreOff)
{
    raw.depthMode = 2;
    // raw is captured by reference, so each call develops the file again with the options set by
    // then.
    const auto green = [&] { return float(load(path, {}, &raw).image.row<PixelHalf>(20)[30][channel::green]); };
    const float plain = green();
    raw.exposure = 1;
    EXPECT_NEAR(green() / plain, 2, 0.01);
    raw.preprocessing = 0x20;
    EXPECT_NEAR(green() / plain, 2, 0.01);
    raw.preprocessing = 0x30;
    // The exposure is still 1 here, so an exact match shows that it is ignored.
    EXPECT_EQ(green(), plain);
}

TEST_F(RawDevelopment, TheColourCodeChoosesSpaceAndProfile)
{
    raw.colorProfile = 8;
    const LoadedFile file = load(path, tPixelType::rgba8, &raw);
    EXPECT_EQ(file.profile.length(), gammaProfileICC(colorSpaceRec2020).length());
    const PixelFloat wide = InternalCMS(colorSpaceRec2020).convertPixel<PixelFloat>(file.image.row<Pixel8>(20)[30]);
    // These are the sRGB values of the first test, rounded, in the order blue, green, red.
    const PixelFloat truth = InternalCMS::default_sRGB.convertPixel<PixelFloat>(Pixel8{89, 124, 170, 0});
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(wide[i], truth[i], 0.006);
}

} // namespace
} // namespace vlx::test

/*
 * Runs the steps of the disk blender on small hand-painted levels, then the whole blender on two
 * flat layers. The step tests compare single pixels with values worked out by hand, so they depend
 * on the exact rounding and on how emptiness is coded in the last channel. The whole render is
 * checked only for its end tones, its smoothness and its reaction to cancelling. Options, status
 * and layer records are shared between the fixture and its blender, and what a test changes there
 * stays in force until that test ends.
 */
#include "render/blend/disk/disk_blending.h"
#include "render/blend/disk/dither.h"
#include "support/blend_rig.h"
#include "support/scratch_folder.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using namespace test;

class DiskBlend : public testing::Test, public BlendRig {
protected:
    static StreamPyramid makePyramid(int levels, int width, int height, tPixelType type)
    {
        StreamPyramid pyramid;
        pyramid.alloc(levels, width, height, type, 0, 0, false, tDefaultPixel::transparentWhite);
        return pyramid;
    }

    // The base class is constructed before this member, so options and status already exist when
    // the blender receives them.
    DiskBlending blender{options, status};
};

TEST_F(DiskBlend, BuildingAndCollapsingReturnsExactlyTwiceTheInput)
{
    // Colours stay within 0 to 32767, so that their double, at most 65534, still fits the unsigned
    // words that level 0 is converted to.
    const auto pattern = [](int x, int y) {
        return PixelSigned16{int16_t(x * y * 97 % 32768), int16_t(y * 100), 32767, 0};
    };
    for (const int levels : {1, 5}) {
        StreamPyramid pyramid = makePyramid(levels, 99, 203, tPixelType::rgbaSigned16);
        paint(*pyramid[0], pattern);
        blender.buildGaussLaplace(pyramid, pyramid[0]->bounds());
        blender.sumUpPyramid(pyramid, false, tInpaintMethod::none, /*convertLevelZero=*/true);
        for (int y = 0; y < 203; ++y)
            for (int x = 0; x < 99; ++x)
                ASSERT_EQ(pixelOf<Pixel16>(*pyramid[0], x, y),
                          (Pixel16{uint16_t(2 * pattern(x, y)[0]), uint16_t(y * 200), 65534, 0}));
    }
}

TEST_F(DiskBlend, TheMaskChoosesBetweenPanoramaAndLayerAlsoForFaintPixels)
{
    constexpr auto faint = static_cast<int16_t>(0xFE00);
    // A last channel of -1 marks an empty pixel, while faint is nearly transparent but still
    // counts as data. Mask 255 keeps the panorama and 0 takes the layer; 51 is a fifth, giving 0.2
    // * 1000 + 0.8 * 490 = 592. The last two pixels have one empty side, so the other side wins
    // against the mask.
    std::vector<PixelSigned16> panorama{
        {999, 0, 0, 0}, {999, 0, 0, 0}, {1000, 0, 0, faint}, {9, 9, 9, -1}, {999, 0, 0, 0}};
    const PixelSigned16 layer[] = {{-20, 0, 0, 0}, {-20, 0, 0, 0}, {490, 0, 0, faint}, {5, 6, 7, 8}, {1, 1, 1, -1}};
    const uint8_t mask[] = {255, 0, 51, 255, 0};
    DiskBlending::mergeLine(panorama.data(), layer, {0, 0, 5, 1}, mask, /*dither=*/nullptr);
    EXPECT_EQ(panorama, (std::vector<PixelSigned16>{
                            {999, 0, 0, 0}, {-20, 0, 0, 0}, {592, 0, 0, faint}, {5, 6, 7, 8}, {999, 0, 0, 0}}));
}

TEST(DitherNoise, IsUniformAndUnrelatedBetweenNeighboursAndDraws)
{
    // Rows seeded by their number alone must not echo each other, or the rounding would draw stripes.
    constexpr int side = 256;
    std::vector<std::array<float, 2>> noise;
    for (int y = 0; y < side; ++y) {
        const DitherRow row(/*level=*/side, y);
        for (int x = 0; x < side; ++x)
            noise.push_back(row.at(x));
    }
    const auto mean = [&](const auto& product) {
        double sum = 0;
        for (int y = 0; y + 1 < side; ++y)
            for (int x = 0; x + 1 < side; ++x)
                sum += product(noise[y * side + x], noise[y * side + x + 1], noise[(y + 1) * side + x]);
        return sum / ((side - 1) * (side - 1));
    };
    using Draws = std::array<float, 2>;
    // Draws spread evenly over -1 to 1 have mean 0 and mean square 1/3. The products after that
    // must average 0, which shows that the two draws of a pixel, and those of its right and lower
    // neighbours, are uncorrelated.
    EXPECT_NEAR(mean([](const Draws& at, const Draws&, const Draws&) { return at[0] + at[1]; }), 0, 0.01);
    EXPECT_NEAR(mean([](const Draws& at, const Draws&, const Draws&) { return at[0] * at[0]; }), 1 / 3.0, 0.01);
    EXPECT_NEAR(mean([](const Draws& at, const Draws&, const Draws&) { return at[0] * at[1]; }), 0, 0.01);
    EXPECT_NEAR(mean([](const Draws& at, const Draws& right, const Draws&) { return at[0] * right[0]; }), 0, 0.01);
    EXPECT_NEAR(mean([](const Draws& at, const Draws&, const Draws& below) { return at[0] * below[0]; }), 0, 0.01);
    EXPECT_EQ(DitherRow(side, 7).at(3), noise[7 * side + 3]);
    // The level is part of the seed as well as the row, so the same row of another level draws
    // other noise.
    EXPECT_NE(DitherRow(side / 2, 7).at(3), noise[7 * side + 3]);
}

TEST_F(DiskBlend, ASeamIsHardOnFinerLevelsAndSoftOnCoarserOnes)
{
    StreamPyramid levels = makePyramid(3, 32, 16, tPixelType::gray8);
    paint(*levels[1], [](int x, int) { return uint8_t(x < 8 ? 255 : 0); });
    blender.buildAlphaPyramid(levels, levels[1]->bounds(), 1);
    EXPECT_EQ(levels[0]->getPixel8bit({14, 15}), 255);
    EXPECT_EQ(levels[0]->getPixel8bit({15, 15}), 0); // the mean of 255 and 0 is not above 127
    EXPECT_EQ(levels[2]->getPixel8bit({0, 0}), 254);
    // Column 4 is centred on column 8 of level 1. Of the weights 1, 4, 6, 4, 1 only the first two
    // fall on columns 6 and 7, which are set.
    EXPECT_EQ(levels[2]->getPixel8bit({4, 1}), 79); // 5/16 of 254

    paint(*levels[2], [](int x, int) { return uint8_t(x < 4 ? 255 : x * 10); });
    // With exclude255, coarse pixels of 255 take no part in the mean unless there is nothing else.
    // Column 6 sees 255, 255 and 40 and becomes 40; column 5 sees only 255 and keeps it; column 9
    // lies between 40 and 50.
    DiskBlending::alpha255GaussUpsampling(levels[1], levels[2], levels[1]->bounds(), /*exclude255=*/true, false, false);
    for (const auto& [x, value] : {std::pair{5, 255}, {6, 40}, {9, 45}, {15, 70}})
        EXPECT_EQ(levels[1]->getPixel8bit({x, 7}), value) << x;
}

TEST_F(DiskBlend, ThePoleRowBecomesItsMeanOnlyWhereTheSphereIsClosed)
{
    // The range touches the pole at -90 but stops 0.02 degrees short of the other one, so row 0
    // becomes the mean of 0 and 1000 and row 199 stays as painted.
    blender.update({tTransformType::spherical, {0, 360, -90, 89.98}}, 400, 200, records);
    StreamImage level(2, 200, tPixelType::rgbaSigned16);
    paint(level, [](int x, int) { return Pixel16{uint16_t(1000 * x), 0, 0, 0}; });
    double angle = 7; // 3.9 rows
    blender.poleAdjust(&level, &angle);
    for (const auto& [y, value] : {std::pair{0, 500}, {3, 869}, {4, 1000}, {199, 1000}})
        EXPECT_EQ(pixelOf<Pixel16>(level, 1, y)[0], value) << y;
    // The angle is also an output: the call leaves it divided by 1.5, so a second call with the
    // same variable would treat a narrower zone.
    EXPECT_DOUBLE_EQ(angle, 7 / 1.5);
}

TEST_F(DiskBlend, TwoGreysAreBlendedAlongASeamOfItsOwn)
{
    // The greys are linear light; gamma coded, 0.2 and 0.4 come out near 124 and 170 of 255.
    addFlat(150, 90, 0.2f);
    addFlat(210, 90, 0.4f);
    options.levelPixelType = tPixelType::rgbaSigned16;
    for (const bool adaptive : {false, true}) {
        options.adaptive = adaptive;
        const auto result = render(blender, band(120, 240, 720, 260), 720, 260);
        ASSERT_TRUE(result);
        const auto green = [&](int x) { return pixelOf<Pixel16>(*result, x, 130)[channel::green] / 257.0; };
        EXPECT_NEAR(green(0), 124, 4);
        EXPECT_NEAR(green(719), 170, 4);
        // A hard seam would jump by about 46 between two columns, ten times the step allowed here.
        for (int x = 0; x < 719; ++x)
            ASSERT_NEAR(green(x + 1), green(x), 4.6) << x << ' ' << adaptive;
    }
    EXPECT_TRUE(render(blender, band(120, 240, 12, 4), 12, 4)) << "a panorama without a seam level";
    // A non-zero answer cancels the render, which then returns nothing but must not be reported as
    // a disk error. This comes last because the query stays set for later renders.
    status.cancelQuery = [] { return 1; };
    EXPECT_FALSE(render(blender, band(120, 240, 120, 40), 120, 40));
    EXPECT_FALSE(status.ioError);
}

TEST_F(DiskBlend, DebugImagesAreOrdinaryBitmapsNamedAfterTheirSize)
{
    const ScratchFolder folder;
    StreamImage level(3, 2, tPixelType::rgbaSigned16);
    // Shown with 8 bits, 12800 is 100, and the 10 passed below is added to each colour. The -500
    // is clamped to 0 first, so blue ends at 10, not below it.
    paint(level, [](int, int y) { return PixelSigned16{-500, 0, int16_t(y * 12800), 0}; });
    DiskBlending::debugOut(folder.file("level%dx%d.bmp").c_str(), &level, 10, false);
    EXPECT_EQ(QImage(folder.qfile("level3x2.bmp")).pixel(2, 1), qRgb(110, 10, 10));
}

} // namespace
} // namespace vlx::VxRenderer

#include "render/blend/hdr/laplace_fusion.h"
#include "render/blend/pole_rows.h"
#include "render/blend/stripes/level_merge.h"
#include "render/blend/stripes/pixel_merge.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using namespace test;

TEST(PixelMerge, AlphaAndMaskDecideWithTheLevelsSteepness)
{
    LaplaceLevelData level;
    level.steepness = 0.5f;
    PixelSigned16 words{1000, 0, 0, 32640};
    mergePixelAB(PixelSigned16{-1000, 0, 0, 0}, words, level); // the result keeps 0.5 - 0.5 * 0.5
    EXPECT_EQ(words, (PixelSigned16{-500, 0, 0, 0}));

    PixelFloat floats{1, 0, 0, 0.5f};
    mergePixelBM(PixelFloat{0, 0, 0, 1}, floats, level, 0.0f); // weights 0.25 * 0.5 and 0.75 * 1
    EXPECT_NEAR(floats[0], 1 / 7.0, 1e-6);
    EXPECT_EQ(floats[channel::alpha], 0.75f);

    level.isTop = true;
    floats = {1, 0, 0, 1};
    mergePixelAB(PixelFloat{0, 0, 0, 1}, floats, level); // halfway in the companded domain
    EXPECT_NEAR(floats[0], 0.15625, 1e-6);
}

TEST(LevelMerge, ExposuresAreFusedByTheirWeights)
{
    StreamPyramid output, pixels[2], weights[2];
    const auto allocate = [](StreamPyramid& pyramid, tPixelType type) {
        pyramid.alloc(1, 3, 1, type, 0, 0, false, tDefaultPixel::transparentBlack);
    };
    allocate(output, tPixelType::rgbaFloat);
    FmbHDRParams layers[2];
    for (int i = 0; i < 2; ++i) {
        allocate(pixels[i], tPixelType::rgbaFloat);
        allocate(weights[i], tPixelType::grayFloat);
        paint(*pixels[i][0], [i](int x, int) {
            return i == 0 ? PixelFloat{1, 0, 0, x == 2 ? 0.0f : 0.5f} : PixelFloat{0, 1, 0, 0.75f};
        });
        paint(*weights[i][0], [i](int x, int) { return x == 1 ? 0.0f : i == 0 ? 3.0f : 1.0f; });
        createLevelData(layers[i], {.input = pixels[i], .output = output, .weights = &weights[i]}, {});
    }
    mergeTile(layers, 0, output[0]->bounds(), {.fuse = true});
    EXPECT_EQ(pixelOf<PixelFloat>(*output[0], 0, 0), (PixelFloat{0.75f, 0.25f, 0, 0.75f}));
    EXPECT_EQ(pixelOf<PixelFloat>(*output[0], 1, 0), (PixelFloat{0.5f, 0.5f, 0, 0.75f}));
    EXPECT_EQ(pixelOf<PixelFloat>(*output[0], 2, 0), (PixelFloat{0, 1, 0, 0.75f}));
}

TEST(LaplaceFusion, FlatAreasStayFlatAndDetailIsTheDifferenceOfTwoFusions)
{
    const Float4 expansion{0.125f, 0.125f, 0.125f, 64};
    for (const auto& [value, difference] : {std::pair{0.125f, 0.0}, {0.25f, 0.0940}}) {
        PixelHalf pixel{value, value, value, 0.5f};
        ExpandPixel16f::inplaceFusionPixel16(pixel, expansion, {});
        EXPECT_NEAR(toFloat4(pixel)[1], difference, 2e-4);
        EXPECT_EQ(pixel.opacity(), 0.5f);
    }
}

TEST(LaplaceFusion, TheFusedExposuresKeepTheHueOfTheColour)
{
    // Over a black surrounding the detail is the companded fusion of the pixel itself.
    const Float4 black{0, 0, 0, 64};
    const std::array<Float4, 3> colours{Float4{0.92f, 0.85f, 1.0f, 0}, // pinkish white, in blue, green, red
                                        Float4{1.0f, 0.93f, 0.88f, 0}, // bluish white
                                        Float4{0.05f, 0.3f, 0.8f, 0}}; // orange
    for (const Float4& colour : colours) {
        PixelHalf pixel{colour[0], colour[1], colour[2], 1};
        ExpandPixel16f::inplaceFusionPixel16(pixel, black, {});
        const Float4 fused = GammaConversions::linearise(toFloat4(pixel));
        const float scale = fused[1] / colour[1];
        for (const int c : {channel::blue, channel::red})
            EXPECT_NEAR(fused[c] / colour[c], scale, 0.01f * scale)
                << colour[0] << " " << colour[1] << " " << colour[2];
    }
}

TEST(LaplaceFusion, LightBeyondWhiteKeepsThePlainDetail)
{
    // An exposure brightened past white; a power of such light would make its darker version far brighter.
    for (const auto& [value, around] : {std::pair{1.2f, 3.1f}, {4.4f, 1.5f}, {2.0f, 2.0f}}) {
        PixelHalf pixel{value, value, value, 1};
        const auto companded = [](float light) { return GammaConversions::compand(splat(light))[1]; };
        const float plain = companded(float(pixel[1])) - companded(around);
        ExpandPixel16f::inplaceFusionPixel16(pixel, Float4{around, around, around, 64}, {});
        EXPECT_NEAR(toFloat4(pixel)[1], plain, 0.01f) << value << " over " << around;
    }
}

TEST(PoleRows, CoveredAndFaintPixelsMoveTowardTheMeanByTheirOwnShares)
{
    StreamImage words(3, 1, tPixelType::rgbaSigned16);
    paint(words, [](int x, int) {
        return x == 0 ? Pixel16{1000, 0, 0, 0} : Pixel16{3000, 0, 0, uint16_t(x == 1 ? 65200 : 65535)};
    });
    poleAdjustMixLineAlpha(words, 0, /*keep=*/0, /*opaqueScale=*/0.4f);
    EXPECT_EQ(pixelOf<Pixel16>(words, 0, 0), (Pixel16{1400, 0, 0, 0}));
    EXPECT_EQ(pixelOf<Pixel16>(words, 1, 0), (Pixel16{2000, 0, 0, 65200}));
    EXPECT_EQ(pixelOf<Pixel16>(words, 2, 0)[0], 3000);

    StreamImage floats(2, 1, tPixelType::rgbaFloat);
    paint(floats, [](int x, int) { return x == 0 ? PixelFloat{1, 0, 0, 1} : PixelFloat{7, 0, 0, 0.001f}; });
    poleAdjustMixLine(floats, 0, /*keep=*/0);
    EXPECT_EQ(pixelOf<PixelFloat>(floats, 0, 0)[0], 1);
    EXPECT_EQ(pixelOf<PixelFloat>(floats, 1, 0)[0], 5); // the root mean square
    interpolateGapsInLine(floats, 0, /*pull=*/0.5f);
    EXPECT_EQ(pixelOf<PixelFloat>(floats, 1, 0)[0], 4);
}

} // namespace
} // namespace vlx::VxRenderer

#include "core/platform/cpuid.h"
#include "render/blend/pole_rows.h"
#include "render/blend/stripes/laplace_fusion.h"
#include "render/blend/stripes/level_merge.h"
#include "render/blend/stripes/pixel_merge.h"
#include "render/pyramid/blend_mask.h"
#include "render/pyramid/level_pixel_wide.h"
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

/// A pixel of a pyramid level with this colour value and opacity; empty at opacity 0.
template <class P>
P levelPixel(float value, float opacity)
{
    if (opacity <= 0)
        return P::filled(tDefaultPixel::transparentBlack);
    if constexpr (P::isFloating) {
        return floatingPixel<P>(Float4{value, 0.5f * value, 0.25f, opacity});
    } else {
        const auto transparency = static_cast<int>((1 - opacity) * (emptyTransparency - 1));
        return {static_cast<int16_t>(value * 20000), static_cast<int16_t>(value * 9000), 3000,
                static_cast<int16_t>(transparency)};
    }
}

/// Paints every level of `pyramid`: data only where `opacityAt(x)` of the level 0 column is above 0.
template <class P, class OpacityAt>
void paintLevels(const StreamPyramid& pyramid, unsigned seed, OpacityAt opacityAt)
{
    for (int level = 0; level < pyramid.size(); ++level) {
        std::minstd_rand random(seed + level);
        paint(*pyramid[level], [&](int x, int y) {
            const float value = static_cast<float>(random() % 1000) / 1000;
            return levelPixel<P>(value, (x + y) % 13 == 0 ? 0.0f : opacityAt(x << level));
        });
    }
}

TEST(LevelMerge, ALayerMergedAtOnceGivesThePixelsOfItsWholeRowsMergedLater)
{
    // The result holds an earlier step on the left and the layer comes in from the right, with opacities that fall
    // and rise across the overlap, so that some of its pixels replace the result's, some are mixed in and some
    // leave it as it is. Merging at once computes the differences only of the pixels that change the result;
    // holding the rows first computes them all.
    constexpr int width = 96;
    constexpr int height = 24;
    constexpr int levels = 3;
    const auto check = [&]<class P>(P, bool masked) {
        const tPixelType type = P::type;
        StreamPyramid input, atOnce, later;
        for (StreamPyramid* pyramid : {&input, &atOnce, &later})
            pyramid->alloc(levels, width, height, type, 0, 0, false, tDefaultPixel::transparentBlack);
        const auto falling = [](int x) { return std::clamp((60.0f - x) / 40, 0.0f, 1.0f); };
        const auto rising = [](int x) { return std::clamp((x - 30.0f) / 40, 0.0f, 1.0f); };
        paintLevels<P>(input, 7, rising);
        paintLevels<P>(atOnce, 3, falling);
        paintLevels<P>(later, 3, falling);

        auto maskImage = std::make_unique<StreamImage>(width, height, tPixelType::gray8);
        paint(*maskImage, [](int x, int) { return static_cast<uint8_t>(x < 45 ? 255 : 0); });
        BlendMask mask(std::move(maskImage), {0, 0, width, height}, false, 0);
        mask.buildPyramid(levels);

        FmbHDRParams layers[2];
        for (const auto& [layer, output] : {std::pair{&layers[0], &atOnce}, {&layers[1], &later}}) {
            createLevelData(*layer, {.input = input, .output = *output, .mask = masked ? &mask : nullptr}, {});
            for (LaplaceLevelData& level : layer->levels)
                level.steepness = 2;
        }
        for (int index = 0; index < levels; ++index) {
            const trect tile = input[index]->bounds();
            mergeTile({&layers[0], 1}, index, tile, {});
            layers[1].levels[index].held.extend(tile, sizeof(P));
            holdTile({&layers[1], 1}, index, tile, {});
            mergeHeldTile({&layers[1], 1}, index, tile);
            EXPECT_TRUE(samePixels(*atOnce[index], *later[index])) << getBpp(type) << masked << index;
        }

        // Both kinds of pixel are there on the finest level.
        StreamPyramid before;
        before.alloc(levels, width, height, type, 0, 0, false, tDefaultPixel::transparentBlack);
        paintLevels<P>(before, 3, falling);
        int kept = 0;
        int changed = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const P layer = pixelOf<P>(*input[0], x, y);
                const P old = pixelOf<P>(*before[0], x, y);
                if (holdsData(layer) && holdsData(old))
                    ++(old == pixelOf<P>(*atOnce[0], x, y) ? kept : changed);
            }
        }
        EXPECT_GT(kept, 50) << getBpp(type) << masked;
        EXPECT_GT(changed, 50) << getBpp(type) << masked;
    };
    check(PixelHalf{}, false);
    check(PixelHalf{}, true);
    check(PixelFloat{}, true);
    check(PixelSigned16{}, false);
}

/// Half bit patterns of every kind: mostly ordinary values of both signs, now and then a zero of either sign, a
/// subnormal, one of the largest finite halves, an infinity or a NaN.
uint16_t anyHalf(std::minstd_rand& random)
{
    constexpr std::array<uint16_t, 12> unusual{0x0000, 0x8000, 0x0001, 0x83FF, 0x0400, 0x7BFF,
                                               0xFBFF, 0x7C00, 0xFC00, 0x7E00, 0xFC01, 0x3C00};
    if (random() % 6 == 0)
        return unusual[random() % unusual.size()];
    return half(std::uniform_real_distribution<float>(-3, 3)(random)).bits;
}

/// Empty, opaque, partly covered, or an alpha of the unusual kind.
uint16_t anyAlpha(std::minstd_rand& random)
{
    switch (random() % 8) {
    case 0:
        return 0;
    case 1:
        return anyHalf(random);
    case 2:
        return half(1.0f).bits;
    case 3:
        return half(0.5f).bits; // with a steepness of 1, an opaque layer's share is exactly 0 over it
    default:
        return half(std::uniform_real_distribution<float>(0, 1.1f)(random)).bits;
    }
}

TEST(LevelMerge, EightPixelsAtATimeGiveTheBitsOfOnePixelAtATime)
{
    CPUID::init();
    if (!wideLevelKernelsAvailable())
        GTEST_SKIP() << "no AVX2 and F16C here";
    // Odd widths, and tiles that start between two coarser columns or are narrower than eight pixels, put groups of
    // eight across the tiles' edges. Rows without data, pole rows, a footprint inside the level, wrapping, a level
    // that empties what it reads and both merge rules take the other roads.
    constexpr int width = 203;
    constexpr int height = 21;
    constexpr int levels = 3;
    const std::array<std::vector<trect>, 2> tiles{std::vector<trect>{{0, 0, 77, height}, {77, 0, width, height}},
                                                  std::vector<trect>{{0, 0, 5, 11}, {5, 0, 102, 11}}};
    struct Case {
        bool emptiesRead;
        bool wrap;
        std::vector<trect> footprint;
        float steepness;
        PoleRows poles;
        bool masked;
    };
    // A mask that goes from one side to the other and back across the level, in steps and gradually, and is smaller
    // than the level, so that it is sampled between its pixels.
    auto maskImage = std::make_unique<StreamImage>(150, 16, tPixelType::gray8);
    paint(*maskImage, [](int x, int y) {
        return static_cast<uint8_t>(x < 60 ? 255 : x < 120 ? (x * 37 + y) % 256 : 0);
    });
    BlendMask mask(std::move(maskImage), {0, 0, width, height}, false, 0);
    mask.buildPyramid(levels);
    const PoleRows bothPoles{.north = true, .south = true};
    for (const Case& test : {Case{false, false, {}, 1.0f, {}, false}, Case{true, true, {}, 40.0f, bothPoles, false},
                             Case{false, false, {{9, 3, 190, 18}, {30, 0, 60, 21}}, 3.0f, bothPoles, false},
                             Case{true, false, {}, 2.0f, bothPoles, true}, Case{false, true, {}, 0.5f, {}, true}}) {
        std::array<StreamPyramid, 2> inputs, outputs;
        for (int path = 0; path < 2; ++path) {
            inputs[path].alloc(levels, width, height, tPixelType::rgbaHalf, 0, 0, false,
                               tDefaultPixel::transparentBlack);
            outputs[path].alloc(levels, width, height, tPixelType::rgbaHalf, 0, 0, false,
                                tDefaultPixel::transparentBlack);
            std::minstd_rand random(17);
            const auto anyPixel = [&](int, int y) {
                PixelHalf pixel;
                for (int c = 0; c < channel::alpha; ++c)
                    pixel[c] = half::fromBits(anyHalf(random));
                pixel[channel::alpha] = half::fromBits(y == 4 ? 0 : anyAlpha(random));
                return pixel;
            };
            for (int level = 0; level < levels; ++level) {
                paint(*inputs[path][level], anyPixel);
                paint(*outputs[path][level], anyPixel);
            }
        }
        std::array<FmbHDRParams, 2> layers;
        for (int path = 0; path < 2; ++path) {
            createLevelData(layers[path],
                            {.input = inputs[path],
                             .output = outputs[path],
                             .wrap = test.wrap,
                             .mask = test.masked ? &mask : nullptr,
                             .footprint = test.footprint,
                             .poleRows = test.poles},
                            {});
            for (LaplaceLevelData& level : layers[path].levels)
                level.steepness = test.steepness;
        }
        for (int index = 0; index + 1 < levels; ++index) {
            for (const trect& tile : tiles[index]) {
                for (const int path : {0, 1}) {
                    CPUID::AVX2Support = path == 1;
                    mergeTile({&layers[path], 1}, index, tile, {.emptiesRead = test.emptiesRead});
                }
            }
        }
        CPUID::init();
        for (int level = 0; level < levels; ++level) {
            EXPECT_TRUE(samePixels(*outputs[0][level], *outputs[1][level])) << level << test.steepness;
            EXPECT_TRUE(samePixels(*inputs[0][level], *inputs[1][level])) << level << test.steepness;
        }
    }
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

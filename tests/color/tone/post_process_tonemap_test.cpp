/*
 * Sends linear pixels through PostProcessTonemap and compares the results with known points,
 * inverse calculations or a path that handles one pixel at a time. Options and mode take effect
 * when update is called, after which single pixels or whole lines can be processed. Values stay
 * linear and blue comes first until applyLine encodes them for the target format. The last tests
 * cover the line encoder and the grey table on their own.
 */
#include "color/tone/post_process_tonemap.h"
#include "color/unit_lut.h"
#include "core/pixel/srgb.h"
#include "core/platform/cpuid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vlx::hdr {
namespace {

class Tonemapper : public testing::Test {
protected:
    // Updates before applying, because the tests change options after the tonemapper was built.
    // The pixel is taken by value, so the caller's copy stays as it was.
    PixelFloat applied(PixelFloat pixel)
    {
        tonemapper.update();
        tonemapper.applySelected(pixel);
        return pixel;
    }

    PixelFloat grey(float value) { return applied({value, value, value, 1}); }

    tHdrPPOptions options;
    tHdrMode mode = hdrOff;
    // Declared after options and mode because members are initialised in order and the tonemapper
    // is built from both.
    PostProcessTonemap tonemapper{options, mode, InternalCMS::default_sRGB};
};

TEST_F(Tonemapper, DefaultsChangeNothing)
{
    const PixelFloat bright{3, 0.5f, -1, 1};
    EXPECT_EQ(applied(bright), bright);
    EXPECT_FALSE(tonemapper.required());
    EXPECT_TRUE(PostProcessTonemap::nullTonemapper.isEmpty());
}

// Besides fixed points, the curve must never fall as the input rises. For pure red 0.5, the shift
// toward 0.03 gives 0.5 - 0.18 * 0.47 = 0.4154, whose grey result is expected.
TEST_F(Tonemapper, TheToneCurveRisesThroughItsKnownPoints)
{
    mode = hdrMerge;
    EXPECT_NEAR(grey(0.25f)[1], 0.432, 0.002);
    EXPECT_NEAR(grey(0.5f)[1], 0.748, 0.002);
    EXPECT_NEAR(grey(1)[1], 1, 0.002);
    EXPECT_EQ(grey(INFINITY)[2], 1);
    float previous = 0;
    for (float value = -0.1f; value < 2; value += 0.001f) {
        PixelFloat pixel{value, value, value, 1};
        // Relies on the tables from the last grey call; nothing has changed since, so no update is
        // needed in the loop.
        tonemapper.applyAll(pixel);
        ASSERT_GE(pixel[1], previous);
        previous = pixel[1];
    }
    // Pure red goes 18 % of the way to 0.03 first.
    EXPECT_NEAR(applied({0, 0, 0.5f, 1})[channel::red], grey(0.4154f)[1], 0.001);
}

TEST_F(Tonemapper, TheNormedWhitePointNamesTheInputThatBecomesWhite)
{
    mode = hdrMerge;
    options.maxInputExposureIncrease = 16;
    // The point is given in stops below the brightest input: 16 * 2^-2 = 4, so an input of 4 must
    // come out as white and 3 must not.
    tonemapper.setWhitePointFromNormedWP(-2);
    EXPECT_FLOAT_EQ(options.tmWhitePoint, 50);
    EXPECT_NEAR(grey(4)[1], 1, 0.001);
    EXPECT_LT(grey(3)[1], 0.99);
}

TEST_F(Tonemapper, BrightLightKeepsItsHueWhereOnlyADarkerExposureRecordedIt)
{
    mode = hdrMerge;
    options.maxInputExposureIncrease = 4;
    // Blue is the brightest channel of both lights, so it serves as the reference for the hue.
    const auto ratio = [](const PixelFloat& pixel, int channel) { return pixel[channel] / pixel[channel::blue]; };
    struct Case {
        PixelFloat light;
        float brightestInputWhite;
        bool keepsHue;
    };
    // The sky's hue is kept when its brightest channel, 3.8, exceeds the given white of 1, but not
    // when that white is 3.9 or infinite. The wall exceeds its white of 0.1 too, yet is too dark
    // for the rule. Without it, each channel follows the curve on its own.
    const PixelFloat sky{3.8f, 2.9f, 2.2f, 1}, wall{0.3f, 0.2f, 0.1f, 1};
    for (const auto& [light, white, keepsHue] :
         {Case{sky, INFINITY, false}, Case{sky, 3.9f, false}, Case{sky, 1, true}, Case{wall, 0.1f, false}}) {
        options.brightestInputWhite = white;
        const PixelFloat mapped = applied(light);
        float brightest = 0;
        for (const int c : {channel::blue, channel::green, channel::red})
            brightest = std::max(brightest, light[c]);
        SCOPED_TRACE(testing::Message() << light[0] << " with white " << white);
        // The brightest channel follows the curve either way.
        EXPECT_NEAR(std::max({mapped[0], mapped[1], mapped[2]}), grey(brightest)[1], 1e-3);
        for (const int c : {channel::green, channel::red}) {
            if (keepsHue)
                EXPECT_NEAR(ratio(mapped, c), ratio(light, c), 0.01) << c;
            else
                EXPECT_NEAR(mapped[c], grey(light[c])[1], 1e-3) << c;
        }
    }
}

TEST_F(Tonemapper, ColourAdjustments)
{
    // No saturation leaves the weighted luminance in all channels, with weights of 0.05369 for
    // blue, 0.67408 for green and 0.27223 for red, about 0.553 here.
    options.saturation = 0;
    EXPECT_NEAR(applied({3, 0.5f, 0.2f, 1})[0], 0.05369 + 0.67408 * 0.5 + 0.27223 * 0.2, 1e-6);

    options.reset();
    options.temperature = 50;
    const PixelFloat warm = grey(0.25f);
    EXPECT_FLOAT_EQ(warm[channel::blue], 0.25f);
    EXPECT_FLOAT_EQ(warm[channel::red], 0.5f);

    options.reset();
    options.vibrance = 2;
    // Vibrance doubles the small spread of 0.02 but hardly touches the spread of 0.5, so dull
    // colours gain and vivid ones do not.
    const PixelFloat dull = applied({0.5f, 0.5f, 0.52f, 1}), vivid = applied({0.02f, 0.02f, 0.52f, 1});
    EXPECT_NEAR(dull[2] - dull[0], 0.04, 0.001);
    EXPECT_NEAR(vivid[2] - vivid[0], 0.5, 0.005);

    options.reset();
    // This entry lifts red at black to 0.25 and fades out before 0.8.
    options.balance[6] = 100;
    EXPECT_EQ(grey(0), (PixelFloat{0, 0, 0.25f, 1}));
    EXPECT_EQ(grey(0.8f)[channel::red], 0.8f);
}

TEST_F(Tonemapper, LightAdjustmentsActOnEncodedValues)
{
    // Decodes with a power of 2.4, applies the options and encodes again, so the expected numbers
    // can be stated on the encoded scale.
    const auto encodedResult = [&](float encoded) { return std::pow(grey(std::pow(encoded, 2.4f))[1], 1 / 2.4f); };
    options.lights = 100;
    EXPECT_NEAR(encodedResult(0.82f), 0.9, 0.002);
    EXPECT_NEAR(encodedResult(0.5f), 0.5, 0.002);
    options.reset();
    options.midtones = 50;
    EXPECT_NEAR(encodedResult(0.3f), 0.5, 0.002);
    options.reset();
    options.contrast = 1;
    EXPECT_NEAR(encodedResult(0.8f), 8.0 / 9, 0.002);
}

TEST_F(Tonemapper, CurvesAreDrawnInTheLdrEncoding)
{
    options.curveRed = {{0, 0}, {0.5f, 0.75f}, {1, 1}};
    // A single point does not define a curve, so green must pass through unchanged.
    options.curveGreen = {{0.5f, 0.1f}};
    // Code 127.5 is 0.5 on the encoded axis, where the red curve gives 0.75.
    const float middle = sRGB8ToLinear(127.5f);
    const PixelFloat result = grey(middle);
    EXPECT_NEAR(result[channel::red], sRGB8ToLinear(0.75f * 255), 0.025);
    EXPECT_NEAR(result[channel::green], middle, 0.01);
}

TEST_F(Tonemapper, NaNBecomesBlackBeforeAnyTableIsRead)
{
    // These options switch on steps that look up tables, where a NaN could otherwise become an
    // index.
    options.contrast = options.vibrance = options.balance[0] = 0.5f;
    EXPECT_EQ(grey(NAN), (PixelFloat{0, 0, 0, 1}));
}

TEST_F(Tonemapper, OverlaysAndEmptyPixelsAreProtected)
{
    options.temperature = 50;
    // Alpha 0 marks an empty pixel, which is left alone. Above 1, the excess is the share of an
    // overlay to protect: with 1.5, half of red's doubling applies, giving 0.375, and 0.5 remains
    // as alpha. With 2, the colour is fully protected.
    EXPECT_EQ(applied({5, 5, 5, 0}), (PixelFloat{5, 5, 5, 0}));
    EXPECT_EQ(applied({0, 0, 0.25f, 1.5f}), (PixelFloat{0, 0, 0.375f, 0.5f}));
    EXPECT_EQ(applied({0, 0, 0.25f, 2}), (PixelFloat{0, 0, 0.25f, 1}));
}

TEST_F(Tonemapper, LinesAreEncodedWithTheSourcesAlpha)
{
    mode = hdrMerge;
    tonemapper.update();
    const PixelFloat source[] = {{}, {0.25f, 0.25f, 0.25f, 0.3f}};
    const PixelHalf halves[] = {{}, convertDepth<PixelHalf>(source[1])};
    Pixel8 line[2]{};
    // Starts at pixel 1, so pixel 0 of the target must remain untouched. Opacity 0.3 becomes
    // transparency 0.7 * 255, cut to 178; the half path below arrives at 177.
    tonemapper.applyLine(source, tPixelType::rgbaFloat, line, tPixelType::rgba8, 1, 2, /*opaque=*/false);
    EXPECT_EQ(line[0], Pixel8{});
    EXPECT_NEAR(line[1][0], linearTosRGB_8(0.432f), 1);
    EXPECT_EQ(line[1][3], 178);
    tonemapper.applyLine(halves, tPixelType::rgbaHalf, line, tPixelType::rgba8, 0, 2, /*opaque=*/false);
    EXPECT_EQ(line[0][3], 255);
    EXPECT_EQ(line[1][3], 177);
}

TEST(LineEncoding, HalvesBecomeTheBytesOfOneAtATimeAlsoInWideRegisters)
{
    CPUID::init();
    // Remembers what the processor supports, so that the wide path is tried just where it can run
    // and the flag can be restored.
    const bool wideRegisters = CPUID::AVX2Support;
    // Every pattern in every channel, alpha too: NaN, infinities, subnormal and negative halves, light beyond what
    // the matrix can keep finite. An odd start and length leave short groups at both ends.
    std::vector<PixelHalf> halves(65536 + 11);
    // The multipliers are odd, so each channel runs through all 65536 bit patterns in a different
    // order, and the tested range is long enough to include them all.
    for (size_t i = 0; i < halves.size(); ++i)
        halves[i] = {half::fromBits(uint16_t(i)), half::fromBits(uint16_t(i * 7 + 3)),
                     half::fromBits(uint16_t(i * 13 + 5)), half::fromBits(uint16_t(i * 31 + 1))};
    constexpr int first = 3;
    const int end = int(halves.size()) - 2;
    tHdrPPOptions options;
    const tHdrMode mode = hdrOff;
    // The working space itself as the LDR space needs no matrix.
    for (const tColorSpaceType space : {colorSpaceSRGB, colorSpaceProPhoto, InternalCMS::internalWorkingSpace}) {
        const InternalCMS cms(space);
        const PostProcessTonemap tonemapper(options, mode, cms);
        // With nothing to adjust, the comparison concerns the encoding alone.
        ASSERT_TRUE(tonemapper.isEmpty());
        std::vector<Pixel8> expected(halves.size());
        for (int x = first; x < end; ++x)
            tonemapper.apply(halves[x], expected[x]);
        for (const bool wide : {wideRegisters, false}) {
            CPUID::AVX2Support = wide;
            std::vector<Pixel8> line(halves.size());
            tonemapper.applyLine(halves.data(), tPixelType::rgbaHalf, line.data(), tPixelType::rgba8, first, end,
                                 /*opaque=*/false);
            // Covers the pixels outside the range as well, which must still be zero in both lines.
            for (size_t x = 0; x < halves.size(); ++x)
                ASSERT_EQ(line[x], expected[x]) << space << ' ' << x << ' ' << wide;
        }
        CPUID::AVX2Support = wideRegisters;
    }
}

TEST(GrayTable, PreservesTheHue)
{
    // Halving gives the same factor of 0.5 whichever grey value is looked up, so the channels must
    // keep their ratio of 4 to 2 to 1.
    ToneLut halving;
    sampleLut(halving, [](float x) { return x / 2; });
    const Float4 result = applyGrayLUTInterpolationClamped(Float4{0.8f, 0.4f, 0.2f, 0}, halving);
    EXPECT_FLOAT_EQ(result[0], 0.4f);
    EXPECT_FLOAT_EQ(result[1], 0.2f);
    EXPECT_FLOAT_EQ(result[2], 0.1f);
}

} // namespace
} // namespace vlx::hdr

/*
 * Runs single pixels and short lines through InternalCMS, from an LDR encoding or float format
 * into the linear working space and back. Results are compared with a published matrix, the sRGB
 * curve, the lookup tables or a slower path that handles one value at a time. Integer pixels store
 * transparency in their fourth channel and float pixels store opacity, so conversions between them
 * invert it. Conversions between integer depths bypass the curve.
 */
#include "color/color_profile.h"
#include "color/internal_cms.h"
#include "core/pixel/srgb.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

namespace vlx {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

// Converts one pixel as a line of length one, taking both formats from the pixel types. Opacity is
// not forced, so the fourth channel is converted as well.
template <class Target, class Source>
Target throughLine(const Source& source, const InternalCMS& cms = InternalCMS::default_sRGB)
{
    Target target{};
    cms.convertLine(&source, Source::type, &target, Target::type, 0, 1, /*opaque=*/false);
    return target;
}

TEST(InternalCMS, sRGBEntersTheWorkingSpaceByThePublishedMatrix)
{
    const ColorMatrix published{
        {{0.6131f, 0.3395f, 0.0474f}, {0.0702f, 0.9164f, 0.0135f}, {0.0206f, 0.1096f, 0.8698f}}};
    const Pixel8 primaries[] = {{0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};
    // A pure primary picks out one matrix column. For red, the linear result must be 0.6131 red,
    // 0.0702 green and 0.0206 blue. Pixels are stored blue first, so row 0 is found at
    // channel::red and later rows at lower indices.
    for (int column = 0; column < 3; ++column) {
        const auto linear = throughLine<PixelFloat>(primaries[column]);
        for (int row = 0; row < 3; ++row)
            EXPECT_NEAR(linear[channel::red - row], published[row][column], 0.001);
    }
}

TEST(InternalCMS, sRGBColoursReturnExactlyThroughFloatAndWithinOneCodeThroughHalf)
{
    // Steps of 15 and 5 both divide 255, so black, white and the pure primaries are among the
    // colours tried.
    for (int blue = 0; blue < 256; blue += 15) {
        for (int green = 0; green < 256; green += 15) {
            for (int red = 0; red < 256; red += 5) {
                const Pixel8 color{uint8_t(blue), uint8_t(green), uint8_t(red), 0};
                ASSERT_EQ(throughLine<Pixel8>(throughLine<PixelFloat>(color)), color);
                // A half has fewer bits than a float, so one code of rounding error is allowed on
                // this path.
                const auto viaHalf = throughLine<Pixel8>(throughLine<PixelHalf>(color));
                for (int i = 0; i < 4; ++i)
                    ASSERT_NEAR(viaHalf[i], color[i], 1);
            }
        }
    }
}

TEST(InternalCMS, EverySpaceKeepsGreysNeutralAndReturnsThem)
{
    for (int space = 0; space < builtInColorSpaceCount; ++space) {
        const InternalCMS cms{tColorSpaceType(space)};
        for (const uint8_t code : {0, 3, 20, 128, 255}) {
            const Pixel8 grey{code, code, code, 0};
            const auto linear = throughLine<PixelFloat>(grey, cms);
            // Equal codes must stay equal after decoding, up to float error; otherwise greys would
            // gain a tint in that space.
            EXPECT_NEAR(linear[channel::blue], linear[channel::red], 1e-4) << space;
            EXPECT_EQ(throughLine<Pixel8>(linear, cms), grey) << space;
        }
    }
}

TEST(InternalCMS, AllDecodersFollowTheSRGBCurve)
{
    const InternalCMS cms;
    const float expected = sRGB8ToLinear(100);
    // 25700 is 100 * 257, so 25700 / 65535 is the same fraction as 100 / 255 and all three
    // decoders start from one colour.
    const uint16_t words[] = {25700, 25700, 25700};
    float encoded[] = {100 / 255.0f, 100 / 255.0f, 100 / 255.0f};
    float byWords[3], byCurve[3], byTable[3];
    cms.transformToInternal(words, byWords);
    cms.transformPerceptiveToInternal(encoded, byCurve);
    cms.transformPerceptiveToInternal_GL(encoded, byTable);
    for (const float* decoded : {byWords, byCurve, byTable})
        EXPECT_NEAR(decoded[1], expected, 2e-4);

    // 16-bit pixels are read against the 8-bit knots.
    EXPECT_NEAR(throughLine<PixelFloat>(Pixel16{25728, 25728, 25728, 0})[1], sRGB8ToLinear(100.5f), 1e-5);
    // A 16-bit pixel is a code times 256: 25728 is code 100.5, and 65280 is code 255, which is
    // already full white.
    EXPECT_NEAR(throughLine<PixelFloat>(Pixel16{65280, 65280, 65280, 0})[1], 1, 1e-5);
}

TEST(InternalCMS, DecodingThreeLanesAtOnceGivesTheBitsOfOneByOne)
{
    const InternalCMS cms(colorSpaceAdobeRGB);
    std::vector<float> values{std::nanf(""), infinity, -infinity, -0.0f, std::nextafter(1.0f, 0.0f), 1};
    for (int k = -100; k <= 1100; ++k)
        values.push_back(k / 1000.0f);
    // The window moves by one value at a time, so values away from the ends of the list pass
    // through all three lanes with different neighbours.
    for (size_t i = 0; i + 2 < values.size(); ++i) {
        const float* encoded = &values[i];
        float expected[3];
        cms.transformPerceptiveToInternal_GL(encoded, expected);
        // The fourth lane holds a filler that is not compared. Comparing bits rather than floats
        // also tells 0 from -0 and lets equal NaNs match.
        const Float4 decoded = cms.transformPerceptiveToInternal_GL(Float4{encoded[0], encoded[1], encoded[2], 7});
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(std::bit_cast<uint32_t>(decoded[c]), std::bit_cast<uint32_t>(expected[c])) << values[i + c];
    }
}

TEST(InternalCMS, EncodingGivesEachChannelTheCodeOfItsOwnHalf)
{
    // The working space as LDR space has no matrix, so each channel keeps its value up to the encoding.
    const EncodingTransform& encoding = InternalCMS(InternalCMS::internalWorkingSpace).internalToIntermediate();
    ASSERT_TRUE(encoding.identity);
    // Normal halves, subnormal ones, those that round to zero, and what lies beyond them.
    const std::vector<float> values{0.5f, 0.18f, 1,     3e-5f, 6e-8f,    1e-9f,     -0.2f,         -3e-6f,
                                    0,    -0.0f, 65504, 70000, infinity, -infinity, std::nanf(""), 0.999f};
    for (size_t i = 0; i < values.size(); ++i) {
        // One odd value among normal ones, and three together.
        for (const Float4 colour :
             {Float4{values[i], 0.25f, 0.75f, 0},
              Float4{values[i], values[(i + 5) % values.size()], values[(i + 11) % values.size()], 0}}) {
            Pixel8 bytes{};
            Pixel16 words{};
            encoding.encode(colour, bytes);
            encoding.encode(colour, words);
            for (int c = 0; c < 3; ++c) {
                // Values above 65536 are lowered to it first, so 70000 and infinity must use the
                // same table entry. NaN fails the comparison and goes on unchanged. The bits of
                // the half are the index into both tables.
                const half expected(colour[c] > 65536 ? 65536 : colour[c]);
                ASSERT_EQ(bytes[c], encoding.encode8[expected.bits]) << colour[c];
                ASSERT_EQ(words[c], encoding.encode16[expected.bits]) << colour[c];
            }
        }
    }
}

TEST(InternalCMS, TheBrightestHighlightsStayWhiteAndNonsenseIsBlack)
{
    const InternalCMS cms(InternalCMS::internalWorkingSpace);
    // Without a matrix the channels stay apart, so each oversized value must saturate by itself.
    // The opacity of 1 becomes a stored 0.
    EXPECT_EQ(throughLine<Pixel8>(PixelFloat{2, 100000, infinity, 1}, cms), (Pixel8{255, 255, 255, 0}));
    // Infinity minus infinity gives a NaN, which must become black like the negative values.
    EXPECT_EQ(throughLine<Pixel16>(PixelFloat{-1, -infinity, infinity - infinity, 1}, cms), (Pixel16{0, 0, 0, 0}));
    // The matrix has negative entries, through which infinities would cancel.
    EXPECT_EQ(throughLine<Pixel8>(PixelFloat{1e5, 1e5, 1e5, 1}), (Pixel8{255, 255, 255, 0}));
    EXPECT_EQ(throughLine<Pixel8>(PixelHalf{infinity, infinity, infinity, 1}), (Pixel8{255, 255, 255, 0}));
}

TEST(InternalCMS, UnknownSpacesAreSRGB)
{
    for (const int number : {-1, 11, 1000})
        EXPECT_EQ(InternalCMS(tColorSpaceType(number)).ldrColorSpace(), colorSpaceSRGB);
}

TEST(ConvertLine, OpacityAndTransparencyTranslate)
{
    const PixelFloat halfCovered{0, 0, 0, 0.5f};
    // Opacity 0.5 leaves half transparency: 0.5 * 255 = 127.5 is cut to 127, and at 16 bits 0.5 *
    // 65280 gives 32640. Full transparency has all bits set, which reads as -1 in a signed pixel.
    EXPECT_EQ(throughLine<Pixel8>(halfCovered)[3], 127);
    EXPECT_EQ(throughLine<Pixel16>(halfCovered)[3], 32640);
    EXPECT_EQ(throughLine<PixelSigned16>(PixelFloat{})[3], -1);
    EXPECT_FLOAT_EQ(throughLine<PixelFloat>(Pixel8{0, 0, 0, 128})[3], 127 / 255.0f);
    EXPECT_EQ(throughLine<PixelFloat>(PixelSigned16{0, 0, 0, -1})[3], 0);
}

TEST(ConvertLine, IntegerDepthsShiftWithoutTouchingTheCurve)
{
    // A code is multiplied by 257 and halved, with the fraction cut: 128 gives 16448 and 1 gives
    // 128. The way back divides by 128, so 255 becomes 1, and negative colours become 0. Alpha
    // keeps its full 16 bits, hence -1.
    EXPECT_EQ(throughLine<PixelSigned16>(Pixel8{255, 128, 1, 255}), (PixelSigned16{32767, 16448, 128, -1}));
    EXPECT_EQ(throughLine<Pixel8>(PixelSigned16{-5, 32767, 255, -1}), (Pixel8{0, 255, 1, 255}));
    EXPECT_EQ(throughLine<Pixel16>(PixelSigned16{-5, 32767, 255, 7}), (Pixel16{0, 65534, 510, 7}));
}

TEST(ConvertLine, WritesOnlyItsRangeAndForcesOpacityEvenWithoutConverting)
{
    const Pixel16 source[] = {{}, {0x100, 0x200, 0x3FF, 0xFFFF}, {}};
    std::array<uint8_t, 9> packed;
    packed.fill(9);
    // Just pixel 1 is converted, which is bytes 3 to 5 of the packed line. The low byte of each
    // word is dropped, so 0x3FF becomes 3.
    InternalCMS().convertLine(source, tPixelType::rgba16, packed.data(), tPixelType::rgb8, 1, 2, /*opaque=*/true);
    EXPECT_EQ(packed, (std::array<uint8_t, 9>{9, 9, 9, 1, 2, 3, 9, 9, 9}));

    Pixel8 line[] = {{9, 9, 9, 9}, {9, 9, 9, 9}};
    // This pair of formats has no conversion, so the colour stays as it was, yet the requested
    // opacity is still written as alpha 0.
    InternalCMS().convertLine(source, tPixelType::gray16, line, tPixelType::rgba8, 1, 2, /*opaque=*/true);
    EXPECT_EQ(line[0], (Pixel8{9, 9, 9, 9}));
    EXPECT_EQ(line[1], (Pixel8{9, 9, 9, 0}));
}

TEST(ColorProfile, CollectsPiecesAndSurvivesBeingSetToItself)
{
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    ColorProfile profile;
    // An empty profile equals a null one, whatever length is passed with it.
    EXPECT_TRUE(profile.compare(nullptr, 3));
    profile.addToProfile(bytes, 2);
    profile.addToProfile(bytes + 2, 3);
    profile.copy(profile);
    // The source pointer lies in the profile's own storage, so the bytes must survive that storage
    // being replaced.
    profile.setProfile(profile.profileData(), profile.length());
    EXPECT_TRUE(profile.compare(bytes, 5));
    EXPECT_FALSE(profile.compare(bytes, 4));
}

} // namespace
} // namespace vlx

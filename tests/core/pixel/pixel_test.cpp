/*
 * Checks conversions between float, half, byte and 16-bit pixels, and the rules built on them for
 * clipping, opacity and sRGB. Where the domain is small, every value is tried; elsewhere the
 * inputs sit at the edges of rounding and clamping. Several tests compare a version that handles
 * four values at once with the plain one, which serves as the reference.
 */
#include "core/pixel/clipping.h"
#include "core/pixel/float4.h"
#include "core/pixel/pixel.h"
#include "core/pixel/srgb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(Half, EveryNumberSurvivesTheRoundTripAndHasItsRoot)
{
    for (unsigned bits = 0; bits < 65536; ++bits) {
        const half value = half::fromBits(bits);
        // NaN equals nothing, itself included, so the comparisons below would fail for it.
        if (std::isnan(float(value)))
            continue;
        // Comparing bits rather than numbers also tells -0 from 0.
        ASSERT_EQ(half(float(value)).bits, bits);
        // The root of a negative number is the number itself, not NaN.
        ASSERT_EQ(half::sqrt(value), value < 0 ? float(value) : std::sqrt(float(value))) << bits;
    }
}

TEST(Half, ConversionTruncates)
{
    // 65520 is halfway between the largest half, 65504, and 65536: rounding to nearest would give
    // infinity, truncation stays at 0x7BFF. Likewise 0x1.8p-24 is one and a half times the
    // smallest subnormal and becomes 1.
    const std::pair<float, int> cases[] = {{1, 0x3C00}, {65520, 0x7BFF}, {1e6f, 0x7C00},
                                           {1e-8f, 0},  {-0.0f, 0x8000}, {0x1.8p-24f, 1}};
    for (const auto& [value, bits] : cases)
        EXPECT_EQ(half(value).bits, bits) << value;
}

TEST(Half, FourAtOnceGiveTheBitsOfOneAtATime)
{
    // A half keeps 10 of the 23 mantissa bits and drops 13, so 0x1FFF is the last value that is
    // cut away entirely and 0x2000 the first kept bit.
    const uint32_t mantissas[] = {0, 1, 0x0FFF, 0x1000, 0x1FFF, 0x2000, 0x2001, 0x400000, 0x5A5A5A, 0x7FFFFF};
    // Nine bits, the sign and the eight of the exponent, cover zeros, subnormals, infinities and
    // NaN.
    for (uint32_t signAndExponent = 0; signAndExponent < 512; ++signAndExponent) {
        for (const uint32_t mantissa : mantissas) {
            const float value = std::bit_cast<float>(signAndExponent << 23 | mantissa);
            // Alone, and beside ordinary values, which take the quick way when all four do.
            for (const Float4 four : {splat(value), Float4{0.5f, value, -3.0f, 0}}) {
                const PixelHalf halves = fromFloat4<PixelHalf>(four);
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(halves[k].bits, half(four[k]).bits) << std::hex << std::bit_cast<uint32_t>(four[k]);
            }
        }
    }
}

TEST(Pixel, IntegerPixelsFromFloatsClampAndTruncateEachLane)
{
    // Each value in each lane, beside others, so that a lane cannot borrow bits from its neighbour.
    const float values[] = {-1e9f,  -1,  -0.5f, 0,        0.99f,    1,     127.5f, 128,  254.99f, 255,
                            255.5f, 256, 257,   32767.9f, 65534.5f, 65535, 65536,  1e9f, NAN};
    // The argument serves only to pick the pixel type P; its value is unused.
    const auto expect = [&]<class P>(P) {
        for (const float value : values) {
            for (int lane = 0; lane < 4; ++lane) {
                Float4 four{P::maxValue, 0, 1, 255};
                four[lane] = value;
                const P pixel = fromFloat4<P>(four);
                for (int k = 0; k < 4; ++k) {
                    // The order of the comparison matters: NaN fails it and becomes minValue,
                    // while converting NaN to int would be undefined. For bytes, 254.99 gives 254,
                    // and 255.5 is clamped to 255.
                    const float clamped = four[k] > P::minValue ? four[k] : P::minValue;
                    ASSERT_EQ(pixel[k], int(clamped < P::maxValue ? clamped : P::maxValue)) << value << " " << k;
                }
            }
        }
    };
    expect(Pixel8{});
    expect(Pixel16{});
}

TEST(Pixel, FourBytePixelsWidenTogetherAsAlone)
{
    // 127 and 128 lie on either side of the top bit: widening with a sign would turn 128 into
    // -128.
    const Pixel8 pixels[] = {{0, 1, 2, 3}, {255, 128, 127, 0}, {9, 99, 199, 255}, {40, 30, 20, 10}};
    const auto wide = toFloat4s(pixels);
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(wide[k][c], float(pixels[k][c])) << k << " " << c;
}

TEST(Clipping, EightBitSharesAreThoseOfTheSameLevelInSixteenBits)
{
    // v / 255 and 257 v / 65535 are the same fraction, so both round to the same float.
    for (int value = 0; value < 256; ++value) {
        const auto byte = uint8_t(value);
        const auto word = uint16_t(257 * value);
        // The tested value is the smallest colour channel in one pixel and the largest in the
        // other, so it alone decides the result.
        const Pixel8 dark{byte, 255, 255, 0}, bright{byte, 0, 0, 0};
        const Pixel16 dark16{word, 65535, 65535, 0}, bright16{word, 0, 0, 0};
        ASSERT_EQ(clipping::darkestChannel(dark), clipping::darkestChannel(dark16)) << value;
        ASSERT_EQ(clipping::brightestChannel(bright), clipping::brightestChannel(bright16)) << value;
    }
    EXPECT_EQ(clipping::darkestChannel(Pixel8{255, 255, 255, 0}), 1);
    // The share is already 0 at 234, so the whole passage to 1 lies between there and 255.
    EXPECT_EQ(clipping::darkestChannel(Pixel8{255, 234, 255, 0}), 0);
}

TEST(Clipping, NearWhiteIsClippedAsFarAsTheNearWhiteAroundItIs)
{
    // The level sits in one channel beside two of 255, so it is the darkest and sets the share.
    const auto share = [](int level) { return clipping::darkestChannel(Pixel8{255, uint8_t(level), 255, 0}); };
    const auto around = [&](int centre, int neighbour, int others, int count) {
        std::array<float, 8> shares;
        shares.fill(share(others));
        // The first `count` of the eight neighbours overwrite the general fill, so a count of 8
        // leaves none at `others`.
        std::fill_n(shares.begin(), count, share(neighbour));
        return clipping::clippedWhiteAmong(share(centre), shares);
    };
    const struct {
        const char* what;
        int centre, neighbour, others, count; // `count` neighbours at `neighbour`, the rest at `others`
        // Both bounds are inclusive, and equal ones demand an exact result: the grey centre at 230
        // must stay at 0 although all eight neighbours are clipped white.
        float low, high;
    } cases[] = {
        {"clipped sky, the value short of white", 240, 255, 255, 8, 1, 1},
        {"bright front, the value lifted past white", 252, 252, 242, 1, 0, 0},
        {"glint among darker pixels", 255, 200, 200, 8, 1, 1},
        {"near-white alone among darker pixels", 242, 200, 200, 8, 0.4f, 0.55f},
        {"edge of a clipped area beside leaves", 247, 255, 120, 4, 1, 1},
        {"half the near-white around clipped", 255, 255, 242, 4, 0.1f, 0.9f},
        {"barely near white beside clipped white", 236, 255, 255, 8, 0.05f, 0.5f},
        {"grey beside clipped white", 230, 255, 255, 8, 0, 0},
    };
    for (const auto& c : cases) {
        const float judged = around(c.centre, c.neighbour, c.others, c.count);
        EXPECT_GE(judged, c.low) << c.what;
        EXPECT_LE(judged, c.high) << c.what;
    }
    // Towards clipped white around it, a value passes from its colour to white without a step.
    for (int level = 230; level < 255; ++level)
        EXPECT_LE(around(level + 1, 255, 255, 8) - around(level, 255, 255, 8), 0.25f) << level;
}

TEST(Pixel, FaintAlphaKeepsItsDataAcrossTheTwoConventions)
{
    // Integer alpha is stored inverted, 0 being opaque, so 254 is the faintest opacity, 1 / 255.
    EXPECT_FLOAT_EQ((Pixel8{0, 0, 0, 254}.opacity()), 1 / 255.f);
    // In 16 bits, 65280 already reads as fully transparent, 255 below the largest value.
    EXPECT_EQ((Pixel16{0, 0, 0, 65280}.opacity()), 0);
    Pixel8 pixel{};
    // Even 1e-9 gets 254 and so stays apart from 255, which stands for opacity 0. NaN is treated
    // as 0, and 2 is clamped to opaque.
    for (const auto& [opacity, alpha] : {std::pair{0.002f, 253}, {1e-9f, 254}, {0.f, 255}, {NAN, 255}, {2.f, 0}}) {
        pixel.setOpacity(opacity);
        EXPECT_EQ(pixel[channel::alpha], alpha) << opacity;
    }
    // Half alpha is not inverted. Zero of either sign, -1 and infinity count as empty; the
    // smallest subnormal and the largest finite number do not.
    for (const auto& [bits, empty] :
         {std::pair{0, true}, {0x8000, true}, {0xBC00, true}, {0x7C00, true}, {1, false}, {0x7BFF, false}})
        EXPECT_EQ((PixelHalf{0.f, 0.f, 0.f, half::fromBits(bits)}.isEmpty()), empty) << bits;
}

TEST(Pixel, CodesOfSeveralBitsNameNoLayout)
{
    // This one counts bytes, three floats of 4, whereas the next counts bits.
    EXPECT_EQ(getBpp(tPixelType::rgbFloat), 12);
    EXPECT_EQ(getBitsPerSample(tPixelType::rgbaHalf), 16);
    // A code that combines several bits falls back to 8 bits per sample and does not count as
    // float.
    EXPECT_EQ(getBitsPerSample(tPixelType(0x1001)), 8);
    EXPECT_FALSE(isFloat(tPixelType(0x500000)));
}

TEST(Srgb, EncodingUndoesDecodingAndClamps)
{
    for (int code = 0; code < 256; ++code) {
        ASSERT_EQ(linearTosRGB_8(sRGB8ToLinear(code)), code);
        // Multiples of 257 spread the 256 levels evenly from 0 to 65535.
        ASSERT_EQ(linearTosRGB_16(sRGB16ToLinear(code * 257)), code * 257);
    }
    EXPECT_NEAR(sRGB8ToLinear(128), 0.21586, 1e-5);
    EXPECT_EQ(linearTosRGB_8(-1), 0);
    EXPECT_EQ(linearTosRGB_8(9), 255);
}

} // namespace
} // namespace vlx

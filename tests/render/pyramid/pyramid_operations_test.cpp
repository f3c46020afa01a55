/*
 * Checks the pixel arithmetic of image pyramids, from half-float conversion and companding up to
 * reducing, expanding and collapsing whole levels. The reduction takes a level to the next coarser
 * one with the weights 1 4 6 4 1 in both directions; the expansion spreads the coarser level back
 * and sets, subtracts or adds it. Expected numbers are worked out from those weights, or come from
 * a scalar formula that the faster path has to match bit for bit.
 */
#include "render/pyramid/laplace_pyramid.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/pyramid_operations.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using namespace test;

StreamPyramid makePyramid(int levels, int width, int height, tPixelType type, bool wrap)
{
    StreamPyramid pyramid;
    pyramid.alloc(levels, width, height, type, 0, 0, wrap, tDefaultPixel::transparentBlack);
    return pyramid;
}

void reduce(StreamPyramid& pyramid, int level, bool wrap)
{
    PyramidOperations::reduceLevel(pyramid[level], pyramid[level + 1], pyramid[level]->bounds(), wrap);
}

void expand(StreamPyramid& pyramid, int level, laplaceType operation, bool wrap)
{
    PyramidOperations::expandLevel(pyramid[level + 1], pyramid[level], pyramid[level]->bounds(), operation, wrap);
}

TEST(LevelPixel, HalfConversionsAgreeWithTheScalarOnesForEveryFiniteValue)
{
    for (int bits = 0; bits < 0x10000; ++bits) {
        // An exponent of all ones means infinity or NaN, and NaN would not compare equal to
        // itself.
        if ((bits & 0x7C00) == 0x7C00)
            continue;
        const half value = half::fromBits(static_cast<uint16_t>(bits));
        ASSERT_EQ(loadLevelPixel(PixelHalf{value, value, value, value})[1], float(value));
        // The factor moves a normal value by roughly 0.3 to 0.6 of the step between neighbouring
        // halves, so rounding goes back to it in some cases and on to the next in others.
        const float between = value * 0.9997f;
        ASSERT_EQ(floatingPixel<PixelHalf>(splat(between))[2].bits, half(between).bits);
    }
}

TEST(LevelPixel, TheCompanderLooksUpExactlyWhatTheFormulaGivesForEveryHalf)
{
    const ColourCompander compand;
    for (int bits = 0; bits < 0x10000; ++bits) {
        // Each channel gets another value, so that mixing them up shows.
        const auto channel = [bits](int mix) { return half::fromBits(static_cast<uint16_t>(bits ^ mix)); };
        // Flipping fixed bits maps the 65536 patterns onto themselves, so these channels see each
        // half once as well.
        const PixelHalf pixel{channel(0), channel(0x1234), channel(0x8421), half(1.0f)};
        const Float4 expected = GammaConversions::compand(loadLevelPixel(pixel));
        const Float4 looked = compand(pixel);
        for (int lane = 0; lane < 3; ++lane)
            ASSERT_EQ(std::bit_cast<uint32_t>(looked[lane]), std::bit_cast<uint32_t>(expected[lane])) << bits;
        // And the opacity of every pixel that holds data.
        const PixelHalf covered{pixel[0], pixel[1], pixel[2], channel(0x2468)};
        if (holdsData(covered)) {
            ASSERT_EQ(compand.withOpacity(covered)[3], loadLevelPixel(covered)[3]) << bits;
        }
    }
}

TEST(LevelPixel, CompandingManyColoursAtOnceGivesTheFormulasBitsAndKeepsTheFourthLane)
{
    // Counts that leave every remainder after groups of four, values below zero, tiny, ordinary and bright.
    std::minstd_rand random(3);
    const auto value = [&] {
        return std::ldexp(static_cast<float>(random() % 2001) - 1000, static_cast<int>(random() % 40) - 30);
    };
    // Covers an empty array, remainders of 0 to 3 and up to two full groups.
    for (int count = 0; count <= 11; ++count) {
        std::vector<Float4> values(static_cast<size_t>(count));
        for (Float4& v : values)
            v = Float4{value(), value(), value(), value()};
        const std::vector<Float4> original = values;
        GammaConversions::compandColours(values.data(), count);
        for (int k = 0; k < count; ++k) {
            const Float4 expected = GammaConversions::compand(original[k]);
            for (int lane = 0; lane < 3; ++lane)
                ASSERT_EQ(std::bit_cast<uint32_t>(values[k][lane]), std::bit_cast<uint32_t>(expected[lane])) << count;
            ASSERT_EQ(std::bit_cast<uint32_t>(values[k][3]), std::bit_cast<uint32_t>(original[k][3])) << count;
        }
    }
}

TEST(PyramidOperations, AnImpulseReducesToTheBinomialWeightsAcrossTheEdgeWhenWrapping)
{
    for (const bool wrap : {false, true}) {
        StreamPyramid pyramid = makePyramid(2, 12, 12, tPixelType::rgbaFloat, wrap);
        paint(*pyramid[0], [](int x, int y) { return PixelFloat{x == 11 && y == 6 ? 256.0f : 0.0f, 0, 0, 1}; });
        reduce(pyramid, 0, wrap);
        // Coarse column 5 is centred on fine column 10, so the impulse at 11 has weight 4, and row
        // 6 is the centre with weight 6. Without wrapping, column 12 repeats column 11 and adds
        // its weight of 1, which makes 5.
        EXPECT_EQ(pixelOf<PixelFloat>(*pyramid[1], 5, 3)[0], wrap ? 4 * 6 : 5 * 6);
        // When wrapping, column 11 is the left neighbour of column 0 with weight 4; row 6 lies two
        // below the centre row 4, with weight 1.
        EXPECT_EQ(pixelOf<PixelFloat>(*pyramid[1], 0, 2)[0], wrap ? 4 * 1 : 0);
    }
}

TEST(PyramidOperations, EmptyNeighboursLowerTheCoverageButNotTheColour)
{
    StreamPyramid pyramid = makePyramid(2, 16, 8, tPixelType::rgbaSigned16, false);
    paint(*pyramid[0], [](int x, int) { return x < 8 ? PixelSigned16{9, 9, 9, -256} : PixelSigned16{1000, -3, 0, 0}; });
    reduce(pyramid, 0, false);
    EXPECT_EQ(pixelOf<PixelSigned16>(*pyramid[1], 2, 1), (PixelSigned16{0, 0, 0, -1}));
    // In this pixel type the fourth component grows with transparency. Coarse column 4 is centred
    // on fine column 8, so the weights 1 and 4 fall on the empty columns 6 and 7. The colour is
    // averaged over the other 11 parts alone, so the 9s do not leak in.
    EXPECT_EQ(pixelOf<PixelSigned16>(*pyramid[1], 4, 1), (PixelSigned16{1000, -2, 0, 20400})); // 5/16 of 65279
}

TEST(PyramidOperations, ExpansionWeighsOnlyCoveredCoarsePixels)
{
    StreamPyramid pyramid = makePyramid(2, 8, 4, tPixelType::rgbaFloat, false);
    paint(*pyramid[1], [](int x, int) { return PixelFloat{x == 0 ? 8.0f : 16.0f, 0, 0, x < 2 ? 0.1f : 0.0f}; });
    paint(*pyramid[0], [](int, int y) { return PixelFloat{-1, 0, 0, y == 0 ? 0.0f : 0.5f}; });
    expand(pyramid, 0, laplaceType::Set, false);
    // Even columns weigh three coarse pixels 1 6 1, odd ones average two, and empty ones drop out
    // of both sum and divisor. Column 0 repeats the edge: (7 * 8 + 16) / 8 = 9. Column 2 loses its
    // right neighbour: (8 + 6 * 16) / 7 = 104 / 7. From column 5 on no covered coarse pixel is in
    // reach, so the fine pixel keeps its -1.
    const float expected[] = {9, 12, 104 / 7.0f, 16, 16, -1, -1, -1};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(pixelOf<PixelFloat>(*pyramid[0], x, 1), (PixelFloat{expected[x], 0, 0, 0.5f})) << x;
        EXPECT_EQ(pixelOf<PixelFloat>(*pyramid[0], x, 0)[0], -1);
    }
}

TEST(PyramidOperations, ADifferenceDarkerThanTheExpansionGivesBlack)
{
    StreamPyramid pyramid = makePyramid(2, 4, 4, tPixelType::rgbaFloat, false);
    paint(*pyramid[1], [](int, int) { return PixelFloat{0.01f, 0, 0, 1}; });
    paint(*pyramid[0], [](int, int) { return PixelFloat{-0.9f, 0, 0, 1}; });
    expand(pyramid, 0, laplaceType::Add, false);
    // The sum would fall below zero, and the result stops at 0.
    EXPECT_EQ(pixelOf<PixelFloat>(*pyramid[0], 1, 1)[0], 0);
}

template <class P>
void expectRoundTrip(laplaceType subtract, laplaceType add, bool wrap, float tolerance)
{
    constexpr int levels = 5;
    StreamPyramid pyramid = makePyramid(levels, 203, 131, P::type, wrap);
    std::minstd_rand random;
    const auto value = [&] { return typename P::Component(float(random() % 1000) / 1000 * P::maxValue); };
    paint(*pyramid[0], [&](int, int) { return P{value(), value(), value(), P::opaqueAlpha}; });
    const StreamImage original(pyramid[0]);
    // A level has to be reduced before it is overwritten by its own difference. The coarsest level
    // stays a plain reduced image, from which the collapse starts.
    for (int level = 0; level + 1 < levels; ++level) {
        reduce(pyramid, level, wrap);
        expand(pyramid, level, subtract, wrap);
    }
    // Guards against a round trip that passes because subtracting did nothing.
    EXPECT_FALSE(samePixels(original, *pyramid[0]));
    // Runs from coarse to fine, because expanding needs the coarser level already restored.
    for (int level = levels - 2; level >= 0; --level)
        expand(pyramid, level, add, wrap);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            ASSERT_NEAR(pixelOf<P>(*pyramid[0], x, y)[x % 4], pixelOf<P>(original, x, y)[x % 4], tolerance);
}

TEST(PyramidOperations, CollapsingALaplacePyramidRestoresTheImage)
{
    for (const bool wrap : {false, true}) {
        // Integers come back exactly, since the collapse adds the very expansion that was
        // subtracted; floats are allowed a small rounding error.
        expectRoundTrip<PixelSigned16>(laplaceType::Sub, laplaceType::Add, wrap, 0);
        expectRoundTrip<PixelSigned16>(laplaceType::SubPlain, laplaceType::AddPlain, wrap, 0);
        expectRoundTrip<PixelFloat>(laplaceType::Sub, laplaceType::Add, wrap, 1e-4f);
        expectRoundTrip<PixelFloat>(laplaceType::SubPlain, laplaceType::AddPlain, wrap, 1e-4f);
    }
}

} // namespace
} // namespace vlx::VxRenderer

/*
 * Tests pixel interpolation from the weights upward. The kernel weights are compared with known
 * numbers and formulas first; then pictures are painted into images in memory and into stream
 * images, whose rows lie in blocks, and sampled at fractional positions through sampler<P>(mode,
 * wrapX), pixel by pixel or through a Run. Many checks set two routes to the same pixel against
 * each other, such as memory and stream or AVX2 and SSE2, and expect exact equality. Several tests
 * also require sanityCheck() to return 0 once a stream image has been sampled. The last tests
 * cover the 5x5 Gauss filter.
 */
#include "core/platform/cpuid.h"
#include "core/resample/kernel_weights.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace vlx {
namespace {

using enum tInterpolationMode;

// Takes the left half of the weights and checks the right half as its mirror image, which holds at
// 0.5 because the pixels on both sides are equally far away.
template <tInterpolationMode mode>
void expectMidwayWeights(std::vector<float> leftHalf)
{
    const auto weights = kernelWeights<mode>(0.5f);
    for (size_t k = 0; k < leftHalf.size(); ++k) {
        EXPECT_NEAR(weights[k], leftHalf[k], 1e-5) << int(mode);
        EXPECT_NEAR(weights[weights.size() - 1 - k], leftHalf[k], 1e-5) << int(mode);
    }
}

TEST(Interpolation, WeightsMidwayBetweenTwoPixels)
{
    // Each half adds up to 0.5, so that all weights add up to 1: here -0.09375 + 0.59375 = 0.5.
    expectMidwayWeights<bicubicNormal>({-0.09375, 0.59375});
    expectMidwayWeights<bicubicSharper>({-0.125, 0.625});
    expectMidwayWeights<bicubicSofter>({-0.0625, 0.5625});
    expectMidwayWeights<spline16>({-0.075, 0.575});
    expectMidwayWeights<sinc36>({0.02446, -0.13587, 0.61141});
    expectMidwayWeights<sinc64>({-0.01263, 0.05976, -0.16601, 0.61888});
}

TEST(Interpolation, CubicWeightsAreTheFormulasToTheBit)
{
    for (const float a : {-0.75f, -1.0f, -0.5f}) {
        // The comparison below is exact, so the order of operations matters: the same polynomial
        // multiplied out could round differently.
        const auto inner = [a](float d) { return ((a + 2) * d - (a + 3)) * d * d + 1; };
        const auto outer = [a](float d) { return ((a * d - 5 * a) * d + 8 * a) * d - 4 * a; };
        for (int step = 0; step <= 4096; ++step) {
            // One float step off the grid, towards 0, 1 or 2 in turn. Both ends stay within 0 to
            // 1: step 0 aims at 0, and step 4096 aims at 1, since 4096 % 3 = 1.
            const float t = std::nextafter(step / 4096.0f, float(step % 3));
            const std::array<float, 4> expected{outer(1 + t), inner(t), inner(1 - t), outer(2 - t)};
            ASSERT_EQ(kernel::cubicWeights(t, a), expected) << a << " " << t;
        }
    }
}

TEST(Interpolation, EveryModeFollowsASmoothPictureAndKeepsAFlatOneFlat)
{
    const auto wave = [](double x, double y) { return 30000 + 20000 * std::sin(x / 9) * std::cos(y / 7); };
    tbaseImageData image(40, 40, tPixelType::rgba16);
    test::paint(image, [&](int x, int y) { return Pixel16{uint16_t(wave(x, y) + 0.5), 100, 65534, 0}; });
    for (int mode = 0; mode < int(nn); ++mode) {
        const auto sample = image.sampler<Pixel16>(tInterpolationMode(mode));
        for (double x = 0; x < 39; x += 0.173) {
            const Pixel16 pixel = sample(x, 30 - x / 2);
            ASSERT_EQ(pixel[1], 100) << mode << " " << x;
            ASSERT_EQ(pixel[2], 65534) << mode << " " << x;
            // Here y lies between 26 and 14.5, so at least eight pixels surround the sample on
            // every side, which keeps it away from the edges.
            if (x > 8 && x < 31) {
                ASSERT_NEAR(pixel[0], wave(x, 30 - x / 2), 250) << mode << " " << x;
            }
        }
    }
}

TEST(Interpolation, StreamImagesAgreeWithMemoryAndWrappingHasNoSeam)
{
    for (const tPixelType type : test::photoFormats) {
        tbaseImageData memory(20, 18, type);
        tbaseImageData twice(40, 18, type);
        VxRenderer::StreamImage stream(20, 18, type);
        test::paintNoise(memory);
        test::paintNoise(stream);
        dispatchRgba(type, [&]<class P>(P) {
            // The picture twice side by side shows what wrapping must give at x = 20, where column
            // 19 meets column 0 again.
            test::paint(twice, [&](int x, int y) { return memory.row<P>(y)[x % 20]; });
            for (int number = 0; number <= int(nn); ++number) {
                const auto mode = tInterpolationMode(number);
                for (double x = -2; x < 23; x += 0.37)
                    ASSERT_EQ(memory.sampler<P>(mode)(x, x * 0.8), stream.sampler<P>(mode)(x, x * 0.8));
                for (const double x : {19.75, 20.25})
                    EXPECT_NEAR(memory.sampler<P>(mode, /*wrapX=*/true)(x, 8.5)[0], twice.sampler<P>(mode)(x, 8.5)[0],
                                P::isFloating ? 1e-3 : 1)
                        << number;
                for (const double wild : {double(NAN), double(INFINITY), -1e30})
                    EXPECT_TRUE(memory.sampler<P>(mode)(wild, 1).isEmpty() &&
                                memory.sampler<P>(mode)(1, wild).isEmpty());
                // The fraction 1 - 1e-12 becomes 1 when narrowed to float, the far end of the
                // weights' range, and must still give pixel 10. The negated flag adds 1 to the
                // tolerance for integer formats.
                EXPECT_NEAR(memory.sampler<P>(mode)(10 - 1e-12, 9)[0], memory.row<P>(9)[10][0],
                            0.005 * P::maxValue + !P::isFloating);
            }
        });
        EXPECT_EQ(stream.sanityCheck(), 0);
    }
}

TEST(Interpolation, AFootprintMayLieInTwoBlocksOfAStreamImage)
{
    VxRenderer::StreamImage image(4096, 4100, tPixelType::rgba8);
    const int border = image.linesPerBlock();
    for (int k = -8; k < 8; ++k)
        std::fill_n(LockedRow<Pixel8>(image, border + k).data(), 8, Pixel8{uint8_t(100 + 10 * k), 0, 0, 0});
    // The ramp is linear, so halfway between two rows is their mean. For k = -1 the rows around it
    // hold 80, 90, 100 and 110, two in each block, and give 95.
    for (int k = -4; k < 4; ++k)
        EXPECT_EQ(image.sampler<Pixel8>(bicubicNormal)(3, border + k + 0.5)[0], 105 + 10 * k);
}

TEST(Interpolation, AFootprintAcrossTwoBlocksIsSampledAsInMemory)
{
    // Where blocks end depends on the memory budget, and the pixels must not.
    VxRenderer::StreamImage stream(4096, 1100, tPixelType::rgbaFloat);
    const int border = stream.linesPerBlock();
    ASSERT_LT(border, stream.height());
    tbaseImageData memory(64, stream.height(), tPixelType::rgbaFloat);
    test::paintNoise(memory);
    for (int y = border - 16; y < border + 16; ++y)
        std::copy_n(memory.row<PixelFloat>(y), memory.width(), LockedRow<PixelFloat>(stream, y).data());
    for (int number = 0; number < int(nn); ++number) {
        const auto mode = tInterpolationMode(number);
        for (double y = border - 4; y < border + 4; y += 0.31)
            ASSERT_EQ(stream.sampler<PixelFloat>(mode)(20.4, y), memory.sampler<PixelFloat>(mode)(20.4, y))
                << number << " " << y;
    }
}

TEST(Interpolation, ARunOfSamplesGivesTheSinglePixelsAndItsPinsBack)
{
    VxRenderer::StreamImage image(4096, 4100, tPixelType::rgba8);
    test::paintNoise(image);
    const int border = image.linesPerBlock();
    for (int number = 0; number <= int(nn); ++number) {
        const auto sampler = image.sampler<Pixel8>(tInterpolationMode(number));
        // Down across a block border and back up, as the rows of a turned photograph go, and once outside.
        std::vector<SamplePoint> points;
        for (double t = 0; t < 40; t += 0.21)
            points.push_back({30 + 25 * std::sin(t), border + 9 * std::sin(t / 3) - 0.3});
        points.push_back({5000, 3});
        std::vector<Pixel8> singly, together(points.size());
        for (const SamplePoint& point : points)
            singly.push_back(sampler(point.x, point.y));
        EXPECT_EQ(singly.back(), Pixel8::invalid());
        {
            // The inner scope ends the Run, so that it has given its pins back when sanityCheck()
            // looks.
            decltype(sampler)::Run run(sampler);
            for (size_t i = 0; i < points.size(); ++i)
                ASSERT_EQ(run(points[i].x, points[i].y), singly[i]) << number << " " << i;
        }
        {
            decltype(sampler)::Run run(sampler);
            run(points.data(), int(points.size()), together.data());
        }
        EXPECT_EQ(together, singly) << number;
        EXPECT_EQ(image.sanityCheck(), 0) << number;
    }
}

TEST(Interpolation, WideRegistersGiveTheBitsOfSSE2)
{
    CPUID::init();
    if (!CPUID::AVX2Support)
        GTEST_SKIP() << "no AVX2 here";
    // Any bytes, alpha too, so that overshoot is clamped and alpha comes from the right pixel; heights that put some
    // footprints across the blocks of the stream image.
    std::minstd_rand random(7);
    const auto anyPixel = [&](int, int) {
        return Pixel8{uint8_t(random()), uint8_t(random()), uint8_t(random() % 8 ? 0 : random()), uint8_t(random())};
    };
    tbaseImageData memory(61, 37, tPixelType::rgba8);
    test::paint(memory, anyPixel);
    VxRenderer::StreamImage stream(300, 4100, tPixelType::rgba8);
    test::paint(stream, anyPixel);
    const int border = stream.linesPerBlock();
    std::uniform_real_distribution<double> across(-2, 1);
    const auto samples = [&](const auto& image, tInterpolationMode mode, bool wrapX, bool wide) {
        CPUID::AVX2Support = wide;
        const auto sampler = image.template sampler<Pixel8>(mode, wrapX);
        // Seeded anew in each call, so that the wide and the narrow pass sample the same
        // positions.
        std::minstd_rand positions(11);
        std::vector<SamplePoint> points;
        std::vector<Pixel8> result;
        for (int i = 0; i < 4000; ++i) {
            const double x = (across(positions) + 0.5) * image.width() * 1.2;
            // From 27 rows above to 9 below the first block's end, or the image's bottom if that
            // comes first.
            const double y = std::min(image.height(), border) - 3 + across(positions) * 12;
            const double yAnywhere = (across(positions) + 1) * image.height() * 0.6;
            points.push_back({x, i % 2 ? y : yAnywhere});
            result.push_back(sampler(x + 0.5, yAnywhere));
        }
        // Single samples fill the first 4000 places and the Run the next 4000; growing comes
        // first, since it may move the data.
        result.resize(result.size() + points.size());
        typename decltype(sampler)::Run run(sampler);
        run(points.data(), int(points.size()), result.data() + points.size());
        return result;
    };
    for (const auto mode : {bicubicNormal, bicubicSharper, bicubicSofter, sinc16, spline16}) {
        for (const bool wrapX : {false, true}) {
            EXPECT_EQ(samples(memory, mode, wrapX, true), samples(memory, mode, wrapX, false)) << int(mode);
            EXPECT_EQ(samples(stream, mode, wrapX, true), samples(stream, mode, wrapX, false)) << int(mode);
        }
    }
    // The comparisons above leave the flag changed. It is global, so true, its value when the
    // sampling began, is put back.
    CPUID::AVX2Support = true;
    EXPECT_EQ(stream.sanityCheck(), 0);
}

TEST(Interpolation, BordersAlphaAndOvershoot)
{
    tbaseImageData image(6, 1, tPixelType::rgba8);
    const Pixel8 row[] = {{10, 0, 0, 1},   {21, 255, 0, 2}, {90, 255, 0, 0},
                          {90, 255, 0, 0}, {90, 255, 0, 0}, {0, 0, 0, 255}};
    test::paint(image, [&](int x, int) { return row[x]; });
    const auto sample = image.sampler<Pixel8>();
    EXPECT_EQ(sample(0.5, 0), (Pixel8{15, 127, 0, 1}));
    EXPECT_EQ(sample(-0.4, 0), row[0]);
    EXPECT_EQ(sample(-0.5, 0), Pixel8::invalid());
    EXPECT_EQ(image.sampler<Pixel8>(nn)(-1.2, 0), row[0]);
    // The weight of pixel 0 at 1.2 is -0.096, so the sum is 1.096 * 255, about 279, which a bare
    // cast to 8 bits would turn into 23.
    EXPECT_EQ(image.sampler<Pixel8>(bicubicNormal)(1.2, 0)[1], 255);
    EXPECT_EQ(image.sampler<Pixel8>(pixelBilinearAlphaRGBAi)(4.1, 0), row[4]);
    EXPECT_EQ(image.sampler<Pixel8>(pixelBilinearAlphaRGBAi)(4.4, 0), Pixel8::invalid());
    EXPECT_EQ(image.sampler<Pixel8>(sobel3x3)(1, 0)[0], 80);
}

TEST(Interpolation, FloatsAreInterpolatedAsRootsExceptBilinearly)
{
    tbaseImageData image(4, 4, tPixelType::rgbaFloat);
    test::paint(image, [](int x, int) { return PixelFloat{x < 2 ? 0.f : 4.f, x == 0 ? -1.f : 1.f, 0, 1}; });
    // Roots of 0 and 4 are 0 and 2; their middle is 1, and 1 squared is 1. The bilinear mode
    // averages 0 and 4 directly and gives 2.
    EXPECT_FLOAT_EQ(image.sampler<PixelFloat>(bicubicNormal)(1.5, 1)[0], 1);
    EXPECT_FLOAT_EQ(image.sampler<PixelFloat>(bilinear)(1.5, 1)[0], 2);
    EXPECT_GT(image.sampler<PixelFloat>(bicubicNormal)(1.5, 1)[1], 1);
}

TEST(GaussFilter, ALonePixelKeepsItsColourAndSpreadsItsCoverage)
{
    for (const bool wrap : {false, true}) {
        VxRenderer::StreamImage image(9, 9, tPixelType::rgba8, /*initialise=*/true, tDefaultPixel::transparentWhite);
        LockedRow<Pixel8>(image, 4)[1] = {10, 20, 30, 0};
        image.apply5x5GaussFilter(wrap);
        // A centre weight of 36/256 leaves 255 * 220/256 = 219 of the alpha, where 255 is empty;
        // one pixel aside, 24/256 leaves 231. The colour is not mixed with that of empty pixels.
        EXPECT_EQ(test::pixelOf<Pixel8>(image, 1, 4), (Pixel8{10, 20, 30, 219}));
        EXPECT_EQ(test::pixelOf<Pixel8>(image, 2, 4), (Pixel8{10, 20, 30, 231}));
        EXPECT_EQ(test::pixelOf<Pixel8>(image, 4, 4), (Pixel8{0, 0, 0, 255}));
        // Column 8 is two steps from column 1 across the seam, so the filter reaches it when it
        // wraps.
        EXPECT_EQ(test::pixelOf<Pixel8>(image, 8, 4).isEmpty(), !wrap);
    }
}

TEST(GaussFilter, ParallelAndSlidingFiltersAgree)
{
    for (const tPixelType type : test::photoFormats) {
        VxRenderer::StreamImage parallel(37, 23, type);
        test::paintNoise(parallel);
        VxRenderer::StreamImage sliding(&parallel);
        parallel.apply5x5GaussFilter(/*wrap=*/true);
        // Makes sure the first filter changed something; two filters that did nothing would agree
        // as well.
        EXPECT_FALSE(test::samePixels(parallel, sliding));
        sliding.apply5x5GaussFilterSM(/*wrap=*/true);
        EXPECT_TRUE(test::samePixels(parallel, sliding));
    }
}

} // namespace
} // namespace vlx

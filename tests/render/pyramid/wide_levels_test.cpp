#include "render/pyramid/expansion.h"
#include "render/pyramid/level_pixel_wide.h"
#include "render/pyramid/reduction.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <random>

namespace vlx::VxRenderer {
namespace {

using namespace test;

/// Halves at and beyond the edges of the format, and ordinary ones.
half awkwardHalf(std::minstd_rand& random)
{
    constexpr uint16_t edges[] = {
        0x0000, 0x8000,                         // zeros
        0x0001, 0x03FF, 0x8001, 0x83FF,         // subnormals
        0x0400, 0x7BFF, 0xFBFF, 0x7BFE,         // the smallest normal and the largest finite values
        0x7C00, 0xFC00, 0x7E00, 0x7C01, 0xFFFF, // infinities and NaNs
    };
    switch (random() % 4) {
    case 0:
        return half::fromBits(edges[random() % std::size(edges)]);
    case 1:
        return half::fromBits(static_cast<uint16_t>(random()));
    default:
        return half(static_cast<float>(random() % 4096) / 1024.0f - 1.0f);
    }
}

/// Alphas of empty pixels of every kind, tiny and large ones, and ordinary opacities.
half awkwardAlpha(std::minstd_rand& random)
{
    constexpr float alphas[] = {0.0f, -0.0f, -0.5f, 0x1p-24f, 0x1p-9f, 1.0f, 2.0f, 65504.0f};
    switch (random() % 4) {
    case 0:
        return half(alphas[random() % std::size(alphas)]);
    case 1:
        return awkwardHalf(random);
    default:
        return half(static_cast<float>(random() % 1024 + 1) / 1024.0f);
    }
}

/// A half level of awkward pixels, with a band of empty columns and one of empty rows, so that vectors and whole rows
/// without data occur, and rows with data only in their middle or their first part.
void paintAwkward(StreamImage& level, unsigned seed)
{
    std::minstd_rand random(seed);
    paint(level, [&](int x, int y) {
        const bool middleOnly = y % 7 == 3 && (x < 150 || x >= 500);
        const bool firstPartOnly = y % 5 == 1 && x >= 300;
        if ((x >= 40 && x < 61) || (y >= 20 && y < 27) || middleOnly || firstPartOnly)
            return PixelHalf{awkwardHalf(random), awkwardHalf(random), awkwardHalf(random), half(0.0f)};
        return PixelHalf{awkwardHalf(random), awkwardHalf(random), awkwardHalf(random), awkwardAlpha(random)};
    });
}

int pixelsHoldingData(const StreamImage& level)
{
    int count = 0;
    for (int y = 0; y < level.height(); ++y)
        for (int x = 0; x < level.width(); ++x)
            count += holdsData(pixelOf<PixelHalf>(level, x, y));
    return count;
}

/// Whether this processor has the wide path. A test skips where it has not: a skip inside a helper would return from
/// the helper only, and the test would go on to compare results that were never made.
bool wideLevelsHere()
{
    CPUID::init();
    return wideLevelKernelsAvailable();
}

/// Runs `work` on the plain path and on the wide one, which wideLevelsHere() must have.
template <class Work>
void expectBothPathsAlike(Work work)
{
    CPUID::AVX2Support = false;
    work(/*wide=*/false);
    CPUID::AVX2Support = true;
    work(/*wide=*/true);
}

TEST(WideLevels, ReducingHalfLevelsGivesThePlainBits)
{
    if (!wideLevelsHere())
        GTEST_SKIP() << "no AVX2 and F16C here";
    // Widths that leave every remainder of eight, the widest tile, tiles at both borders and inside the extent.
    constexpr int width = 781, height = 77;
    StreamImage source(width, height, tPixelType::rgbaHalf);
    paintAwkward(source, 5);
    const trect coarseBounds{0, 0, (width + 1) / 2, (height + 1) / 2};
    const trect tiles[] = {{0, 0, 384, 39},    {384, 0, 391, 39}, {1, 3, 10, 9},       {0, 0, 7, 39},
                           {380, 30, 391, 39}, {5, 1, 13, 2},     {17, 9, 17 + 61, 23}};
    const trect extents[] = {{0, 0, width, height}, {13, 5, 770, 70}};
    for (const bool wrap : {false, true}) {
        for (const trect& extent : extents) {
            for (const FilterDomain domain : {FilterDomain::companded, FilterDomain::linear}) {
                std::array<StreamImage, 2> results{
                    StreamImage(coarseBounds.width(), coarseBounds.height(), tPixelType::rgbaHalf),
                    StreamImage(coarseBounds.width(), coarseBounds.height(), tPixelType::rgbaHalf)};
                expectBothPathsAlike([&](bool wide) {
                    StreamImage& result = results[wide];
                    // Pixels that no tile writes must stay as they are.
                    paint(result, [](int x, int y) { return PixelHalf{half(float(x)), half(float(y)), 0, 0}; });
                    const LevelWindow finer(source, source.bounds(), extent, wrap, /*stripe=*/false);
                    const LevelWindow coarser(result, wrap);
                    for (const trect& tile : tiles)
                        reduceTile(finer, coarser, tile, domain);
                });
                EXPECT_TRUE(samePixels(results[0], results[1])) << wrap << " " << extent.left << int(domain);
                EXPECT_GT(pixelsHoldingData(results[1]), coarseBounds.width() * coarseBounds.height() / 2);
            }
        }
    }
}

TEST(WideLevels, AddingTheExpansionOfHalfLevelsGivesThePlainBits)
{
    if (!wideLevelsHere())
        GTEST_SKIP() << "no AVX2 and F16C here";
    constexpr int width = 781, height = 77;
    StreamImage coarse((width + 1) / 2, (height + 1) / 2, tPixelType::rgbaHalf);
    paintAwkward(coarse, 7);
    // Tiles at both borders, starting on odd and even columns, the widest one and some narrower than a vector.
    const trect tiles[] = {{0, 0, 384, 77},    {397, 3, 781, 40}, {384, 40, 397, 77}, {1, 0, 9, 5},
                           {770, 70, 781, 77}, {5, 10, 6, 11},    {101, 20, 160, 30}};
    const trect coarseExtents[] = {coarse.bounds(), {9, 3, 380, 35}};
    const ExpandPixelParameters parameters[] = {
        {}, {.gain = 1.35f, .poleRows = {.north = true}}, {.gain = -0.5f, .poleRows = {.south = true}}};
    for (const bool wrap : {false, true}) {
        for (const trect& extent : coarseExtents) {
            for (const ExpandPixelParameters& rules : parameters) {
                std::array<StreamImage, 2> results{StreamImage(width, height, tPixelType::rgbaHalf),
                                                   StreamImage(width, height, tPixelType::rgbaHalf)};
                expectBothPathsAlike([&](bool wide) {
                    StreamImage& result = results[wide];
                    paintAwkward(result, 11);
                    const LevelWindow coarser(coarse, coarse.bounds(), extent, wrap, /*stripe=*/false);
                    const LevelWindow finer(result, wrap);
                    for (const trect& tile : tiles)
                        expandTile(coarser, finer, tile, laplaceType::Add, rules);
                });
                EXPECT_TRUE(samePixels(results[0], results[1])) << wrap << " " << extent.left << " " << rules.gain;
                StreamImage before(width, height, tPixelType::rgbaHalf);
                paintAwkward(before, 11);
                EXPECT_FALSE(samePixels(before, results[1]));
            }
        }
    }
}

} // namespace
} // namespace vlx::VxRenderer

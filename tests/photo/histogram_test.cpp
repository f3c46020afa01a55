#include "photo/histogram.h"

#include <gtest/gtest.h>

#include <numeric>

namespace vlx {
namespace {

/// A histogram of 100 grey pixels: `dark` at one level, `bright` at another, the rest at 128.
Histogram hundredPixels(int darkLevel, int dark, int brightLevel, int bright)
{
    Histogram histogram;
    auto& bins = histogram.ch[Histogram::grey].bins;
    bins[darkLevel] += dark;
    bins[brightLevel] += bright;
    bins[128] += 100 - dark - bright;
    histogram.total = 100;
    return histogram;
}

std::array<uint8_t, 256> unchanged()
{
    std::array<uint8_t, 256> table;
    std::iota(table.begin(), table.end(), uint8_t{0});
    return table;
}

TEST(GreyLevels, ThePointsCutOffAHundredthAtEachEndWithinTheirLimits)
{
    const struct {
        int darkLevel, dark, brightLevel, bright;
        int black, white;
    } cases[] = {{20, 1, 240, 1, 20, 240},   // exactly a hundredth at each end
                 {20, 2, 240, 2, 20, 240},   // more
                 {150, 1, 160, 1, 100, 170}, // held to the limits
                 {0, 0, 255, 0, 100, 170}};  // all at 128, which lies between the limits
    for (const auto& c : cases) {
        GreyLevels levels;
        levels.add(hundredPixels(c.darkLevel, c.dark, c.brightLevel, c.bright), unchanged());
        EXPECT_EQ(levels.blackPoint(), c.black) << c.darkLevel << " " << c.dark;
        EXPECT_EQ(levels.whitePoint(), c.white) << c.brightLevel << " " << c.bright;
    }
}

TEST(GreyLevels, ImagesAddUpAfterTheirExposureTables)
{
    std::array<uint8_t, 256> halved;
    for (int level = 0; level < 256; ++level)
        halved[level] = uint8_t(level / 2);

    GreyLevels levels;
    levels.add(hundredPixels(20, 1, 240, 1), halved);
    levels.add(hundredPixels(20, 1, 240, 1), unchanged());
    EXPECT_EQ(levels.pixels, 200u);
    EXPECT_EQ(levels.counts[10], 1u);
    EXPECT_EQ(levels.counts[64], 98u);
    EXPECT_EQ(levels.counts[120], 1u);
    // Two pixels make a hundredth: the darkest are those at 10 and 20. Only one stays bright, and the next are at 128.
    EXPECT_EQ(levels.blackPoint(), 20);
    EXPECT_EQ(levels.whitePoint(), 170);
}

} // namespace
} // namespace vlx

/*
 * Fills histograms through addPixel with red, green and blue values, then reads them back as bins,
 * HDR statistics and a printed table. Bins are linear below 1 and logarithmic above. Histograms
 * can be merged when their bin counts agree.
 */
#include "color/hdr_histogram.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

TEST(HdrHistogram, BinsAreLinearBelowOneAndLogarithmicAbove)
{
    // With 1024 linear bins, 0.5 falls in bin 512. The 1024 bins above reach 256, eight doublings
    // of 128 bins each, so 2 falls in 1152. Negative and NaN values go to bin 0.
    const std::pair<float, size_t> cases[] = {{-1, 0},   {NAN, 0},     {0.5f, 512},     {1, 1024},
                                              {2, 1152}, {1000, 2047}, {INFINITY, 2047}};
    for (const auto& [value, bin] : cases) {
        tHdrHistogram histogram(1024, 1024, 256);
        histogram.addPixel(0, 0, value);
        EXPECT_EQ(histogram.bins()[bin][2], 1u) << value;
    }
    EXPECT_THROW(tHdrHistogram(4, 4, 1), std::invalid_argument);
}

TEST(HdrHistogram, MergedPartsEqualOneFilledSerially)
{
    tHdrHistogram whole(1024, 1024, 256);
    tHdrHistogram parts[] = {whole, whole};
    for (int i = 0; i <= 100; ++i)
        for (tHdrHistogram* histogram : {&whole, &parts[i % 2]})
            histogram->addPixel(i / 25.0f, 0.5f, NAN);
    parts[1].add(parts[0]);

    EXPECT_EQ(parts[1], whole);
    // The values from i = 25 to 100 are at least 1, hence 76 HDR pixels; the largest is 4, or 2
    // EV.
    EXPECT_EQ(whole.getHdrPixelCount(), (tHdrHistogram::ChannelCounts{76, 0, 0}));
    EXPECT_EQ(whole.getMaxNonZeroHdrBinEV(), 2.0f);
}

TEST(HdrHistogram, StopsAtMergingOtherBins)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    tHdrHistogram histogram(1024, 1024, 256);
    EXPECT_DEATH(histogram.add(tHdrHistogram(8, 8, 256)), "precondition broken");
    EXPECT_DEATH(histogram.add(tHdrHistogram(1024, 8, 256)), "precondition broken");
}

TEST(HdrHistogram, PrintsGroupsOfBins)
{
    // 0.5 * 3 falls in bin 1, so in group 0, and 0.9 * 3 in bin 2, so in group 1.
    tHdrHistogram histogram(3, 1, 2);
    histogram.addPixel(0, 0.5f, 0.9f);
    EXPECT_EQ(histogram.getBinsAsString(2, /*includeHdr=*/false),
              "Histogram Bins (R/G/B) — Total bins considered: 3, Displayed as 2 aggregated bins (group size: ~2)\n"
              "  bin |            R |            G |            B\n"
              "--------------------------------------------------\n"
              "    0 |            1 |            1 |            0\n"
              "    1 |            0 |            0 |            1\n"
              "maxValues:         0.00 |         0.50 |         0.90\n");
}

} // namespace
} // namespace vlx

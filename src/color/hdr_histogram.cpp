/*
 * Sorts linear channel values into one row of bins, the linear ones first and the HDR ones after
 * them, and reports on the result. Each pixel adds one count per channel, and the largest value of
 * each channel is kept beside the counts. Partial histograms are merged bin by bin, which needs
 * the same layout on both sides. The queries about HDR bins number them from the first HDR bin,
 * not from the start of the row.
 */
#include "color/hdr_histogram.h"

#include "core/expects.h"
#include "core/math/division.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace vlx {

namespace {

void addCounts(tHdrHistogram::ChannelCounts& sum, const tHdrHistogram::ChannelCounts& counts)
{
    std::ranges::transform(sum, counts, sum.begin(), std::plus());
}

template <class Columns>
void printColumns(std::ostream& out, const Columns& columns)
{
    out << std::setw(12) << columns[0] << " | " << std::setw(12) << columns[1] << " | " << std::setw(12) << columns[2]
        << '\n';
}

} // namespace

tHdrHistogram::tHdrHistogram(size_t linearBins, size_t hdrBins, float maxValue)
    : linearBins(linearBins), hdrBins(hdrBins), maxEV(std::log2(maxValue))
{
    // Written as a negation so that NaN is refused too. A maximum of 1 would make `maxEV` 0, a
    // divisor in binOf().
    if (!(maxValue > 1))
        throw std::invalid_argument("HDR max value must be strictly greater than 1.0");
    counts.resize(linearBins + hdrBins);
}

// With 100 linear bins, 40 HDR bins and a maximum of 16, `maxEV` is 4: 0.5 goes to bin 50, 4 to
// 100 + 2 / 4 * 40 = 120, and 16 is held at the last bin, 139.
size_t tHdrHistogram::binOf(float value) const
{
    if (value >= 1) {
        const float share = std::min(std::log2(value) / maxEV, 1.0f);
        return std::min(counts.size() - 1, linearBins + static_cast<size_t>(share * static_cast<float>(hdrBins)));
    }
    return value > 0 ? std::min(linearBins - 1, static_cast<size_t>(static_cast<float>(linearBins) * value)) : 0;
}

void tHdrHistogram::addPixel(float c0, float c1, float c2)
{
    // Without bins, binOf() would have no index to give; the pixel is not counted either.
    if (counts.empty())
        return;
    const float values[] = {c0, c1, c2};
    for (int channel = 0; channel < 3; ++channel) {
        ++counts[binOf(values[channel])][channel];
        // The maxima start at 0, so negative values and NaN leave them alone.
        if (values[channel] > maxValues[channel])
            maxValues[channel] = values[channel];
    }
    ++pixelCount;
}

void tHdrHistogram::add(const tHdrHistogram& other)
{
    VLX_EXPECTS(linearBins == other.linearBins && hdrBins == other.hdrBins);
    for (size_t bin = 0; bin < counts.size(); ++bin)
        addCounts(counts[bin], other.counts[bin]);
    std::ranges::transform(maxValues, other.maxValues, maxValues.begin(), std::ranges::max);
    pixelCount += other.pixelCount;
}

void tHdrHistogram::clear()
{
    std::ranges::fill(counts, ChannelCounts{});
    maxValues = {};
    pixelCount = 0;
}

tHdrHistogram::ChannelCounts tHdrHistogram::sumOfBins(size_t begin, size_t end) const
{
    ChannelCounts sum{};
    for (size_t bin = begin; bin < end; ++bin)
        addCounts(sum, counts[bin]);
    return sum;
}

std::optional<size_t> tHdrHistogram::getMaxNonZeroHdrBinIndex() const
{
    // The decrement sits in the condition so that the unsigned index can reach 0 and stop. A count
    // in one channel is enough.
    for (size_t bin = hdrBins; bin-- > 0;)
        if (counts[linearBins + bin] != ChannelCounts{})
            return bin;
    return std::nullopt;
}

float tHdrHistogram::getHdrBinEV(size_t hdrBin) const
{
    // Also catches a histogram without HDR bins, before the division by their number.
    if (hdrBin >= hdrBins)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(hdrBin) / static_cast<float>(hdrBins) * maxEV;
}

std::optional<float> tHdrHistogram::getMaxNonZeroHdrBinEV() const
{
    const std::optional<size_t> bin = getMaxNonZeroHdrBinIndex();
    return bin ? std::optional(getHdrBinEV(*bin)) : std::nullopt;
}

std::string tHdrHistogram::getBinsAsString(size_t maxRows, bool includeHdr) const
{
    const size_t binCount = includeHdr ? counts.size() : linearBins;
    if (binCount == 0)
        return "(No bins available)";
    // 1000 bins in at most 64 rows make groups of 16 and thus 63 rows, the last with 8 bins.
    const size_t groupSize = divideRoundingUp(binCount, std::min(binCount, maxRows == 0 ? 64 : maxRows));
    const size_t groups = divideRoundingUp(binCount, groupSize);

    std::ostringstream out;
    out << std::fixed << std::setprecision(2);
    out << "Histogram Bins (R/G/B) — Total bins considered: " << binCount << ", Displayed as " << groups
        << " aggregated bins (group size: ~" << groupSize << ")\n";
    out << "  bin | ";
    // The characters of the string serve as the three column headings.
    printColumns(out, "RGB");
    out << std::string(50, '-') << '\n';
    for (size_t group = 0; group < groups; ++group) {
        out << std::setw(5) << group << " | ";
        printColumns(out, sumOfBins(group * groupSize, std::min(binCount, (group + 1) * groupSize)));
    }
    out << "maxValues: ";
    printColumns(out, maxValues);
    return out.str();
}

} // namespace vlx

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vlx {

/// Counts linear values per channel, in bins that are even below 1 and even in EV from 1 up to a maximum.
/// One thread fills one histogram; merge partial ones with add().
class tHdrHistogram {
public:
    /// One count per channel, in the order of addPixel()'s arguments.
    using ChannelCounts = std::array<uint64_t, 3>;

    /// Throws std::invalid_argument unless `maxValue` is above 1.
    tHdrHistogram(size_t linearBins, size_t hdrBins, float maxValue);

    /// Negative values and NaN count in the first bin, values from the maximum up in the last.
    void addPixel(float c0, float c1, float c2);
    /// `other` must have the same numbers of bins.
    void add(const tHdrHistogram& other);
    void clear();

    bool valid() const { return pixelCount != 0; }
    /// The linear bins, then the HDR bins.
    const std::vector<ChannelCounts>& bins() const { return counts; }
    ChannelCounts getHdrPixelCount() const { return sumOfBins(linearBins, counts.size()); }
    ChannelCounts getTotalPixelCount() const { return sumOfBins(0, counts.size()); }

    /// Counted from the first HDR bin.
    std::optional<size_t> getMaxNonZeroHdrBinIndex() const;
    /// The lower edge of an HDR bin; minus infinity past the last.
    float getHdrBinEV(size_t hdrBin) const;
    std::optional<float> getMaxNonZeroHdrBinEV() const;

    /// A table of the counts for the developer console, in at most `maxRows` groups (0: 64).
    std::string getBinsAsString(size_t maxRows, bool includeHdr) const;

    bool operator==(const tHdrHistogram&) const = default;

private:
    size_t binOf(float value) const;
    ChannelCounts sumOfBins(size_t begin, size_t end) const;

    size_t linearBins;
    size_t hdrBins;
    float maxEV;
    std::vector<ChannelCounts> counts;
    std::array<float, 3> maxValues{};
    uint64_t pixelCount = 0;
};

} // namespace vlx

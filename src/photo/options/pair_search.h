#pragma once

#include <cstdint>
#include <string>

namespace vlx {

/// Where the single-row alignment looks for an image beside its left neighbour, in percent of the sides of the two
/// that meet: how much of them may overlap, and how far one may be offset across the row. The preferences set them.
struct PairSearchLimits {
    int32_t minOverlap = 10;
    int32_t maxOverlap = 85;
    int32_t maxOffset = 10;

    /// Why a search within these limits cannot be made; empty when it can. All three are shares of a side, 0 to 100,
    /// and the least overlap is no more than the most.
    std::string check() const;

    friend bool operator==(const PairSearchLimits&, const PairSearchLimits&) = default;
};

} // namespace vlx

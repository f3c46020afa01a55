#pragma once

#include <cstdint>

namespace vlx {

/// Where the single-row alignment looks for an image beside its left neighbour, in percent of the sides of the two
/// that meet: how much of them may overlap, and how far one may be offset across the row. The preferences set them.
struct PairSearchLimits {
    int32_t minOverlap = 10;
    int32_t maxOverlap = 85;
    int32_t maxOffset = 10;

    friend bool operator==(const PairSearchLimits&, const PairSearchLimits&) = default;
};

} // namespace vlx

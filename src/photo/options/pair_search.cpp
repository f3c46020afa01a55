/*
 * Tests the ranges before the order of the overlaps, so a limit out of range is reported first;
 * equal overlaps pass.
 */
#include "photo/options/pair_search.h"

namespace vlx {

std::string PairSearchLimits::check() const
{
    const auto isShare = [](int32_t percent) { return percent >= 0 && percent <= 100; };
    if (!isShare(minOverlap) || !isShare(maxOverlap) || !isShare(maxOffset))
        return "a limit is no share of a side";
    return minOverlap <= maxOverlap ? std::string() : "the least overlap exceeds the most";
}

} // namespace vlx

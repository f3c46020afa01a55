/*
 * Checks that overlap and offset limits are accepted or refused with the right reason, where an
 * empty string means acceptance.
 */
#include "photo/options/pair_search.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(PairSearchLimits, NameWhatNoSearchCanKeep)
{
    struct Case {
        PairSearchLimits limits;
        const char* reason; ///< empty for limits a search can keep
    };
    // Both ends of the range, 0 and 100, are allowed, and so are equal least and most overlaps.
    // Just one step past each is refused.
    const Case cases[] = {
        {{}, ""},
        {{.minOverlap = 0, .maxOverlap = 100, .maxOffset = 100}, ""},
        {{.minOverlap = 40, .maxOverlap = 40}, ""},
        {{.minOverlap = -1}, "a limit is no share of a side"},
        {{.maxOverlap = 101}, "a limit is no share of a side"},
        {{.maxOffset = -5}, "a limit is no share of a side"},
        {{.minOverlap = 41, .maxOverlap = 40}, "the least overlap exceeds the most"},
    };
    for (const auto& [limits, reason] : cases)
        EXPECT_EQ(limits.check(), reason) << limits.minOverlap << " " << limits.maxOverlap << " " << limits.maxOffset;
}

} // namespace
} // namespace vlx

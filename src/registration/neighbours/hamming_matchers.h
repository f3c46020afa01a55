#pragma once

#include "photo/features/feature.h"

#include <span>

namespace vlx::VxMatching {

// Both matchers offer the features of `data` nearest to each query, of other images and strictly closer than
// `maxDistance` bits, to the query's neighbour slots. All features need a binary descriptor and their `imageIndex`.

/// Approximate search through a multi-probe locality-sensitive hash index.
class MPLSHMatcher {
public:
    /// Gathers two candidates more than the `k` neighbours wanted (one more for k = 1), as rivals for the ratio test.
    static void findkNN(std::span<VxDetection::Feature* const> data, std::span<VxDetection::Feature* const> queries,
                        int k, int maxDistance);
};

/// Exhaustive search.
class BFMatcher {
public:
    /// Features of the query's own image take up places among the `k` nearest, although they are never offered.
    static void findkNN(std::span<VxDetection::Feature* const> data, std::span<VxDetection::Feature* const> queries,
                        int k, int maxDistance);
};

} // namespace vlx::VxMatching

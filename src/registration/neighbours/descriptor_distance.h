/*
 * Measures how unlike two feature descriptors are, float ones by straight-line distance, binary
 * ones by counting unequal bits.
 */
#pragma once

#include "core/pixel/float4.h"
#include "photo/features/feature.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace vlx::VxMatching {

// Without the root, the order of distances stays the same, but a limit compared with it must be
// squared too.
inline float squaredDistance(const VxDetection::FloatDescriptor& a, const VxDetection::FloatDescriptor& b)
{
    // Even and odd blocks of four add to separate sums, so an addition need not wait for the one
    // just before.
    Float4 sums[2] = {};
#pragma GCC unroll 16
    for (size_t i = 0; i < a.size() / 4; ++i) {
        Float4 first, second;
        std::memcpy(&first, &a[4 * i], sizeof first);
        std::memcpy(&second, &b[4 * i], sizeof second);
        sums[i % 2] += (first - second) * (first - second);
    }
    const Float4 sum = sums[0] + sums[1];
    return (sum[0] + sum[2]) + (sum[1] + sum[3]);
}

inline double euclideanDistance(const VxDetection::FloatDescriptor& a, const VxDetection::FloatDescriptor& b)
{
    return std::sqrt(squaredDistance(a, b));
}

/// The number of differing bits, 0 to 256.
inline int hammingDistance(const VxDetection::BinaryDescriptor& a, const VxDetection::BinaryDescriptor& b)
{
    using Words = std::array<uint64_t, 4>;
    const auto first = std::bit_cast<Words>(a);
    const auto second = std::bit_cast<Words>(b);
    int distance = 0;
    // XOR leaves a 1 where the bits differ: 1100 and 1010 give 0110, which adds 2.
    for (size_t i = 0; i < first.size(); ++i)
        distance += std::popcount(first[i] ^ second[i]);
    return distance;
}

} // namespace vlx::VxMatching

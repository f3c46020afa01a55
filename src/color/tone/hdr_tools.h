#pragma once

#include <algorithm>
#include <array>

namespace vlx::hdr::hdrTools {

/// Debevec's triangle: mid-tones count most, and the ends keep a tiny weight so that no sum is zero.
constexpr void createDebevecWeights(float* weights, int count)
{
    constexpr double smallestWeight = 0.0001;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(count - 1);
        weights[i] = static_cast<float>(std::min(x, 1 - x) + smallestWeight);
    }
}

/// The HDR-merge weight of the pixel value i / 1023.
inline constexpr std::array<float, 1024> debLut = [] {
    std::array<float, 1024> weights{};
    createDebevecWeights(weights.data(), static_cast<int>(weights.size()));
    return weights;
}();

} // namespace vlx::hdr::hdrTools

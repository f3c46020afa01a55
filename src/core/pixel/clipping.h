#pragma once

// Where a camera's recording of light may have been clipped.

#include "core/pixel/pixel.h"

#include <algorithm>
#include <array>

namespace vlx::clipping {

/// Recorded values, 0..1. From `doubtful` on a value may be clipped; from `clipped` on it is taken to be.
constexpr float doubtful = 235.0f / 255;
constexpr float clipped = 250.0f / 255;

/// 0 up to `doubtful`, rising to 1 at `clipped`.
constexpr float shareOf(float recorded)
{
    return std::clamp((recorded - doubtful) / (clipped - doubtful), 0.0f, 1.0f);
}

namespace detail {

/// shareOf() each 8-bit value, to save its two divisions where every sample asks.
inline constexpr std::array<float, 256> sharesOf8Bit = [] {
    std::array<float, 256> shares{};
    for (int value = 0; value < 256; ++value)
        shares[value] = shareOf(float(value) / float(255));
    return shares;
}();

/// `pick` chooses one of the three colour values. Floating-point pixels hold light beyond white and are never clipped.
template <class P, class Pick>
float shareOfChannel(const P& pixel, Pick pick)
{
    if constexpr (P::isFloating) {
        return 0;
    } else {
        const auto value = pick(std::initializer_list<typename P::Component>{pixel[0], pixel[1], pixel[2]});
        if constexpr (P::maxValue == 255)
            return sharesOf8Bit[value];
        else
            return shareOf(float(value) / float(P::maxValue));
    }
}

} // namespace detail

/// How clipped the brightest colour channel of `pixel` is: the pixel holds less light than there was.
template <class P>
float brightestChannel(const P& pixel)
{
    return detail::shareOfChannel(pixel, [](auto values) { return std::max(values); });
}

/// How clipped the darkest colour channel of `pixel` is: the camera recorded white.
template <class P>
float darkestChannel(const P& pixel)
{
    return detail::shareOfChannel(pixel, [](auto values) { return std::min(values); });
}

} // namespace vlx::clipping

#pragma once

#include "core/pixel/clipping.h"
#include "core/pixel/pixel.h"

#include <algorithm>
#include <array>

namespace vlx {

namespace detail {

constexpr float clippedWeight = 0.25f;

/// What the weight of a pixel keeps as its brightest colour channel may have been clipped: 1 down to clippedWeight.
constexpr float unclippedShare(float clippedShare)
{
    return 1 - (1 - clippedWeight) * clippedShare;
}

/// unclippedShare() for each value of the brightest 8-bit channel, as clipping::brightestChannel() gives its share;
/// looking it up saves two divisions per pixel.
inline constexpr std::array<float, 256> unclippedShares8 = [] {
    std::array<float, 256> shares{};
    for (int value = 0; value < 256; ++value)
        shares[value] = unclippedShare(clipping::shareOf(static_cast<float>(value) / 255.0f));
    return shares;
}();

} // namespace detail

/// Stores a blend weight of 0..1 as alpha. Even the weight 0 leaves the pixel with data. A clipped pixel weighs a
/// quarter as much, so that an overlapping image that recorded the real colour of the light wins there.
template <class P>
[[gnu::always_inline]] inline void setBlendWeight(P& pixel, float weight)
{
    if constexpr (std::is_same_v<P, Pixel8>)
        weight = std::clamp(weight, 0.0f, 1.0f) * detail::unclippedShares8[std::max({pixel[0], pixel[1], pixel[2]})];
    else
        weight = std::clamp(weight, 0.0f, 1.0f) * detail::unclippedShare(clipping::brightestChannel(pixel));
    if constexpr (P::isFloating) {
        constexpr float faintest = P::type == tPixelType::rgbaHalf ? 0x1p-9f : 0x1p-15f;
        pixel[channel::alpha] = std::max(weight, faintest);
    } else {
        pixel[channel::alpha] = static_cast<typename P::Component>((1 - weight) * P::maxPartialAlpha);
    }
}

} // namespace vlx

#pragma once

// Where a camera's recording of light may have been clipped.

#include "core/pixel/pixel.h"

#include <algorithm>
#include <array>
#include <span>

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

/// shareOf() each colour value of `pixel`, in its channel order; 0 for floating-point pixels.
template <class P>
std::array<float, 3> channelShares(const P& pixel)
{
    const auto one = [&](int c) {
        return detail::shareOfChannel(pixel, [&](auto values) { return values.begin()[c]; });
    };
    return {one(0), one(1), one(2)};
}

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

/// How surely a sample's near-white is white that the camera clipped, 0..1, judged with the source pixels about it:
/// `own` is darkestChannel() of the sample, `around` that of the pixels around the one nearest to it (0 for an empty
/// one). Noise and compression leave some values of a clipped area short of `clipped`, and lift some values of a bright
/// area that did not clip past it, so a value alone tells little: the sample counts as clipped as far as most of the
/// near-white pixels around it are. A near-white pixel alone among darker ones, such as a glint, is judged by its own
/// value. Only the darkest channel counts, so that a pixel with one or two clipped channels keeps the hue of what it
/// recorded instead of turning white.
inline float clippedWhiteAmong(float own, std::span<const float> around)
{
    if (own == 0)
        return 0;
    int nearWhite = 0, clippedOnes = 0;
    for (const float share : around)
        if (share > 0) {
            ++nearWhite;
            clippedOnes += share >= 1 ? 1 : 0;
        }
    if (nearWhite == 0)
        return own;
    // Clipped where nearly all near-white pixels around are, not where under half are; the edge of a clipped area and
    // a noisy start of white in a gradient pass from one to the other. The sample's own value counts wholly from a
    // third of the way to `clipped` on, and less below, so that white gives way smoothly to the colour beside it.
    constexpr float fewest = 0.4f, most = 0.9f, wholly = 1.0f / 3;
    const float among = std::clamp((float(clippedOnes) / float(nearWhite) - fewest) / (most - fewest), 0.0f, 1.0f);
    return among * std::min(own / wholly, 1.0f);
}

} // namespace vlx::clipping

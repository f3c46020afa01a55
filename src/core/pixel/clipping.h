#pragma once

// Where a camera's recording of light may have been clipped.

#include "core/pixel/pixel.h"

#include <algorithm>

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

/// `pick` chooses one of the three colour values. Floating-point pixels hold light beyond white and are never clipped.
template <class P, class Pick>
float shareOfChannel(const P& pixel, Pick pick)
{
    if constexpr (P::isFloating)
        return 0;
    else
        return shareOf(float(pick(std::initializer_list<typename P::Component>{pixel[0], pixel[1], pixel[2]})) /
                       float(P::maxValue));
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

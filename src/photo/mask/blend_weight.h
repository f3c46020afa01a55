#pragma once

#include "core/pixel/clipping.h"
#include "core/pixel/pixel.h"

#include <algorithm>

namespace vlx {

/// Stores a blend weight of 0..1 as alpha. Even the weight 0 leaves the pixel with data. A clipped pixel weighs a
/// quarter as much, so that an overlapping image that recorded the real colour of the light wins there.
template <class P>
void setBlendWeight(P& pixel, float weight)
{
    constexpr float clippedWeight = 0.25f;
    weight = std::clamp(weight, 0.0f, 1.0f) * (1 - (1 - clippedWeight) * clipping::brightestChannel(pixel));
    if constexpr (P::isFloating) {
        constexpr float faintest = P::type == tPixelType::rgbaHalf ? 0x1p-9f : 0x1p-15f;
        pixel[channel::alpha] = std::max(weight, faintest);
    } else {
        pixel[channel::alpha] = static_cast<typename P::Component>((1 - weight) * P::maxPartialAlpha);
    }
}

} // namespace vlx

#pragma once

// The rules by which a pixel enters a target pixel of the same type, one function per tBlendMethod.

#include "core/pixel/float4.h"
#include "render/rows/blend_method.h"

#include <algorithm>

namespace vlx {

namespace compositing {

/// Integer types: the alpha on the 8-bit scale.
template <class P>
int transparencyByte(const P& pixel)
{
    return pixel[channel::alpha] >> (P::bytes == 8 ? 8 : 0);
}

/// Integer types: gives `source` a share of weight / 255 in the first `channels` channels of `target`.
template <int channels, class P>
void mix(const P& source, P& target, unsigned weight)
{
    for (int i = 0; i < channels; ++i)
        target[i] = static_cast<typename P::Component>((source[i] * weight + target[i] * (255 - weight) + 127) / 255);
}

} // namespace compositing

template <class P>
void averagePixel(const P& source, P& target)
{
    if (target.isEmpty()) {
        target = source;
        return;
    }
    for (int i = 0; i < channel::alpha; ++i) {
        if constexpr (P::isFloating)
            target[i] = (source[i] + target[i]) * 0.5f;
        else if constexpr (std::is_same_v<P, Pixel8>)
            target[i] = uint8_t((source[i] >> 1) + (target[i] >> 1));
        else
            target[i] = uint16_t((source[i] + target[i]) >> 1);
    }
}

/// blendOver. The target ends up as opaque as the more opaque of the two.
template <class P>
void alphaBlend(const P& source, P& target)
{
    using Component = typename P::Component;
    if constexpr (P::isFloating) {
        const float opacity = source[channel::alpha];
        if (opacity >= 1) {
            target = source;
        } else if (opacity > 0) {
            Float4 mixed = (toFloat4(source) - toFloat4(target)) * opacity + toFloat4(target);
            mixed[channel::alpha] = std::max<float>(target[channel::alpha], opacity);
            target = fromFloat4<P>(mixed);
        }
    } else if (!source.isEmpty()) {
        const int transparency = compositing::transparencyByte(source);
        compositing::mix<3>(source, target, 255 - transparency);
        target[channel::alpha] = std::min(target[channel::alpha], Component(transparency << (P::bytes == 8 ? 8 : 0)));
    }
}

/// blendFeather.
template <class P>
void weightedAlphaBlend(const P& source, P& target)
{
    if (source.isEmpty())
        return;
    if (target.isEmpty()) {
        target = source;
    } else if constexpr (P::isFloating) {
        const float weight = source[channel::alpha] - target[channel::alpha] + 0.5f;
        if (weight >= 1)
            target = source;
        else if (weight > 0)
            target = fromFloat4<P>(toFloat4(target) * (1 - weight) + toFloat4(source) * weight);
    } else {
        // The band is 32 alpha steps wide, so it cannot be centred: equal alphas favour an 8-bit source and a 16-bit
        // target.
        constexpr int weightAtEqualAlpha = P::bytes == 4 ? 132 : 123, weightPerStep = 8;
        const int lead = compositing::transparencyByte(target) - compositing::transparencyByte(source);
        compositing::mix<4>(source, target, std::clamp(weightAtEqualAlpha + weightPerStep * lead, 0, 255));
    }
}

/// blendOverMarked.
template <class P>
void markedAlphaBlend(const P& source, P& target)
{
    constexpr float mark = 1.001f;
    alphaBlend(source, target);
    const float alpha = std::max<float>(target[channel::alpha], source[channel::alpha] + mark);
    target[channel::alpha] =
        static_cast<typename P::Component>(P::isFloating ? alpha : std::min<float>(alpha, P::maxValue));
}

/// Blends pixels[i] into line[columns[i]]. With blendIntoEmpty the caller has left out occupied columns.
template <class P>
void composite(tBlendMethod method, const P* pixels, const int* columns, int count, P* line)
{
    const auto apply = [=](auto rule) {
        for (int i = 0; i < count; ++i)
            rule(pixels[i], line[columns[i]]);
    };
    switch (method) {
    case tBlendMethod::blendIntoEmpty:
    case tBlendMethod::blendReplace:
        return apply([](const P& source, P& target) { target = source; });
    case tBlendMethod::blendAverage:
        return apply([](const P& source, P& target) { averagePixel(source, target); });
    case tBlendMethod::blendOver:
        return apply([](const P& source, P& target) { alphaBlend(source, target); });
    case tBlendMethod::blendFeather:
        return apply([](const P& source, P& target) { weightedAlphaBlend(source, target); });
    case tBlendMethod::blendOverMarked:
        return apply([](const P& source, P& target) { markedAlphaBlend(source, target); });
    }
}

} // namespace vlx

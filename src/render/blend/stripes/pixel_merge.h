#pragma once

#include "render/blend/stripes/level_data.h"
#include "render/pyramid/level_pixel.h"

// How a pixel of a layer's level enters the same level of the result. Both pixels hold data here.
namespace vlx::VxRenderer {

/// The opacity by which a pixel is merged; finer than the coverage that the filters use.
template <class P>
float mergeOpacity(const P& pixel)
{
    if constexpr (P::isFloating)
        return pixel[channel::alpha];
    else
        return static_cast<float>(emptyTransparency - transparencyOf(pixel)) / emptyTransparency;
}

/// Mixes the colours with `share` (0 .. 1) of `acc`. Laplace levels are companded already; the top level is not.
template <class P>
void mixColours(const P& layer, P& acc, float share, bool isTop)
{
    using namespace GammaConversions;
    const auto mix = [share](Float4 kept, Float4 added) { return added + (kept - added) * share; };
    const Float4 accColour = loadLevelPixel(acc);
    const Float4 layerColour = loadLevelPixel(layer);
    if constexpr (P::isFloating)
        storeColour(acc,
                    isTop ? linearise(mix(compand(accColour), compand(layerColour))) : mix(accColour, layerColour));
    else
        storeColour(acc, clamped(mix(accColour, layerColour), -maxLevelValue, maxLevelValue));
}

/// The share of the result's pixel when merging by the two alphas: from 1 on it stays, up to 0 the layer's replaces it.
inline float alphaShare(float accOpacity, float layerOpacity, float steepness)
{
    constexpr float faintOpacity = 0.25f;
    const float lead = (accOpacity - layerOpacity) / std::max(std::max(accOpacity, layerOpacity), faintOpacity);
    return lead * steepness + 0.5f;
}

/// The share of `acc` by which mergePixelAB() merges. It looks at the alphas only, which the Laplace differences
/// keep, so that it may be taken before the layer's difference is computed.
template <class P>
float shareAB(const P& layer, const P& acc, const LaplaceLevelData& level)
{
    return alphaShare(mergeOpacity(acc), mergeOpacity(layer), level.steepness);
}

/// mergePixelAB() with the share that shareAB() gave for the two pixels.
template <class P>
void mergePixelAB(const P& layer, P& acc, const LaplaceLevelData& level, float share)
{
    const bool moreOpaque = mergeOpacity(layer) > mergeOpacity(acc);
    if (share <= 0)
        acc = layer;
    else if (share < 1)
        mixColours(layer, acc, share, level.isTop);
    if (moreOpaque)
        acc[channel::alpha] = layer[channel::alpha];
}

/// By the two alphas: the more opaque pixel wins, the more clearly the steeper the level.
template <class P>
void mergePixelAB(const P& layer, P& acc, const LaplaceLevelData& level)
{
    mergePixelAB(layer, acc, level, shareAB(layer, acc, level));
}

/// Whether mergePixelAB() with `share` changes `acc` at all.
template <class P>
bool changesAB(const P& layer, const P& acc, float share)
{
    return share < 1 || mergeOpacity(layer) > mergeOpacity(acc);
}

/// The share of the result's pixel when merging by the blend mask's value `mask` at the pixel.
template <class P>
float maskShare(const LaplaceLevelData& level, float mask)
{
    const float side = mask - 0.5f;
    const float square = 4.0f * side * side;
    const float lead = P::isFloating ? (side < 0 ? -0.5f : 0.5f) * square * square : side / 3.34f;
    return std::clamp(lead * level.steepness + 0.5f, 0.0f, 1.0f);
}

/// Whether mergePixelBM() changes a pixel for the share that maskShare() gave; 16-bit pixels are always mixed.
template <class P>
bool changesBM(float share)
{
    return !(P::isFloating && share == 1);
}

/// mergePixelBM() with the share that maskShare() gave for the mask's value at the pixel.
template <class P>
void mergePixelByMaskShare(const P& layer, P& acc, const LaplaceLevelData& level, float share)
{
    if (!changesBM<P>(share))
        return;
    const float accWeight = mergeOpacity(acc) * share;
    const float layerWeight = mergeOpacity(layer) * (1.0f - share);
    mixColours(layer, acc, accWeight / (accWeight + layerWeight), level.isTop);
    if constexpr (P::isFloating) {
        if (layerWeight > accWeight)
            acc[channel::alpha] = layerWeight;
    } else if (transparencyOf(layer) < transparencyOf(acc)) {
        acc[channel::alpha] = layer[channel::alpha];
    }
}

/// By the blend mask's value at the pixel: 1 on the side of `acc`, 0 on the layer's.
template <class P>
void mergePixelBM(const P& layer, P& acc, const LaplaceLevelData& level, float mask)
{
    mergePixelByMaskShare(layer, acc, level, maskShare<P>(level, mask));
}

} // namespace vlx::VxRenderer

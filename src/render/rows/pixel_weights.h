#pragma once

// How much a sample counts when several exposures of one scene point are combined.

#include "color/tone/hdr_pp_options.h"
#include "color/tone/hdr_tools.h"
#include "color/unit_lut.h"
#include "core/pixel/float4.h"

#include <cmath>

namespace vlx {

/// Linear light on a scale close to perceived brightness; 0 and 1 stay.
inline Float4 perceptualEncoding(Float4 light)
{
    const auto encode = [](float value) { return std::sqrt(std::sqrt(std::max(0.0f, value) * 2 + 0.25f) - 0.5f); };
    return Float4{encode(light[0]), encode(light[1]), encode(light[2]), 0};
}

/// Exposure fusion favours well-exposed and colourful pixels. `light` is linear.
inline float fusionWeight(Float4 light, const hdr::tHdrPPOptions& options)
{
    constexpr float clippingSteepness = 35;
    const Float4 colour = options.efPerceptualWeights ? perceptualEncoding(light) : light;
    const float mean = (colour[0] + colour[1] + colour[2]) * 0.333333f;
    const float deviation = mean - options.efBrightness;
    const bool bright = deviation >= 0;

    const float headroom = bright ? 1 - mean : mean;
    // Held finite, so that a full boost cancels it however bright the pixel is.
    const float clipped = std::exp(std::min(-clippingSteepness * headroom, 80.0f));
    const float wellExposed =
        std::exp(-deviation * deviation * (bright ? options.efLightsCoefficient : options.efShadowsCoefficient));
    const Float4 squares = (colour - mean) * (colour - mean);
    const float spread = std::sqrt(squares[0] + squares[1] + squares[2]);
    return spread * options.efSaturationWeight +
           wellExposed / (1 + (1 - options.efBoostLights) * clipped) * options.efExposureWeight;
}

/// HDR merging trusts the mid-tones of an uncorrected sample. `overexposed`: the image is one of the brighter ones.
template <class P>
float mergeWeight(const P& sample, bool perceptual, bool overexposed)
{
    Float4 colour = toFloat4(sample) * (1.0f / P::maxValue);
    if (P::isFloating && perceptual)
        colour = perceptualEncoding(colour);
    const auto weightOf = [](float value) { return interpolateLut(hdr::hdrTools::debLut, value); };
    const float weight = (weightOf(colour[0]) + weightOf(colour[1]) + weightOf(colour[2])) * 0.3333f;

    if constexpr (!P::isFloating) {
        // Where every exposure is burnt out, the darker ones know best how bright it is.
        constexpr float burntOutPenalty = 0.1f;
        constexpr int burntOut = P::bytes == 4 ? 0xFF : 0xFF00;
        if (overexposed && (sample[0] & sample[1] & sample[2]) >= burntOut)
            return weight * burntOutPenalty;
    }
    return weight;
}

} // namespace vlx

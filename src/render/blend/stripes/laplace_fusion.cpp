#include "render/blend/stripes/laplace_fusion.h"

#include "render/pyramid/level_pixel.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRenderer {
namespace {

using Exposures = std::array<Float4, 3>;
using Weights = std::array<float, 3>;

constexpr Float4 luminanceShares{0.0722f, 0.7152f, 0.2126f, 0};

float sumOfColours(Float4 value)
{
    return value[0] + value[1] + value[2];
}

/// The colour itself, a brighter and a darker version. A grey g becomes sqrt(g) and g^5. Exposure scales every channel
/// by the same factor, so both versions keep the colour's hue: raising each channel to a power of its own would turn a
/// pinkish white magenta and a bluish white blue. Light beyond white, as a brightened exposure holds it, has no
/// versions: the powers of a luminance above 1 would make the darker one far brighter, and its detail spots a sky.
Exposures pseudoExposures(Float4 colour)
{
    const Float4 value = _mm_max_ps(colour, Float4{});
    const float luminance = std::min(sumOfColours(value * luminanceShares), 1.0f);
    if (!(luminance > 0))
        return {value, value, value};
    const float square = luminance * luminance;
    return {value, value * (1 / std::sqrt(luminance)), value * (square * square)};
}

/// High for saturated mid-tones.
float weightOf(Float4 exposure, const FusionWeights& weights)
{
    const Float4 encoded = GammaConversions::compand(exposure);
    const float luminance = sumOfColours(encoded * luminanceShares);
    const Float4 chroma = encoded - luminance;
    const float fromMidGrey = (luminance - 0.5f) / weights.sigma;
    return weights.saturation * std::sqrt(sumOfColours(chroma * chroma)) +
           weights.exposure * std::exp(-0.5f * fromMidGrey * fromMidGrey) + 1e-12f;
}

float contrastWeight(Float4 fine, Float4 expanded, const FusionWeights& weights)
{
    const float contrast = 0.3333f * sumOfColours(squareRoot(absolute(squareRoot(expanded) - squareRoot(fine))));
    return weights.contrast * std::min(contrast, 1.0f);
}

Float4 fused(const Exposures& exposures, const Weights& contrast, const FusionWeights& weights)
{
    Float4 sum{};
    float total = 0;
    for (size_t i = 0; i < exposures.size(); ++i) {
        const float weight = weightOf(exposures[i], weights) + contrast[i];
        sum += exposures[i] * weight;
        total += weight;
    }
    return sum / total;
}

} // namespace

void ExpandPixel16f::inplaceFusionPixel16(PixelHalf& pixel, Float4 expansion, const FusionWeights& weights)
{
    if (expansion[3] == 0)
        return;
    const Exposures fine = pseudoExposures(loadLevelPixel(pixel));
    const Exposures expanded = pseudoExposures(expansion);
    Weights contrast;
    std::ranges::transform(fine, expanded, contrast.begin(),
                           [&](Float4 a, Float4 b) { return contrastWeight(a, b, weights); });
    storeColour(pixel, GammaConversions::compand(fused(fine, contrast, weights)) -
                           GammaConversions::compand(fused(expanded, contrast, weights)));
}

} // namespace vlx::VxRenderer

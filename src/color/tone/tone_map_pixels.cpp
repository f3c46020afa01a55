/*
 * Runs linear pixels through the tone curve and the post-processing adjustments, using the tables
 * and flags that update() prepared. applyLine resolves the pixel types and applyToRun converts
 * pixel by pixel; the adjustment goes through adjustVisible, which handles opacity, into
 * toneMapped and then postProcessed. Colours travel as four lanes, blue, green, red and alpha. The
 * fourth lane holds no meaningful value during the colour maths, and setColor restores it at the
 * end.
 */
#include "color/tone/post_process_tonemap.h"
#include "color/tone/wide_encoding.h"
#include "color/unit_lut.h"

#include <algorithm>
#include <cmath>

namespace vlx::hdr {

namespace {

/// The cubic B-spline bump of the ACES rendering transform: 1 at x = 0, and 0 from width / 2 outwards.
constexpr float cubic_basis_shaper(float x, float width)
{
    // The two cubic pieces meet at distance 1 with the value 0.25. For width 2 that is x = 0.5,
    // and the bump ends at x = 1, one whole sextant away.
    const float distance = std::max(x, -x) * 4 / width;
    if (distance < 1)
        return 1 + distance * distance * (0.75f * distance - 1.5f);
    const float rest = std::max(2 - distance, 0.0f);
    return 0.25f * rest * rest * rest;
}

/// The strength of the red modifier by the hue's distance from pure red, in sextants.
constexpr std::array<float, 256> shaperLUT = [] {
    std::array<float, 256> table{};
    sampleLut(table, [](float hueDistance) { return 0.18f * cubic_basis_shaper(hueDistance, 2); });
    return table;
}();

/// Darkens saturated reds, which the tone curve would make glare.
float modifiedRed(float blue, float green, float red)
{
    constexpr float pivot = 0.03f;
    // Red must be strictly the largest channel, which also keeps chroma above 0 for the division
    // below. The negated test lets NaN through unchanged, and infinity would turn into NaN in the
    // formula.
    if (!(red - std::max(blue, green) > 1e-8f && red > 0.01f) || std::isinf(red))
        return red;
    const float chroma = red - std::min(blue, green);
    const float weight = interpolateLut(shaperLUT, std::abs(green - blue) / chroma);
    // Pure red 1 has hue distance 0 and weight 0.18, so it becomes 1 - 0.97 * 0.18 = 0.825. Reds
    // below the pivot are raised slightly instead.
    return red + (pivot - red) * weight * (chroma / red);
}

/// NaN becomes 0.
Float4 rgbClamp(Float4 color)
{
    // A comparison with NaN is false and selects the 0; swapping the operands would let NaN pass.
    color = color > splat(0) ? color : splat(0);
    return color < splat(1) ? color : splat(1);
}

/// 0 up to 0, 1 from 1 on, smooth in between.
float smoothStep(float x)
{
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

float largest(Float4 color)
{
    return std::max(std::max(color[0], color[1]), color[2]);
}

float smallest(Float4 color)
{
    return std::min(std::min(color[0], color[1]), color[2]);
}

float luminance(Float4 color)
{
    // The weights add up to 1, so a grey has its own value as luminance.
    return 0.05369f * color[channel::blue] + 0.67408f * color[channel::green] + 0.27223f * color[channel::red];
}

float rgb_2_saturation(Float4 color)
{
    // The floor of 0.01 avoids 0 / 0 for black and keeps noise in very dark pixels from counting
    // as strong colour.
    return (largest(color) - smallest(color)) / std::max(largest(color), 0.01f);
}

Float4 interpolatePerChannel(const std::array<ToneLut, 3>& tables, Float4 arguments)
{
    return Float4{interpolateLut(tables[0], arguments[0]), interpolateLut(tables[1], arguments[1]),
                  interpolateLut(tables[2], arguments[2]), 0};
}

void setColor(PixelFloat& pixel, Float4 color)
{
    color[channel::alpha] = pixel[channel::alpha];
    pixel = fromFloat4<PixelFloat>(color);
}

template <class Adjustment>
void adjustVisible(PixelFloat& pixel, Adjustment adjust)
{
    const float opacity = pixel[channel::alpha];
    if (opacity == 0)
        return;
    const Float4 original = toFloat4(pixel);
    Float4 color = adjust(original);
    // An opacity of 1.25 mixes a quarter of the original back in and leaves 0.25 as alpha; from 2
    // on the original stays exactly as it was. The alpha has to be stored before setColor, which
    // reads it from the pixel.
    if (opacity > 1) {
        const float overlay = opacity - 1;
        color = overlay < 1 ? color + (original - color) * overlay : original;
        pixel[channel::alpha] = overlay;
    }
    setColor(pixel, color);
}

template <class Source, class Target>
[[gnu::flatten]] void applyToRun(const PostProcessTonemap& tonemapper, const Source* source, Target* target, int x0,
                                 int x1)
{
    // The wide encoder applies no adjustment, so it may run only while the tonemapper is empty. It
    // returns how many pixels it has done, and the loop below takes the rest.
    if constexpr (std::is_same_v<Source, PixelHalf> && std::is_same_v<Target, Pixel8>)
        if (tonemapper.isEmpty())
            x0 += encodeHalvesInWideRegisters(tonemapper.internalCMS().internalToIntermediate(), source + x0,
                                              target + x0, x1 - x0);
    for (int x = x0; x < x1; ++x) {
        if constexpr (std::is_same_v<Target, PixelSigned16>) {
            Pixel16 encoded;
            tonemapper.apply(source[x], encoded);
            target[x] = toSigned16(encoded);
        } else {
            tonemapper.apply(source[x], target[x]);
        }
    }
}

} // namespace

Float4 applyGrayLUTInterpolationClamped(Float4 color, const ToneLut& table)
{
    const float low = smallest(color), high = largest(color);
    const float newLow = interpolateLut(table, low);
    // Greys would divide by 0 here, and NaN fails the test as well; both take the single mapped
    // value.
    if (!(high > low))
        return splat(newLow);
    // If the table maps 0.2 to 0.1 and 0.6 to 0.9, a middle channel of 0.4 lies halfway between
    // and becomes 0.5.
    return newLow + (color - low) / (high - low) * (interpolateLut(table, high) - newLow);
}

Float4 PostProcessTonemap::toneMapped(Float4 color) const
{
    if (!options->tonemapEnabled)
        return color;
    const half blue = color[0], green = color[1], red = modifiedRed(color[0], color[1], color[2]);
    // tonemap() and applyTM() can get here with the mode off, when toneLut may still be empty. The
    // red modifier has been applied by then.
    if (!toneMappingOn)
        return Float4{blue, green, red, 0};
    return keptHueBeyondClipping(Float4{blue, green, red, 0},
                                 Float4{toneLut[blue.bits], toneLut[green.bits], toneLut[red.bits], 0});
}

Float4 PostProcessTonemap::keptHueBeyondClipping(Float4 light, Float4 mapped) const
{
    // Light that the brightest exposures lost is known only from the darker ones, and there it often lies on the
    // curve's shoulder, where a curve for each channel bleaches every colour. So past that white, and on the
    // shoulder, the brightest channel keeps its curve and the others keep their ratios to it.
    constexpr float shoulderStart = 0.5f, shoulderFull = 0.9f;
    const float brightest = largest(light);
    const float beyond = brightest / options->brightestInputWhite;
    // An infinite brightestInputWhite makes beyond 0 and ends here, as does a NaN. Infinite light
    // would make the ratio below useless.
    if (!(beyond > 1) || !std::isfinite(brightest))
        return mapped;
    // The share is full from one EV past the white and a curve value of 0.9. At one EV and a value
    // of 0.7 it is 0.5.
    const float top = toneLut[half(brightest).bits];
    const float share =
        smoothStep(std::log2(beyond)) * smoothStep((top - shoulderStart) / (shoulderFull - shoulderStart));
    // The brightest channel has the value top on both sides of the mix, so the share moves only
    // the other two.
    return mapped + (light * (top / brightest) - mapped) * share;
}

Float4 PostProcessTonemap::withColorBasics(Float4 color) const
{
    color *= std::bit_cast<Float4>(options->channelGains);
    // Taken after the gains and used for both steps: scaling the distance from grey leaves the
    // luminance as it is, so the value still holds for vibrance.
    const float gray = luminance(color);
    if (options->saturation != 1)
        color = gray + options->saturation * (color - gray);
    if (options->vibrance != 1)
        color = gray + interpolateLut(vibranceLut, rgb_2_saturation(color)) * (color - gray);
    return rgbClamp(color);
}

Float4 PostProcessTonemap::postProcessed(Float4 color) const
{
    // The tables cover 0 to 1, so the colour is clamped on entry and again after the steps that
    // can leave that range. Infinite light ends as 1 here. The order matters, as each step looks
    // up what the previous one produced; balance, for example, goes by the luminance after the
    // curves.
    color = rgbClamp(color);
    if (options->lightBasicsActive)
        color = applyGrayLUTInterpolationClamped(color, lightLut);
    if (options->colorBasicsActive)
        color = withColorBasics(color);
    if (options->grayCurveActive)
        color = applyGrayLUTInterpolationClamped(color, curveLutGray);
    if (options->rgbCurvesActive)
        color = interpolatePerChannel(curveLuts, color);
    if (options->balanceActive)
        color = rgbClamp(color + interpolatePerChannel(balanceLuts, splat(luminance(color))));
    return color;
}

void PostProcessTonemap::tonemap(PixelFloat& pixel) const
{
    setColor(pixel, toneMapped(toFloat4(pixel)));
}

void PostProcessTonemap::postprocess(PixelFloat& pixel) const
{
    setColor(pixel, postProcessed(toFloat4(pixel)));
}

[[gnu::flatten]] void PostProcessTonemap::applyAll(PixelFloat& pixel) const
{
    adjustVisible(pixel, [this](Float4 color) { return postProcessed(toneMapped(color)); });
}

[[gnu::flatten]] void PostProcessTonemap::applyPostprocessing(PixelFloat& pixel) const
{
    adjustVisible(pixel, [this](Float4 color) { return postProcessed(color); });
}

void PostProcessTonemap::applyTM(PixelFloat& pixel) const
{
    adjustVisible(pixel, [this](Float4 color) { return toneMapped(color); });
}

void PostProcessTonemap::applyLine(const void* source, tPixelType sourceType, void* target, tPixelType targetType,
                                   int x0, int x1, bool opaque) const
{
    dispatchAmong<PixelHalf, PixelFloat>(sourceType, [&]<class Source>(Source) {
        dispatchAmong<Pixel8, Pixel16, PixelSigned16>(targetType, [&]<class Target>(Target) {
            applyToRun(*this, static_cast<const Source*>(source), static_cast<Target*>(target), x0, x1);
        });
    });
    // Must follow the conversion, which writes an alpha of its own. Both lines are indexed from
    // pixel 0, not from x0.
    if (opaque)
        setLineOpaque(target, targetType, x0, x1);
}

} // namespace vlx::hdr

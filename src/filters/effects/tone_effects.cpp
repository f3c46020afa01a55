/*
 * Adjusts brightness and contrast, levels, and colour balance with lookup tables. Each apply first
 * turns its values into tables, so the costly powers are computed once per entry, and then sends
 * every pixel's colour through them. Brightness and contrast work on floating pixels as stored;
 * the other two see them gamma encoded.
 */
#include "filters/effects/effects.h"

#include "filters/effects/tone_table.h"

namespace velfx {
namespace {

/// `amount` runs from -0.5 (flat grey, but white stays white) to 0.5 (a hard threshold).
float contrasted(float value, float amount)
{
    // Both branches turn around middle grey: 0.4 becomes 0.4 * 0.5 + 0.25 = 0.45 for -0.25, and
    // (0.4 - 0.25) / 0.5 = 0.3 for 0.25.
    if (amount < 0)
        return value < 1 ? value * (1 + 2 * amount) - amount : 1;
    const float margin = std::min(amount, 0.5f);
    // At margin 0.5 the divisor is 0: values below 0.5 become minus infinity, which the caller's
    // clamp turns into 0.
    return value >= 1 - margin ? 1 : (value - margin) / (1 - 2 * margin);
}

/// The output points are no hard limits: beyond the input points the curve runs on, mirrored below the black point.
std::array<float, 256> calcLookup(int inLow, int inHi, int outLow, int outHi, float gamma)
{
    // The upper point is limited first and the lower one kept below it, so the division by inHi -
    // inLow never meets 0.
    inHi = std::clamp(inHi, 1, 255);
    inLow = std::clamp(inLow, 0, inHi - 1);
    outHi = std::clamp(outHi, 1, 255);
    outLow = std::clamp(outLow, 0, outHi - 1);

    const float scale = float(255.0 / (inHi - inLow)), offset = float(inLow) / 255;
    const float low = float(outLow) / 255, range = float(outHi) / 255 - low;
    const float exponent = gamma > 0 && std::isfinite(gamma) ? 1 / gamma : 1;
    return tabulate<256>([&](float value) {
        const float x = (value - offset) * scale;
        // The power is taken of the absolute value, as a negative base would give NaN, and the
        // sign is put back. With input points 51 and 255, output points 51 and 204 and gamma 1,
        // black has x = -0.25 and gives 0.2 - 0.15 = 0.05.
        return clampToUnit(low + std::copysign(std::pow(std::abs(x), exponent), x) * range);
    });
}

std::array<float, 256> balanceCurve(int shadow, int midtone, int highlight)
{
    constexpr float firstHighlight = 127.0f / 255;
    return tabulate<256>([&](float x) {
        // This weight is 0 at both ends and 1 at 0.5, so the switch from shadow to highlight falls
        // where the outer share is almost nothing. A midtone of 40 lifts 0.5 to 0.7.
        const float midWeight = std::pow(x, 2.5f) * 32 * std::pow(1 - x, 2.5f);
        const int outer = x < firstHighlight ? shadow : highlight;
        return clampToUnit(x + 0.5f * (float(midtone) / 100 * midWeight + float(outer) / 100 * (1 - midWeight)));
    });
}

} // namespace

void BrightnessContrast::apply(const _EffectRecord& record) const
{
    // Gamma 0 gives an infinite exponent, which sends everything below 1 to 0. The absolute value
    // keeps a negative zero from reversing that.
    const double exponent = gamma >= 0 && std::isfinite(gamma) ? 1 / std::abs(double(gamma)) : 1;
    const auto tones = tabulate<1024>(
        [&](float value) { return clampToUnit(contrasted(value, float(contrast) / 256) + float(brightness) / 255); });
    const auto gammas = tabulate<1024>([&](float value) { return float(std::pow(double(value), exponent)); });

    mapColours(record, FloatValues::asStored, [&](Colour colour) {
        for (float& value : colour)
            value = lookUp(gammas, lookUp(tones, value));
        return colour;
    });
}

void Levels::apply(const _EffectRecord& record) const
{
    ChannelCurves curves;
    for (size_t slot = 0; slot < curves.size(); ++slot)
        curves[slot] = calcLookup(inLow[slot], inHi[slot], outLow[slot], outHi[slot], float(gamma[slot]));
    applyChannelCurves(record, curves);
}

void ColourBalance::apply(const _EffectRecord& record) const
{
    std::array<std::array<float, 256>, 3> curves;
    for (int channel = 0; channel < 3; ++channel) {
        // The shifts are stored red first while colours run blue first, so channel 0 takes slot 2.
        const int slot = storedSlot(channel);
        curves[channel] = balanceCurve(shadow[slot], midtone[slot], highlight[slot]);
    }

    mapColours(record, FloatValues::gammaEncoded, [&](const Colour& before) {
        Colour after{lookUp(curves[0], before[0]), lookUp(curves[1], before[1]), lookUp(curves[2], before[2])};
        // Scales the result until its largest channel equals the former largest: 0.8 before and
        // 0.5 after give a factor of 1.6. A black result is left alone, as it would mean dividing
        // by 0.
        if (const float brightest = std::ranges::max(after); keepBrightness && brightest > 0)
            for (const float factor = std::ranges::max(before) / brightest; float& value : after)
                value *= factor;
        return after;
    });
}

} // namespace velfx

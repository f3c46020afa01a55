#pragma once

#include "filters/effects/effect_frame.h"

#include <array>
#include <cmath>

namespace velfx {

/// Blue, green and red, where 1 is the full scale.
using Colour = std::array<float, 3>;

/// Stored values name the channels red, green, blue; pixels hold them the other way round.
constexpr int storedSlot(int channel)
{
    return vlx::channel::red - channel;
}

/// Not a number gives 0.
constexpr float clampToUnit(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// Samples `curve` at `N` equally spaced inputs from 0 to 1.
template <size_t N, class Curve>
std::array<float, N> tabulate(Curve&& curve)
{
    std::array<float, N> table;
    for (size_t i = 0; i < N; ++i)
        table[i] = curve(float(i) / float(N - 1));
    return table;
}

/// Interpolates in such a table. Any input is safe.
template <size_t N>
float lookUp(const std::array<float, N>& table, float x)
{
    const float position = clampToUnit(x) * float(N - 1);
    const auto index = size_t(position);
    return index >= N - 1 ? table.back() : table[index] + (table[index + 1] - table[index]) * (position - float(index));
}

template <class P>
Colour colourOf(const P& pixel)
{
    return {float(pixel[0]) / P::maxValue, float(pixel[1]) / P::maxValue, float(pixel[2]) / P::maxValue};
}

/// Integer channels are limited and rounded; floating ones take the value as it is.
template <class P>
void setColour(P& pixel, const Colour& colour)
{
    for (int channel = 0; channel < 3; ++channel) {
        if constexpr (P::isFloating)
            pixel[channel] = colour[channel];
        else
            pixel[channel] = typename P::Component(double(clampToUnit(colour[channel])) * P::maxValue + 0.5);
    }
}

/// The gamma in which curves see the linear light of half and float images.
constexpr double perceptualGamma = 2.2;

inline Colour raised(Colour colour, double exponent)
{
    for (float& value : colour)
        value = value > 0 ? float(std::pow(double(value), exponent)) : 0.0f;
    return colour;
}

enum class FloatValues { asStored, gammaEncoded };

/// Replaces the colour of every pixel with data in the record's area by `map(colour)`. Alpha is copied.
template <class Map>
void mapColours(const _EffectRecord& record, FloatValues floats, Map&& map)
{
    forEachRow(record, [&]<class P>(const P* source, P* destination, RowSpan span) {
        const bool encode = P::isFloating && floats == FloatValues::gammaEncoded;
        for (int x = span.first; x <= span.last; ++x) {
            P pixel = source[x];
            if (!pixel.isEmpty()) {
                const Colour colour = colourOf(pixel);
                setColour(pixel,
                          encode ? raised(map(raised(colour, 1 / perceptualGamma)), perceptualGamma) : map(colour));
            }
            destination[x] = pixel;
        }
    });
}

/// A curve for each stored slot (red, green, blue), followed by the master curve.
using ChannelCurves = std::array<std::array<float, 256>, 4>;
constexpr int masterSlot = 3;

void applyChannelCurves(const _EffectRecord& record, const ChannelCurves& curves);

/// Counts of red, green and blue over all pixels with data, as the curves see them.
using Histograms = std::array<std::array<int32_t, 256>, 3>;
Histograms doHistogram(const _EffectRecord& record);

} // namespace velfx

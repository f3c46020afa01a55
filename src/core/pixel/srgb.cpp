/*
 * Converts single values between linear light and sRGB codes, with one curve for both code widths.
 */
#include "core/pixel/srgb.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

int encode(float linear, float fullScale)
{
    // The negated comparison also catches NaN, which must not reach the integer casts.
    if (!(linear > 0))
        return 0;
    if (linear < 0.0031308)
        return int(float(linear * 12.92) * fullScale + 0.5f);
    // Capping before rounding keeps bright input from wrapping in the narrow return type; linear
    // 0.5 at full scale 255 gives 188.
    return int(std::min<double>((std::pow(linear, 0.41666666f) * 1.055 - 0.055) * fullScale, fullScale) + 0.5);
}

float decode(float value)
{
    return float(value < 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
}

} // namespace

uint8_t linearTosRGB_8(float linear)
{
    return uint8_t(encode(linear, 255));
}
uint16_t linearTosRGB_16(float linear)
{
    return uint16_t(encode(linear, 65535));
}
float sRGB8ToLinear(float code)
{
    return decode(code / 255);
}
float sRGB16ToLinear(uint16_t code)
{
    return decode(code / 65535.0f);
}

} // namespace vlx

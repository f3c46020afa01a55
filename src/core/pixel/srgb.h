#pragma once

#include <cstdint>

// The sRGB transfer curve for single values (a half converts by itself). Whole lines go through the colour engine.
namespace vlx {

/// Linear light, clamped to 0..1, as a code.
uint8_t linearTosRGB_8(float linear);
uint16_t linearTosRGB_16(float linear);

/// A code in 0..255, which may be fractional, as linear light.
float sRGB8ToLinear(float code);
float sRGB16ToLinear(uint16_t code);

} // namespace vlx

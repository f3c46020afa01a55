#pragma once

// Hue, saturation and brightness. A packed colour has red in its lowest byte, then green, then blue.

#include <cstdint>

namespace vlx {

/// Channels are 0..1.
struct _tRGBF {
    float r = 0;
    float g = 0;
    float b = 0;
};

/// The hue is 0..360 degrees; saturation and brightness are 0..1.
struct _tHSB {
    float h = 0;
    float s = 0;
    float b = 0;
};

_tHSB rgb2hsb(_tRGBF colour);
/// Black for a hue above 360 or of -60 and less.
_tRGBF hsb2rgb(_tHSB colour);
/// The same in 8-bit arithmetic, packed; the hue repeats after a full turn.
uint32_t hsb2rgbi(_tHSB colour);

uint32_t rgbf2rgb(_tRGBF colour);
_tRGBF rgb2rgbf(uint32_t packed);

} // namespace vlx

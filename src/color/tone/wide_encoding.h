#pragma once

#include "core/pixel/pixel.h"

namespace vlx {

struct EncodingTransform;

namespace hdr {

/// PostProcessTonemap::apply() of half pixels into 8-bit ones for a tone mapper that only converts, eight at a time in
/// AVX2 registers, with the bits it gives each: the colour through `encoding`, the opacity truncated into an alpha.
/// Converts the first `count` / 8 * 8 pixels and returns their number; 0 where the processor lacks AVX2 or F16C.
int encodeHalvesInWideRegisters(const EncodingTransform& encoding, const PixelHalf* source, Pixel8* target, int count);

} // namespace hdr
} // namespace vlx

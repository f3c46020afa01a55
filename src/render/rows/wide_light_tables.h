#pragma once

#include "core/pixel/pixel.h"
#include "geometry/photometric/byte_light_tables.h"

namespace vlx {

struct DecodingTransform;

/// The correction of 8-bit samples into half pixels by light tables, eight at a time in AVX2 registers, with the bits
/// that PixelCorrection::applyByTable() gives each: the light of the tables, the matrix of `decoding`, the opacity.
/// Converts the first `count` / 8 * 8 samples and returns their number; 0 where the processor lacks AVX2 or F16C.
/// Clipped white is left to the caller, as there.
int lightsByTableInWideRegisters(const VxRegistration::ByteLightTables& tables, const DecodingTransform& decoding,
                                 const Pixel8* samples, const float* radii, int count, PixelHalf* pixels);

} // namespace vlx

#pragma once

#include "core/pixel/float4.h"

namespace vlx::VxRenderer {

/// The weights of single-image fusion on pyramid levels; tuning values that the developer console may change.
struct inplaceFusionParams {
    static inline float sigma = 0.2f;
    static inline float wExposure = 1.0f;
    static inline float wSaturation = 0.5f;
    static inline float wContrast = 0.5f;
};

namespace ExpandPixel16f {

/// Replaces the colour of `pixel` by the Laplace difference of its exposure fusion. Both the pixel and the expansion of
/// the coarser level, as a linear RowExpander gives it, are fused from three exposures derived from them.
void inplaceFusionPixel16(PixelHalf& pixel, Float4 expansion);

} // namespace ExpandPixel16f
} // namespace vlx::VxRenderer

#pragma once

#include "core/pixel/float4.h"
#include "photo/options/blend_tuning.h"

namespace vlx::VxRenderer {

namespace ExpandPixel16f {

/// Replaces the colour of `pixel` by the Laplace difference of its exposure fusion. Both the pixel and the expansion of
/// the coarser level, as a linear RowExpander gives it, are fused from three exposures derived from them by `weights`.
void inplaceFusionPixel16(PixelHalf& pixel, Float4 expansion, const FusionWeights& weights);

} // namespace ExpandPixel16f
} // namespace vlx::VxRenderer

#pragma once

#include "render/rows/render_path.h"

namespace vlx {

/// The kernel that renders rows of one pixel type into another; null unless both are RGBA types.
/// Signed 16-bit pixels are treated as unsigned ones.
RenderPath::Kernel rowKernelFor(tPixelType source, tPixelType target);

} // namespace vlx

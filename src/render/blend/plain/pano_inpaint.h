#pragma once

#include "render/blend/blender_options.h"

namespace vlx {

namespace VxRenderer {
class StreamImage;
}

/// Fills the empty pixels of an image and leaves the others.
class PanoInpaint {
public:
    /// With one colour. False, and nothing done, unless the image is 16-bit RGBA, signed or not.
    static bool fillColorRGBA16(VxRenderer::StreamImage* image, const Pixel16& colour);

    /// Smoothly from their surroundings; they become barely covered. Meant for the small top level of a pyramid: signed
    /// 16-bit, half or float. Always true.
    static bool inpaint(VxRenderer::StreamImage* image, const VxRenderer::BlenderOptions& options, bool wrap);
    /// Whether row `y` of such a level holds an empty pixel, which inpaint() would fill. Rows without one it leaves
    /// as they are.
    static bool hasGap(VxRenderer::StreamImage& level, int y);
};

} // namespace vlx

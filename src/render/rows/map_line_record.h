#pragma once

#include "color/tone/hdr_mode.h"
#include "color/tone/hdr_pp_options.h"
#include "render/rows/blend_method.h"

#include <vector>

namespace vlx {

class InternalCMS;
class RenderDestination;
class RenderImage;

/// What the row kernels of one render share. It stays alive and unchanged for the whole render.
struct tmapLineRecord {
    std::vector<RenderImage>* images = nullptr;
    RenderDestination* destination = nullptr;
    int xOffset = 0; ///< Added to an output position to give the target's. Weight rows ignore `xOffset`.
    int yOffset = 0;
    tBlendMethod blendMethod = tBlendMethod::blendReplace;
    /// The target holds nothing where the images reach when the render begins, so that blendIntoEmpty needs to look
    /// only where pixels are reached a second time.
    bool startsEmpty = false;
    hdr::tHdrMode hdrMode = hdr::hdrOff; ///< Honoured only when the target has a weight map.
    hdr::tHdrPPOptions hdrOptions{};
    const InternalCMS* cms = nullptr; ///< Null stands for sRGB.
    Pixel8 background8 = Pixel8::invalid();
    Pixel16 background16 = Pixel16::invalid();
    PixelHalf backgroundHalf = PixelHalf::invalid();
    PixelFloat backgroundFloat = PixelFloat::invalid();
};

} // namespace vlx

#pragma once

#include "core/math/rect.h"

class QImage;
namespace vlx {
namespace hdr {
class PostProcessTonemap;
}
namespace VxRenderer {
class StreamImage;
}
} // namespace vlx

/// A request to fill one rectangle of a 32-bit image from a stream image by nearest sampling.
/// Source positions are fixed-point numbers in which `one` is a pixel.
struct _QtBitmapUpdateInfo {
    static constexpr int fractionBits = 12;
    static constexpr int64_t one = 1 << fractionBits;

    int64_t step = one;  ///< from one target pixel to the next, both ways
    int64_t originX = 0; ///< what the top left pixel of `area` shows
    int64_t originY = 0;
    QImage* target = nullptr;
    vlx::trect area; ///< may reach beyond the target
    const vlx::VxRenderer::StreamImage* source = nullptr;
};

/// Reads only the rows that it samples. What lies outside the source becomes white. Half and float pixels go through
/// `tonemapper`; `displayTransform` may be null.
void UpdatePreviewPic(const _QtBitmapUpdateInfo& info, const vlx::hdr::PostProcessTonemap& tonemapper,
                      void* displayTransform);

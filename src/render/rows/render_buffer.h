#pragma once

#include "core/math/rect.h"
#include "render/rows/render_destination.h"

#include <memory>

namespace vlx {

class ColorManagement;

/// A pixel buffer that a view is rendered into before it goes to the screen.
class RenderBuffer : public RenderDestination {
public:
    /// The pixels are uninitialised; a size that is not positive gives no buffer.
    RenderBuffer(int width, int height, tPixelType type);

    int width() const override { return width_; }
    int height() const override { return height_; }
    tPixelType pixelType() const override { return type_; }
    uint8_t* getLine(int row, bool /*readOnly*/) override { return buffer_.get() + row * bytesPerLine_; }

    /// Fills `rect` (right and bottom exclusive) with an sRGB colour.
    void fillRect(const trect& rect, const Pixel8& colour);

    /// Copies `rect`, clipped in place to the buffer, through the display transform into the same place of `screen`, a
    /// 32-bit image, and makes it opaque there. The buffer is 8-bit, or half-float if `colour` is not null.
    void transferToScreen(QImage* screen, trect& rect, ColorManagement* colour, bool parallel);

private:
    int width_;
    int height_;
    tPixelType type_;
    ptrdiff_t bytesPerLine_ = 0;
    std::unique_ptr<uint8_t[]> buffer_;
};

} // namespace vlx

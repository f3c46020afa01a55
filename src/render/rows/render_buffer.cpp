/*
 * Allocates a tightly packed pixel buffer, fills rectangles of it with one colour and copies it to
 * a 32-bit image. Both operations clip their rectangle first, so the row code that follows
 * computes addresses without checking bounds.
 */
#include "render/rows/render_buffer.h"

#include "color/icc/color_management.h"
#include "core/threads/thread_pool.h"

#include <QImage>

#include <algorithm>

namespace vlx {

RenderBuffer::RenderBuffer(int width, int height, tPixelType type) : width_(width), height_(height), type_(type)
{
    if (width <= 0 || height <= 0)
        return;
    // Widened before multiplying: 30000 x 30000 pixels of 4 bytes take 3.6 billion bytes, more
    // than a 32-bit int holds.
    bytesPerLine_ = ptrdiff_t(width) * getBpp(type);
    buffer_ = std::make_unique_for_overwrite<uint8_t[]>(size_t(bytesPerLine_) * height);
}

void RenderBuffer::fillRect(const trect& rect, const Pixel8& colour)
{
    const trect area = rect.intersected({0, 0, width_, height_});
    if (area.isEmpty())
        return;
    dispatchRgba(type_, [&]<class P>(P) {
        // Converted once per call, as every pixel gets the same value.
        const P pixel = InternalCMS::default_sRGB.convertPixel<P>(colour);
        for (int y = area.top; y < area.bottom; ++y)
            std::fill_n(reinterpret_cast<P*>(getLine(y, /*readOnly=*/false)) + area.left, area.width(), pixel);
    });
}

void RenderBuffer::transferToScreen(QImage* screen, trect& rect, ColorManagement* colour, bool parallel)
{
    // The caller gets back the part inside the buffer; the further clipping to the screen's size
    // stays local in `area`.
    rect = rect.intersected({0, 0, width_, height_});
    RenderInQImage target(screen);
    const trect area = rect.intersected({0, 0, target.width(), target.height()});
    if (area.isEmpty())
        return;

    const InternalCMS& cms = colour ? colour->internalCMS : InternalCMS::default_sRGB;
    const auto copyRow = [&](int y) {
        uint8_t* line = target.getLine(y, /*readOnly=*/false);
        cms.convertLine(getLine(y, /*readOnly=*/true), type_, line, tPixelType::rgba8, area.left, area.right,
                        /*opaque=*/false);
        // Works in place on the 8-bit row just converted, so it must follow convertLine(). Without
        // `colour` the sRGB conversion is all there is.
        if (colour)
            colour->applyLDRGammaToDisplayTransformLine(line, line, area.left, area.right);
        // What is opaque to us is transparent to Qt.
        for (int x = area.left; x < area.right; ++x)
            reinterpret_cast<Pixel8*>(line)[x][channel::alpha] = 255;
    };
    // Each call writes only its own screen row, so rows may finish in any order.
    ThreadPool::pool.loop(area.top, area.bottom, copyRow, tLoopStrategy::interleaved, {}, /*threads=*/parallel ? 0 : 1);
}

} // namespace vlx

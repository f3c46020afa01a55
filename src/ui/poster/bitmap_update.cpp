/*
 * Samples a stream image into a rectangle of a QImage, rows in parallel, each writing only its own
 * target line; the display transform follows in a second pass over the finished colours.
 */
#include "ui/poster/bitmap_update.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "ui/poster/display_color.h"

#include <QImage>

using namespace vlx;

void UpdatePreviewPic(const _QtBitmapUpdateInfo& info, const hdr::PostProcessTonemap& tonemapper,
                      void* displayTransform)
{
    constexpr QRgb white = qRgb(255, 255, 255);
    const trect area = info.area.intersected({0, 0, info.target->width(), info.target->height()});
    if (area.isEmpty())
        return;

    const auto sourcePixel = [&](int64_t origin, int steps) {
        // The shift rounds down, so a position of -1 gives pixel -1 and stays white, where a
        // division would give 0. A step of 8192 is two pixels: origin 4096 and 2 steps make 20480,
        // pixel 5.
        return (origin + steps * info.step) >> _QtBitmapUpdateInfo::fractionBits;
    };
    uchar* const bits = info.target->bits();
    const ptrdiff_t stride = info.target->bytesPerLine();
    dispatchRgba(info.source->pixelType(), [&]<class P>(P) {
        parallelFor(area.top, area.bottom, [&](int y) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
            std::fill(line + area.left, line + area.right, white);
            // Counts from the unclipped area, so cutting off its top does not shift the picture.
            const int64_t row = sourcePixel(info.originY, y - info.area.top);
            if (row < 0 || row >= info.source->height())
                return;
            const LockedRow<const P> pixels(*info.source, int(row));
            for (int x = area.left; x < area.right; ++x)
                if (const int64_t column = sourcePixel(info.originX, x - info.area.left);
                    column >= 0 && column < info.source->width())
                    line[x] = displayColor(pixels[column], tonemapper);
        });
    });
    ColorManagement::applyRGBA8iDisplayTransform_safe(displayTransform, info.target, area, /*parallel=*/true);
}

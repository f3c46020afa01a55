/*
 * Writes the alpha channel of an image in horizontal runs. set() works out the brush once, as a
 * span of columns for each row; applyBrush() clips these spans to the image and paints them, and
 * drawLine() repeats that stamp along a way.
 */
#include "ui/masks/mask_brush.h"

#include "core/image/image_data.h"
#include "core/threads/thread_pool.h"

#include <cmath>

namespace vlx {
namespace {

void paintRun(tbaseImageData& image, int y, int begin, int end, bool mask)
{
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        const auto alpha = typename P::Component(mask ? P::emptyAlpha : P::opaqueAlpha);
        P* row = image.row<P>(y);
        for (int x = begin; x < end; ++x)
            row[x][channel::alpha] = alpha;
    });
}

} // namespace

void MaskBrush::set(int size, Shape shape)
{
    shape_ = shape;
    const int half = size / 2;
    footprint_.assign(size, {-half, size - half});
    if (shape == Shape::square)
        return;
    for (int dy = -half; Span & span : footprint_) {
        // With size 32, half is 16: dy 0 gives a reach of 16 and columns -15 to 15, while dy -16
        // gives a reach of 0 and the empty span {1, 0}.
        const int reach = int(std::ceil(std::sqrt(half * half - dy * dy)));
        span = {1 - reach, reach};
        ++dy;
    }
}

void MaskBrush::applyBrush(tbaseImageData& image, tpoint centre, bool mask) const
{
    const int top = centre.y - getBrushSize() / 2;
    for (int y = std::max(top, 0); y < std::min(top + getBrushSize(), image.height()); ++y) {
        const Span span = footprint_[y - top];
        paintRun(image, y, std::max(centre.x + span.begin, 0), std::min(centre.x + span.end, image.width()), mask);
    }
}

void MaskBrush::drawLine(tbaseImageData& image, tpoint from, tpoint to, bool mask) const
{
    const tpoint way = to - from;
    const double spacing = getBrushSize() / 10.0;
    // At least one step, so that a click without movement does not divide by zero below. With size
    // 32 the spacing is 3.2, and a way of 16 pixels takes 5 steps.
    const int steps = std::max(int(std::lround(std::hypot(way.x, way.y) / spacing)), 1);
    for (double step = 0; step <= steps; ++step)
        applyBrush(image, {int(from.x + step * way.x / steps), int(from.y + step * way.y / steps)}, mask);
}

void fillMaskChannel(tbaseImageData& image, bool mask)
{
    parallelFor(0, image.height(), [&](int y) { paintRun(image, y, 0, image.width(), mask); });
}

} // namespace vlx

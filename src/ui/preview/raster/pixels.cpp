/*
 * Turns positions and rectangles into blended 32-bit pixels, and gives the two kinds of target
 * access to their rows. Single points go through plot(), which shares a colour among neighbouring
 * pixels; rectangles go row by row through fillRow(). Both fetch a row with scanLine() and hand it
 * back with unlockLine() before they go on to another. They rely on coordinates that lie within
 * clipRect(), as the row pointers carry no bounds of their own.
 */
#include "core/stream/stream_image.h"
#include "ui/preview/raster/line_drawer.h"

#include <QImage>

namespace vlx {
namespace {

constexpr uint32_t invisible = 255;

constexpr uint32_t transparencyOf(uint32_t color)
{
    return color >> 24;
}

/// `weight` is the share of `color` in 256ths.
void blend(uint32_t& pixel, uint32_t color, uint32_t weight)
{
    // Mixes red and blue in one multiplication, green in another; the gaps between the bytes take
    // up the products. As the weights add up to 256, a byte's sum is at most 255 * 256 and cannot
    // spill into its neighbour.
    const auto mixed = [&](uint32_t mask) {
        return ((color & mask) * weight + (pixel & mask) * (256 - weight)) >> 8 & mask;
    };
    pixel = (pixel & 0xFF000000) | mixed(0xFF00FF) | mixed(0x00FF00);
}

} // namespace

trect LineDrawer::clipRect() const
{
    const trect whole{0, 0, width(), height()};
    return scissor_ ? scissor_->intersected(whole) : whole;
}

uint32_t LineDrawer::getPixel(int x, int y)
{
    if (!trect{0, 0, width(), height()}.contains({x, y}))
        return 0;
    const uint32_t pixel = scanLine(y)[x];
    unlockLine(y);
    return pixel;
}

void LineDrawer::setPixel(double x, double y, uint32_t color)
{
    plot(x, y, color, clipRect());
}

void LineDrawer::plot(double x, double y, uint32_t color, const trect& clip)
{
    if (!subPixel_) {
        x = std::trunc(x + 0.5);
        y = std::trunc(y + 0.5);
    }
    // NaN fails this test as well. The clip starts at 0 or later, so the casts below round down.
    if (!(x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom))
        return;
    const int column = int(x), row = int(y);
    const double fx = x - column, fy = y - row;
    const auto splat = [&](int line, double share) {
        // An opaque colour at x = 10.25 on a whole row gives column 10 a weight of 192 and column
        // 11 one of 64. Without sub-pixels fx and fy are 0, and the neighbours keep their colour.
        const double weight = share * (256 - transparencyOf(color));
        uint32_t* pixels = scanLine(line) + column;
        blend(pixels[0], color, uint32_t((1 - fx) * weight + 0.5));
        if (column + 1 < clip.right)
            blend(pixels[1], color, uint32_t(fx * weight + 0.5));
        unlockLine(line);
    };
    splat(row, 1 - fy);
    if (fy > 0 && row + 1 < clip.bottom)
        splat(row + 1, fy);
}

void LineDrawer::fillRow(int y, int left, int right, uint32_t color)
{
    const uint32_t transparency = transparencyOf(color);
    if (transparency == invisible || left >= right)
        return;
    const std::span pixels(scanLine(y) + left, size_t(right - left));
    // An opaque fill replaces the whole word, top byte included, whereas blend() keeps that byte.
    if (transparency == 0)
        std::ranges::fill(pixels, color);
    else
        for (uint32_t& pixel : pixels)
            blend(pixel, color, 255 - transparency);
    unlockLine(y);
}

void LineDrawer::drawRect(const trect& rect, uint32_t color)
{
    const trect area = rect.intersected(clipRect());
    for (int y = area.top; y < area.bottom; ++y)
        fillRow(y, area.left, area.right, color);
}

void LineDrawer::drawRectVerticalGradient(const trect& rect, uint32_t topColor, uint32_t bottomColor)
{
    const trect area = rect.intersected(clipRect());
    for (int y = area.top; y < area.bottom; ++y) {
        // Measured from the full rectangle, not the clipped one, so that clipping does not shift
        // the gradient. Over 10 rows the share runs from 0 to 0.9, and bottomColor itself is not
        // reached.
        const float share = float(y - rect.top) / float(rect.height());
        uint32_t color = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const float from = float(topColor >> shift & 0xFF), to = float(bottomColor >> shift & 0xFF);
            color |= uint32_t(from + (to - from) * share + 0.5f) << shift;
        }
        fillRow(y, area.left, area.right, color);
    }
}

int LineDrawerQt::width() const
{
    return image_->width();
}

int LineDrawerQt::height() const
{
    return image_->height();
}

uint32_t* LineDrawerQt::scanLine(int y)
{
    // The non-const QImage::scanLine() detaches pixels shared with another QImage, so a copy is
    // not drawn on.
    return reinterpret_cast<uint32_t*>(image_->scanLine(y));
}

int LineDrawerStreamImage::width() const
{
    return image_->width();
}

int LineDrawerStreamImage::height() const
{
    return image_->height();
}

uint32_t* LineDrawerStreamImage::scanLine(int y)
{
    // The storage kind decides which cast is valid; unlockLine() has to make the same choice, and
    // only stream rows are handed back.
    return reinterpret_cast<uint32_t*>(
        image_->storage() == tbaseImageProperties::Storage::stream
            ? static_cast<VxRenderer::StreamImage*>(image_)->getLine(y, /*readOnly=*/false)
            : static_cast<tbaseImageData*>(image_)->getLine(y));
}

void LineDrawerStreamImage::unlockLine(int y)
{
    if (image_->storage() == tbaseImageProperties::Storage::stream)
        static_cast<VxRenderer::StreamImage*>(image_)->unlockLine(y);
}

} // namespace vlx

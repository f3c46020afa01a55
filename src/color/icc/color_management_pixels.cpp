/*
 * Runs ready-made Little CMS transforms over pixels, either area by area or one line at a time.
 * The area functions reduce QImages, packed buffers and lent rows to the same row accessors, and
 * one shared loop clips the area and converts each row. The display functions hold cmsMutex from
 * choosing the transform until the last row is done, while the shared loop itself takes no lock.
 * The line functions bypass both the loop and the mutex.
 */
#include "color/icc/color_management.h"
#include "core/threads/thread_pool.h"

#include <QImage>
#include <lcms2.h>

#include <cstring>

namespace vlx {

namespace {

// The casts make x0 count whole pixels on both sides, even when the two pixel types differ in
// size.
template <class Source, class Destination = Source>
void transformLine(void* transform, const void* source, void* destination, int x0, int x1)
{
    if (transform && x0 < x1)
        cmsDoTransform(transform, static_cast<const Source*>(source) + x0, static_cast<Destination*>(destination) + x0,
                       x1 - x0);
}

bool holdsPixel8(const QImage* image)
{
    return image && image->depth() == 8 * Pixel8::bytes;
}

} // namespace

ColorManagement::Rows ColorManagement::rowsOf(QImage& image)
{
    // bits() may detach the image, which must not happen on the workers.
    return {image.width(), image.height(), Pixel8::bytes,
            [bits = image.bits(), stride = ptrdiff_t{image.bytesPerLine()}](int y) { return bits + y * stride; }};
}

// Clips to the source only, so a destination must be at least as large. Callers that need cmsMutex
// take it beforehand.
void ColorManagement::transformRows(void* transform, const Rows& source, const Rows* destination, const trect& area,
                                    bool parallel)
{
    const trect inside = area.intersected({0, 0, source.width, source.height});
    // Returning here means that no row is requested or locked when there is nothing to do.
    if (!transform || inside.isEmpty())
        return;

    // Each side uses its own pixel size: with inside.left at 10, a source of 8 bytes per pixel
    // starts at byte 80 and a destination of 4 at byte 40.
    const auto start = [&](const Rows& rows, int y) {
        return rows.getLine(y) + ptrdiff_t{rows.bytesPerPixel} * inside.left;
    };
    const auto transformRow = [&](int y) {
        uint8_t* from = start(source, y);
        cmsDoTransform(transform, from, destination ? start(*destination, y) : from, inside.width());
        if (destination)
            destination->unlockLine(y);
        source.unlockLine(y);
    };
    ThreadPool::pool.loop(inside.top, inside.bottom, transformRow, tLoopStrategy::blocks, {},
                          /*threads=*/parallel ? 0 : 1);
}

void ColorManagement::transformImage(void* transform, QImage* image, const trect& area, bool parallel)
{
    // The checks come before rowsOf(), so an image that stays unchanged is not detached.
    if (transform && holdsPixel8(image))
        transformRows(transform, rowsOf(*image), nullptr, area, parallel);
}

void ColorManagement::transformIntoImage(void* transform, const Rows& source, QImage* image, const trect& area,
                                         bool parallel)
{
    // Equal sizes keep the area, which is cut to the source alone, inside the image as well.
    if (!holdsPixel8(image) || image->size() != QSize(source.width, source.height))
        return;
    const Rows destination = rowsOf(*image);
    // The mutex is not recursive, so a caller must not already hold it.
    const std::lock_guard lock(cmsMutex);
    transformRows(transform, source, &destination, area, parallel);
}

void ColorManagement::applyRGBA8iDisplayTransform(QImage* image, const trect& area, bool parallel) const
{
    const std::lock_guard lock(cmsMutex);
    transformImage(ifDisplayManaged(ldrToDisplay.get()), image, area, parallel);
}

void ColorManagement::applyRGBA8iDisplayTransform_safe(void* transform, QImage* image, const trect& area, bool parallel)
{
    const std::lock_guard lock(cmsMutex);
    transformImage(ifDisplayManaged(transform), image, area, parallel);
}

void ColorManagement::applyRGBA8iDisplayTransform(uint8_t* buffer, int width, int height, const trect& area,
                                                  bool parallel) const
{
    // Rows follow each other without padding; the ptrdiff_t factor comes first so that large
    // buffers do not overflow int.
    const Rows rows{width, height, Pixel8::bytes, [=](int y) { return buffer + ptrdiff_t{Pixel8::bytes} * width * y; }};
    const std::lock_guard lock(cmsMutex);
    transformRows(ifDisplayManaged(ldrToDisplay.get()), rows, nullptr, area, parallel);
}

void ColorManagement::applyLDRGammaToDisplayTransformLine(const uint8_t* source, uint8_t* destination, int x0,
                                                          int x1) const
{
    // A negative count would turn into a huge size in memmove.
    if (x1 <= x0)
        return;
    // Copying first carries the alpha over, which a transform does not write.
    std::memmove(destination + x0 * sizeof(Pixel8), source + x0 * sizeof(Pixel8), (x1 - x0) * sizeof(Pixel8));
    applyBGRA8iTransformLine(ifDisplayManaged(ldrToDisplay.get()), destination, x0, x1);
}

void ColorManagement::applyBGRA8iTransformLine(void* transform, uint8_t* line, int x0, int x1)
{
    transformLine<Pixel8>(transform, line, line, x0, x1);
}

void ColorManagement::applyBGRA16iTransformLine(void* transform, uint8_t* line, int x0, int x1)
{
    transformLine<Pixel16>(transform, line, line, x0, x1);
}

void ColorManagement::applyTransformLine8i_16f(void* transform, const uint8_t* source, half* destination, int x0,
                                               int x1)
{
    transformLine<Pixel8, PixelHalf>(transform, source, destination, x0, x1);
}

void ColorManagement::applyTransformLine16i_16f(void* transform, const uint16_t* source, half* destination, int x0,
                                                int x1)
{
    transformLine<Pixel16, PixelHalf>(transform, source, destination, x0, x1);
}

} // namespace vlx

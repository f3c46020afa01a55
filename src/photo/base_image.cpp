/*
 * Holds pixels in memory together with their colour profile, and copies, converts and measures
 * them. The copying constructors allocate first, then fill the pixels and take over the profile
 * separately, because the pixel transfer leaves the profile alone.
 */
#include "photo/base_image.h"

#include "color/hdr_histogram.h"
#include "color/internal_cms.h"
#include "core/threads/thread_pool.h"

namespace vlx {

BaseImage::BaseImage(int width, int height, tPixelType type) : tbaseImageData(width, height, type) {}

BaseImage::BaseImage(int width, int height, tPixelType type, WithoutPixels)
    : tbaseImageData(width, height, type, WithoutPixels{})
{
}

BaseImage::BaseImage(const BaseImage* other) : BaseImage(other->width(), other->height(), other->pixelType())
{
    copyContent(other);
    copyFromOther(other);
}

BaseImage::BaseImage(const BaseImage* other, tPixelType type, InternalCMS& cms)
    : BaseImage(other->width(), other->height(), type)
{
    transferPixelData(other, cms);
    copyFromOther(other);
}

void BaseImage::copyFromOther(const BaseImage* other)
{
    profile = other->profile;
}

bool BaseImage::transferPixelData(const BaseImage* other, InternalCMS& cms)
{
    // An image created without pixels gets its memory here, before the checks, so it may be
    // allocated even when the transfer then fails.
    if (!hasMemory())
        init();
    if (!hasMemory() || !other->hasMemory() || bounds() != other->bounds())
        return false;
    if (pixelType() == other->pixelType())
        return copyContent(other);

    // The two nested dispatches fix both pixel types outside the loops. Rows are converted in
    // parallel with one shared `cms`, so convertPixel must bear simultaneous calls.
    dispatchRgba(other->pixelType(), [&]<class From>(From) {
        dispatchRgba(pixelType(), [&]<class To>(To) {
            parallelFor(0, height(), [&](int y) {
                const From* source = other->row<From>(y);
                std::transform(source, source + width(), row<To>(y),
                               [&](const From& pixel) { return cms.convertPixel<To>(pixel); });
            });
        });
    });
    return true;
}

void BaseImage::getHdrHistogram(tHdrHistogram& histogram, trect area) const
{
    // Clipping keeps the row access inside the image; an area wholly outside adds nothing.
    area = area.intersected(bounds());
    dispatchRgba(pixelType(), [&]<class P>(P) {
        constexpr float white = P::maxValue;
        for (int y = area.top; y < area.bottom; ++y) {
            const P* pixels = row<P>(y);
            for (int x = area.left; x < area.right; ++x)
                histogram.addPixel(pixels[x][0] / white, pixels[x][1] / white, pixels[x][2] / white);
        }
    });
}

uint8_t* panoImgGetLine(void* image, int row, bool)
{
    // The void pointer must have been made from a tbaseImageData pointer, as the cast cannot check
    // it.
    return static_cast<tbaseImageData*>(image)->getLine(row);
}

// The lines are plain memory, so there is nothing to release.
void panoImgUnlockLine(void*, int) {}

} // namespace vlx

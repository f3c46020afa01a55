/*
 * Combines the size and type of the base class with the row memory: init() allocates from the
 * current properties, and swap() exchanges both. Pixels are copied and filled row by row, as the
 * rows of a large image lie in separate chunks.
 */
#include "core/image/image_data.h"

#include <cstring>
#include <utility>

namespace vlx {

tbaseImageData::tbaseImageData() : tbaseImageProperties(0, 0, tPixelType::rgba8, Storage::memory) {}

tbaseImageData::tbaseImageData(int width, int height, tPixelType type)
    : tbaseImageProperties(width, height, type, Storage::memory)
{
    init();
}

tbaseImageData::tbaseImageData(int width, int height, tPixelType type, WithoutPixels)
    : tbaseImageProperties(width, height, type, Storage::memory)
{
}

tbaseImageData::tbaseImageData(tbaseImageData&& other) noexcept : tbaseImageData()
{
    // `other` is left as the empty default image; swap() passes over the mode, hence the separate
    // copy.
    swap(other);
    setInterpolator(other.interpolationMode());
}

tbaseImageData& tbaseImageData::operator=(tbaseImageData&& other) noexcept
{
    swap(other);
    return *this;
}

void tbaseImageData::swap(tbaseImageData& other) noexcept
{
    swapProperties(other);
    std::swap(memory_, other.memory_);
}

void tbaseImageData::init()
{
    memory_.init(width(), height(), bytesPerPixel());
}

void tbaseImageData::init(int width, int height, tPixelType type)
{
    // Size and type change first, so after std::bad_alloc the image has the new ones but no
    // pixels.
    setSize(width, height);
    forcePixelProperties(type);
    init();
}

bool tbaseImageData::copyContent(const tbaseImageData* other)
{
    if (!other || !sameLayout(*other) || (height() > 0 && !(hasMemory() && other->hasMemory())))
        return false;
    // memmove() also allows `other` to be this image.
    for (int y = 0; y < height(); ++y)
        std::memmove(getLine(y), other->getLine(y), rowBytes());
    return true;
}

void tbaseImageData::fill(tDefaultPixel pixel)
{
    for (int y = 0; y < height(); ++y)
        fillLine(getLine(y), width(), pixelType(), pixel);
}

void fillLine(uint8_t* line, int count, tPixelType type, tDefaultPixel pixel)
{
    dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat, Gray8, Gray16, GrayHalf, GrayFloat>(
        type, [&]<class P>(P) { std::fill_n(reinterpret_cast<P*>(line), count, P::filled(pixel)); });
}

} // namespace vlx

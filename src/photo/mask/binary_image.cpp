/*
 * Implements a mask of one bit per pixel, with bilinear sampling, line access for callbacks and
 * conversion to and from 8-bit stream images. Pixel access checks its coordinates, while line
 * access does not, so its callers must pass a valid row.
 */
#include "photo/mask/binary_image.h"

#include "core/expects.h"
#include "core/stream/stream_image.h"

#include <algorithm>
#include <cmath>

namespace vlx {

// Each member is computed from those before it, so their declaration order matters. 10 pixels take
// (10 + 7) / 8 = 2 bytes.
BinaryImage::BinaryImage(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bytesPerLine_(static_cast<int>((int64_t{width_} + 7) / 8)), data_(static_cast<size_t>(bytesPerLine_) * height_)
{
}

void BinaryImage::clear()
{
    std::ranges::fill(data_, 0);
}

uint8_t BinaryImage::getPixelD(double x, double y) const
{
    // The negated form also turns away NaN, which must not reach the casts below.
    if (!(x >= 0 && y >= 0 && x < width_ && y < height_))
        return 0;
    // The last column and row serve as their own neighbours. Halfway between a clear and a set
    // pixel gives 127.5, rounded to 128.
    const int left = static_cast<int>(x), right = std::min(left + 1, width_ - 1);
    const int top = static_cast<int>(y), bottom = std::min(top + 1, height_ - 1);
    const auto along = [&](int row) { return std::lerp(getPixel(left, row), getPixel(right, row), x - left); };
    return static_cast<uint8_t>(std::lerp(along(top), along(bottom), y - top) + 0.5);
}

void BinaryImage::setPixel(int x, int y, bool value)
{
    if (!contains(x, y))
        return;
    uint8_t& byte = getBinLine(y)[x >> 3];
    // x = 10 lies in byte 1, under bit 0x20; the other seven bits stay.
    byte = value ? byte | bitOf(x) : byte & ~bitOf(x);
}

uint8_t* getBinaryImageLine(void* image, int row, bool)
{
    return static_cast<BinaryImage*>(image)->getBinLine(row);
}

void unlockBinaryImageLine(void*, int) {}

namespace VxRenderer {
namespace {

bool fitTogether(const BinaryImage& bits, const StreamImage& bytes)
{
    return bytes.bytesPerPixel() == 1 && bytes.width() == bits.getWidth() && bytes.height() == bits.getHeight();
}

} // namespace

void DiskImage2BinImage(BinaryImage* target, StreamImage* source)
{
    VLX_EXPECTS(fitTogether(*target, *source));
    for (int y = 0; y < source->height(); ++y) {
        const LockedRow<const uint8_t> row(*source, y);
        // Writes clear bits as well, so the target need not be cleared first.
        for (int x = 0; x < source->width(); ++x)
            target->setPixel(x, y, row[x] != 0);
    }
}

void BinImage2DiskImage(StreamImage* target, const BinaryImage* source)
{
    VLX_EXPECTS(fitTogether(*source, *target));
    for (int y = 0; y < target->height(); ++y) {
        const LockedRow<uint8_t> row(*target, y);
        // Set bits become 255, whatever non-zero value they were read from.
        for (int x = 0; x < target->width(); ++x)
            row[x] = source->getPixel(x, y);
    }
}

} // namespace VxRenderer
} // namespace vlx

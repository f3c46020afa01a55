/*
 * Allocates rows in chunks and points a table at each row. init() frees the old memory first and
 * sets the fields last, so a failure leaves no rows but the former size.
 */
#include "core/image/image_memory.h"

#include <algorithm>
#include <limits>
#include <new>

namespace vlx {
namespace {

/// The system promises memory that it does not have, so a size from a damaged file header must be refused here.
constexpr size_t maxImageBytes = size_t(1) << 38;
// A multiple of 8, so rounding a row up in init() cannot pass the int32_t range.
constexpr size_t maxLineBytes = std::numeric_limits<int32_t>::max() - 7;

} // namespace

timageMem::timageMem(int width, int height, int bytesPerPixel, size_t blockLimit) : blockLimit_(blockLimit)
{
    init(width, height, bytesPerPixel);
}

void timageMem::init(int width, int height, int bytesPerPixel)
{
    free();
    size_t lineBytes = size_t(width) * size_t(bytesPerPixel);
    if (width < 0 || height < 0 || bytesPerPixel < 0 || lineBytes > maxLineBytes || lineBytes * height > maxImageBytes)
        throw std::bad_alloc();

    size_t linesPerChunk = height;
    if (lineBytes * height > blockLimit_) {
        lineBytes = (lineBytes + 7) / 8 * 8;
        // Rows of 80000 bytes go 409 to a chunk under the default limit, so 1000 of them take
        // chunks of 409, 409 and 182.
        linesPerChunk = std::max<size_t>(1, blockLimit_ / lineBytes);
    }

    std::vector<PixelBuffer> chunks;
    std::vector<uint8_t*> rows;
    rows.reserve(height);
    // Runs once even for height 0, which makes valid() true.
    do {
        const size_t lines = std::min(linesPerChunk, height - rows.size());
        chunks.push_back(allocatePixels(lines * lineBytes));
        for (size_t line = 0; line < lines; ++line)
            rows.push_back(chunks.back().get() + line * lineBytes);
    } while (rows.size() < size_t(height));

    width_ = width;
    height_ = height;
    bytesPerPixel_ = bytesPerPixel;
    bytesPerLine_ = lineBytes;
    chunks_ = std::move(chunks);
    rows_ = std::move(rows);
}

void timageMem::realloc(int width, int height)
{
    // free() keeps the size, so equal sizes do not prove that there is memory.
    if (width != width_ || height != height_ || !valid())
        init(width, height, bytesPerPixel_);
}

void timageMem::free()
{
    chunks_.clear();
    rows_ = std::vector<uint8_t*>();
}

} // namespace vlx

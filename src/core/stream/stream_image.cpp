/*
 * Builds, copies, refills and converts stream images, and offers row access through untyped
 * pointers. The pixel work pins its row through LockedRow, so a block may be loaded on the way and
 * cannot be evicted until the guard goes. A failure while swapping only sets failed_, which copies
 * and conversions hand on to their result.
 */
#include "core/stream/stream_image.h"

#include "core/stream/swap_files.h"

#include <cstring>

namespace vlx {
namespace VxRenderer {

StreamImage::StreamImage(int width, int height, tPixelType type, bool initialise, tDefaultPixel fill)
    : tbaseImageProperties(width, height, type, Storage::stream), initialise_(initialise), fill_(fill)
{
    init();
}

StreamImage::StreamImage(const StreamImage* other)
    : StreamImage(other->width(), other->height(), other->pixelType(), other->initialise_, other->fill_)
{
    copyContent(other);
}

StreamImage::~StreamImage()
{
    deleteAll();
}

void StreamImage::reset()
{
    if (!initialise_)
        return;
    ThreadPool::helperPool.loop(
        0, height(), [this](int y) { fillLine(LockedRow<uint8_t>(*this, y).data(), width(), pixelType(), fill_); });
}

void StreamImage::realloc(int newWidth, int newHeight)
{
    // After an init() that threw, blocks_ is null, so that asking for the same size again still
    // tries to build the blocks.
    if (newWidth == width() && newHeight == height() && blocks_)
        return;
    deleteAll();
    setSize(newWidth, newHeight);
    // Cleared only after deleteAll() has waited for pending writes, since one that fails sets it.
    failed_ = false;
    init();
}

bool StreamImage::copyContent(const StreamImage* other)
{
    if (!other || !sameLayout(*other))
        return false;
    // Both guards are temporaries that last until the end of the statement, so both rows stay
    // pinned during the move.
    for (int y = 0; y < height(); ++y)
        std::memmove(LockedRow<uint8_t>(*this, y).data(), LockedRow<const uint8_t>(*other, y).data(), rowBytes());
    if (other->failed_)
        failed_ = true;
    return true;
}

uint8_t StreamImage::getPixel8bit(tpoint p) const
{
    const LockedRow<const uint8_t> row(*this, p.y);
    return std::atomic_ref(const_cast<uint8_t&>(row[p.x])).load(std::memory_order_relaxed);
}

void StreamImage::setPixel8bit(tpoint p, uint8_t value)
{
    const LockedRow<uint8_t> row(*this, p.y);
    std::atomic_ref(row[p.x]).store(value, std::memory_order_relaxed);
}

void StreamImage::setBits(tpoint p, uint8_t mask, uint8_t bits)
{
    const LockedRow<uint8_t> row(*this, p.y);
    const std::atomic_ref byte(row[p.x]);
    uint8_t old = byte.load(std::memory_order_relaxed);
    // A failed exchange reloads `old`, so a change to the other half is kept: 0x3A with mask 0xF0
    // and bits 0x70 becomes 0x7A.
    while (!byte.compare_exchange_weak(old, uint8_t((old & ~mask) | (bits & mask)))) {
    }
}

std::unique_ptr<StreamImage> StreamImage::convert45to32(const StreamImage* source)
{
    auto result =
        std::make_unique<StreamImage>(source->width(), source->height(), tPixelType::rgba8, source->initialise_);
    parallelFor(0, source->height(), [&](int y) {
        const LockedRow<const std::array<int16_t, 3>> from(*source, y);
        const LockedRow<Pixel8> to(*result, y);
        // Dropping seven bits maps 0 .. 32767 to 0 .. 255; 16384 gives 128.
        for (int x = 0; x < source->width(); ++x)
            to[x] = {uint8_t(from[x][0] >> 7), uint8_t(from[x][1] >> 7), uint8_t(from[x][2] >> 7), Pixel8::opaqueAlpha};
    });
    if (source->failed_)
        result->failed_ = true;
    return result;
}

} // namespace VxRenderer

using VxRenderer::StreamImage;

uint8_t* getLineStreamImage(void* image, int row, bool readOnly)
{
    return static_cast<StreamImage*>(image)->getLine(row, readOnly);
}

void unlockLineStreamImage(void* image, int row)
{
    static_cast<StreamImage*>(image)->unlockLine(row);
}

uint8_t* getLineStreamImageST(void* image, int row, bool readOnly)
{
    // With the slot fixed, the unlock lowers the same pin counter whichever thread it runs on.
    return static_cast<StreamImage*>(image)->getLine(row, readOnly, /*slot=*/0);
}

void unlockLineStreamImageST(void* image, int row)
{
    static_cast<StreamImage*>(image)->unlockLineST(row);
}

} // namespace vlx

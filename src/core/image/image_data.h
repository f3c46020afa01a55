#pragma once

#include "core/image/image_memory.h"
#include "core/image/image_properties.h"
#include "core/image/image_transform.h"

namespace vlx {

/// Asks for an image of a size and type but without pixels yet, as freeMemory() leaves one.
struct WithoutPixels {};

/// An image that lies wholly in memory. Rows are not contiguous with one another: fetch each with row() or getLine().
/// There are no locks; threads may work on different rows while nobody resizes, frees or assigns.
class tbaseImageData : public tbaseImageProperties, public tImageTransform<tbaseImageData> {
public:
    /// An 8-bit image of no size and without memory.
    tbaseImageData();
    /// The pixels are uninitialised. Throws std::bad_alloc.
    tbaseImageData(int width, int height, tPixelType type);
    tbaseImageData(int width, int height, tPixelType type, WithoutPixels);
    tbaseImageData(tbaseImageData&& other) noexcept;

    /// Exchanges size, format and pixels with `other`; each keeps its interpolation mode.
    tbaseImageData& operator=(tbaseImageData&& other) noexcept;
    void swap(tbaseImageData& other) noexcept;

    /// Allocates uninitialised pixels for the current size and type. Throws std::bad_alloc.
    void init();
    /// The same for a new size and type.
    void init(int width, int height, tPixelType type);
    /// Drops the pixels and keeps size and type.
    void freeMemory() { memory_.free(); }
    bool hasMemory() const { return memory_.valid(); }

    /// False, and nothing copied, when `other` is null, has no pixels or differs in size or type.
    bool copyContent(const tbaseImageData* other);
    void fill(tDefaultPixel pixel);

    uint8_t* getLine(int y) { return memory_.getLine(y); }
    const uint8_t* getLine(int y) const { return memory_.getLine(y); }
    template <class P>
    P* row(int y)
    {
        return memory_.row<P>(y);
    }
    template <class P>
    const P* row(int y) const
    {
        return memory_.row<const P>(y);
    }
    /// The table of all height() row pointers, for kernels that hoist it.
    uint8_t* const* rows() const { return memory_.rows(); }
    const timageMem& memory() const { return memory_; }

private:
    timageMem memory_;
};

/// Writes `count` default pixels. Types without a ttPixel alias are left alone.
void fillLine(uint8_t* line, int count, tPixelType type, tDefaultPixel pixel);

} // namespace vlx

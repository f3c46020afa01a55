#pragma once

#include "core/expects.h"
#include "core/image/allocation.h"

#include <vector>

namespace vlx {

/// Rows of untyped, uninitialised pixels behind a table of row pointers. Large images are split into chunks of whole
/// rows, so never step from one row into the next.
class timageMem {
public:
    /// No allocation is larger, unless a single row is.
    static constexpr size_t maxBlockSize = 32768000;

    timageMem() = default;
    timageMem(int width, int height, int bytesPerPixel, size_t blockLimit = maxBlockSize);

    /// Replaces the memory. Throws std::bad_alloc, holding nothing, when it cannot be had or the size is absurd.
    void init(int width, int height, int bytesPerPixel);
    /// Keeps the memory when the size is unchanged; otherwise the content is lost.
    void realloc(int width, int height);
    void free();
    bool valid() const { return !chunks_.empty(); }

    int width() const { return width_; }
    int height() const { return height_; }
    int bytesPerPixel() const { return bytesPerPixel_; }
    /// The distance between the rows of one chunk.
    size_t bytesPerLine() const { return bytesPerLine_; }
    int chunkCount() const { return int(chunks_.size()); }

    /// Row `y` of the allocated memory.
    uint8_t* getLine(int y) const
    {
        VLX_EXPECTS(y >= 0 && size_t(y) < rows_.size());
        return rows_[y];
    }
    template <class P>
    P* row(int y) const
    {
        return reinterpret_cast<P*>(getLine(y));
    }
    uint8_t* const* rows() const { return rows_.data(); }

private:
    int width_ = 0;
    int height_ = 0;
    int bytesPerPixel_ = 0;
    size_t blockLimit_ = maxBlockSize;
    size_t bytesPerLine_ = 0;
    std::vector<PixelBuffer> chunks_;
    std::vector<uint8_t*> rows_;
};

} // namespace vlx

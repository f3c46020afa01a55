#pragma once

#include "core/expects.h"
#include "core/math/rect.h"

#include <cstddef>
#include <vector>

namespace vlx::VxRenderer {

/// Finished Laplace rows of one level of a layer that may not be merged into the result yet, because the steps before
/// the layer's own still have to merge into the same rows. They wait here, in the columns of the level's extent.
class HeldRows {
public:
    bool empty() const { return top_ == bottom_; }
    /// The first row held; the rows above it have been merged.
    int top() const { return top_; }
    int bottom() const { return bottom_; }

    /// Makes room for `rows`, which continue the rows held so far, of pixels of `pixelBytes`. Their content is
    /// undefined until written.
    void extend(const trect& rows, size_t pixelBytes);
    /// The pixels of row `y`, which is held, from column `x` of the level on, which lies in the rows' columns, for
    /// pixels of the size that extend() was given. Tiles fill the rows side by side, so a const holder leaves them
    /// writable.
    template <class P>
    P* row(int y, int x) const
    {
        VLX_EXPECTS(y >= top_ && y < bottom_ && x >= left_ && x < left_ + width_ && sizeof(P) == pixelBytes_);
        const size_t offset = (static_cast<size_t>(y - first_) * width_ + (x - left_)) * pixelBytes_;
        return reinterpret_cast<P*>(pixels_.data() + offset);
    }
    /// The rows above `end` have been merged; the memory goes once all have.
    void releaseAbove(int end);

private:
    int first_ = 0; ///< the row that the storage starts with
    int top_ = 0;
    int bottom_ = 0;
    int left_ = 0;
    int width_ = 0;
    size_t pixelBytes_ = 0;
    mutable std::vector<std::byte> pixels_;
};

} // namespace vlx::VxRenderer

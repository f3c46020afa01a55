/*
 * Stores rows in one buffer that grows at the bottom; releasing rows only moves the top, and the
 * memory is freed when none are left.
 */
#include "render/blend/stripes/held_rows.h"

#include <algorithm>

namespace vlx::VxRenderer {

void HeldRows::extend(const trect& rows, size_t pixelBytes)
{
    if (rows.isEmpty())
        return;
    if (empty()) {
        pixels_.clear();
        first_ = top_ = bottom_ = rows.top;
        left_ = rows.left;
        width_ = rows.width();
        pixelBytes_ = pixelBytes;
    }
    VLX_EXPECTS(rows.top == bottom_ && rows.left == left_ && rows.width() == width_ && pixelBytes == pixelBytes_);
    bottom_ = rows.bottom;
    // Growing can move the storage, so pointers from row() must not be kept across this call.
    pixels_.resize(static_cast<size_t>(bottom_ - first_) * width_ * pixelBytes_);
}

void HeldRows::releaseAbove(int end)
{
    top_ = std::clamp(end, top_, bottom_);
    if (empty()) {
        pixels_.clear();
        pixels_.shrink_to_fit();
    }
}

} // namespace vlx::VxRenderer

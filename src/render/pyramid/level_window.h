#pragma once

#include "core/expects.h"
#include "core/math/rect.h"
#include "core/stream/stream_image.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vlx::VxRenderer {

/// A pyramid level as the kernels see it, addressed by the level's own rows and columns.
///
/// The stream image holds either the whole level or only a stripe of it. A stripe slides down the level: its image
/// starts at `firstStoredRow`, and the few rows above it that the filters still reach are kept in buffer lines. That
/// way several layers can take turns in one stripe image.
class LevelWindow {
public:
    static constexpr int bufferLineCount = 4;

    /// No level.
    LevelWindow() = default;
    /// A whole level.
    LevelWindow(StreamImage& level, bool wrap);
    /// A level of the size of `bounds` that has pixels only inside `extent`. With `stripe`, `storage` is a stripe image
    /// that starts at the top of the extent.
    LevelWindow(StreamImage& storage, const trect& bounds, const trect& extent, bool wrap, bool stripe);

    explicit operator bool() const { return image != nullptr; }
    trect bounds() const { return {0, 0, width, height}; }
    tPixelType pixelType() const { return image->pixelType(); }

    /// Whether the level has pixels in `row`.
    bool hasRow(int row) const { return row >= extent.top && row < extent.bottom; }

    /// Slides a stripe down, so that its image can take the rows from `row` on. A whole level stays as it is.
    void shift(int row);

    /// Stores `convert(pixel)` for the columns `first` .. `last` - 1 of `line` in `cells`. Columns beside the level
    /// wrap or repeat the border; those outside the extent give `outside`.
    template <typename Pixel, typename Cell, typename Convert>
    void gather(const Pixel* line, int first, int last, Cell* cells, const Cell& outside, Convert convert) const
    {
        const auto atBorder = [&](int x) {
            const int column = wrap ? (x % width + width) % width : std::clamp(x, 0, width - 1);
            return column >= extent.left && column < extent.right ? convert(line[column]) : outside;
        };
        int x = first;
        for (const int end = std::min(extent.left, last); x < end; ++x)
            *cells++ = atBorder(x);
        for (const int end = std::min(extent.right, last); x < end; ++x)
            *cells++ = convert(line[x]);
        for (; x < last; ++x)
            *cells++ = atBorder(x);
    }

    StreamImage* image = nullptr;
    int width = 0;
    int height = 0;
    trect extent; ///< everything outside counts as empty and is never accessed
    bool wrap = false;
    int firstStoredRow = 0;

private:
    template <typename Pixel>
    friend class WindowRow;

    size_t lineBytes() const { return bufferLines.size() / bufferLineCount; }
    std::byte* bufferLine(int row) const
    {
        VLX_EXPECTS(row >= firstStoredRow - bufferLineCount && row < firstStoredRow);
        return bufferLines.data() + (row - firstStoredRow + bufferLineCount) * lineBytes();
    }

    mutable std::vector<std::byte> bufferLines; ///< pixels, which a const window leaves writable like the image's
};

/// One row of a window, pinned for the calling thread. A const `Pixel` reads only.
template <typename Pixel>
class WindowRow {
public:
    WindowRow(const LevelWindow& window, int row)
    {
        if (row < window.firstStoredRow) {
            pixels = reinterpret_cast<Pixel*>(window.bufferLine(row));
        } else {
            stored = LockedRow<Pixel>(*window.image, row - window.firstStoredRow);
            pixels = stored.data();
        }
    }

    Pixel* data() const { return pixels; }
    Pixel& operator[](int x) const { return pixels[x]; }

private:
    LockedRow<Pixel> stored;
    Pixel* pixels;
};

/// Sets the pixels of `area` to empty, or to 0 in a grey level.
void clearArea(const LevelWindow& window, const trect& area);

} // namespace vlx::VxRenderer

/*
 * Sets up windows on whole levels or on stripes, slides a stripe down its level and clears areas
 * row by row.
 */
#include "render/pyramid/level_window.h"

#include "render/pyramid/level_pixel.h"

#include <cstring>

namespace vlx::VxRenderer {

LevelWindow::LevelWindow(StreamImage& level, bool wrap)
    : LevelWindow(level, level.bounds(), level.bounds(), wrap, /*stripe=*/false)
{
}

LevelWindow::LevelWindow(StreamImage& storage, const trect& bounds, const trect& extent, bool wrap, bool stripe)
    : image(&storage), width(bounds.width()), height(bounds.height()), extent(extent), wrap(wrap),
      firstStoredRow(stripe ? extent.top : 0), bufferLines(stripe ? bufferLineCount * storage.rowBytes() : 0)
{
}

// Some of the kept rows are read from the image, so this must run before the image is overwritten
// with the next rows.
void LevelWindow::shift(int row)
{
    if (bufferLines.empty() || row <= firstStoredRow)
        return;
    for (int line = 0; line < bufferLineCount; ++line) {
        const WindowRow<const std::byte> kept(*this, row - bufferLineCount + line);
        std::memcpy(bufferLines.data() + line * lineBytes(), kept.data(), lineBytes());
    }
    // Changed last, since WindowRow finds the rows copied above through the old value.
    firstStoredRow = row;
}

void clearArea(const LevelWindow& window, const trect& area)
{
    dispatchAmong<PixelSigned16, PixelHalf, PixelFloat, GrayHalf, GrayFloat>(window.pixelType(), [&]<class P>(P) {
        for (int y = area.top; y < area.bottom; ++y)
            emptyPixels(WindowRow<P>(window, y).data() + area.left, area.width());
    });
}

} // namespace vlx::VxRenderer

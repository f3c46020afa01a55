#include "render/pyramid/level_window.h"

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

void LevelWindow::shift(int row)
{
    if (bufferLines.empty() || row <= firstStoredRow)
        return;
    for (int line = 0; line < bufferLineCount; ++line) {
        const WindowRow<const std::byte> kept(*this, row - bufferLineCount + line);
        std::memcpy(bufferLines.data() + line * lineBytes(), kept.data(), lineBytes());
    }
    firstStoredRow = row;
}

void clearArea(const LevelWindow& window, const trect& area)
{
    dispatchAmong<PixelSigned16, PixelHalf, PixelFloat, GrayHalf, GrayFloat>(window.pixelType(), [&]<class P>(P) {
        const P empty = P::filled(tDefaultPixel::transparentBlack);
        for (int y = area.top; y < area.bottom; ++y)
            std::fill_n(WindowRow<P>(window, y).data() + area.left, area.width(), empty);
    });
}

} // namespace vlx::VxRenderer

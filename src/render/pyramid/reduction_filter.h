#pragma once

#include "render/pyramid/binomial_kernel.h"
#include "render/pyramid/level_tiles.h"

#include <array>
#include <cassert>

namespace vlx::VxRenderer {

constexpr int kernelTaps = 5;

/// The separable 5 x 5 binomial filter for a tile of the coarser level. `readRow(y, first, last, cells)` delivers a
/// stretch of a finer row and `writeRow(y, sumsAt)` stores a row of the tile, whose filter sums it gets from `sumsAt(x
/// - tile.left)`.
template <class Cell, class ReadRow, class WriteRow>
void filterTile(const trect& tile, ReadRow readRow, WriteRow writeRow)
{
    const int width = tile.width();
    assert(width <= maxTileWidth);
    std::array<Cell, 2 * maxTileWidth + kernelTaps> cells;
    std::array<std::array<Cell, maxTileWidth>, kernelTaps> recentRows;

    const int firstRow = 2 * tile.top - 2;
    const auto recent = [&](int y) { return recentRows[(y - firstRow) % kernelTaps].data(); };
    int nextRow = firstRow;
    for (int y = tile.top; y < tile.bottom; ++y) {
        for (; nextRow <= 2 * y + 2; ++nextRow) {
            readRow(nextRow, 2 * tile.left - 2, 2 * tile.right + 1, cells.data());
            Cell* filtered = recent(nextRow);
            for (int x = 0; x < width; ++x) {
                const Cell* tap = &cells[2 * x];
                filtered[x] = gAddMul6(tap[0], tap[2], tap[4]) + gAddMul4(tap[1], tap[3]);
            }
        }
        const Cell* tap[] = {recent(2 * y - 2), recent(2 * y - 1), recent(2 * y), recent(2 * y + 1), recent(2 * y + 2)};
        writeRow(y, [&](int x) { return gAddMul6(tap[0][x], tap[2][x], tap[4][x]) + gAddMul4(tap[1][x], tap[3][x]); });
    }
}

} // namespace vlx::VxRenderer

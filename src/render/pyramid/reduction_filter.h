#pragma once

#include "core/expects.h"
#include "render/pyramid/binomial_kernel.h"
#include "render/pyramid/level_tiles.h"

#include <algorithm>
#include <array>
#include <type_traits>

namespace vlx::VxRenderer {

constexpr int kernelTaps = 5;

/// The separable 5 x 5 binomial filter for a tile of the coarser level. `readRow(y, first, last, cells)` delivers a
/// stretch of a finer row and may answer false when all its cells are Cell{}; `writeRow(y, sumsAt)` stores a row of the
/// tile, whose filter sums it gets from `sumsAt(x - tile.left)`.
template <class Cell, class ReadRow, class WriteRow>
void filterTile(const trect& tile, ReadRow readRow, WriteRow writeRow)
{
    const int width = tile.width();
    VLX_EXPECTS(width <= maxTileWidth);
    std::array<Cell, 2 * maxTileWidth + kernelTaps> cells;
    std::array<std::array<Cell, maxTileWidth>, kernelTaps> recentRows;
    std::array<bool, kernelTaps> recentHold{};

    const int firstRow = 2 * tile.top - 2;
    const auto slot = [&](int y) { return static_cast<size_t>((y - firstRow) % kernelTaps); };
    const auto recent = [&](int y) { return recentRows[slot(y)].data(); };
    int nextRow = firstRow;
    for (int y = tile.top; y < tile.bottom; ++y) {
        for (; nextRow <= 2 * y + 2; ++nextRow) {
            bool holds = true;
            if constexpr (std::is_void_v<decltype(readRow(nextRow, 0, 0, cells.data()))>)
                readRow(nextRow, 2 * tile.left - 2, 2 * tile.right + 1, cells.data());
            else
                holds = readRow(nextRow, 2 * tile.left - 2, 2 * tile.right + 1, cells.data());
            recentHold[slot(nextRow)] = holds;
            Cell* filtered = recent(nextRow);
            if (!holds) {
                std::fill_n(filtered, width, Cell{});
                continue;
            }
            for (int x = 0; x < width; ++x) {
                const Cell* tap = &cells[2 * x];
                filtered[x] = gAddMul6(tap[0], tap[2], tap[4]) + gAddMul4(tap[1], tap[3]);
            }
        }
        // Beside an image, and in the corners of its bounding box, whole rows of a tile are empty: their sums are 0.
        if (std::ranges::none_of(recentHold, [](bool holds) { return holds; })) {
            writeRow(y, [](int) { return Cell{}; });
            continue;
        }
        const Cell* tap[] = {recent(2 * y - 2), recent(2 * y - 1), recent(2 * y), recent(2 * y + 1), recent(2 * y + 2)};
        writeRow(y, [&](int x) { return gAddMul6(tap[0][x], tap[2][x], tap[4][x]) + gAddMul4(tap[1][x], tap[3][x]); });
    }
}

} // namespace vlx::VxRenderer

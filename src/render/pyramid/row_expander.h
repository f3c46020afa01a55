#pragma once

#include "render/pyramid/binomial_kernel.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_tiles.h"
#include "render/pyramid/level_window.h"

#include <array>
#include <climits>

namespace vlx::VxRenderer {

/// The expansion of a coarser level, row by row, for the columns of one tile of the finer level.
///
/// An expanded pixel is delivered as sums: three colour sums and, in the fourth lane, the kernel weight of the coarser
/// pixels that hold data (64 when all do, 0 when none does). Asking for rows in order filters each coarser row once.
template <class P>
class RowExpander {
public:
    /// The expanded pixels of one row, by column of the finer level.
    struct Row {
        Float4 operator[](int x) const
        {
            const int i = x - firstColumn;
            return above ? gAddMul6(above[i], centre[i], below[i]) : gAddMul4(centre[i], below[i]);
        }

        const Float4* above; ///< null for an odd row, which lies between two coarser rows
        const Float4* centre;
        const Float4* below;
        int firstColumn;
    };

    RowExpander(const LevelWindow& coarser, const trect& tile)
        : coarser(coarser), first(tile.left / 2), last((tile.right + 1) / 2)
    {
        assert(tile.width() <= maxTileWidth);
    }

    /// Valid until the next call.
    Row row(int y)
    {
        return {y % 2 == 0 ? widened(y / 2 - 1) : nullptr, widened(y / 2), widened(y / 2 + 1), 2 * first};
    }

private:
    static constexpr int maxCoarseColumns = maxTileWidth / 2 + 1;

    struct WidenedRow {
        int index = INT_MIN;
        std::array<Float4, 2 * maxCoarseColumns> sums;
    };

    /// A coarser row, expanded horizontally.
    const Float4* widened(int index)
    {
        WidenedRow& cached = recentRows[(index + 1) % recentRows.size()];
        if (cached.index != index) {
            cached.index = index;
            widen(std::clamp(index, 0, coarser.height - 1), cached.sums.data());
        }
        return cached.sums.data();
    }

    void widen(int y, Float4* sums) const
    {
        const int count = last - first;
        if (!coarser.hasRow(y)) {
            std::fill_n(sums, 2 * count, Float4{});
            return;
        }
        std::array<Float4, maxCoarseColumns + 2> cells;
        coarser.gather(
            WindowRow<const P>(coarser, y).data(), first - 1, last + 1, cells.data(), Float4{},
            [](const P& pixel) { return holdsData(pixel) ? withFourth(loadLevelPixel(pixel), 1.0f) : Float4{}; });
        for (int i = 0; i < count; ++i) {
            sums[2 * i] = gAddMul6(cells[i], cells[i + 1], cells[i + 2]);
            sums[2 * i + 1] = gAddMul4(cells[i + 1], cells[i + 2]);
        }
    }

    const LevelWindow& coarser;
    int first; ///< the coarser columns under the tile
    int last;
    std::array<WidenedRow, 3> recentRows;
};

/// The colour that expansion sums stand for, whole numbers for a signed 16-bit level. Their weight must not be 0.
template <class P>
Float4 expandedColour(Float4 sums)
{
    const Float4 weight = splat(sums[3]);
    if constexpr (P::isFloating)
        return sums / weight;
    else
        return truncated((sums + 0.5f * weight) / weight);
}

/// Turns a pixel that holds data into its Laplace difference.
template <class P>
void expandSub(P& pixel, Float4 sums)
{
    using GammaConversions::compand;
    if (sums[3] == 0)
        return;
    if constexpr (P::isFloating)
        storeColour(pixel, compand(loadLevelPixel(pixel)) - compand(expandedColour<P>(sums)));
    else
        storeColour(pixel, loadLevelPixel(pixel) - expandedColour<P>(sums));
}

} // namespace vlx::VxRenderer

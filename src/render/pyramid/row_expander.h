#pragma once

#include "core/expects.h"
#include "render/pyramid/binomial_kernel.h"
#include "render/pyramid/laplace_type.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_tiles.h"
#include "render/pyramid/level_window.h"

#include <array>
#include <climits>
#include <cstdint>
#include <span>

namespace vlx::VxRenderer {

/// The colour of kernel-weighted sums of coarser pixels, whose fourth lane holds the weight of those that hold data, as
/// an expansion gives it: rounded to whole numbers for a signed 16-bit level, with that weight in the fourth lane.
template <class P>
Float4 normalisedExpansion(Float4 sums)
{
    const Float4 weight = splat(sums[3]);
    const Float4 divisor = _mm_max_ps(weight, splat(1));
    return withFourthOf(P::isFloating ? sums / divisor : truncated((sums + 0.5f * weight) / divisor), sums);
}

/// Calls `tap(coarse, weight)` for the pixels of the coarser level, along one axis, from which the expansion takes the
/// pixel at `fine` of the finer one: 1, 6, 1 round an even position, 4, 4 beside an odd one.
template <class Tap>
void forEachExpansionTap(int fine, Tap tap)
{
    if (fine % 2 == 0) {
        tap(fine / 2 - 1, 1.0f);
        tap(fine / 2, 6.0f);
        tap(fine / 2 + 1, 1.0f);
    } else {
        tap(fine / 2, 4.0f);
        tap(fine / 2 + 1, 4.0f);
    }
}

/// The expansion of a coarser level, row by row, for the columns of one tile of the finer level.
///
/// An expanded pixel has its colour, in whole numbers for a signed 16-bit level, and in the fourth lane the kernel
/// weight of the coarser pixels that hold data. Where that is 0, the colour means nothing. Asking for rows in order
/// filters each coarser row once.
template <class P>
class RowExpander {
public:
    RowExpander(const LevelWindow& coarser, const trect& tile, FilterDomain domain)
        : coarser(coarser), first(tile.left / 2), last((tile.right + 1) / 2), skipped(tile.left % 2),
          width(tile.width()), compands(P::isFloating && domain == FilterDomain::companded)
    {
        VLX_EXPECTS(width <= maxTileWidth);
    }

    /// Entry 0 is the tile's first column. Valid until the next call.
    const Float4* row(int y)
    {
        return expand(y, width, [](int i) { return i; });
    }

    /// The same values for some of the tile's columns only: entry k is that of column `columns[k]`, counted from the
    /// tile's first one. Valid until the next call.
    const Float4* columns(int y, std::span<const int16_t> columns)
    {
        return expand(y, static_cast<int>(columns.size()), [columns](int k) { return int{columns[k]}; });
    }

private:
    template <class Column>
    const Float4* expand(int y, int count, Column column)
    {
        const Float4* above = y % 2 == 0 ? widened(y / 2 - 1) + skipped : nullptr;
        const Float4* centre = widened(y / 2) + skipped;
        const Float4* below = widened(y / 2 + 1) + skipped;
        // Short loops, one after the other, keep the processor's slow divider and square root unit busy.
        for (int k = 0; k < count; ++k) {
            const int i = column(k);
            expanded[k] = normalised(above ? gAddMul6(above[i], centre[i], below[i]) : gAddMul4(centre[i], below[i]));
        }
        if (compands)
            GammaConversions::compandColours(expanded.data(), count);
        return expanded.data();
    }

    static constexpr int maxCoarseColumns = maxTileWidth / 2 + 1;

    struct WidenedRow {
        int index = INT_MIN;
        std::array<Float4, 2 * maxCoarseColumns> sums;
    };

    static Float4 normalised(Float4 sums) { return normalisedExpansion<P>(sums); }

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
        for (ptrdiff_t i = 0; i < count; ++i) {
            sums[2 * i] = gAddMul6(cells[i], cells[i + 1], cells[i + 2]);
            sums[2 * i + 1] = gAddMul4(cells[i + 1], cells[i + 2]);
        }
    }

    const LevelWindow& coarser;
    int first; ///< the coarser columns under the tile
    int last;
    int skipped; ///< 1 when the tile starts between two coarser columns
    int width;
    bool compands;
    std::array<Float4, maxTileWidth> expanded;
    std::array<WidenedRow, 3> recentRows;
};

/// Turns a pixel that holds data into its Laplace difference; `expanded` comes from a companding RowExpander.
template <class P>
void expandSub(P& pixel, Float4 expanded, const ColourCompander& compand)
{
    if (expanded[3] == 0)
        return;
    if constexpr (P::isFloating)
        storeColour(pixel, compand(pixel) - expanded);
    else
        storeColour(pixel, loadLevelPixel(pixel) - expanded);
}

} // namespace vlx::VxRenderer

/*
 * Reduces one tile of a level to half size, in colour or in grey. Each variant hands filterTile()
 * one callback that turns finer pixels into cells and one that turns filter sums into coarser
 * pixels. Colour cells carry a weight of 1 or 0 beside their channels, so that empty pixels drop
 * out of the mean but still lower the coverage. Half colour levels go to the vector kernel where
 * the processor has it.
 */
#include "render/pyramid/reduction.h"

#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_pixel_wide.h"
#include "render/pyramid/reduction_filter.h"
#include "render/pyramid/reduction_wide.h"

#include <array>

namespace vlx::VxRenderer {
namespace {

// The taps 1, 4, 6, 4, 1 add up to 16 in each direction, and 16 x 16 = 256.
constexpr float kernelSum = 256.0f;

/// Reads a row for filterTile(), with the border rows of the level repeated. False for a row outside the extent.
template <class P, class Cell, class Convert>
bool readCells(const LevelWindow& level, int y, int first, int last, Cell* cells, const Cell& outside, Convert convert)
{
    // The row is clamped before the extent is tested: row -2 becomes row 0, which still counts as
    // outside when the extent starts lower.
    const int row = std::clamp(y, 0, level.height - 1);
    if (!level.hasRow(row)) {
        std::fill_n(cells, last - first, outside);
        return false;
    }
    // The temporary WindowRow lives until the end of this statement, which keeps the row pinned
    // while gather() reads it.
    level.gather(WindowRow<const P>(level, row).data(), first, last, cells, outside, convert);
    return true;
}

template <class P, FilterDomain domain>
GPixelF toCell(const P& pixel, const ColourCompander& compand)
{
    // Zero in the channels and in the weight keeps an empty pixel out of both sums that fromSums()
    // divides.
    if (!holdsData(pixel))
        return {Float4{}, 0.0f};
    if constexpr (domain == FilterDomain::companded)
        return {compand.withOpacity(pixel), 1.0f};
    else
        return {loadLevelPixel(pixel), 1.0f};
}

// Needs a weight other than 0, which reduceColour() checks before the call.
template <class P, FilterDomain domain>
P fromSums(const GPixelF& sums)
{
    // The colour is divided by the weight of the pixels with data, the coverage by the whole
    // kernel. If opaque pixels of colour 0.5 fill half the kernel weight, the colour is 64 / 128 =
    // 0.5 and the coverage 128 / 256 = 0.5.
    const Float4 mean = sums.channels / sums.weight;
    const float coverage = std::min(sums.channels[3] / kernelSum, 1.0f);
    if constexpr (P::isFloating) {
        return floatingPixel<P>(
            withFourth(domain == FilterDomain::companded ? GammaConversions::linearise(mean) : mean, coverage));
    } else {
        // The fourth component is a transparency here: full coverage gives 0, and coverage near 0
        // gives at most emptyTransparency - 1, so the result stays below emptyTransparency.
        P pixel{0, 0, 0, static_cast<int16_t>(static_cast<int>((1.0 - coverage) * (emptyTransparency - 1) + 0.5))};
        storeColour(pixel, mean + 0.5f);
        return pixel;
    }
}

template <class P, FilterDomain domain>
[[gnu::flatten]] void reduceColour(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile)
{
    const P empty = P::filled(tDefaultPixel::transparentBlack);
    const ColourCompander compand;
    const auto readLine = [&](int y, int first, int last, GPixelF* cells) {
        bool holds = false;
        readCells<P>(finer, y, first, last, cells, GPixelF{Float4{}, 0.0f}, [&](const P& pixel) {
            // Tracked per pixel because a row inside the extent may still be entirely empty;
            // answering false lets filterTile() skip its filtering.
            holds |= holdsData(pixel);
            return toCell<P, domain>(pixel, compand);
        });
        return holds;
    };
    const auto reduceLine = [&](int y, auto sumsAt) {
        const WindowRow<P> row(coarser, y);
        P* pixels = row.data() + tile.left;
        for (int x = 0, width = tile.width(); x < width; ++x) {
            const GPixelF sums = sumsAt(x);
            // The exact comparison works because the weights are sums of small whole numbers,
            // which a float holds without rounding.
            pixels[x] = sums.weight == 0 ? empty : fromSums<P, domain>(sums);
        }
    };
    filterTile<GPixelF>(tile, readLine, reduceLine);
}

/// The summed kernel weight of the rows of the window around `centre` that lie in the level's extent.
float weightOfRowsInside(const LevelWindow& level, int centre)
{
    constexpr std::array<float, kernelTaps> taps{1, 4, 6, 4, 1};
    constexpr float rowSum = 16.0f;
    float weight = 0;
    for (int i = 0; i < kernelTaps; ++i)
        weight += level.hasRow(centre - 2 + i) ? taps[i] * rowSum : 0.0f;
    // If the extent starts at row 10 and `centre` is 10, rows 8 and 9 drop out and (6 + 4 + 1) x
    // 16 = 176 remains.
    return weight;
}

template <class P>
void reduceGray(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile, RowsOutside rowsOutside)
{
    const bool ignoreOutside = rowsOutside == RowsOutside::ignored;
    const auto readLine = [&](int y, int first, int last, float* cells) {
        // When outside rows are ignored, `y` is tested before any clamping, so rows beyond the
        // level deliver zeros instead of a repeated border.
        if (!ignoreOutside || finer.hasRow(y))
            return readCells<P>(finer, y, first, last, cells, 0.0f, [](const P& pixel) -> float { return pixel[0]; });
        std::fill_n(cells, last - first, 0.0f);
        return false;
    };
    const auto reduceLineGray = [&](int y, auto sumsAt) {
        // The divisor must match what readLine delivered: ignored rows added nothing to the sums,
        // so their weight is left out here too.
        const float weight = ignoreOutside ? weightOfRowsInside(finer, 2 * y) : kernelSum;
        // A scale of 0 avoids a division by zero when no row lies inside, and the pixels become 0.
        const float scale = weight > 0 ? 1.0f / weight : 0.0f;
        // The cast to an integer component truncates, so adding 0.5 rounds to nearest: 99.6
        // becomes 100.
        constexpr float rounding = P::isFloating ? 0.0f : 0.5f;
        const WindowRow<P> row(coarser, y);
        P* pixels = row.data() + tile.left;
        for (int x = 0, width = tile.width(); x < width; ++x)
            pixels[x][0] = static_cast<typename P::Component>(sumsAt(x) * scale + rounding);
    };
    filterTile<float>(tile, readLine, reduceLineGray);
}

} // namespace

trect reducedArea(const trect& fineArea, const trect& coarseBounds)
{
    // Halves are rounded up on both edges, so adjoining fine areas give adjoining coarse ones
    // without overlap. Fine columns 3 to 7 (right edge 8) give 2 to 4, that is coarse columns 2
    // and 3 with centres 4 and 6.
    return coarseBounds.intersected(
        {(fineArea.left + 1) / 2, (fineArea.top + 1) / 2, (fineArea.right + 1) / 2, (fineArea.bottom + 1) / 2});
}

void reduceTile(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile, FilterDomain domain)
{
    // The processor is checked before the call, as the kernel uses AVX2 instructions. A false
    // answer from it falls through to the path that works pixel by pixel.
    if (finer.pixelType() == PixelHalf::type && wideLevelKernelsAvailable() &&
        reduceHalfTileWide(finer, coarser, tile, domain))
        return;
    dispatchLevelPixel(finer.pixelType(), [&]<class P>(P) {
        // Integer pixels are filtered linearly whichever domain is asked for.
        if constexpr (P::isFloating) {
            if (domain == FilterDomain::companded)
                return reduceColour<P, FilterDomain::companded>(finer, coarser, tile);
        }
        reduceColour<P, FilterDomain::linear>(finer, coarser, tile);
    });
}

void reduceTileGray(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile, RowsOutside rowsOutside)
{
    dispatchAmong<Gray8, GrayHalf, GrayFloat>(finer.pixelType(),
                                              [&]<class P>(P) { reduceGray<P>(finer, coarser, tile, rowsOutside); });
}

} // namespace vlx::VxRenderer

#include "render/pyramid/reduction_wide.h"

#include "core/expects.h"
#include "render/pyramid/level_pixel_wide.h"
#include "render/pyramid/reduction_filter.h"

#include <algorithm>
#include <array>

namespace vlx::VxRenderer {

#ifdef VLX_WIDE_LEVELS
namespace {

constexpr int lanes = 8;
/// Blue, green, red, opacity and the kernel weight of the pixels that hold data, as in GPixelF.
constexpr int planeCount = 5;
/// Room for the even or the odd cells of a finer row, and for reading a vector beyond the last of them.
constexpr int planeLength = maxTileWidth + 3 * lanes;

using Plane = std::array<float, planeLength>;
using Planes = std::array<Plane, planeCount>;

/// The working rows of one tile, each channel in a row of its own, like the cells and rows of filterTile().
struct TileRows {
    std::array<PixelHalf, 2 * maxTileWidth + 2 * lanes> pixels;
    alignas(32) Planes even; ///< the cells of the even columns of a finer row, counted from the first one read
    alignas(32) Planes odd;
    alignas(32) std::array<Planes, kernelTaps> filtered;
};

/// The columns of a filtered row that may differ from 0, from a multiple of the vector width on. Empty for a row
/// without data.
struct Span {
    int left = 0;
    int right = 0;

    bool empty() const { return left >= right; }
    /// Whether the vector of columns from `x`, a multiple of the vector width, was filtered.
    bool covers(int x) const { return x >= left && x < right; }
};

/// A filtered row without data. The working rows are left uninitialised: beyond the tile's width, their lanes are
/// computed and thrown away.
alignas(32) constexpr Planes noCells{};

VLX_WIDE_LEVEL __m256 load(const Plane& plane, int x)
{
    return _mm256_loadu_ps(plane.data() + x);
}

/// Stores cells of the pixels k, k + 2, ... k + 6 and k + 1, k + 3, ... k + 7.
VLX_WIDE_LEVEL void storeCells(__m256 cells, Plane& even, Plane& odd, int k)
{
    _mm_storeu_ps(even.data() + k / 2, _mm256_castps256_ps128(cells));
    _mm_storeu_ps(odd.data() + k / 2, _mm256_extractf128_ps(cells, 1));
}

/// Converts `count` pixels, rounded up to whole vectors, into the cells from the even `firstCell` on: the even cells
/// into `even` and the odd ones into `odd`. Widens `holding` to the cells of the vectors that hold data.
template <FilterDomain domain>
VLX_WIDE_LEVEL void toCells(const PixelHalf* pixels, int count, int firstCell, Planes& even, Planes& odd, Span& holding)
{
    for (int j = 0; j < count; j += lanes) {
        const HalfChannels channels = evenThenOddChannels(pixels + j);
        const int k = firstCell + j;
        const __m256i holds = holdingLanes(channels.words[channel::alpha]);
        if (_mm256_testz_si256(holds, holds)) {
            for (int c = 0; c < planeCount; ++c)
                storeCells(_mm256_setzero_ps(), even[c], odd[c], k);
            continue;
        }
        holding = holding.empty() ? Span{k, k + lanes} : Span{holding.left, k + lanes};
        const __m256 mask = _mm256_castsi256_ps(holds);
        for (int c = 0; c < 3; ++c) {
            const __m256 colour = widenLevel(channels.words[c]);
            storeCells(_mm256_and_ps(domain == FilterDomain::companded ? compandWide(colour) : colour, mask), even[c],
                       odd[c], k);
        }
        // A pixel that holds data has a finite alpha, which the processor converts as the table does.
        storeCells(_mm256_and_ps(_mm256_cvtph_ps(channels.words[channel::alpha]), mask), even[3], odd[3], k);
        storeCells(_mm256_and_ps(_mm256_set1_ps(1.0f), mask), even[4], odd[4], k);
    }
}

/// The horizontal filter of filterTile() over the columns `span` of a row of cells, in the same order of sums.
VLX_WIDE_LEVEL void filterRow(const Planes& even, const Planes& odd, Span span, Planes& filtered)
{
    for (int c = 0; c < planeCount; ++c) {
        for (int x = span.left; x < span.right; x += lanes) {
            const __m256 sum = _mm256_add_ps(addMul6(load(even[c], x), load(even[c], x + 1), load(even[c], x + 2)),
                                             addMul4(load(odd[c], x), load(odd[c], x + 1)));
            _mm256_storeu_ps(filtered[c].data() + x, sum);
        }
    }
}

/// Eight pixels of the coarser row from the vertical filter of five filtered rows, as fromSums() makes them.
template <FilterDomain domain>
VLX_WIDE_LEVEL HalfChannels reducedPixels(const std::array<const Planes*, kernelTaps>& rows, int x)
{
    __m256 sums[planeCount];
    for (int c = 0; c < planeCount; ++c) {
        const __m256 even = addMul6(load((*rows[0])[c], x), load((*rows[2])[c], x), load((*rows[4])[c], x));
        sums[c] = _mm256_add_ps(even, addMul4(load((*rows[1])[c], x), load((*rows[3])[c], x)));
    }
    const __m256 weight = sums[4];
    const __m256 holds = _mm256_cmp_ps(weight, _mm256_setzero_ps(), _CMP_NEQ_UQ);
    HalfChannels pixels;
    for (int c = 0; c < 3; ++c) {
        const __m256 mean = _mm256_div_ps(sums[c], weight);
        const __m256 colour = domain == FilterDomain::companded ? lineariseWide(mean) : mean;
        pixels.words[c] = narrowLevel(_mm256_and_ps(colour, holds));
    }
    // Dividing by the kernel sum, a power of two, gives the bits of multiplying by its inverse.
    const __m256 coverage = _mm256_min_ps(_mm256_set1_ps(1.0f), _mm256_mul_ps(sums[3], _mm256_set1_ps(0x1p-8f)));
    pixels.words[channel::alpha] = narrowLevel(_mm256_and_ps(coverage, holds));
    return pixels;
}

/// Reads and filters finer row `y` from column `first` on for a tile `width` coarser pixels wide, with the border rows
/// repeated. The columns outside the span that it answers are 0.
template <FilterDomain domain>
VLX_WIDE_LEVEL Span readRow(const LevelWindow& finer, int y, int first, int width, TileRows& rows, Planes& filtered)
{
    const int row = std::clamp(y, 0, finer.height - 1);
    if (!finer.hasRow(row))
        return {};
    const int count = 2 * width + 3;
    // Held while the row is read: a block that nobody holds may be swapped out and freed at any moment.
    const WindowRow<const PixelHalf> finerRow(finer, row);
    const PixelHalf* line = finerRow.data();
    // Inside the extent, whole vectors come from the row itself; the rest is copied, with the border rules applied and
    // empty pixels after it.
    const bool inside = first >= finer.extent.left && first + count <= finer.extent.right;
    const int direct = inside ? count / lanes * lanes : 0;
    Span holding;
    if (inside)
        toCells<domain>(line + first, direct, 0, rows.even, rows.odd, holding);
    const int restCount = count - direct;
    finer.gather(line, first + direct, first + count, rows.pixels.data(), PixelHalf{},
                 [](const PixelHalf& pixel) { return pixel; });
    std::fill(rows.pixels.begin() + restCount, rows.pixels.begin() + ptrdiff_t((restCount + lanes - 1) / lanes * lanes),
              PixelHalf{});
    toCells<domain>(rows.pixels.data(), restCount, direct, rows.even, rows.odd, holding);
    if (holding.empty())
        return {};
    // Column x takes the cells 2x .. 2x + 4.
    const Span span{std::max(holding.left / 2 - 2, 0) / lanes * lanes, std::min((holding.right - 1) / 2 + 1, width)};
    filterRow(rows.even, rows.odd, span, filtered);
    return span;
}

template <FilterDomain domain>
[[gnu::target("avx2,f16c")]] void reduceHalfWide(const LevelWindow& finer, const LevelWindow& coarser,
                                                 const trect& tile)
{
    const int width = tile.width();
    VLX_EXPECTS(width <= maxTileWidth);
    TileRows rows;
    std::array<Span, kernelTaps> recentSpans{};

    const int first = 2 * tile.left - 2;
    const int firstRow = 2 * tile.top - 2;
    const auto slot = [&](int y) { return static_cast<size_t>((y - firstRow) % kernelTaps); };
    int nextRow = firstRow;
    for (int y = tile.top; y < tile.bottom; ++y) {
        for (; nextRow <= 2 * y + 2; ++nextRow) {
            // A row the tile reads later is on its way while this one is converted and filtered.
            if (nextRow + 2 <= 2 * tile.bottom)
                fetchAhead(finer, nextRow + 2, first, first + 2 * width + 3);
            recentSpans[slot(nextRow)] =
                readRow<domain>(finer, nextRow, first, width, rows, rows.filtered[slot(nextRow)]);
        }
        const WindowRow<PixelHalf> row(coarser, y);
        PixelHalf* pixels = row.data() + tile.left;
        // The filtered rows of the kernel, their span together, and the columns where all of them that hold data do.
        std::array<size_t, kernelTaps> slots;
        std::array<const Planes*, kernelTaps> allTaps;
        Span any{width, 0}, all{0, width};
        for (size_t i = 0; i < kernelTaps; ++i) {
            slots[i] = slot(2 * y - 2 + static_cast<int>(i));
            const Span span = recentSpans[slots[i]];
            allTaps[i] = span.empty() ? &noCells : &rows.filtered[slots[i]];
            if (!span.empty()) {
                any = {std::min(any.left, span.left), std::max(any.right, span.right)};
                all = {std::max(all.left, span.left), std::min(all.right, span.right)};
            }
        }
        if (any.empty()) {
            emptyPixels(pixels, width);
            continue;
        }
        for (int x = 0; x < width; x += lanes) {
            const int count = std::min(lanes, width - x);
            if (!any.covers(x)) {
                emptyPixels(pixels + x, count);
                continue;
            }
            std::array<const Planes*, kernelTaps> taps = allTaps;
            if (!all.covers(x)) {
                // Rows that were not filtered here hold no data there.
                for (size_t i = 0; i < kernelTaps; ++i)
                    taps[i] = recentSpans[slots[i]].covers(x) ? taps[i] : &noCells;
            }
            if (count == lanes) {
                storeChannels(reducedPixels<domain>(taps, x), pixels + x);
            } else {
                std::array<PixelHalf, lanes> last;
                storeChannels(reducedPixels<domain>(taps, x), last.data());
                std::copy_n(last.begin(), count, pixels + x);
            }
        }
    }
}

} // namespace

bool reduceHalfTileWide(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile, FilterDomain domain)
{
    if (domain == FilterDomain::companded)
        reduceHalfWide<FilterDomain::companded>(finer, coarser, tile);
    else
        reduceHalfWide<FilterDomain::linear>(finer, coarser, tile);
    return true;
}

#else

bool reduceHalfTileWide(const LevelWindow&, const LevelWindow&, const trect&, FilterDomain)
{
    return false;
}

#endif

} // namespace vlx::VxRenderer

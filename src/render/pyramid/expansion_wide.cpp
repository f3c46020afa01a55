#include "render/pyramid/expansion_wide.h"

#include "core/expects.h"
#include "render/pyramid/level_pixel_wide.h"
#include "render/pyramid/level_tiles.h"

#include <algorithm>
#include <array>
#include <climits>

namespace vlx::VxRenderer {

#ifdef VLX_WIDE_LEVELS
namespace {

constexpr int lanes = 8;
/// Blue, green, red and the kernel weight of the coarser pixels that hold data, as RowExpander sums them.
constexpr int planeCount = 4;
constexpr int maxCoarseColumns = maxTileWidth / 2 + 1;
/// Room for a widened coarser row, two values for each of its columns, and for reading a vector beyond its end.
constexpr int planeLength = 2 * maxCoarseColumns + 3 * lanes;

using Plane = std::array<float, planeLength>;
using Planes = std::array<Plane, planeCount>;

/// A coarser row without data.
alignas(32) constexpr Planes noSums{};

VLX_WIDE_LEVEL __m256 load(const Plane& plane, ptrdiff_t x)
{
    return _mm256_loadu_ps(plane.data() + x);
}

/// RowExpander's expansion, each channel in a row of its own. The work rows are left uninitialised: beyond the tile's
/// width, their lanes are computed and thrown away.
class WideExpander {
public:
    WideExpander(const LevelWindow& coarser, const trect& tile)
        : coarser_(coarser), first_(tile.left / 2), last_((tile.right + 1) / 2), skipped_(tile.left % 2),
          lastRow_((tile.bottom - 1) / 2 + 1)
    {
    }

    /// The horizontal sums of the coarser rows around fine row `y`, from the tile's first column on.
    VLX_WIDE_LEVEL std::array<const Planes*, 3> rowsAround(int y)
    {
        return {y % 2 == 0 ? &widened(y / 2 - 1) : nullptr, &widened(y / 2), &widened(y / 2 + 1)};
    }

    int skipped() const { return skipped_; }

private:
    struct WidenedRow {
        int index = INT_MIN;
        bool holds = false;
        alignas(32) Planes sums;
    };

    VLX_WIDE_LEVEL const Planes& widened(int index)
    {
        WidenedRow& cached = recentRows_[static_cast<size_t>(index + 1) % recentRows_.size()];
        if (cached.index != index) {
            // The next row that the tile reads is on its way while this one is widened and used.
            if (index + 1 <= lastRow_)
                fetchAhead(coarser_, index + 1, first_ - 1, last_ + 1);
            cached.index = index;
            cached.holds = widen(std::clamp(index, 0, coarser_.height - 1), cached.sums);
        }
        return cached.holds ? cached.sums : noSums;
    }

    /// A coarser row, expanded horizontally: the sums of the even fine columns and of the odd ones between them,
    /// alternating. False for a row without data.
    VLX_WIDE_LEVEL bool widen(int y, Planes& sums)
    {
        if (!coarser_.hasRow(y))
            return false;
        const int count = last_ - first_;
        const int begin = first_ - 1;
        const int cellCount = count + 2;
        // Held while the row is read: a block that nobody holds may be swapped out and freed at any moment.
        const WindowRow<const PixelHalf> coarserRow(coarser_, y);
        const PixelHalf* line = coarserRow.data();
        // Inside the extent, whole vectors come from the row itself; the rest is copied, with the border rules applied
        // and empty pixels after it.
        const bool inside = begin >= coarser_.extent.left && begin + cellCount <= coarser_.extent.right;
        const int direct = inside ? cellCount / lanes * lanes : 0;
        __m256i anyHolds = inside ? toCells(line + begin, direct, 0) : _mm256_setzero_si256();
        const int restCount = cellCount - direct;
        coarser_.gather(line, begin + direct, begin + cellCount, pixels_.data(), PixelHalf{},
                        [](const PixelHalf& pixel) { return pixel; });
        std::fill(pixels_.begin() + restCount, pixels_.begin() + ptrdiff_t((restCount + lanes - 1) / lanes * lanes),
                  PixelHalf{});
        anyHolds = _mm256_or_si256(anyHolds, toCells(pixels_.data(), restCount, direct));
        if (_mm256_testz_si256(anyHolds, anyHolds))
            return false;
        for (int c = 0; c < planeCount; ++c) {
            for (ptrdiff_t i = 0; i < count; i += lanes) {
                const __m256 left = load(cells_[c], i), centre = load(cells_[c], i + 1), right = load(cells_[c], i + 2);
                const __m256 even = addMul6(left, centre, right);
                const __m256 odd = addMul4(centre, right);
                // Interleaved: the even sum of column i, the odd one, the even one of column i + 1, ...
                const __m256 low = _mm256_unpacklo_ps(even, odd), high = _mm256_unpackhi_ps(even, odd);
                _mm256_storeu_ps(sums[c].data() + 2 * i, _mm256_permute2f128_ps(low, high, 0x20));
                _mm256_storeu_ps(sums[c].data() + 2 * i + lanes, _mm256_permute2f128_ps(low, high, 0x31));
            }
        }
        return true;
    }

    /// Converts `count` coarser pixels, rounded up to whole vectors, into the cells from `firstCell` on. All ones in
    /// the lanes of those that hold data.
    VLX_WIDE_LEVEL __m256i toCells(const PixelHalf* pixels, int count, int firstCell)
    {
        __m256i anyHolds = _mm256_setzero_si256();
        for (int j = 0; j < count; j += lanes) {
            const HalfChannels channels = channelsOf(pixels + j);
            const __m256i holds = holdingLanes(channels.words[channel::alpha]);
            anyHolds = _mm256_or_si256(anyHolds, holds);
            const __m256 mask = _mm256_castsi256_ps(holds);
            const int k = firstCell + j;
            for (int c = 0; c < 3; ++c)
                _mm256_storeu_ps(cells_[c].data() + k, _mm256_and_ps(widenLevel(channels.words[c]), mask));
            _mm256_storeu_ps(cells_[3].data() + k, _mm256_and_ps(_mm256_set1_ps(1.0f), mask));
        }
        return anyHolds;
    }

    const LevelWindow& coarser_;
    int first_; ///< the coarser columns under the tile
    int last_;
    int skipped_; ///< 1 when the tile starts between two coarser columns
    int lastRow_; ///< the last coarser row that the tile reads
    std::array<PixelHalf, maxCoarseColumns + 2 + lanes> pixels_;
    alignas(32) Planes cells_;
    std::array<WidenedRow, 3> recentRows_;
};

/// expandRows() for laplaceType::Add on eight pixels of a row: each pixel that holds data, where the expansion has
/// weight, becomes linearise(expansion + gain * its difference); its alpha stays.
VLX_WIDE_LEVEL void addExpansion(const std::array<const Planes*, 3>& rows, int at, bool atPole, float gain,
                                 PixelHalf* pixels)
{
    __m256 sums[planeCount];
    for (int c = 0; c < planeCount; ++c) {
        const __m256 centre = load((*rows[1])[c], at), below = load((*rows[2])[c], at);
        sums[c] = rows[0] ? addMul6(load((*rows[0])[c], at), centre, below) : addMul4(centre, below);
    }
    const __m256 weight = sums[3];
    const __m256 divisor = _mm256_max_ps(weight, _mm256_set1_ps(1.0f));
    HalfChannels channels = channelsOf(pixels);
    const __m256 changes = _mm256_and_ps(_mm256_castsi256_ps(holdingLanes(channels.words[channel::alpha])),
                                         _mm256_cmp_ps(weight, _mm256_setzero_ps(), _CMP_NEQ_UQ));
    if (_mm256_testz_ps(changes, changes))
        return;
    const __m128i changedWords = _mm_packs_epi32(_mm256_castsi256_si128(_mm256_castps_si256(changes)),
                                                 _mm256_extracti128_si256(_mm256_castps_si256(changes), 1));
    for (int c = 0; c < 3; ++c) {
        __m256 expanded = compandWide(_mm256_div_ps(sums[c], divisor));
        // Rows at a pole take the expansion as black, by the same product as one pixel at a time.
        if (atPole)
            expanded = _mm256_mul_ps(expanded, _mm256_setzero_ps());
        const __m256 difference = _mm256_mul_ps(_mm256_set1_ps(gain), widenLevel(channels.words[c]));
        const __m128i result = narrowLevel(lineariseWide(_mm256_add_ps(expanded, difference)));
        channels.words[c] = _mm_blendv_epi8(channels.words[c], result, changedWords);
    }
    storeChannels(channels, pixels);
}

[[gnu::target("avx2,f16c")]] void addHalfWide(const LevelWindow& coarser, const LevelWindow& finer, const trect& tile,
                                              const ExpandPixelParameters& parameters)
{
    const int width = tile.width();
    VLX_EXPECTS(width <= maxTileWidth);
    WideExpander expander(coarser, tile);
    for (int y = tile.top; y < tile.bottom; ++y) {
        if (y + 1 < tile.bottom)
            fetchAhead(finer, y + 1, tile.left, tile.right);
        const std::array<const Planes*, 3> rows = expander.rowsAround(y);
        const bool atPole = parameters.poleRows.keptOfExpansion(y, finer.height)[0] == 0;
        const WindowRow<PixelHalf> row(finer, y);
        PixelHalf* pixels = row.data() + tile.left;
        int x = 0;
        for (; x + lanes <= width; x += lanes)
            addExpansion(rows, x + expander.skipped(), atPole, parameters.gain, pixels + x);
        if (x < width) {
            std::array<PixelHalf, lanes> last{};
            std::copy_n(pixels + x, width - x, last.begin());
            addExpansion(rows, x + expander.skipped(), atPole, parameters.gain, last.data());
            std::copy_n(last.begin(), width - x, pixels + x);
        }
    }
}

} // namespace

bool expandHalfTileWide(const LevelWindow& coarser, const LevelWindow& finer, const trect& tile, laplaceType operation,
                        const ExpandPixelParameters& parameters)
{
    if (operation != laplaceType::Add)
        return false;
    addHalfWide(coarser, finer, tile, parameters);
    return true;
}

#else

bool expandHalfTileWide(const LevelWindow&, const LevelWindow&, const trect&, laplaceType, const ExpandPixelParameters&)
{
    return false;
}

#endif

} // namespace vlx::VxRenderer

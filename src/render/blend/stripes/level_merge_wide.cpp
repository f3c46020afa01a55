#include "render/blend/stripes/level_merge_wide.h"

#include "core/pixel/half_lanes.h"
#include "render/pyramid/blend_mask.h"
#include "render/pyramid/level_pixel_wide.h"
#include "render/pyramid/level_tiles.h"

#include <array>
#include <climits>
#include <cstring>
#include <utility>

namespace vlx::VxRenderer {

#ifdef VLX_WIDE_LEVELS
namespace {

// Every operation below is the one that the one-pixel code does, in its order, on each of eight lanes: the same
// roundings give the same bits. Lanes of pixels that do not take part are computed and thrown away.

constexpr int lanes = 8;
constexpr int maxCoarseColumns = maxTileWidth / 2 + 1;
/// Blue, green and red, then the kernel weight of the coarser pixels that hold data.
constexpr int planeCount = 4;
constexpr int weightPlane = 3;
/// Room for reading a group of lanes beyond the last column of a tile, which a tile's last group does.
constexpr int planeLength = 2 * maxCoarseColumns + 3 * lanes;

using Plane = std::array<float, planeLength>;
using Planes = std::array<Plane, planeCount>;

/// A mask of all ones in the 32-bit lanes whose alpha word holdsData() accepts.
VLX_WIDE_LEVEL __m256 holdingMask(__m128i alphaWords)
{
    return _mm256_castsi256_ps(holdingLanes(alphaWords));
}

/// A mask of 32-bit lanes as one of 16-bit lanes, for choosing among words.
VLX_WIDE_LEVEL __m128i wordMask(__m256 mask)
{
    const __m256i bits = _mm256_castps_si256(mask);
    return _mm_packs_epi32(_mm256_castsi256_si128(bits), _mm256_extracti128_si256(bits, 1));
}

VLX_WIDE_LEVEL __m128i chooseWords(__m128i mask, __m128i chosen, __m128i other)
{
    return _mm_blendv_epi8(other, chosen, mask);
}

/// The companded expansion of eight columns, as RowExpander and the pole rows' factor give it.
struct Expanded {
    __m256 planes[planeCount];
};

/// RowExpander's expansion of a coarser level under one tile, in planes of one channel each.
class PlaneExpander {
public:
    VLX_WIDE_LEVEL PlaneExpander(const LevelWindow& coarser, const trect& tile)
        : coarser(coarser), first(tile.left / 2), last((tile.right + 1) / 2), skipped(tile.left % 2)
    {
    }

    /// Makes at() give row `y`, once it is asked for it.
    VLX_WIDE_LEVEL void startRow(int y, Float4 kept)
    {
        row = y;
        ready = false;
        for (int c = 0; c < planeCount; ++c)
            keptOf[c] = _mm256_set1_ps(kept[c]);
    }

    /// Tile columns `k` .. `k` + 7 of the row.
    VLX_WIDE_LEVEL Expanded at(int k)
    {
        if (!ready)
            prepare();
        const int x = k + skipped;
        __m256 sums[planeCount];
        for (int c = 0; c < planeCount; ++c) {
            const __m256 centre = _mm256_loadu_ps((*centreRow)[c].data() + x);
            const __m256 below = _mm256_loadu_ps((*belowRow)[c].data() + x);
            sums[c] =
                aboveRow ? addMul6(_mm256_loadu_ps((*aboveRow)[c].data() + x), centre, below) : addMul4(centre, below);
        }
        const __m256 weight = sums[weightPlane];
        const __m256 divisor = _mm256_max_ps(weight, _mm256_set1_ps(1.0f));
        Expanded expanded;
        for (int c = 0; c < weightPlane; ++c)
            expanded.planes[c] = _mm256_mul_ps(compandWide(_mm256_div_ps(sums[c], divisor)), keptOf[c]);
        expanded.planes[weightPlane] = _mm256_mul_ps(weight, keptOf[weightPlane]);
        return expanded;
    }

private:
    struct WidenedRow {
        int index = INT_MIN;
        alignas(32) Planes sums{};
    };

    VLX_WIDE_LEVEL void prepare()
    {
        aboveRow = row % 2 == 0 ? &widenedRow(row / 2 - 1) : nullptr;
        centreRow = &widenedRow(row / 2);
        belowRow = &widenedRow(row / 2 + 1);
        ready = true;
    }

    VLX_WIDE_LEVEL const Planes& widenedRow(int index)
    {
        WidenedRow& cached = recentRows[(index + 1) % recentRows.size()];
        if (cached.index != index) {
            cached.index = index;
            widen(std::clamp(index, 0, coarser.height - 1), cached.sums);
        }
        return cached.sums;
    }

    /// A coarser row, expanded horizontally: entry 2i is the even tap sum over the coarser columns `first` + i - 1 ..
    /// `first` + i + 1, entry 2i + 1 the odd one over `first` + i .. `first` + i + 1.
    VLX_WIDE_LEVEL void widen(int y, Planes& sums)
    {
        const int count = last - first;
        if (!coarser.hasRow(y)) {
            for (Plane& plane : sums)
                std::fill_n(plane.data(), 2 * count, 0.0f);
            return;
        }
        // The cells as the pixels that gather() picks, outside the level empty ones, whose cells are zero.
        const PixelHalf empty = PixelHalf::filled(tDefaultPixel::transparentBlack);
        coarser.gather(WindowRow<const PixelHalf>(coarser, y).data(), first - 1, last + 1, pixels.data(), empty,
                       [](const PixelHalf& pixel) { return pixel; });
        const int cellCount = count + 2;
        const int converted = (cellCount + 2 * lanes - 1) / lanes * lanes;
        std::fill(pixels.begin() + cellCount, pixels.begin() + converted, empty);
        for (int i = 0; i < converted; i += lanes) {
            const HalfChannels channels = channelsOf(pixels.data() + i);
            const __m256 holds = holdingMask(channels.words[channel::alpha]);
            for (int c = 0; c < weightPlane; ++c)
                _mm256_storeu_ps(cells[c].data() + i, _mm256_and_ps(widenLevel(channels.words[c]), holds));
            _mm256_storeu_ps(cells[weightPlane].data() + i, _mm256_and_ps(_mm256_set1_ps(1.0f), holds));
        }
        for (int c = 0; c < planeCount; ++c) {
            const float* cell = cells[c].data();
            float* sum = sums[c].data();
            for (ptrdiff_t i = 0; i < count; i += lanes) {
                const __m256 left = _mm256_loadu_ps(cell + i), centre = _mm256_loadu_ps(cell + i + 1);
                const __m256 right = _mm256_loadu_ps(cell + i + 2);
                const __m256 even = addMul6(left, centre, right);
                const __m256 odd = addMul4(centre, right);
                const __m256 low = _mm256_unpacklo_ps(even, odd), high = _mm256_unpackhi_ps(even, odd);
                _mm256_storeu_ps(sum + 2 * i, _mm256_permute2f128_ps(low, high, 0x20));
                _mm256_storeu_ps(sum + 2 * i + lanes, _mm256_permute2f128_ps(low, high, 0x31));
            }
        }
    }

    const LevelWindow& coarser;
    int first; ///< the coarser columns under the tile
    int last;
    int skipped; ///< 1 when the tile starts between two coarser columns
    int row = 0;
    bool ready = false;
    __m256 keptOf[planeCount]{};
    const Planes* aboveRow = nullptr;
    const Planes* centreRow = nullptr;
    const Planes* belowRow = nullptr;
    std::array<WidenedRow, 3> recentRows;
    std::array<PixelHalf, maxCoarseColumns + 4 * lanes> pixels;
    alignas(32) std::array<std::array<float, maxCoarseColumns + 4 * lanes>, planeCount> cells{};
};

/// Asks for the cache line of `pixels` of a row that comes later.
VLX_WIDE_LEVEL void requestLine(const PixelHalf* pixels)
{
    _mm_prefetch(reinterpret_cast<const char*>(pixels), _MM_HINT_T0);
}

/// Whether any of `count` pixels holds data. Asks for the same columns of `next`, if there is one.
[[gnu::target("avx2,f16c")]] bool holdsAny(const PixelHalf* pixels, int count, const PixelHalf* next)
{
    int k = 0;
    for (; k + lanes <= count; k += lanes) {
        if (next)
            requestLine(next + k);
        const __m256 holds = holdingMask(channelsOf(pixels + k).words[channel::alpha]);
        if (!_mm256_testz_ps(holds, holds))
            return true;
    }
    return std::any_of(pixels + k, pixels + count, [](const PixelHalf& pixel) { return holdsData(pixel); });
}

/// What merging eight pixels needs to know of them.
struct Group {
    HalfChannels acc; ///< the result's pixels
    __m256 accHolds;
    __m256 accOpacity;  ///< as mergeOpacity() gives it, where the pixel holds data
    __m128i layerAlpha; ///< of the layer's pixels, the Gaussian's and the difference's
    __m256 layerOpacity;
};

/// mergePixelAB(): by the two alphas, the more opaque pixel wins, the more clearly the steeper the level.
struct ByAlpha {
    __m256 steepness;

    /// shareAB().
    VLX_WIDE_LEVEL __m256 share(int /*k*/, const Group& group) const
    {
        const __m256 lead =
            _mm256_div_ps(_mm256_sub_ps(group.accOpacity, group.layerOpacity),
                          _mm256_max_ps(_mm256_max_ps(group.accOpacity, group.layerOpacity), _mm256_set1_ps(0.25f)));
        return _mm256_add_ps(_mm256_mul_ps(lead, steepness), _mm256_set1_ps(0.5f));
    }

    /// changesAB().
    VLX_WIDE_LEVEL __m256 changes(__m256 share, const Group& group) const
    {
        return _mm256_or_ps(_mm256_cmp_ps(share, _mm256_set1_ps(1.0f), _CMP_LT_OQ), moreOpaque(group));
    }

    /// The merged pixels where `merges`, in which the result holds data; the others keep the result's.
    VLX_WIDE_LEVEL HalfChannels merge(const Group& group, const __m128i* difference, __m256 share, __m256 merges) const
    {
        const __m256 replaces = _mm256_and_ps(merges, _mm256_cmp_ps(share, _mm256_setzero_ps(), _CMP_LE_OQ));
        const __m128i replaceWords = wordMask(replaces);
        const __m128i mixWords = wordMask(
            _mm256_andnot_ps(replaces, _mm256_and_ps(merges, _mm256_cmp_ps(share, _mm256_set1_ps(1.0f), _CMP_LT_OQ))));
        HalfChannels merged;
        for (int c = 0; c < 3; ++c) {
            const __m128i mixed = mixColour(group.acc.words[c], difference[c], share);
            merged.words[c] =
                chooseWords(replaceWords, difference[c], chooseWords(mixWords, mixed, group.acc.words[c]));
        }
        const __m128i takesAlpha = wordMask(_mm256_or_ps(replaces, _mm256_and_ps(merges, moreOpaque(group))));
        merged.words[channel::alpha] = chooseWords(takesAlpha, group.layerAlpha, group.acc.words[channel::alpha]);
        return merged;
    }

    VLX_WIDE_LEVEL static __m256 moreOpaque(const Group& group)
    {
        return _mm256_cmp_ps(group.layerOpacity, group.accOpacity, _CMP_GT_OQ);
    }

    /// mixColours() of one colour channel of a Laplace level, `share` being the result's.
    VLX_WIDE_LEVEL static __m128i mixColour(__m128i accWords, __m128i layerWords, __m256 share)
    {
        const __m256 kept = widenLevel(accWords);
        const __m256 added = widenLevel(layerWords);
        return narrowLevel(_mm256_add_ps(added, _mm256_mul_ps(_mm256_sub_ps(kept, added), share)));
    }
};

/// mergePixelByMaskShare(): by the blend mask of the layer's step, sampled for eight columns at a time.
struct ByMask {
    const LaplaceLevelData& level;
    MaskRowSampler mask;
    int left; ///< the level's column of the tile's first one

    /// maskShare() of the mask's values at the columns.
    VLX_WIDE_LEVEL __m256 share(int k, const Group& /*group*/) const
    {
        const __m256i columns =
            _mm256_add_epi32(_mm256_set1_epi32(left + k), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256 half = _mm256_set1_ps(0.5f);
        const __m256 side = _mm256_sub_ps(
            maskValues(_mm256_div_ps(_mm256_cvtepi32_ps(columns), _mm256_set1_ps(level.nominalWidth))), half);
        const __m256 square = _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(4.0f), side), side);
        const __m256 sign =
            _mm256_blendv_ps(half, _mm256_set1_ps(-0.5f), _mm256_cmp_ps(side, _mm256_setzero_ps(), _CMP_LT_OQ));
        const __m256 lead = _mm256_mul_ps(_mm256_mul_ps(sign, square), square);
        return clamped(_mm256_add_ps(_mm256_mul_ps(lead, _mm256_set1_ps(level.steepness)), half), 1.0f);
    }

    /// MaskRowSampler::share() at `fx`. Where a position needs the image's border or its wrapping, all eight are
    /// sampled one at a time.
    VLX_WIDE_LEVEL __m256 maskValues(__m256 fx) const
    {
        const MaskRowSampler::Rows rows = mask.rows();
        const __m256 position = _mm256_mul_ps(fx, _mm256_set1_ps(static_cast<float>(rows.width)));
        const __m256i column = _mm256_cvttps_epi32(position);
        const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(column, _mm256_set1_epi32(-1)),
                                                _mm256_cmpgt_epi32(_mm256_set1_epi32(rows.width - 1), column));
        alignas(32) std::array<float, lanes> values;
        if (_mm256_movemask_epi8(inside) != -1) {
            _mm256_store_ps(values.data(), fx);
            for (float& value : values)
                value = mask.share(value);
            return _mm256_load_ps(values.data());
        }
        alignas(32) std::array<int32_t, lanes> at;
        _mm256_store_si256(reinterpret_cast<__m256i*>(at.data()), column);
        alignas(32) std::array<std::array<int32_t, lanes>, 4> corners;
        for (int i = 0; i < lanes; ++i) {
            corners[0][i] = rows.upper[at[i]];
            corners[1][i] = rows.upper[at[i] + 1];
            corners[2][i] = rows.lower[at[i]];
            corners[3][i] = rows.lower[at[i] + 1];
        }
        const __m256 fraction = _mm256_sub_ps(position, _mm256_cvtepi32_ps(column));
        const __m256 top = mix(floats(corners[0]), floats(corners[1]), fraction);
        const __m256 bottom = mix(floats(corners[2]), floats(corners[3]), fraction);
        const __m256 value = clamped(mix(top, bottom, _mm256_set1_ps(rows.rowFraction)), 255.0f);
        return _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_cvttps_epi32(value)), _mm256_set1_ps(255.0f));
    }

    VLX_WIDE_LEVEL static __m256 floats(const std::array<int32_t, lanes>& values)
    {
        return _mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(values.data())));
    }

    VLX_WIDE_LEVEL static __m256 mix(__m256 a, __m256 b, __m256 fraction)
    {
        return _mm256_add_ps(a, _mm256_mul_ps(_mm256_sub_ps(b, a), fraction));
    }

    /// std::clamp() to 0 .. `high`, which keeps NaN.
    VLX_WIDE_LEVEL static __m256 clamped(__m256 value, float high)
    {
        const __m256 zero = _mm256_setzero_ps();
        const __m256 atLeast = _mm256_blendv_ps(value, zero, _mm256_cmp_ps(value, zero, _CMP_LT_OQ));
        const __m256 limit = _mm256_set1_ps(high);
        return _mm256_blendv_ps(atLeast, limit, _mm256_cmp_ps(limit, atLeast, _CMP_LT_OQ));
    }

    /// changesBM().
    VLX_WIDE_LEVEL __m256 changes(__m256 share, const Group& /*group*/) const
    {
        return _mm256_cmp_ps(share, _mm256_set1_ps(1.0f), _CMP_NEQ_UQ);
    }

    VLX_WIDE_LEVEL HalfChannels merge(const Group& group, const __m128i* difference, __m256 share, __m256 merges) const
    {
        const __m256 accWeight = _mm256_mul_ps(group.accOpacity, share);
        const __m256 layerWeight = _mm256_mul_ps(group.layerOpacity, _mm256_sub_ps(_mm256_set1_ps(1.0f), share));
        const __m256 mixShare = _mm256_div_ps(accWeight, _mm256_add_ps(accWeight, layerWeight));
        const __m128i mergeWords = wordMask(merges);
        HalfChannels merged;
        for (int c = 0; c < 3; ++c)
            merged.words[c] = chooseWords(mergeWords, ByAlpha::mixColour(group.acc.words[c], difference[c], mixShare),
                                          group.acc.words[c]);
        // The alpha as half(float) gives it.
        const __m128i takesAlpha = wordMask(_mm256_and_ps(merges, _mm256_cmp_ps(layerWeight, accWeight, _CMP_GT_OQ)));
        merged.words[channel::alpha] =
            chooseWords(takesAlpha, halvesOf8Floats(layerWeight), group.acc.words[channel::alpha]);
        return merged;
    }
};

/// Merges eight pixels of a layer's Gaussian row into the result's, as LaplaceRows::mergeInto() does it: where the
/// result holds no data the difference is copied, elsewhere merged by `rule` where that changes the result.
template <class Rule>
VLX_WIDE_LEVEL void mergeGroup(const PixelHalf* gauss, PixelHalf* result, int k, const Rule& rule,
                               PlaneExpander& expander)
{
    const HalfChannels layer = channelsOf(gauss);
    const __m256 layerHolds = holdingMask(layer.words[channel::alpha]);
    if (_mm256_testz_ps(layerHolds, layerHolds))
        return;
    Group group;
    group.acc = channelsOf(result);
    group.accHolds = holdingMask(group.acc.words[channel::alpha]);
    group.accOpacity = widenLevel(group.acc.words[channel::alpha]);
    group.layerAlpha = layer.words[channel::alpha];
    group.layerOpacity = widenLevel(layer.words[channel::alpha]);
    const __m256 share = rule.share(k, group);
    const __m256 copies = _mm256_andnot_ps(group.accHolds, layerHolds);
    const __m256 merges = _mm256_and_ps(_mm256_and_ps(layerHolds, group.accHolds), rule.changes(share, group));
    if (_mm256_testz_ps(_mm256_or_ps(copies, merges), _mm256_or_ps(copies, merges)))
        return;

    // expandSub(): the difference to the expansion where any coarser pixel holds data.
    const Expanded expanded = expander.at(k);
    const __m128i expands = wordMask(_mm256_cmp_ps(expanded.planes[weightPlane], _mm256_setzero_ps(), _CMP_NEQ_UQ));
    __m128i difference[3];
    for (int c = 0; c < 3; ++c) {
        const __m256 value = _mm256_sub_ps(compandWide(widenLevel(layer.words[c])), expanded.planes[c]);
        difference[c] = chooseWords(expands, narrowLevel(value), layer.words[c]);
    }

    HalfChannels merged = rule.merge(group, difference, share, merges);
    const __m128i copyWords = wordMask(copies);
    for (int c = 0; c < 3; ++c)
        merged.words[c] = chooseWords(copyWords, difference[c], merged.words[c]);
    merged.words[channel::alpha] = chooseWords(copyWords, group.layerAlpha, merged.words[channel::alpha]);
    storeChannels(merged, result);
}

/// The rows of the next row of a tile that are asked for ahead; null for none.
struct RowsAhead {
    const PixelHalf* gauss = nullptr;
    const PixelHalf* result = nullptr;
};

/// Merges a row of the tile in groups of eight columns. The last group, if shorter, goes through copies padded with
/// empty pixels, so that nothing beyond the tile is read or written.
template <class Rule>
[[gnu::target("avx2,f16c")]] void mergeRow(const PixelHalf* gauss, PixelHalf* result, int width, const Rule& rule,
                                           PlaneExpander& expander, const RowsAhead& ahead)
{
    int k = 0;
    for (; k + lanes <= width; k += lanes) {
        if (ahead.gauss) {
            requestLine(ahead.gauss + k);
            requestLine(ahead.result + k);
        }
        mergeGroup(gauss + k, result + k, k, rule, expander);
    }
    if (k == width)
        return;
    const int rest = width - k;
    const PixelHalf empty = PixelHalf::filled(tDefaultPixel::transparentBlack);
    std::array<PixelHalf, lanes> gaussRest, resultRest;
    gaussRest.fill(empty);
    resultRest.fill(empty);
    std::copy_n(gauss + k, rest, gaussRest.data());
    std::copy_n(result + k, rest, resultRest.data());
    mergeGroup(gaussRest.data(), resultRest.data(), k, rule, expander);
    std::copy_n(resultRest.data(), rest, result + k);
}

/// mergeRow() by the level's rule: the blend mask's, sampled for the row, or the alphas'.
[[gnu::target("avx2,f16c")]] void mergeRowByRule(const LaplaceLevelData& level, int y, const PixelHalf* gauss,
                                                 PixelHalf* result, const trect& tile, PlaneExpander& expander,
                                                 const RowsAhead& ahead)
{
    if (level.mask) {
        const ByMask rule{level, level.mask->rowSampler(static_cast<float>(y) / level.nominalHeight, level.index),
                          tile.left};
        mergeRow(gauss, result, tile.width(), rule, expander, ahead);
    } else {
        mergeRow(gauss, result, tile.width(), ByAlpha{_mm256_set1_ps(level.steepness)}, expander, ahead);
    }
}

[[gnu::target("avx2,f16c")]] void mergeRows(const LaplaceLevelData& level, const LevelWindow& coarser,
                                            const trect& tile, bool emptiesRead)
{
    PlaneExpander expander(coarser, tile);
    const int left = tile.left;
    const int width = tile.width();
    // The memory of a row is asked for while the row above it is merged. Only the address of the layer's next row is
    // taken ahead of time, which a request for memory may use unpinned; the result's next row stays pinned until it
    // is merged or found empty.
    const auto gaussAddress = [&](int y) { return WindowRow<const PixelHalf>(level.pixels, y).data() + left; };
    LockedRow<PixelHalf> nextOutput;
    for (int y = tile.top; y < tile.bottom; ++y) {
        const bool last = y + 1 == tile.bottom;
        // The result's row, and the mask's, are pinned only where the layer has pixels.
        const WindowRow<const PixelHalf> gauss(level.pixels, y);
        if (!holdsAny(gauss.data() + left, width, last ? nullptr : gaussAddress(y + 1))) {
            nextOutput = {};
            continue;
        }
        LockedRow<PixelHalf> output =
            nextOutput.data() ? std::exchange(nextOutput, {}) : LockedRow<PixelHalf>(*level.output, y);
        RowsAhead ahead;
        if (!last) {
            nextOutput = LockedRow<PixelHalf>(*level.output, y + 1);
            ahead = {gaussAddress(y + 1), nextOutput.data() + left};
        }
        expander.startRow(y, level.poleRows.keptOfExpansion(y, level.pixels.height));
        if (emptiesRead) {
            const WindowRow<PixelHalf> source(level.pixels, y);
            mergeRowByRule(level, y, source.data() + left, output.data() + left, tile, expander, ahead);
            emptyPixels(source.data() + left, width);
        } else {
            mergeRowByRule(level, y, gauss.data() + left, output.data() + left, tile, expander, ahead);
        }
    }
}

} // namespace

void mergeHalfTileWide(const LaplaceLevelData& level, const LevelWindow& coarser, const trect& tile, bool emptiesRead)
{
    mergeRows(level, coarser, tile, emptiesRead);
}

#else

void mergeHalfTileWide(const LaplaceLevelData&, const LevelWindow&, const trect&, bool) {}

#endif

} // namespace vlx::VxRenderer

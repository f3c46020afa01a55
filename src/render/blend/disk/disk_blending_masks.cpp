/*
 * Builds and resizes the 8-bit masks that weigh the panorama against a layer. buildAlphaPyramid
 * starts from the mask at the seam level, doubles it down to level 0 with a hard threshold, and
 * filters it into soft masks for the coarser levels. The Gauss resampling gives each value a
 * weight, so cells outside the level, or excluded as 255, drop out of the mean. Its results lie in
 * 0 .. 254, which leaves 255 to cells without any weight.
 */
#include "core/stream/stream_image.h"
#include "render/blend/disk/disk_blending.h"
#include "render/blend/disk/dither.h"
#include "render/pyramid/reduction.h"
#include "render/pyramid/reduction_filter.h"

#include <cstring>
#include <numeric>

namespace vlx::VxRenderer {
namespace {

constexpr int noData = 255;
constexpr int largestWeight = 254;

/// A mask value with the weight 1, or sums of such. All sums are whole numbers, which floats hold exactly.
struct _GAPixel {
    float value;
    float weight;

    friend _GAPixel operator+(_GAPixel a, _GAPixel b) { return {a.value + b.value, a.weight + b.weight}; }
    friend _GAPixel operator*(float factor, _GAPixel a) { return {factor * a.value, factor * a.weight}; }

    uint8_t mean() const
    {
        // Adding half the weight rounds to the nearest: cells of 254 and 127, each of weight 1,
        // give (381 + 1) / 2 = 191.
        const int total = static_cast<int>(weight);
        return static_cast<uint8_t>(total == 0 ? noData : (static_cast<int>(value) + total / 2) / total);
    }
    uint8_t ditheredMean(float noise) const
    {
        if (weight == 0)
            return noData;
        // Noise can lift 254 to 255, which would read as no data; the clamp prevents this.
        return static_cast<uint8_t>(std::clamp(static_cast<int>(noise + value / weight + 0.5f), 0, largestWeight));
    }
};

/// Reads the columns `first` .. `last` - 1 of a row. What lies outside the level has no weight.
void GAInput(const StreamImage& level, int y, int first, int last, _GAPixel* cells, bool exclude255, bool wrap)
{
    std::fill_n(cells, last - first, _GAPixel{0, 0});
    if (y < 0 || y >= level.height())
        return;
    const int width = level.width();
    const LockedRow<const uint8_t> row(level, y);
    for (int x = first; x < last; ++x) {
        // Wrapping covers one turn: in a width of 100, column -1 reads 99 and column 100 reads 0.
        // Columns still outside after that keep the weight 0.
        const int column = !wrap ? x : x < 0 ? x + width : x >= width ? x - width : x;
        if (column >= 0 && column < width && !(exclude255 && row[column] == noData))
            cells[x - first] = {static_cast<float>(std::min<int>(row[column], largestWeight)), 1};
    }
}

} // namespace

bool DiskBlending::buildAlphaPyramid(StreamPyramid& masks, const trect& rect, int seamLevel) const
{
    trect area = rect;
    // Each finer level is made from the one written just before, so the order must run towards
    // level 0.
    for (int level = seamLevel; level > 0; --level) {
        expandAlphaLevel(masks[level], masks[level - 1], area);
        // The odd end leaves room for the last column and row of a finer level: 10 .. 20 becomes
        // 20 .. 41 before clipping.
        area = masks[level - 1]->bounds().intersected(
            {2 * area.left, 2 * area.top, 2 * area.right + 1, 2 * area.bottom + 1});
    }
    // `rect` counts pixels of the seam level, so rectAtLevel starts its halving there and not at
    // level 0.
    for (int level = seamLevel; level + 1 < masks.size(); ++level)
        reduceAlphaLevel(masks[level], masks[level + 1], rectAtLevel(rect, masks, seamLevel, level));
    return true;
}

bool DiskBlending::expandAlphaLevel(const StreamImage* coarser, StreamImage* finer, const trect& rect) const
{
    const trect source = rect.intersected(coarser->bounds());
    const trect area =
        finer->bounds().intersected({2 * source.left, 2 * source.top, 2 * source.right, 2 * source.bottom});
    const auto expandRow = [&](int y) {
        const LockedRow<const uint8_t> upper(*coarser, y / 2);
        const LockedRow<const uint8_t> lower(*coarser, std::min((y + 1) / 2, source.bottom - 1));
        const LockedRow<uint8_t> row(*finer, y);
        // This must come before the loop, which writes the last column again where the area
        // reaches it.
        row[finer->width() - 1] = 0;
        for (int x = area.left; x < area.right; ++x) {
            const int left = x / 2;
            const int right = std::min((x + 1) / 2, source.right - 1);
            // For values of 0 and 255 it takes three of the four: two give 510 / 4 = 127 and so 0,
            // three give 191 and so 255. Where x and y are both even the four are one and the same
            // cell, which is copied.
            row[x] = (upper[left] + upper[right] + lower[left] + lower[right]) / 4 > 127 ? 255 : 0;
        }
    };
    parallelFor(area.top, area.bottom, expandRow, [this](double) { status.progress.report(unknownProgress); });

    const int rows = finer->height();
    // An odd last row repeats the row above it, so the copy has to wait until the parallel loop
    // has written that row.
    if (rows % 2 == 1 && rows > 2)
        std::memcpy(LockedRow<uint8_t>(*finer, rows - 1).data(), LockedRow<const uint8_t>(*finer, rows - 2).data(),
                    finer->rowBytes());
    return true;
}

bool DiskBlending::reduceAlphaLevel(const StreamImage* finer, StreamImage* coarser, const trect& rect) const
{
    // With 255 not excluded, a full mask value enters the mean as 254 instead of counting as no
    // data.
    alpha255GaussDownsampling(finer, coarser, rect, /*exclude255=*/false, wrap360, status);
    return true;
}

void DiskBlending::alpha255GaussDownsampling(const StreamImage* finer, StreamImage* coarser, const trect& rect,
                                             bool exclude255, bool wrap, const BlenderStatus& status)
{
    // This resets the whole coarser level, so earlier values outside the reduced area are lost
    // too.
    setAlphaInvalid(coarser);
    const auto reduceMaskTile = [&](const trect& tile) {
        const auto readRow = [&](int y, int first, int last, _GAPixel* cells) {
            GAInput(*finer, y, first, last, cells, exclude255, wrap);
        };
        filterTile<_GAPixel>(tile, readRow, [&](int y, auto sumsAt) {
            const LockedRow<uint8_t> row(*coarser, y);
            for (int x = tile.left; x < tile.right; ++x)
                row[x] = sumsAt(x - tile.left).mean();
        });
    };
    forEachTile(reducedArea(rect.intersected(finer->bounds()), coarser->bounds()), reduceMaskTile,
                status.progress.callback);
}

void DiskBlending::alpha255GaussUpsampling(StreamImage* finer, const StreamImage* coarser, const trect& rect,
                                           bool exclude255, bool wrap, bool dither)
{
    setAlphaInvalid(finer);
    forEachTile(rect.intersected(finer->bounds()), [&](const trect& tile) {
        // The filter needs a margin on both sides: finer columns 0 to 7 read the coarser columns
        // -1 to 4.
        const int first = tile.left / 2 - 1;
        const int last = (tile.right + 1) / 2 + 1;
        std::array<std::array<_GAPixel, maxTileWidth>, 3> rows;
        for (int y = tile.top; y < tile.bottom; ++y) {
            for (int i = 0; i < 3; ++i)
                GAInput(*coarser, y / 2 - 1 + i, first, last, rows[i].data(), exclude255, wrap);
            const auto column = [&](int i) {
                // Row 4 lies on coarser row 2 and mixes rows 1 to 3, while row 5 lies between rows
                // 2 and 3 and mixes just these. The columns below follow the same pattern.
                return y % 2 == 0 ? gAddMul6(rows[0][i], rows[1][i], rows[2][i]) : gAddMul4(rows[1][i], rows[2][i]);
            };
            const LockedRow<uint8_t> row(*finer, y);
            // Noise of its own, not that with which the colours of this level are merged.
            const DitherRow noise(static_cast<uint32_t>(finer->width()) | 1U << 31, y);
            for (int x = tile.left; x < tile.right; ++x) {
                const int i = x / 2 - first;
                const _GAPixel sums =
                    x % 2 == 0 ? gAddMul6(column(i - 1), column(i), column(i + 1)) : gAddMul4(column(i), column(i + 1));
                row[x] = dither ? sums.ditheredMean(noise.at(x)[0]) : sums.mean();
            }
        }
    });
}

void DiskBlending::blurAlphaLine(StreamImage* level, const trect& rect, int y)
{
    // Leaving on an empty rectangle also keeps the mean below from dividing by zero.
    if (rect.isEmpty() || y < rect.top || y >= rect.bottom)
        return;
    const LockedRow<uint8_t> row(*level, y);
    const int64_t sum = std::accumulate(row.data() + rect.left, row.data() + rect.right, int64_t{0});
    // The mean is rounded to the nearest: 10, 20 and 25 add up to 55, and (55 + 1) / 3 fills the
    // line with 18.
    std::fill_n(row.data() + rect.left, rect.width(), static_cast<uint8_t>((sum + rect.width() / 2) / rect.width()));
}

} // namespace vlx::VxRenderer

#include "registration/detection/dhip_pyramid.h"

#include "core/pixel/float4.h"
#include "registration/detection/idle_workers.h"

#include <cmath>
#include <cstring>
#include <span>

namespace vlx::VxDetection {
namespace {

constexpr int lanes = 4;
constexpr std::array<float, DHIPPyramid::filtersPerLevel> filterSigmas{1.2f, 1.6f, 2.0f};
constexpr std::array<int, DHIPPyramid::filtersPerLevel> filterRadii{4, 5, 7};

Float4 load(const float* values)
{
    Float4 result;
    std::memcpy(&result, values, sizeof result);
    return result;
}

/// A Gaussian and its first two derivatives, from the centre tap outwards. Every second-derivative kernel is the
/// product of two of them plus a constant, so the square kernels are applied as row and column passes.
struct HessianFilter {
    HessianFilter(int filterRadius, double sigma) : radius(filterRadius)
    {
        const double variance = sigma * sigma;
        double gaussSum = 0;
        double secondSum = 0;
        for (int i = 0; i <= radius; ++i) {
            const double value = std::exp(-i * i / (2 * variance));
            const double curvature = (i * i / variance - 1) / variance * value;
            taps.push_back({splat(float(value)), splat(float(i / variance * value)), splat(float(curvature))});
            gaussSum += (i == 0 ? 1 : 2) * value;
            secondSum += (i == 0 ? 1 : 2) * curvature;
        }
        const int side = 2 * radius + 1;
        zeroSumShift = float(-gaussSum * secondSum / (side * side));
    }

    struct Tap {
        Float4 gauss, first, second;
    };

    int radius;
    std::vector<Tap> taps;
    float zeroSumShift; ///< Makes the cut-off kernels blind to uniform brightness.
};

/// The row pass for four neighbouring pixels.
struct RowSums {
    Float4 gauss, first, second, box;
};

RowSums filterRow(const float* centre, const HessianFilter& filter)
{
    const Float4 middle = load(centre);
    RowSums sums{middle, {}, middle * filter.taps[0].second, middle};
    for (int i = 1; i <= filter.radius; ++i) {
        const Float4 before = load(centre - i);
        const Float4 after = load(centre + i);
        sums.gauss += (after + before) * filter.taps[i].gauss;
        sums.first += (after - before) * filter.taps[i].first;
        sums.second += (after + before) * filter.taps[i].second;
        sums.box += after + before;
    }
    return sums;
}

Float4 hessianDeterminant(const RowSums* centre, const HessianFilter& filter)
{
    Float4 xx = centre->second;
    Float4 yy = centre->gauss * filter.taps[0].second;
    Float4 xy{};
    Float4 box = centre->box;
    for (int i = 1; i <= filter.radius; ++i) {
        const RowSums& above = centre[-i];
        const RowSums& below = centre[i];
        xx += (below.second + above.second) * filter.taps[i].gauss;
        yy += (below.gauss + above.gauss) * filter.taps[i].second;
        xy += (below.first - above.first) * filter.taps[i].first;
        box += below.box + above.box;
    }
    const Float4 shift = box * filter.zeroSumShift;
    return (xx + shift) * (yy + shift) - xy * xy;
}

/// The levels as floats around zero, with room for the last vector of each row.
floatImage centredLevels(const byteImage& image)
{
    floatImage result(image.width + lanes, image.height);
    for (int y = 0; y < image.height; ++y)
        std::transform(image.row(y), image.row(y) + image.width, result.row(y),
                       [](uint8_t level) { return float(level - 128); });
    return result;
}

/// A piece of one response map: the strips one vector wide from `firstStrip` on, over the rows of one band.
struct Tile {
    int firstStrip, endStrip;
    int firstRow, endRow;
};

constexpr int stripsPerTile = 16;
constexpr int rowsPerTile = 128;
constexpr int largestRadius = 7;
/// Smaller levels are filtered by the calling thread alone; waking helpers for them would cost more than they save.
constexpr int pixelsToShare = 1 << 15;

/// The tiles of a map of `levels`, for `radius`: only rows that are a multiple of `step` and where the filter fits.
std::vector<Tile> tilesOf(const floatImage& levels, int radius, int step)
{
    const int width = levels.width - lanes;
    const int strips = std::max(0, (width - 2 * radius + lanes - 1) / lanes);
    const int firstRow = (radius + step - 1) / step * step;
    const int endRow = levels.height - radius;
    const int band = std::max(rowsPerTile / step, 1) * step;
    std::vector<Tile> tiles;
    for (int row = firstRow; row < endRow; row += band)
        for (int strip = 0; strip < strips; strip += stripsPerTile)
            tiles.push_back({strip, std::min(strip + stripsPerTile, strips), row, std::min(row + band, endRow)});
    return tiles;
}

/// Works in strips one vector wide, so that the row sums of a strip stay in the cache; the sums of a tile and of the
/// rows that its filter reaches beyond it lie on the stack, as tiles are worked on side by side.
void computeResponses(const floatImage& levels, const HessianFilter& filter, int step, const Tile& tile,
                      floatImage& responses)
{
    static_assert(largestRadius >= filterRadii.back());
    const int width = levels.width - lanes;
    const int radius = filter.radius;
    std::array<RowSums, rowsPerTile + 2 * largestRadius> strip;
    const int lastRow = tile.firstRow + (tile.endRow - 1 - tile.firstRow) / step * step;
    const int firstSum = tile.firstRow - radius;
    for (int x = radius + tile.firstStrip * lanes; x < radius + tile.endStrip * lanes; x += lanes) {
        for (int y = firstSum; y <= lastRow + radius; ++y)
            strip[y - firstSum] = filterRow(levels.row(y) + x, filter);
        Int4 wanted{};
        for (int lane = 0; lane < lanes; ++lane)
            wanted[lane] = x + lane < width - radius && (x + lane) % step == 0;
        for (int y = tile.firstRow; y < tile.endRow; y += step) {
            const Float4 values = wanted ? hessianDeterminant(&strip[y - firstSum], filter) : Float4{};
            std::memcpy(responses.row(y) + x, &values, sizeof values); // every radius covers the overhang
        }
    }
}

byteImage halved(const byteImage& image)
{
    byteImage half(image.width / 2, image.height / 2);
    const int next = image.width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = image.row(2 * y);
        const uint8_t* lower = image.row(std::min(2 * y + 1, image.height - 1));
        uint8_t* out = half.row(y);
        for (ptrdiff_t x = 0; x < half.width; ++x)
            out[x] = uint8_t((upper[2 * x] + upper[2 * x + next] + lower[2 * x] + lower[2 * x + next] + 2) >> 2);
    }
    half.gauss5x5();
    return half;
}

} // namespace

DHIPPyramid::DHIPPyramid(const byteImage& image, int step)
{
    responseMaps_.reserve(scaleCount);
    std::vector<HessianFilter> filters;
    filters.reserve(filtersPerLevel);
    for (int filter = 0; filter < filtersPerLevel; ++filter)
        filters.emplace_back(filterRadii[filter], filterSigmas[filter]);
    for (int level = 0; level < levelCount; ++level) {
        levels_.push_back(level == 0 ? image : halved(levels_.back()));
        const floatImage levels = centredLevels(levels_.back());
        // The maps of a level are made whole here, and only then filled, so that no helper holds memory of its own.
        struct Piece {
            int filter;
            Tile tile;
        };
        std::vector<Piece> pieces;
        for (int filter = 0; filter < filtersPerLevel; ++filter) {
            responseMaps_.emplace_back(levels.width - lanes, levels.height);
            for (const Tile& tile : tilesOf(levels, filterRadii[filter], step))
                pieces.push_back({filter, tile});
        }
        floatImage* maps = &responseMaps_[size_t(level) * filtersPerLevel];
        const int piecesPerRange = levels_.back().data.size() < pixelsToShare ? std::max<int>(pieces.size(), 1) : 1;
        withIdleWorkers(0, int(pieces.size()), piecesPerRange, [&](int first, int last) {
            for (const Piece& piece : std::span(pieces).subspan(first, last - first))
                computeResponses(levels, filters[piece.filter], step, piece.tile, maps[piece.filter]);
        });
    }
}

float DHIPPyramid::featureScale(int scaleIndex)
{
    const int level = scaleIndex / filtersPerLevel;
    return float(level + 1) * filterSigmas[scaleIndex % filtersPerLevel];
}

} // namespace vlx::VxDetection

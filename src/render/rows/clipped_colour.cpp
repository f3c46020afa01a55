#include "render/rows/clipped_colour.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

/// The side, in source pixels, of the cells for which the spread is kept.
constexpr int cellSize = 4;

/// Sums of what the telling pixels of a cell hold, weighted: the weight, the light and its products.
using Sums = std::array<float, 10>;

/// A level of the pyramid that spreads the sums.
struct Level {
    int columns = 0, rows = 0;
    std::vector<Sums> cells;

    Sums& at(int x, int y) { return cells[size_t(y) * columns + x]; }
};

/// Means from sums, with the weight kept.
void normalise(Sums& sums)
{
    if (sums[0] <= 0)
        return;
    for (size_t k = 1; k < sums.size(); ++k)
        sums[k] /= sums[0];
}

/// Bilinear between the cells of `level`, with their centres at whole numbers and the borders held.
Sums between(const Level& level, float x, float y)
{
    x = std::clamp(x, 0.0f, float(level.columns - 1));
    y = std::clamp(y, 0.0f, float(level.rows - 1));
    const int x0 = std::min(int(x), std::max(level.columns - 2, 0));
    const int y0 = std::min(int(y), std::max(level.rows - 2, 0));
    const int x1 = std::min(x0 + 1, level.columns - 1), y1 = std::min(y0 + 1, level.rows - 1);
    const float fx = x - float(x0), fy = y - float(y0);
    const auto at = [&](int column, int row) -> const Sums& {
        return level.cells[size_t(row) * level.columns + column];
    };
    Sums mixed{};
    for (size_t k = 0; k < mixed.size(); ++k) {
        const float top = at(x0, y0)[k] + fx * (at(x1, y0)[k] - at(x0, y0)[k]);
        const float bottom = at(x0, y1)[k] + fx * (at(x1, y1)[k] - at(x0, y1)[k]);
        mixed[k] = top + fy * (bottom - top);
    }
    return mixed;
}

/// The next coarser level of means: each cell sums the four of `fine`, each counted at most wholly.
Level coarser(const Level& fine)
{
    Level level{(fine.columns + 1) / 2, (fine.rows + 1) / 2, {}};
    level.cells.assign(size_t(level.columns) * level.rows, Sums{});
    for (int y = 0; y < fine.rows; ++y) {
        for (int x = 0; x < fine.columns; ++x) {
            const Sums& cell = fine.cells[size_t(y) * fine.columns + x];
            const float weight = std::min(cell[0], 1.0f);
            if (weight <= 0)
                continue;
            Sums& sum = level.at(x / 2, y / 2);
            sum[0] += weight;
            for (size_t k = 1; k < sum.size(); ++k)
                sum[k] += weight * cell[k];
        }
    }
    for (Sums& cell : level.cells)
        normalise(cell);
    return level;
}

/// Fills `fine` where it tells less than wholly from `coarse`, which is filled already.
void fillFrom(Level& fine, const Level& coarse)
{
    for (int y = 0; y < fine.rows; ++y) {
        for (int x = 0; x < fine.columns; ++x) {
            Sums& cell = fine.at(x, y);
            const float own = std::min(cell[0], 1.0f);
            if (own >= 1)
                continue;
            const Sums spread = between(coarse, float(x) / 2 - 0.25f, float(y) / 2 - 0.25f);
            const float weight = std::max(cell[0], spread[0]);
            for (size_t k = 1; k < cell.size(); ++k)
                cell[k] = own * cell[k] + (1 - own) * spread[k];
            cell[0] = weight;
        }
    }
}

constexpr std::array<std::array<int, 2>, 6> productChannels{{{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}, {2, 2}}};

} // namespace

float ColourSpread::product(int a, int b) const
{
    static constexpr int index[3][3] = {{0, 1, 2}, {1, 3, 4}, {2, 4, 5}};
    return products[size_t(index[a][b])];
}

ClippedColour::ClippedColour(int width, int height, const ReadRow& readRow)
{
    Level finest{(width + cellSize - 1) / cellSize, (height + cellSize - 1) / cellSize, {}};
    finest.cells.assign(size_t(finest.columns) * finest.rows, Sums{});
    std::vector<Reading> row(size_t(std::max(width, 0)));
    for (int y = 0; y < height; ++y) {
        readRow(y, row);
        for (int x = 0; x < width; ++x) {
            const Reading& pixel = row[size_t(x)];
            if (!(pixel.tells > 0))
                continue;
            Sums& sum = finest.at(x / cellSize, y / cellSize);
            sum[0] += pixel.tells;
            for (int c = 0; c < 3; ++c)
                sum[size_t(c) + 1] += pixel.tells * pixel.light[c];
            for (size_t k = 0; k < productChannels.size(); ++k)
                sum[4 + k] += pixel.tells * pixel.light[productChannels[k][0]] * pixel.light[productChannels[k][1]];
        }
    }
    for (Sums& cell : finest.cells)
        normalise(cell);

    std::vector<Level> levels;
    levels.push_back(std::move(finest));
    while (levels.back().columns > 1 || levels.back().rows > 1)
        levels.push_back(coarser(levels.back()));
    for (size_t k = levels.size() - 1; k-- > 0;)
        fillFrom(levels[k], levels[k + 1]);

    columns_ = levels.front().columns;
    rows_ = levels.front().rows;
    cells_.reserve(levels.front().cells.size());
    for (const Sums& sums : levels.front().cells) {
        ColourSpread spread;
        spread.weight = std::min(sums[0], 1.0f);
        std::copy_n(sums.begin() + 1, 3, spread.mean.begin());
        std::copy_n(sums.begin() + 4, 6, spread.products.begin());
        cells_.push_back(spread);
    }
}

ColourSpread ClippedColour::around(float x, float y) const
{
    if (cells_.empty())
        return {};
    // A cell's centre lies in the middle of its pixels.
    const float half = 0.5f * float(cellSize - 1);
    const auto sumsOf = [&](int column, int row) {
        const ColourSpread& cell = cells_[size_t(row) * columns_ + column];
        Sums sums{cell.weight};
        std::copy(cell.mean.begin(), cell.mean.end(), sums.begin() + 1);
        std::copy(cell.products.begin(), cell.products.end(), sums.begin() + 4);
        return sums;
    };
    const float cx = std::clamp((x - half) / cellSize, 0.0f, float(columns_ - 1));
    const float cy = std::clamp((y - half) / cellSize, 0.0f, float(rows_ - 1));
    const int x0 = std::min(int(cx), std::max(columns_ - 2, 0)), y0 = std::min(int(cy), std::max(rows_ - 2, 0));
    const int x1 = std::min(x0 + 1, columns_ - 1), y1 = std::min(y0 + 1, rows_ - 1);
    const float fx = cx - float(x0), fy = cy - float(y0);
    const Sums a = sumsOf(x0, y0), b = sumsOf(x1, y0), c = sumsOf(x0, y1), d = sumsOf(x1, y1);
    ColourSpread spread;
    const auto mix = [&](size_t k) {
        const float top = a[k] + fx * (b[k] - a[k]), bottom = c[k] + fx * (d[k] - c[k]);
        return top + fy * (bottom - top);
    };
    spread.weight = mix(0);
    for (size_t k = 0; k < 3; ++k)
        spread.mean[k] = mix(1 + k);
    for (size_t k = 0; k < 6; ++k)
        spread.products[k] = mix(4 + k);
    return spread;
}

float ClippedColour::tellingShare(float brightest)
{
    // Wholly from near nine tenths of white on, not below seven tenths.
    constexpr float from = 0.7f, full = 0.88f;
    return std::clamp((brightest - from) / (full - from), 0.0f, 1.0f);
}

Float4 withClippedChannelsRaised(Float4 light, const std::array<float, 3>& shares, const ColourSpread& spread)
{
    if (!(spread.weight > 0))
        return light;
    // A channel counts as kept while it is less likely clipped than not, and is raised from there on.
    constexpr float keptBelow = 0.5f;
    std::array<int, 3> kept{};
    int keptCount = 0;
    for (int c = 0; c < 3; ++c)
        if (shares[c] < keptBelow)
            kept[size_t(keptCount++)] = c;
    if (keptCount == 0 || keptCount == 3)
        return light;

    // The line through the telling pixels, as a weighted least-squares fit of the clipped channel on the kept ones.
    // Black counts as one more pixel of a hundredth of their weight: where they hardly differ, as on an evenly lit
    // surface, the line runs from black through their colour, and the channels keep their ratio.
    constexpr float blackShare = 0.01f;
    const float toAll = 1 / (1 + blackShare);
    const auto mean = [&](int c) { return spread.mean[size_t(c)] * toAll; };
    const auto covariance = [&](int a, int b) {
        const float v = spread.product(a, b) * toAll - mean(a) * mean(b);
        return a == b ? std::max(v, 0.0f) * 1.001f + 1e-7f : v;
    };
    // The line tells the clipped light near the pixels that drew it, not far beyond them: a white sign's text beside
    // its blue lies far from the blue's light in the kept channels, and there the blue's line would paint it cyan.
    float beyond = 0;
    for (int k = 0; k < keptCount; ++k) {
        const int a = kept[size_t(k)];
        beyond = std::max(beyond, std::abs(std::log2(std::max(light[a], 1e-6f) / std::max(mean(a), 1e-6f))));
    }
    constexpr float near = 1, far = 2; // in stops
    const float within = std::clamp((far - beyond) / (far - near), 0.0f, 1.0f);
    if (within == 0)
        return light;
    Float4 raised = light;
    for (int c = 0; c < 3; ++c) {
        const float raising = std::clamp((shares[c] - keptBelow) / (1 - keptBelow), 0.0f, 1.0f);
        if (raising == 0)
            continue;
        float told = mean(c), explained = 0;
        if (keptCount == 1) {
            const int a = kept[0];
            const float slope = covariance(a, c) / covariance(a, a);
            told += slope * (light[a] - mean(a));
            explained = slope * covariance(a, c);
        } else {
            const int a = kept[0], b = kept[1];
            const float aa = covariance(a, a), ab = covariance(a, b), bb = covariance(b, b);
            const float ac = covariance(a, c), bc = covariance(b, c);
            const float determinant = aa * bb - ab * ab;
            if (!(determinant > 0))
                continue;
            const float slopeA = (ac * bb - bc * ab) / determinant, slopeB = (bc * aa - ac * ab) / determinant;
            told += slopeA * (light[a] - mean(a)) + slopeB * (light[b] - mean(b));
            explained = slopeA * ac + slopeB * bc;
        }
        // Pixels of several surfaces about the sample follow no one line; what they tell is then no colour of its own.
        const float scatter = std::sqrt(std::max(covariance(c, c) - explained, 0.0f)) / std::max(mean(c), 1e-6f);
        constexpr float tight = 0.1f, loose = 0.3f;
        const float fit = std::clamp((loose - scatter) / (loose - tight), 0.0f, 1.0f);
        constexpr float mostRaise = 4;
        if (!std::isfinite(told))
            continue;
        told = std::clamp(told, light[c], mostRaise * light[c]);
        raised[c] = light[c] + raising * within * fit * spread.weight * (told - light[c]);
    }
    return raised;
}

} // namespace vlx

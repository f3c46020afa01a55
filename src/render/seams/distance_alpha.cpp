/*
 * Turns the distance of a filled pixel from the nearest empty one or the border into soft alpha.
 * Both alpha functions take the same course: columnPreprocessing measures along the columns, a
 * `measure` callback extends this along the rows and names the distance that counts as opaque, and
 * createDistanceAlpha writes the result. Two passes are enough because the nearest feature of a
 * pixel is the best, over the columns, of each column's own nearest one.
 */
#include "render/seams/distance_alpha.h"

#include "core/image/image_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vlx::VxRenderer {
namespace {

using DistanceRows = std::vector<std::vector<float>>;

/// The nearest feature of one column.
struct _NFTFeature {
    float verticalDistance;
    int column;

    float squaredDistanceFrom(int x) const
    {
        return verticalDistance * verticalDistance + float(x - column) * float(x - column);
    }
};

/// Lowers `squared` by the features that lie behind each pixel for someone walking in the direction `step`.
void sweepLine(std::span<const float> vertical, std::span<float> squared, bool wrap, int step)
{
    const int width = int(vertical.size());
    // When the row's ends meet, each sweep starts half a row early, so that the two together see
    // every column: at width 8 the forward one starts at x = -4, which reads column 4.
    const int runUp = wrap ? width / 2 : 0;
    const int first = step > 0 ? -runUp : width - 1 + runUp;
    std::vector<_NFTFeature> candidates;
    // The border counts as a feature with vertical distance 0 just outside the row, so the first
    // pixel gets at most 1.
    if (!wrap)
        candidates.push_back({0, first - step});
    for (int x = first; step > 0 ? x < width : x >= 0; x += step) {
        candidates.push_back({vertical[(x + width) % width], x});
        // A feature that loses to a later one only falls further behind.
        float best = std::numeric_limits<float>::infinity();
        // Survivors are packed at the vector's end while it is read from that end, so no unread
        // entry is overwritten. With the next step a squared distance grows by twice the column
        // gap plus 1, hence more for older features.
        auto kept = candidates.rbegin();
        for (auto feature = candidates.rbegin(); feature != candidates.rend(); ++feature) {
            if (const float distance = feature->squaredDistanceFrom(x); distance < best) {
                best = distance;
                *kept++ = *feature;
            }
        }
        candidates.erase(candidates.begin(), kept.base());
        if (x >= 0 && x < width)
            squared[x] = std::min(squared[x], best);
    }
}

/// The distance of each pixel from the nearest empty one of its column, or from the top or bottom border.
template <class P>
DistanceRows columnPreprocessing(const tbaseImageData& image)
{
    const int height = image.height();
    DistanceRows rows(height, std::vector<float>(image.width()));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < image.width(); ++x)
            rows[y][x] = image.row<P>(y)[x].isEmpty() ? 0 : (y > 0 ? rows[y - 1][x] : 0) + 1;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            rows[y][x] = std::min(rows[y][x], (y + 1 < height ? rows[y + 1][x] : 0) + 1);
    return rows;
}

template <class Iterator>
void relax(Iterator begin, Iterator end)
{
    // Starting from 0 makes the border a feature: 3, 5, 2 becomes 1, 2, 2 forwards and then 1, 2,
    // 1 backwards.
    float distance = 0;
    std::for_each(begin, end, [&](float& value) { value = distance = std::min(value, distance + 1); });
}

/// `measure` turns the vertical distances into the final ones and returns the distance that is to be opaque.
template <class Measure>
void createDistanceAlpha(tbaseImageData& image, Measure measure)
{
    dispatchAmong<Pixel8, Pixel16>(image.pixelType(), [&]<class P>(P) {
        DistanceRows rows = columnPreprocessing<P>(image);
        const float opaqueFrom = measure(rows);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Alpha is stored as transparency, so the opacity is subtracted: at a quarter of
                // `opaqueFrom` about three quarters of maxPartialAlpha remain, and from
                // `opaqueFrom` on 0.
                const int opacity = int(std::min(rows[y][x] / opaqueFrom, 1.0f) * P::maxPartialAlpha);
                if (P& pixel = image.row<P>(y)[x]; !pixel.isEmpty())
                    pixel[channel::alpha] = typename P::Component(P::maxPartialAlpha - opacity);
            }
        }
    });
}

float halfShorterSide(const tbaseImageData& image)
{
    return float(std::min(image.width(), image.height())) / 2;
}

} // namespace

void getDistancesForLine(std::span<const float> vertical, std::span<float> squared, bool wrap)
{
    std::ranges::fill(squared, std::numeric_limits<float>::infinity());
    sweepLine(vertical, squared, wrap, +1);
    sweepLine(vertical, squared, wrap, -1);
}

void createDistanceAlphaChannel_slow(tbaseImageData* image)
{
    createDistanceAlpha(*image, [&](DistanceRows& rows) {
        // The row cannot be overwritten in place, since both sweeps read its vertical distances.
        std::vector<float> squared(image->width());
        for (std::vector<float>& row : rows) {
            getDistancesForLine(row, squared, /*wrap=*/false);
            std::ranges::transform(squared, row.begin(), [](float value) { return std::sqrt(value); });
        }
        return halfShorterSide(*image);
    });
}

void grassfireCreateDistanceAlphaChannel(tbaseImageData* image)
{
    createDistanceAlpha(*image, [&](DistanceRows& rows) {
        constexpr float leastShare = 0.66f;
        // With a shorter side of 100 the floor is 33, so thin shapes stay partly transparent even
        // at their deepest pixel.
        float largest = leastShare * halfShorterSide(*image);
        for (std::vector<float>& row : rows) {
            relax(row.begin(), row.end());
            relax(row.rbegin(), row.rend());
            largest = std::max(largest, std::ranges::max(row));
        }
        return largest;
    });
}

} // namespace vlx::VxRenderer

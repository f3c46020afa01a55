/*
 * Computes sums for gradient descriptors and scales them in place. describeRegion() adds up float
 * gradients over a square, while the two haar functions take brightness differences straight from
 * bytes through haarResponses(). The normalize functions differ only in which places of each group
 * they pass to normalizePlaces() together.
 */
#include "registration/detection/patch_measures.h"

#include "core/expects.h"

#include <cmath>

namespace vlx::VxDetection {
namespace {

constexpr size_t groupSize = 4;

/// Normalises the values at the places `first` to `last` of their groups together.
float normalizePlaces(std::span<float> values, size_t first, size_t last)
{
    constexpr float flat = 1e-7f;
    const auto isChosen = [=](size_t i) { return i % groupSize >= first && i % groupSize <= last; };
    float sum = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (isChosen(i))
            sum += values[i] * values[i];
    const float length = std::sqrt(sum);
    // Also keeps an all-zero selection from being divided by zero.
    if (length >= flat)
        for (size_t i = 0; i < values.size(); ++i)
            if (isChosen(i))
                values[i] /= length;
    return length;
}

/// `offsets` ascend and name the rows and columns of the block; the negative ones form its first half.
tpoint haarResponses(const byteImage& image, tpoint at, std::span<const int> offsets)
{
    tpoint sums{};
    // The offsets ascend, so the first and last bound the block, and testing the smaller
    // coordinate covers both the left and the top edge.
    if (std::min(at.x, at.y) + offsets.front() < 0 || at.x + offsets.back() >= image.width ||
        at.y + offsets.back() >= image.height)
        return sums;
    for (const int v : offsets) {
        for (const int u : offsets) {
            const int level = image.at(at.x + u, at.y + v);
            // Offset 0 counts as positive, which splits {-1, 0} into halves. With 10 left and 20
            // right of a vertical edge, the 2 x 2 block gives x = 40 - 20 = 20 and y = 30 - 30 =
            // 0.
            sums.x += u < 0 ? -level : level;
            sums.y += v < 0 ? -level : level;
        }
    }
    return sums;
}

} // namespace

float normalize(std::span<float> values)
{
    return normalizePlaces(values, 0, groupSize - 1);
}

void normalize2(std::span<float> values)
{
    normalizePlaces(values, 0, 1);
    normalizePlaces(values, 2, 3);
}

void normalize4(std::span<float> values)
{
    for (size_t place = 0; place < groupSize; ++place)
        normalizePlaces(values, place, place);
}

std::array<float, 4> describeRegion(const floatImage& gradX, const floatImage& gradY, tpoint centre, int radius)
{
    VLX_EXPECTS(trect{0, 0, gradX.width, gradX.height}.contains(centre) &&
                trect{0, 0, gradY.width, gradY.height}.contains(centre));
    std::array<float, 4> sums{};
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
        for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
            const float dx = gradX.at(x, y), dy = gradY.at(x, y);
            // Opposite gradients cancel only in the signed sums: dx of 3 and -3 give 0 and 6.
            sums = {sums[0] + dx, sums[1] + dy, sums[2] + std::abs(dx), sums[3] + std::abs(dy)};
        }
    }
    return sums;
}

tpoint haarXY_4x4_char(const byteImage& image, int x, int y)
{
    return haarResponses(image, {x, y}, std::array{-2, -1, 1, 2});
}

tpoint haarXY_2x2_char(const byteImage& image, int x, int y)
{
    return haarResponses(image, {x, y}, std::array{-1, 0});
}

} // namespace vlx::VxDetection

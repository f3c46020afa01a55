/*
 * Finds corners by comparing pixels with a ring of sixteen around them, rates them, and builds a
 * map of thresholds for that comparison. WeightedFASTdetect() makes two passes: the first stores a
 * score for pixels that pass a quick rejection and the full arc test, the second keeps the strict
 * local maxima of those scores. HarrisResponses() overwrites these scores, reading the pixels
 * around the positions found, so it needs the image that they refer to.
 */
#include "registration/detection/fast_corners.h"

#include "core/expects.h"
#include "core/math/rect.h"

#include <cmath>

namespace vlx::VxDetection {
namespace {

constexpr int ringSize = 16;
constexpr int arcLength = 9;
// Listed in order around the circle: successive entries form an arc, and entry i + 8 lies opposite
// entry i.
constexpr tpoint ringPixels[ringSize] = {{0, 3},  {1, 3},   {2, 2},   {3, 1},   {3, 0},  {3, -1}, {2, -2}, {1, -3},
                                         {0, -3}, {-1, -3}, {-2, -2}, {-3, -1}, {-3, 0}, {-3, 1}, {-2, 2}, {-1, 3}};
using RingOffsets = std::array<int, ringSize>;

/// Every arc holds one of any two opposite pixels, which rules out most places after a few reads.
bool mayBeCorner(const uint8_t* centre, const RingOffsets& ring, int threshold)
{
    // Bit 0 means darker, bit 1 brighter. With a centre of 100 and a threshold of 10, a ring pixel
    // of 85 gives 1, one of 115 gives 2 and one of 110 gives 0.
    const auto side = [&](int i) {
        const int difference = centre[ring[i]] - *centre;
        return int(difference < -threshold) | int(difference > threshold) << 1;
    };
    int possibleSides = 3;
    for (const int i : {0, 4, 2, 6, 1, 3, 5, 7}) {
        // Passing proves no corner, as the pixels found need not be contiguous; cornerScore16()
        // settles that.
        possibleSides &= side(i) | side(i + ringSize / 2);
        if (possibleSides == 0)
            return false;
    }
    return true;
}

/// The largest threshold at which the pixel is still a corner.
int cornerScore16(const uint8_t* centre, const RingOffsets& ring)
{
    // The ring's start is repeated behind its end, so the arc from entry 15 reads on to index 23
    // without wrapping.
    std::array<int16_t, ringSize + arcLength> differences;
    for (size_t i = 0; i < differences.size(); ++i)
        differences[i] = int16_t(*centre - centre[ring[i % ringSize]]);

    std::array<int16_t, ringSize> lowest, highest;
    std::copy_n(differences.begin(), ringSize, lowest.begin());
    highest = lowest;
    for (int along = 1; along < arcLength; ++along) {
        for (int arc = 0; arc < ringSize; ++arc) {
            lowest[arc] = std::min(lowest[arc], differences[arc + along]);
            highest[arc] = std::max(highest[arc], differences[arc + along]);
        }
    }
    // Less one because the comparison is strict: an arc darker by at least 20 still passes a
    // threshold of 19. Without a uniformly darker or brighter arc the result is negative.
    return std::max<int>(std::ranges::max(lowest), -std::ranges::min(highest)) - 1;
}

// Equal neighbours rule each other out, so a plateau of top scores yields no corner.
bool beatsNeighbours(const uint8_t* score, int stride)
{
    for (const int offset : {-stride - 1, -stride, -stride + 1, -1, 1, stride - 1, stride, stride + 1})
        if (score[offset] >= *score)
            return false;
    return true;
}

float harrisMeasure(const byteImage& image, int x, int y)
{
    constexpr int radius = 3;
    constexpr double edgePenalty = 0.04;
    // Scales the sums of squares to at most 1: a gradient reaches 4 x 255, and 49 of them are
    // added. The measure multiplies two such sums, hence the fourth power below.
    constexpr double gradientUnit = 1.0 / (4 * (2 * radius + 1) * 255);
    const int stride = image.width;
    int xx = 0, yy = 0, xy = 0;
    for (int v = -radius; v <= radius; ++v) {
        for (int u = -radius; u <= radius; ++u) {
            const uint8_t* p = image.row(y + v) + x + u;
            const int dx = 2 * (p[1] - p[-1]) + (p[1 - stride] - p[-1 - stride]) + (p[1 + stride] - p[stride - 1]);
            const int dy =
                2 * (p[stride] - p[-stride]) + (p[stride - 1] - p[-1 - stride]) + (p[1 + stride] - p[1 - stride]);
            xx += dx * dx;
            yy += dy * dy;
            xy += dx * dy;
        }
    }
    const double trace = double(xx) + yy;
    constexpr double unit = gradientUnit * gradientUnit * gradientUnit * gradientUnit;
    // Negative along straight edges: scaled sums of 1 and 0 give -0.04, while 0.5 and 0.5 without
    // a mixed term give 0.21.
    return float((double(xx) * yy - double(xy) * xy - edgePenalty * trace * trace) * unit);
}

} // namespace

std::vector<_fKeypoint> WeightedFASTdetect(const byteImage& image, const byteImage& thresholds, int margin)
{
    // Scoring starts one pixel outside the margin, so that the outermost candidates have scored
    // neighbours, and the ring reaches three pixels further.
    VLX_EXPECTS(margin >= 4);
    RingOffsets ring;
    std::ranges::transform(ringPixels, ring.begin(), [&](tpoint p) { return p.x + p.y * image.width; });

    byteImage scores(image.width, image.height);
    for (int y = margin - 1; y <= image.height - margin; ++y) {
        const uint8_t* pixels = image.row(y);
        // Read at the image's own coordinates, so a coarse map must be enlarged to the image's
        // size first.
        const uint8_t* limits = thresholds.row(y);
        for (int x = margin - 1; x <= image.width - margin; ++x) {
            if (!mayBeCorner(pixels + x, ring, limits[x]))
                continue;
            if (const int score = cornerScore16(pixels + x, ring); score >= limits[x])
                scores.at(x, y) = uint8_t(score);
        }
    }

    std::vector<_fKeypoint> corners;
    for (int y = margin; y < image.height - margin; ++y)
        for (int x = margin; x < image.width - margin; ++x)
            if (const uint8_t* score = scores.row(y) + x; *score > 0 && beatsNeighbours(score, scores.width))
                corners.push_back({.x = x, .y = y, .response = float(*score)});
    return corners;
}

void HarrisResponses(const byteImage& image, std::vector<_fKeypoint>& keypoints)
{
    constexpr float smallestMean = 1e-6f;
    float sum = 0;
    for (_fKeypoint& keypoint : keypoints) {
        keypoint.response = harrisMeasure(image, keypoint.x, keypoint.y);
        sum += std::abs(keypoint.response);
    }
    // The lower bound avoids dividing by zero when all responses vanish.
    for (_fKeypoint& keypoint : keypoints)
        keypoint.response /= std::max(sum / float(keypoints.size()), smallestMean);
}

byteImage createThresholdImage(const byteImage& image)
{
    constexpr int lowThreshold = 3;
    constexpr int highThreshold = 24;
    constexpr int pixelsPerValue = 11;
    constexpr int smallestSide = 10;
    constexpr int frame = 3;
    const auto mapSide = [&](int side) { return std::max((side + pixelsPerValue / 2) / pixelsPerValue, smallestSide); };
    const int width = mapSide(image.width);
    const int height = mapSide(image.height);

    byteImage map = image.edgeDetect().maximumFilter(2);
    // Halves while the result stays wider than the target: 600 pixels aim for 55 and stop at 75.
    while (width < map.width / 2 && map.height >= 2)
        map = map.resize(map.width / 2, map.height / 2).maximumFilter1x1();
    map = map.resize(width, height);
    map.spreadLevelsTo(lowThreshold, highThreshold);

    // Drawn after the levels are spread, so the frame does not affect that step.
    const trect inner{frame, frame, width - frame, height - frame};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (!inner.contains({x, y}))
                map.at(x, y) = highThreshold;
    return map;
}

} // namespace vlx::VxDetection

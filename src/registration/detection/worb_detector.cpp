/*
 * Finds corners on a pyramid of shrinking copies of an image and turns them into binary features.
 * The constructor builds the levels, computeKeyPoints() picks and orients corners, and
 * describeFeaturesBRIEF() samples the same levels at the angles found. Keypoints hold pixel
 * positions within their bordered level, so they have a meaning only together with their octave;
 * imagePosition() converts them. Both steps smooth the levels in place, so detection sees them
 * plain, the angles smoothed once and the descriptors twice.
 */
#include "registration/detection/worb_detector.h"

#include "core/math/random.h"
#include "registration/detection/cell_thinning.h"
#include "registration/detection/intensity_centroid.h"

#include <cmath>

namespace vlx::VxDetection {
namespace {

constexpr int patchSize = 31;
constexpr int border = 25;     ///< Holds the patch of a corner at the image's edge, at any angle.
// Two more than `border`, so corners also stay 2 pixels inside the level proper.
constexpr int fastBorder = 27; ///< Corners keep this far from the edge of the bordered image.
constexpr int gridCells = 7;
constexpr float duplicateCellSide = 3; ///< Corners of different levels this close are one corner.

/// Descriptor bit b compares points 2b and 2b + 1. Descriptors are never stored, so the pattern only has to be fixed.
using SamplingPattern = std::array<tpoint, sizeof(BinaryDescriptor) * 8 * 2>;

/// The two points of a pair lie close together. Distant ones would all report the same coarse shading of the patch,
/// and unrelated corners would come within the Hamming limit of each other by chance.
constexpr SamplingPattern makePattern()
{
    constexpr size_t fixedPoints = 6;
    constexpr int shortest = 3, longest = 7;
    SamplingPattern pattern{{{8, -3}, {9, 5}, {4, 2}, {7, -12}, {-11, 9}, {-8, 2}}};
    unsigned seed = 0x34985739;
    const auto coordinate = [&seed] { return int(vlx::rand_r(&seed) % patchSize) - patchSize / 2; };
    for (size_t i = fixedPoints; i < pattern.size();) {
        // Braces evaluate their contents from left to right, so x is always drawn before y and the
        // pattern does not depend on the compiler.
        const tpoint first{coordinate(), coordinate()};
        const tpoint second{coordinate(), coordinate()};
        const int dx = second.x - first.x, dy = second.y - first.y;
        // Squared lengths from 9 to 49 pass: (3, 0) does, (5, 5) with 50 does not. `i` moves only
        // for an accepted pair, so rejected draws leave no gaps.
        if (const int squared = dx * dx + dy * dy; squared >= shortest * shortest && squared <= longest * longest) {
            pattern[i++] = first;
            pattern[i++] = second;
        }
    }
    return pattern;
}

BinaryDescriptor computeOrbDescriptor(const _fKeypoint& keypoint, const byteImage& image)
{
    static constexpr SamplingPattern pattern = makePattern();
    const float cosine = std::cos(keypoint.angle);
    const float sine = std::sin(keypoint.angle);
    // Turns the point by the keypoint's angle, so that the pattern follows the patch when the
    // photograph is rotated: at a quarter turn, (8, -3) becomes (3, 8).
    const auto sample = [&](tpoint p) {
        return image.at(keypoint.x + int(std::lrint(float(p.x) * cosine - float(p.y) * sine)),
                        keypoint.y + int(std::lrint(float(p.x) * sine + float(p.y) * cosine)));
    };
    BinaryDescriptor descriptor{};
    for (size_t bit = 0; bit < pattern.size() / 2; ++bit)
        descriptor[bit / 8] |= uint8_t(int(sample(pattern[2 * bit]) < sample(pattern[2 * bit + 1])) << bit % 8);
    return descriptor;
}

} // namespace

WORBDetector::WORBDetector(const byteImage& image, const WORBOptions& options)
    : featureBudget_(options.nFeatures), size_{image.width, image.height}
{
    const byteImage thresholds = createThresholdImage(image);
    byteImage level = image;
    for (int octave = 0; octave < options.nLevels; ++octave) {
        // Sizes derive from the full image, so their rounding does not add up, while the pixels
        // come from the previous level: a width of 1000 gives 752, then 565.
        const double scale = std::pow(options.scaleFactor, octave);
        if (octave > 0)
            level = level.resize(int(image.width / scale + 0.5), int(image.height / scale + 0.5));
        // Only the stored copies get the border. `level` stays without one, or the next resize
        // would shrink the border into the picture.
        levels_.push_back({level.makeBorder101(border),
                           thresholds.resize(level.width, level.height).makeBorder101(border), float(scale)});
    }
}

int64_t WORBDetector::pyramidBytes(int width, int height, const WORBOptions& options)
{
    int64_t bytes = 0;
    for (int octave = 0; octave < options.nLevels; ++octave) {
        const double scale = std::pow(options.scaleFactor, octave);
        const int64_t levelWidth = int(width / scale + 0.5) + 2 * border;
        const int64_t levelHeight = int(height / scale + 0.5) + 2 * border;
        // The sizes must round as in the constructor. Image and thresholds take a byte per pixel
        // each: 1000 x 800 needs 2 * 1050 * 850 = 1785000 bytes at octave 0.
        bytes += 2 * levelWidth * levelHeight;
    }
    return bytes;
}

std::vector<_fKeypoint> WORBDetector::computeKeyPoints()
{
    std::vector<_fKeypoint> keypoints;
    for (int octave = 0; octave < int(levels_.size()); ++octave) {
        const Level& level = levels_[octave];
        std::vector<_fKeypoint> corners = WeightedFASTdetect(level.image, level.thresholds, fastBorder);
        HarrisResponses(level.image, corners);
        for (_fKeypoint& corner : corners)
            corner.octave = octave;
        keypoints.insert(keypoints.end(), corners.begin(), corners.end());
    }
    // Duplicates go first, so that they use up no places in the grid cells, whose share is 2560 /
    // 49 = 52 by default. Both passes need the octave set above to compare positions across
    // levels.
    keepStrongest(keypoints, {duplicateCellSide, duplicateCellSide}, 1);
    keepStrongest(keypoints, {float(size_.x + 1) / gridCells, float(size_.y + 1) / gridCells},
                  featureBudget_ / (gridCells * gridCells));

    smoothLevels();
    const IntensityCentroid centroid(patchSize / 2);
    for (_fKeypoint& keypoint : keypoints)
        keypoint.angle = centroid.IC_Angle(levels_[keypoint.octave].image, keypoint.x, keypoint.y);
    return keypoints;
}

std::vector<Feature> WORBDetector::describeFeaturesBRIEF(const std::vector<_fKeypoint>& keypoints, float detectionScale)
{
    smoothLevels();
    std::vector<Feature> features;
    features.reserve(keypoints.size());
    for (const _fKeypoint& keypoint : keypoints) {
        const Level& level = levels_[keypoint.octave];
        const tpointf position = imagePosition(keypoint);
        Feature& feature = features.emplace_back();
        feature.scaleIndex = keypoint.octave;
        feature.x = position.x / detectionScale;
        feature.y = position.y / detectionScale;
        feature.scale = level.scale * patchSize;
        feature.response = keypoint.response;
        feature.orientation = keypoint.angle;
        feature.descriptorKind = DescriptorKind::binary;
        feature.binaryDescriptor = computeOrbDescriptor(keypoint, level.image);
    }
    return features;
}

tpointf WORBDetector::imagePosition(const _fKeypoint& keypoint) const
{
    // Levels have whole numbers of pixels, and their edges coincide, not their first pixels.
    const byteImage& level = levels_[keypoint.octave].image;
    // Half a pixel is added before scaling and taken off after it, because pixel centres lie half
    // a pixel from the edge. In a level 752 wide of an image 1000 wide, position 25 is the first
    // pixel and maps to 0.5 * 1000 / 752 - 0.5 = 0.165, not 0.
    const auto unscaled = [](int position, int levelSide, int side) {
        return (float(position - border) + 0.5f) * float(side) / float(levelSide - 2 * border) - 0.5f;
    };
    return {unscaled(keypoint.x, level.width, size_.x), unscaled(keypoint.y, level.height, size_.y)};
}

void WORBDetector::keepStrongest(std::vector<_fKeypoint>& keypoints, tpointf cellSize, int keepPerCell) const
{
    // Positions are passed in units of cells, measured in the detection image, so that corners of
    // all octaves share one grid.
    keepStrongestPerCell(keypoints, keepPerCell, [&](const _fKeypoint& keypoint) {
        const tpointf position = imagePosition(keypoint);
        return tpointf{position.x / cellSize.x, position.y / cellSize.y};
    });
}

void WORBDetector::smoothLevels()
{
    for (Level& level : levels_)
        level.image.gauss5x5();
}

} // namespace vlx::VxDetection

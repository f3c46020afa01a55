#include "registration/bundle/same_pixels.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vlx::VxRegistration {
namespace {

using VxMatching::ControlPoints;
using VxMatching::MatchingImgPair;

/// Fewer control points say too little about their spread.
constexpr size_t fewestPoints = 8;
/// Diagonals closer than this, relative to each other, are one size.
constexpr double sizeTolerance = 0.01;
/// Of the logarithm of a spread's ratio: the lengths that the files name judge a pair in place of the pictures alone
/// only where they fit it by so much better. Where a crop's share of its frame comes near the ratio of the two
/// lengths, a cut-out and a reduced copy at the other length show the same pixels per degree, and the pictures'
/// reading stands.
constexpr double clearlyBetter = 0.05;

} // namespace

std::vector<int> imagesWithSamePixels(const VxMatching::ImagePairsList& pairs, double diagonal,
                                      const std::vector<double>& named)
{
    const auto lengthOf = [&named](int image) {
        return image >= 0 && size_t(image) < named.size() ? named[size_t(image)] : 0.0;
    };
    std::map<int, double> diagonals;
    for (const MatchingImgPair* pair : pairs) {
        diagonals[pair->image1] = std::hypot(pair->size1.x, pair->size1.y);
        diagonals[pair->image2] = std::hypot(pair->size2.x, pair->size2.y);
    }

    std::map<int, double> scales; ///< pixels per pixel of an image of `diagonal`, of the images judged so far
    for (const auto& [image, length] : diagonals)
        if (std::abs(length / diagonal - 1) < sizeTolerance)
            scales[image] = 1;

    std::vector<int> same;
    for (;;) {
        const MatchingImgPair* strongest = nullptr;
        for (const MatchingImgPair* pair : pairs)
            if (pair->inliers.size() >= fewestPoints &&
                scales.contains(pair->image1) != scales.contains(pair->image2) &&
                (!strongest || pair->inliers.size() > strongest->inliers.size()))
                strongest = pair;
        if (!strongest)
            break;

        const bool firstJudged = scales.contains(strongest->image1);
        const int judged = firstJudged ? strongest->image1 : strongest->image2;
        const int image = firstJudged ? strongest->image2 : strongest->image1;
        const double measured = controlPointSpread(strongest->inliers, firstJudged) /
                                controlPointSpread(strongest->inliers, !firstJudged) * scales[judged];
        const double reduced = diagonals[image] / diagonal;
        const auto miss = [measured](double scale) { return std::abs(std::log(measured / scale)); };
        // A cut-out beside a frame of another setting of the zoom spreads its points in the ratio of their lengths:
        // taken for one setting, a crop of half a 28 mm frame beside 45 mm ones was judged a reduced copy and filed
        // at twice its length. Lengths in units that do not compare, as the real ones of two cameras, fit neither
        // reading as well as the pictures alone do, which then stand.
        const double ownLength = lengthOf(image), judgedLength = lengthOf(judged);
        const double ofLengths = ownLength > 0 && judgedLength > 0 ? ownLength / judgedLength : 1;
        const bool lengthsTell =
            std::min(miss(ofLengths), miss(ofLengths * reduced)) + clearlyBetter < std::min(miss(1), miss(reduced));
        const bool keepsPixels = std::isfinite(measured) && measured > 0 &&
                                 (lengthsTell ? miss(ofLengths) < miss(ofLengths * reduced) : miss(1) < miss(reduced));
        scales[image] = keepsPixels ? 1 : reduced;
        if (keepsPixels)
            same.push_back(image);
    }
    std::ranges::sort(same);
    return same;
}

std::vector<int> cutOutsOfLargestFrames(const VxMatching::ImagePairsList& pairs, const std::vector<double>& named)
{
    double largest = 0;
    for (const MatchingImgPair* pair : pairs)
        largest =
            std::max({largest, std::hypot(pair->size1.x, pair->size1.y), std::hypot(pair->size2.x, pair->size2.y)});
    return imagesWithSamePixels(pairs, largest, named);
}

double controlPointSpread(const ControlPoints& points, bool inImage2)
{
    double x = 0, y = 0;
    for (const auto& point : points) {
        x += inImage2 ? point.x2 : point.x1;
        y += inImage2 ? point.y2 : point.y1;
    }
    x /= double(points.size());
    y /= double(points.size());
    double sum = 0;
    for (const auto& point : points)
        sum += std::pow((inImage2 ? point.x2 : point.x1) - x, 2) + std::pow((inImage2 ? point.y2 : point.y1) - y, 2);
    return std::sqrt(sum / double(points.size()));
}

} // namespace vlx::VxRegistration

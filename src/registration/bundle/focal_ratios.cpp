#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/focal_ratios_detail.h"
#include "registration/bundle/pair_neighbours.h"

#include "core/math/rect.h"
#include "geometry/lens/image_distortion.h"
#include "registration/bundle/same_pixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numeric>
#include <tuple>

namespace vlx::VxRegistration {
namespace {

/// Where `points` lie in the first or the second of their images, from its centre, whose full size is `size`.
std::complex<double> sideOfPoints(const VxMatching::ControlPoints& points, bool inImage2, tpoint size)
{
    std::complex<double> sum{};
    for (const auto& point : points)
        sum += inImage2 ? std::complex<double>{point.x2, point.y2} : std::complex<double>{point.x1, point.y1};
    return sum / double(points.size()) - std::complex<double>{(size.x - 1) / 2.0, (size.y - 1) / 2.0};
}

/// Of a frame of `size` pixels, in its pixels.
double squaredHalfDiagonal(tpoint size)
{
    return (double(size.x) * size.x + double(size.y) * size.y) / 4;
}

/// How far `points` lie apart in the first or the second of their images, whose full size is `size`: as
/// controlPointSpread() gives it where `focal`, that image's focal distance in pixels, is 0, else as the rays of a flat
/// lens of that focal distance lie apart, in pixels at its centre.
double spreadOfPoints(const VxMatching::ControlPoints& points, bool inImage2, tpoint size, double focal)
{
    if (!(focal > 0))
        return controlPointSpread(points, inImage2);
    const double middleX = (size.x - 1) / 2.0, middleY = (size.y - 1) / 2.0;
    std::vector<std::array<double, 3>> rays;
    rays.reserve(points.size());
    std::array<double, 3> mean{};
    for (const auto& point : points) {
        const double x = (inImage2 ? point.x2 : point.x1) - middleX, y = (inImage2 ? point.y2 : point.y1) - middleY;
        const double length = std::sqrt(x * x + y * y + focal * focal);
        rays.push_back({x / length, y / length, focal / length});
        for (size_t axis = 0; axis < 3; ++axis)
            mean[axis] += rays.back()[axis] / double(points.size());
    }
    double sum = 0;
    for (const auto& ray : rays)
        for (size_t axis = 0; axis < 3; ++axis)
            sum += std::pow(ray[axis] - mean[axis], 2);
    return focal * std::sqrt(sum / double(points.size()));
}

/// The pairs of each image with enough control points, as it sees them.
/// Where `focals` holds a focal distance in pixels for both images of a pair, neither of them one of the `cutOuts`
/// that cutOutsOfLargestFrames() finds, nor a fisheye, its spreads are those of the rays through a flat lens of
/// those lengths, as spreadOfPoints() gives them, else those of the pixels.
std::vector<std::vector<Neighbour>> neighboursBySpreadThrough(const VxMatching::ImagePairsList& pairs,
                                                              size_t imageCount, const std::vector<int>& cutOuts,
                                                              const std::vector<double>& focals)
{
    // A cut-out keeps the pixels of the frame it was cut from, and its file's length is that frame's: it compares in
    // that frame's diagonal, as the lens is given to it. Taken in its own, a centre crop of a ring at one length was
    // filed under a longer one, laid down at the wrong scale and reported as lying on a near object.
    double largest = 0;
    for (const VxMatching::MatchingImgPair* pair : pairs)
        largest = std::max({largest, squaredHalfDiagonal(pair->size1), squaredHalfDiagonal(pair->size2)});
    const auto across = [&](int image, tpoint size) {
        return std::ranges::binary_search(cutOuts, image) ? largest : squaredHalfDiagonal(size);
    };

    std::vector<std::vector<Neighbour>> neighbours(imageCount);
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.size() < fewestPoints)
            continue;
        // Where a cut-out lies in its frame is not known here, nor so how far its rays lie from the axis; a fisheye
        // bends its rays otherwise.
        const auto focalOf = [&](int image) { return focals.empty() ? 0.0 : focals.at(size_t(image)); };
        const bool throughRays = focalOf(pair->image1) > 0 && focalOf(pair->image2) > 0 &&
                                 !std::ranges::binary_search(cutOuts, pair->image1) &&
                                 !std::ranges::binary_search(cutOuts, pair->image2) &&
                                 !(pair->lens1 && isFisheye(pair->lens1->lensType())) &&
                                 !(pair->lens2 && isFisheye(pair->lens2->lensType()));
        const double first =
            spreadOfPoints(pair->inliers, /*inImage2=*/false, pair->size1, throughRays ? focalOf(pair->image1) : 0);
        const double second =
            spreadOfPoints(pair->inliers, /*inImage2=*/true, pair->size2, throughRays ? focalOf(pair->image2) : 0);
        if (!(first > 0) || !(second > 0))
            continue;
        // A focal length compares with the frame's diagonal, as a 35 mm length does: a frame of another size shows
        // the same field in more or fewer pixels.
        double logRatio = std::log(second / first);
        if (const double across1 = across(pair->image1, pair->size1), across2 = across(pair->image2, pair->size2);
            across1 != across2)
            logRatio -= std::log(across2 / across1) / 2;
        const double weight = double(pair->inliers.size());
        const double matched = std::max(weight, double(pair->inlierCount));
        const std::complex<double> side1 = sideOfPoints(pair->inliers, false, pair->size1);
        const std::complex<double> side2 = sideOfPoints(pair->inliers, true, pair->size2);
        // Where a cut-out lies in its frame is found only by the alignment, so how far from the lens's centre its
        // points lie is not known here: its pairs tell no bend. Measured from its own middle instead, the bend fitted
        // to the frames moved the lengths of a crop at the top of a frame and one at a corner a seventh away from the
        // others, which filed them under another setting.
        const bool placeKnown =
            !std::ranges::binary_search(cutOuts, pair->image1) && !std::ranges::binary_search(cutOuts, pair->image2);
        const double lever = placeKnown ? std::norm(side2) / squaredHalfDiagonal(pair->size2) -
                                              std::norm(side1) / squaredHalfDiagonal(pair->size1)
                                        : 0;
        neighbours.at(size_t(pair->image1)).push_back({pair->image2, logRatio, weight, matched, side1, lever});
        neighbours.at(size_t(pair->image2)).push_back({pair->image1, -logRatio, weight, matched, side2, -lever});
    }
    return neighbours;
}

/// How far the logarithm of the ratio of the spreads of `points`, in the second image to the first, would come out
/// otherwise had other points of the same overlap been kept: its jackknife standard error. 0 for fewer than three.
double spreadRatioError(const VxMatching::ControlPoints& points)
{
    const size_t count = points.size();
    if (count < 3)
        return 0;
    // Sums of the coordinates and of their squares in each image, from which each spread without one point follows.
    std::complex<double> sum1{}, sum2{};
    double squares1 = 0, squares2 = 0;
    for (const auto& point : points) {
        sum1 += std::complex<double>{point.x1, point.y1};
        sum2 += std::complex<double>{point.x2, point.y2};
        squares1 += point.x1 * point.x1 + point.y1 * point.y1;
        squares2 += point.x2 * point.x2 + point.y2 * point.y2;
    }
    const double left = double(count - 1);
    std::vector<double> logs;
    logs.reserve(count);
    for (const auto& point : points) {
        const std::complex<double> first{point.x1, point.y1}, second{point.x2, point.y2};
        const double variance1 = (squares1 - std::norm(first)) / left - std::norm((sum1 - first) / left);
        const double variance2 = (squares2 - std::norm(second)) / left - std::norm((sum2 - second) / left);
        if (!(variance1 > 0) || !(variance2 > 0))
            return 0;
        logs.push_back(std::log(variance2 / variance1) / 2);
    }
    const double mean = std::accumulate(logs.begin(), logs.end(), 0.0) / double(count);
    double squares = 0;
    for (const double log : logs)
        squares += (log - mean) * (log - mean);
    return std::sqrt(squares * left / double(count));
}

} // namespace

namespace focal_ratios_detail {

std::vector<std::vector<Neighbour>> neighboursBySpread(const VxMatching::ImagePairsList& pairs, size_t imageCount,
                                                       const std::vector<double>& named)
{
    return neighboursBySpreadThrough(pairs, imageCount, cutOutsOfLargestFrames(pairs, named), {});
}

std::vector<std::vector<Neighbour>> neighboursThroughRays(const VxMatching::ImagePairsList& pairs, size_t imageCount)
{
    // Each round leaves a sixth or less of what the one before it missed, as the lengths it starts from come nearer:
    // three leave about a hundredth of a ratio such as 28 to 45 mm.
    constexpr int rounds = 3;

    // A flat lens stretches its picture away from the axis, and where two lengths differ, the overlap lies further
    // from the axis of the shorter: the pixels' spreads kept about three quarters of the ratio of 28 to 32 mm in two
    // rows, and two settings of a zoom looked like one. The rays, through the lengths the ratios show, spread alike.
    const std::vector<int> cutOuts = cutOutsOfLargestFrames(pairs);
    std::vector<std::vector<Neighbour>> neighbours = neighboursBySpreadThrough(pairs, imageCount, cutOuts, {});
    // A cut-out's length counts in the diagonal of its frame, which its own does not tell.
    std::vector<double> named35(imageCount, 0), halfDiagonals(imageCount, 0);
    for (const VxMatching::MatchingImgPair* pair : pairs)
        for (const auto& [image, size, focal] :
             {std::tuple{pair->image1, pair->size1, pair->focal1}, std::tuple{pair->image2, pair->size2, pair->focal2}})
            if (named35.at(size_t(image)) == 0 && focal > 0 && !std::ranges::binary_search(cutOuts, image)) {
                halfDiagonals[size_t(image)] = std::sqrt(squaredHalfDiagonal(size));
                named35[size_t(image)] = focal / halfDiagonals[size_t(image)];
            }
    for (int round = 0; round < rounds; ++round) {
        // In the unit of the files' lengths, whose mean the pictures cannot tell.
        const std::vector<double> relative = relativeLengths(neighbours);
        double logSum = 0;
        int count = 0;
        for (size_t image = 0; image < imageCount; ++image)
            if (named35[image] > 0 && !neighbours[image].empty()) {
                logSum += std::log(named35[image] / relative[image]);
                ++count;
            }
        if (count == 0)
            return neighbours;
        std::vector<double> focals(imageCount, 0);
        for (size_t image = 0; image < imageCount; ++image)
            if (named35[image] > 0)
                focals[image] = std::exp(logSum / count) * relative[image] * halfDiagonals[image];
        neighbours = neighboursBySpreadThrough(pairs, imageCount, cutOuts, focals);
    }
    return neighbours;
}

double spreadRatioErrorOfPairs(const VxMatching::ImagePairsList& pairs)
{
    double sum = 0, weight = 0;
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.size() < fewestPoints || !(controlPointSpread(pair->inliers, /*inImage2=*/false) > 0) ||
            !(controlPointSpread(pair->inliers, /*inImage2=*/true) > 0))
            continue;
        const double points = double(pair->inliers.size());
        sum += points * std::pow(spreadRatioError(pair->inliers), 2);
        weight += points;
    }
    return weight > 0 ? std::sqrt(sum / weight) : 0.0;
}

} // namespace focal_ratios_detail

using focal_ratios_detail::neighboursBySpread;
using focal_ratios_detail::neighboursThroughRays;

/// Each image's length relative to image 0's that the ratios of its `neighbours` show, in the least-squares sense of
/// their logarithms; 1 for an image without any.
std::vector<double> relativeLengths(const std::vector<std::vector<Neighbour>>& neighbours)
{
    // Enough sweeps for a ring of a few hundred images to settle.
    constexpr int sweeps = 500;

    // By Gauss-Seidel sweeps over the images.
    std::vector<double> logs(neighbours.size(), 0);
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (size_t image = 0; image < logs.size(); ++image) {
            double sum = 0, weight = 0;
            for (const Neighbour& neighbour : neighbours[image]) {
                sum += neighbour.weight * (logs[size_t(neighbour.image)] - neighbour.logRatio);
                weight += neighbour.weight;
            }
            if (weight > 0)
                logs[image] = sum / weight;
        }
    }

    std::vector<double> relative;
    for (size_t image = 0; image < logs.size(); ++image)
        relative.push_back(neighbours[image].empty() ? 1 : std::exp(logs[image] - logs.front()));
    return relative;
}

std::vector<double> relativeFocalLengths(const VxMatching::ImagePairsList& pairs, int imageCount, bool throughRays)
{
    return relativeLengths(throughRays ? neighboursThroughRays(pairs, size_t(imageCount))
                                       : neighboursBySpread(pairs, size_t(imageCount)));
}

} // namespace vlx::VxRegistration

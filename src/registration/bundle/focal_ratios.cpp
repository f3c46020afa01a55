#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/pair_neighbours.h"

#include "core/interface/debug_message.h"
#include "core/math/rect.h"
#include "geometry/lens/image_distortion.h"
#include "registration/bundle/same_pixels.h"
#include "registration/bundle/turn_perspective.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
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

/// The pairs of each image with enough control points, as it sees them; `named` as imagesWithSamePixels() takes it.
std::vector<std::vector<Neighbour>> neighboursBySpread(const VxMatching::ImagePairsList& pairs, size_t imageCount,
                                                       const std::vector<double>& named = {})
{
    return neighboursBySpreadThrough(pairs, imageCount, cutOutsOfLargestFrames(pairs, named), {});
}

/// The pairs of each image with enough control points, as it sees them, their ratios those of the rays through the
/// lengths that the ratios show.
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

/// Where two lengths differ, the spread's ratio comes out nearer to 1 than theirs, as the points of an overlap lie
/// further from the centre of the shorter lens, where it stretches them. The share of the logarithm that it keeps, from
/// `low` to `high`.
struct Shrink {
    /// Down to about this share for a zoom's usual range and distortion.
    static constexpr double nearerOne = 0.7;

    double low = nearerOne;
    double high = 1;
};

/// The lengths `relative`, one by image, each replaced by the geometric mean of its setting, where a setting holds
/// the lengths up to `widest` times its shortest and the next starts at the first beyond, from the shortest up. Empty
/// where there is one setting, or where one holds two lengths next to each other more than `widestStep` times apart,
/// as two settings a little less than `widest` apart give.
std::vector<double> lengthsOfSettings(const std::vector<double>& relative, double widest, double widestStep)
{
    std::vector<size_t> order(relative.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::stable_sort(order, {}, [&](size_t image) { return relative[image]; });
    std::vector<double> lengths(relative.size());
    for (size_t first = 0; first < order.size();) {
        size_t end = first;
        double logSum = 0;
        for (; end < order.size() && relative[order[end]] <= widest * relative[order[first]]; ++end) {
            if (end > first && relative[order[end]] > widestStep * relative[order[end - 1]])
                return {};
            logSum += std::log(relative[order[end]]);
        }
        if (first == 0 && end == order.size())
            return {};
        for (size_t i = first; i < end; ++i)
            lengths[order[i]] = std::exp(logSum / double(end - first));
        first = end;
    }
    return lengths;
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

/// The root mean square of spreadRatioError() over the pairs that neighboursBySpread() keeps, weighted as it weights
/// them.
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

/// The shrink that the pairs of images other than `image` show where their lengths as filed clearly differ, within
/// the usual one. A set's pairs of the same lenses shrink alike, so a tag that moves an image away from its
/// neighbours' length widens no band that hides it. Where too few pairs tell, the usual band. `logs` as for
/// ImageScaleFit.
Shrink shrinkOfOthers(const std::vector<std::vector<Neighbour>>& neighbours, const std::vector<double>& logs,
                      size_t image)
{
    // Of the logarithm: the spreads of right tags scatter by a hundredth or two, a tenth of the shrink of such a
    // ratio at most.
    constexpr double clearRatio = 0.2;
    constexpr int fewestPairs = 2;

    std::optional<Shrink> shown;
    int count = 0;
    for (size_t first = 0; first < neighbours.size(); ++first)
        for (const Neighbour& neighbour : neighbours[first]) {
            const auto second = size_t(neighbour.image);
            const double predicted = logs[second] - logs[first];
            if (second <= first || first == image || second == image || !(std::abs(predicted) >= clearRatio))
                continue;
            const double share = std::clamp(neighbour.logRatio / predicted, Shrink::nearerOne, 1.0);
            shown = shown ? Shrink{std::min(shown->low, share), std::max(shown->high, share)} : Shrink{share, share};
            ++count;
        }
    return count >= fewestPairs ? *shown : Shrink{};
}

/// How one image's lengths as filed fit what its neighbours' points show. All lengths are logarithms.
class ImageScaleFit {
public:
    /// `logs` by image, NaN for those that do not judge.
    ImageScaleFit(const std::vector<Neighbour>& neighbours, const std::vector<double>& logs, Shrink shrink)
        : shrink_(shrink)
    {
        for (const Neighbour& neighbour : neighbours)
            if (const double other = logs[size_t(neighbour.image)]; !std::isnan(other))
                seen_.push_back({other, neighbour.logRatio, neighbour.weight});
    }

    size_t neighbours() const { return seen_.size(); }

    /// The mean miss, weighted by points, of the ratios that a length of `log` predicts.
    double miss(double log) const
    {
        double sum = 0, weight = 0;
        for (const Seen& seen : seen_) {
            sum += seen.weight * seen.miss(log, shrink_);
            weight += seen.weight;
        }
        return sum / weight;
    }

    /// The length that the ratios show in the least-squares sense.
    double shown() const
    {
        double sum = 0, weight = 0;
        for (const Seen& seen : seen_) {
            sum += seen.weight * (seen.otherLog - seen.logRatio);
            weight += seen.weight;
        }
        return sum / weight;
    }

    /// The neighbours that `log` fits better than `filed`: how many, and their share of the points.
    std::pair<int, double> preferring(double log, double filed) const
    {
        int count = 0;
        double weight = 0, total = 0;
        for (const Seen& seen : seen_) {
            total += seen.weight;
            if (seen.miss(log, shrink_) < seen.miss(filed, shrink_)) {
                ++count;
                weight += seen.weight;
            }
        }
        return {count, weight / total};
    }

private:
    struct Seen {
        double otherLog;
        double logRatio;
        double weight;

        double miss(double log, Shrink shrink) const
        {
            const double predicted = otherLog - log, nearer = shrink.low * predicted, further = shrink.high * predicted;
            const double low = std::min(nearer, further), high = std::max(nearer, further);
            return logRatio < low ? low - logRatio : logRatio > high ? logRatio - high : 0;
        }
    };

    Shrink shrink_;
    std::vector<Seen> seen_;
};

/// The pairs among `neighbours`, each of which both of its images see.
int pairCount(const std::vector<std::vector<Neighbour>>& neighbours)
{
    size_t seen = 0;
    for (const std::vector<Neighbour>& ofImage : neighbours)
        seen += ofImage.size();
    return int(seen / 2);
}

/// How many more pairs `neighbours` hold than the fewest that join the same images, one set after another.
int pairsBeyondATree(const std::vector<std::vector<Neighbour>>& neighbours)
{
    std::vector<char> reached(neighbours.size(), 0);
    int joining = 0;
    for (size_t start = 0; start < neighbours.size(); ++start) {
        if (reached[start])
            continue;
        reached[start] = 1;
        for (std::vector<size_t> open{start}; !open.empty();) {
            const size_t image = open.back();
            open.pop_back();
            for (const Neighbour& neighbour : neighbours[image])
                if (char& next = reached[size_t(neighbour.image)]; !next) {
                    next = 1;
                    ++joining;
                    open.push_back(size_t(neighbour.image));
                }
        }
    }
    return pairCount(neighbours) - joining;
}

/// The middle of a list of values, which it reorders; 0 for none.
double middleOf(std::vector<double>& values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Of the logarithms of the lengths `relative`: the middle difference between images that `neighbours` join, and the
/// middle miss of each image's length from the mean of its neighbours', weighted by points.
std::pair<double, double> neighbourSteps(const std::vector<std::vector<Neighbour>>& neighbours,
                                         const std::vector<double>& relative)
{
    std::vector<double> steps, offMean;
    for (size_t image = 0; image < neighbours.size(); ++image) {
        if (neighbours[image].empty())
            continue;
        const double log = std::log(relative.at(image));
        double sum = 0, weight = 0;
        for (const Neighbour& neighbour : neighbours[image]) {
            const double other = std::log(relative.at(size_t(neighbour.image)));
            if (size_t(neighbour.image) > image)
                steps.push_back(std::abs(other - log));
            sum += neighbour.weight * other;
            weight += neighbour.weight;
        }
        offMean.push_back(std::abs(log - sum / weight));
    }
    return {middleOf(steps), middleOf(offMean)};
}

/// How the lengths of the images change from each to the next along a line of them: in the order they were given,
/// as shot, or one after another along their neighbours.
struct StepsAlongOrder {
    /// Fewer steps say too little: 4 of 4 the same way come about by chance one time in eight.
    static constexpr int fewestSteps = 7;

    int count = 0;
    double mean = 0;          ///< of the logarithm
    double standardError = 0; ///< of the mean, from the scatter of the steps
    int sameWay = 0;          ///< steps whose sign is that of the mean

    /// Whether they show a zoom turned steadily while shooting. The lengths found for each image scatter by up to
    /// half a step of such a zoom, so that the neighbours' steps stand out from that scatter by no more than one
    /// setting's do; along the order, the steps add up, nearly all of them the same way. One setting, whose lengths
    /// only scatter, steps either way, and round a ring the pair that closes it brings the last image back to the
    /// first. Settings shared by several frames step by nothing between most of them, and alternating ones back and
    /// forth.
    bool steady() const
    {
        constexpr double sameWayShare = 0.8;
        // In standard errors. Sets shot at one setting came to 0 - 1.9; stepped zooms, whose steps also add up, only
        // half to two thirds of them the same way.
        constexpr double clearTrend = 3;
        return count >= fewestSteps && sameWay >= sameWayShare * count && std::abs(mean) >= clearTrend * standardError;
    }
};

/// The summary of `steps` of the logarithms of the lengths, one image after another.
StepsAlongOrder summaryOfSteps(const std::vector<double>& steps)
{
    StepsAlongOrder along{.count = int(steps.size())};
    if (steps.size() < 2)
        return along;
    along.mean = std::accumulate(steps.begin(), steps.end(), 0.0) / double(steps.size());
    double squares = 0;
    for (const double step : steps)
        squares += std::pow(step - along.mean, 2);
    along.standardError = std::sqrt(squares / double(steps.size() - 1) / double(steps.size()));
    along.sameWay = int(std::ranges::count_if(steps, [&](double step) { return step * along.mean > 0; }));
    return along;
}

/// The steps of the logarithms of the lengths `relative` between images one after another, of those that
/// `neighbours` join to others.
StepsAlongOrder stepsAlongOrder(const std::vector<std::vector<Neighbour>>& neighbours,
                                const std::vector<double>& relative)
{
    std::vector<double> steps;
    std::optional<double> previous;
    for (size_t image = 0; image < neighbours.size(); ++image) {
        if (neighbours[image].empty())
            continue;
        const double log = std::log(relative.at(image));
        if (previous)
            steps.push_back(log - *previous);
        previous = log;
    }
    return summaryOfSteps(steps);
}

/// The same along the moments at which the images were taken, `moments` one by image (empty where unknown), of those
/// that `neighbours` join to others: from each moment to the next, each at the mean of its images, whose order
/// within a moment nothing tells.
StepsAlongOrder stepsAsShot(const std::vector<std::vector<Neighbour>>& neighbours, const std::vector<double>& relative,
                            const std::vector<int>& moments)
{
    if (moments.size() != relative.size())
        return {};
    std::map<int, std::pair<double, int>> atMoment; // the sum of the logarithms, and how many
    for (size_t image = 0; image < neighbours.size(); ++image)
        if (!neighbours[image].empty()) {
            auto& [sum, count] = atMoment[moments[image]];
            sum += std::log(relative.at(image));
            ++count;
        }
    std::vector<double> steps;
    std::optional<double> previous;
    for (const auto& [moment, logs] : atMoment) {
        const double log = logs.first / logs.second;
        if (previous)
            steps.push_back(log - *previous);
        previous = log;
    }
    return summaryOfSteps(steps);
}

/// Images that lie one beside the next, as the frames of a row or ring do.
struct NeighbourChain {
    std::vector<size_t> images; ///< from one end, or round a ring from any of them
    bool closed = false;        ///< a ring: the last lies beside the first
};

/// The images as their neighbours chain them: each beside the one with which it shares most points, and on the far
/// side of its centre from that one, within a sixth of a turn of straight across, beside the one of those with
/// which it shares most; where it is one of their two as well. The frames of a row or ring, which overlap the frames
/// beside them most, make one chain, whatever order their files were given in; each row of several makes one of its
/// own, as the frames above and below lie across from neither.
std::vector<NeighbourChain> neighbourChains(const std::vector<std::vector<Neighbour>>& neighbours)
{
    constexpr size_t sides = 2;

    const auto liesAcross = [](const Neighbour& first, const Neighbour& other) {
        // The overlaps of frames beside each other lie higher or lower in one than in the other, as a row is
        // shot by hand; the frames above and below lie a quarter of a turn off.
        constexpr double withinASixth = 0.5;
        const std::complex<double> turn = -other.side * std::conj(first.side);
        return turn.real() > withinASixth * std::abs(turn);
    };
    const auto besideOf = [&](size_t image) {
        std::vector<size_t> chosen;
        const std::vector<Neighbour>& all = neighbours[image];
        const auto first = std::ranges::max_element(all, {}, &Neighbour::matched);
        if (first == all.end())
            return chosen;
        chosen.push_back(size_t(first->image));
        const Neighbour* across = nullptr;
        for (const Neighbour& other : all)
            if (other.image != first->image && liesAcross(*first, other) &&
                (!across || other.matched > across->matched))
                across = &other;
        if (across)
            chosen.push_back(size_t(across->image));
        return chosen;
    };
    std::vector<std::vector<size_t>> chosenBy(neighbours.size());
    for (size_t image = 0; image < neighbours.size(); ++image)
        chosenBy[image] = besideOf(image);
    std::vector<std::vector<size_t>> beside(neighbours.size());
    for (size_t image = 0; image < neighbours.size(); ++image)
        for (const size_t other : chosenBy[image])
            if (std::ranges::find(chosenBy[other], image) != chosenBy[other].end())
                beside[image].push_back(other);

    std::vector<char> taken(neighbours.size(), 0);
    std::vector<NeighbourChain> chains;
    const auto follow = [&](size_t start) {
        NeighbourChain& chain = chains.emplace_back();
        for (std::optional<size_t> image = start; image;) {
            taken[*image] = 1;
            chain.images.push_back(*image);
            const auto next = std::ranges::find_if(beside[*image], [&](size_t other) { return !taken[other]; });
            image = next != beside[*image].end() ? std::optional<size_t>(*next) : std::nullopt;
        }
        chain.closed = chain.images.size() > sides &&
                       std::ranges::find(beside[chain.images.back()], start) != beside[chain.images.back()].end();
    };
    // The ends of open chains first, so that each is walked from one end; what is left closes.
    for (size_t image = 0; image < neighbours.size(); ++image)
        if (!taken[image] && beside[image].size() == 1)
            follow(image);
    for (size_t image = 0; image < neighbours.size(); ++image)
        if (!taken[image] && !beside[image].empty())
            follow(image);
    return chains;
}

/// How many of the chains of neighbours are long enough to tell a drift, and how many of those step steadily.
struct StepsAlongNeighbours {
    int told = 0;
    int steady = 0;

    bool drifting() const { return told > 0 && steady == told; }
};

/// The steps of the logarithms of the lengths `relative` along each chain of `neighbours`. Round a ring the pair
/// that closes a drift spans all of it, also where its chain did not close and that pair lies within it; the largest
/// step is taken for that pair and left out.
StepsAlongNeighbours stepsAlongNeighbours(const std::vector<std::vector<Neighbour>>& neighbours,
                                          const std::vector<double>& relative)
{
    StepsAlongNeighbours along;
    for (const NeighbourChain& chain : neighbourChains(neighbours)) {
        std::vector<double> steps;
        for (size_t k = 1; k < chain.images.size(); ++k)
            steps.push_back(std::log(relative.at(chain.images[k]) / relative.at(chain.images[k - 1])));
        if (chain.closed)
            steps.push_back(std::log(relative.at(chain.images.front()) / relative.at(chain.images.back())));
        if (!steps.empty())
            steps.erase(std::ranges::max_element(steps, {}, [](double step) { return std::abs(step); }));
        const StepsAlongOrder summary = summaryOfSteps(steps);
        if (summary.count < StepsAlongOrder::fewestSteps)
            continue;
        ++along.told;
        if (summary.steady())
            ++along.steady;
    }
    return along;
}

} // namespace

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

std::vector<double> lengthsToTellSettingsApart(const VxMatching::ImagePairsList& pairs,
                                               const std::vector<double>& relative)
{
    // Of the logarithm: the settings of a zoom that a user picks lie a tenth apart or more.
    const double withinOneSetting = std::log(1.1);
    // Of the logarithm, per squared half diagonal: far beyond the barrel of any lens that is not a fisheye. Where the
    // points of nearly every pair lie alike in both frames, the levers are too small to tell a bend.
    constexpr double strongestBend = 0.5;
    // As many as relativeLengths() takes to settle.
    constexpr int sweeps = 500;
    // A bend that scatters the lengths of one setting beyond their noise is most of what their pairs miss: through
    // barrels of 0.1 to 0.35 it took away three fifths and more. One more unknown fitted to noise takes away about
    // one pair's share, and along an open row, where every overlap lies on the same side of the earlier frame, it
    // would tilt the lengths from one end to the other.
    constexpr double clearShare = 0.5;

    const std::vector<std::vector<Neighbour>> neighbours = neighboursThroughRays(pairs, relative.size());
    const auto ofOneSetting = [&](size_t image, const Neighbour& neighbour) {
        return std::abs(std::log(relative.at(size_t(neighbour.image)) / relative.at(image))) < withinOneSetting;
    };
    // The weighted sum of the squared misses of the pairs of one setting through `bend` about the lengths `logs`.
    const auto squaredMisses = [&](double bend, const std::vector<double>& logs) {
        double sum = 0;
        for (size_t image = 0; image < neighbours.size(); ++image)
            for (const Neighbour& neighbour : neighbours[image])
                if (ofOneSetting(image, neighbour))
                    sum += neighbour.weight * std::pow(neighbour.logRatio - bend * neighbour.bendLever -
                                                           (logs[size_t(neighbour.image)] - logs[image]),
                                                       2);
        return sum;
    };

    // By Gauss-Seidel sweeps over the images and the bend, which only the pairs of one setting tell: between settings
    // the levers follow the ratio, as the overlap lies further out in the shorter lens.
    std::vector<double> logs, straight;
    for (const double length : relative)
        logs.push_back(std::log(length));
    straight = logs;
    double bend = 0;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (size_t image = 0; image < logs.size(); ++image) {
            double sum = 0, weight = 0;
            for (const Neighbour& neighbour : neighbours[image]) {
                sum += neighbour.weight *
                       (logs[size_t(neighbour.image)] - (neighbour.logRatio - bend * neighbour.bendLever));
                weight += neighbour.weight;
            }
            if (weight > 0)
                logs[image] = sum / weight;
        }
        double sum = 0, squares = 0;
        for (size_t image = 0; image < neighbours.size(); ++image)
            for (const Neighbour& neighbour : neighbours[image])
                if (ofOneSetting(image, neighbour)) {
                    const double miss = neighbour.logRatio - (logs[size_t(neighbour.image)] - logs[image]);
                    sum += neighbour.weight * neighbour.bendLever * miss;
                    squares += neighbour.weight * neighbour.bendLever * neighbour.bendLever;
                }
        bend = squares > 0 ? std::clamp(sum / squares, -strongestBend, strongestBend) : 0;
    }
    const double missedStraight = squaredMisses(0, straight), missedBent = squaredMisses(bend, logs);
    debug_message("Through a bend of %.3f the pairs of one setting miss their lengths by %.0f %% of what they miss "
                  "them by without",
                  bend, missedStraight > 0 ? 100 * missedBent / missedStraight : 100.0);
    if (!(missedBent < clearShare * missedStraight))
        return relative;
    std::vector<double> lengths;
    for (size_t image = 0; image < logs.size(); ++image)
        lengths.push_back(neighbours[image].empty() ? 1 : std::exp(logs[image] - logs.front()));
    return lengths;
}

std::vector<Refiling> refileByControlPoints(const VxMatching::ImagePairsList& pairs, const std::vector<double>& named)
{
    // A single neighbour may itself be mistagged, or see a near object.
    constexpr int severalNeighbours = 2;
    // Of the logarithm. Photographs with right tags miss by a few hundredths at most. The miss is counted beyond the
    // band of spreads that the filed lengths allow, so a neighbour of the same length shows a tag wrong by a factor
    // of r as a miss of only nearerOne times log r, or less where a tag moves it away from the neighbours' length;
    // where the set's other pairs show how much their spreads come nearer to 1, the band is theirs. A tag one zoom
    // step of a quarter off must be caught before the alignment from scratch, which would otherwise start the image
    // at the wrong scale and set its pairs aside as seen on a near object, beyond what refiling it afterwards mends.
    constexpr double clearMiss = 0.12;
    // So much of the miss a new length must take away, so that an image does not leave its lens for a small gain.
    constexpr double clearGain = 0.5;
    constexpr double agreeingShare = 0.75;
    // Of the logarithm. Tags are rounded to whole millimetres, and a 35 mm equivalent varies by a few per cent from
    // one body to another, so a length of others that comes this near to what the points show serves.
    constexpr double tagPrecision = 0.05;

    const std::vector<std::vector<Neighbour>> neighbours = neighboursBySpread(pairs, named.size(), named);
    std::vector<double> logs(named.size(), std::numeric_limits<double>::quiet_NaN());
    for (size_t i = 0; i < named.size(); ++i)
        if (named[i] > 0)
            logs[i] = std::log(named[i]);
    const auto lengthOfOthers = [&](const ImageScaleFit& fit, size_t image) {
        std::optional<double> best;
        for (size_t other = 0; other < logs.size(); ++other)
            if (!std::isnan(logs[other]) && other != image && (!best || fit.miss(logs[other]) < fit.miss(*best)))
                best = logs[other];
        return best;
    };

    // An image at the end of a row has one neighbour only. Where that neighbour's length as filed fits what its other
    // neighbours show, it is the end image whose tag is wrong, as a near object would not make their spreads differ
    // by a clear miss, and the image may go to a length of other images, though not to one that it alone shows.
    const auto vouchedFor = [&](const ImageScaleFit& fit, size_t image) {
        if (fit.neighbours() != 1)
            return false;
        const auto neighbour = std::ranges::find_if(
            neighbours[image], [&](const Neighbour& n) { return !std::isnan(logs[size_t(n.image)]); });
        const auto other = size_t(neighbour->image);
        std::vector<Neighbour> others;
        std::ranges::copy_if(neighbours[other], std::back_inserter(others),
                             [&](const Neighbour& n) { return n.image != int(image); });
        const ImageScaleFit otherFit(others, logs, shrinkOfOthers(neighbours, logs, other));
        return otherFit.neighbours() > 0 && otherFit.miss(logs[other]) <= tagPrecision;
    };

    std::vector<Refiling> refiled;
    // Refiles the image that misses most clearly, to a length of other images or to the one its neighbours show.
    const auto refileClearest = [&](bool ofOthers) {
        struct Choice {
            size_t image;
            double log;
            double gain;
        };
        std::optional<Choice> clearest;
        for (size_t image = 0; image < named.size(); ++image) {
            const bool moved = std::ranges::any_of(refiled, [&](const Refiling& r) { return r.image == int(image); });
            if (std::isnan(logs[image]) || (ofOthers && moved))
                continue;
            const ImageScaleFit fit(neighbours[image], logs, shrinkOfOthers(neighbours, logs, image));
            const bool vouched = ofOthers && vouchedFor(fit, image);
            if (fit.neighbours() < size_t(severalNeighbours) && !vouched)
                continue;
            const double filedMiss = fit.miss(logs[image]);
            const std::optional<double> log = ofOthers ? lengthOfOthers(fit, image) : fit.shown();
            // Once its tag is set aside, an image leaves a length of others for the one its neighbours show where
            // that fits clearly better: a shot between two lengths of the zoom has neither.
            if (!log || (moved ? filedMiss <= fit.miss(*log) + tagPrecision : filedMiss <= clearMiss))
                continue;
            const double gain = filedMiss - fit.miss(*log);
            const auto [count, share] = fit.preferring(*log, logs[image]);
            if (gain >= clearGain * filedMiss && (count >= severalNeighbours || vouched) && share >= agreeingShare &&
                (!clearest || gain > clearest->gain))
                clearest = Choice{image, *log, gain};
        }
        if (!clearest)
            return false;
        logs[clearest->image] = clearest->log;
        const auto earlier =
            std::ranges::find_if(refiled, [&](const Refiling& r) { return r.image == int(clearest->image); });
        Refiling& refiling = earlier != refiled.end()
                                 ? *earlier
                                 : refiled.emplace_back(Refiling{int(clearest->image), named[clearest->image]});
        refiling.seen = std::exp(clearest->log);
        refiling.ofOthers = ofOthers;
        return true;
    };
    // The lengths of other images go first, which also clears the neighbours that a mistagged image misled, and a
    // length found for one image is one of them for the next: shots of a second body whose tags give another scale
    // come to share a lens. A refiled image keeps its place in the list.
    for (size_t step = 0; step < 2 * named.size(); ++step)
        if (!refileClearest(/*ofOthers=*/true) && !refileClearest(/*ofOthers=*/false))
            break;
    return refiled;
}

bool spreadsAsOwnSetting(const VxMatching::ImagePairsList& pairs, const std::vector<double>& lengths,
                         const std::vector<std::pair<int, double>>& kinds, int image, int other)
{
    constexpr double otherSetting = 1.05;
    const auto longerBy = [&](int beside) {
        return kinds.at(size_t(image)) == kinds.at(size_t(beside))
                   ? std::log(lengths.at(size_t(image)) / lengths.at(size_t(beside)))
                   : 0.0;
    };
    const double step = longerBy(other);
    return std::abs(step) > std::log(otherSetting) &&
           std::ranges::any_of(pairs, [&](const VxMatching::MatchingImgPair* pair) {
               if (!pair->involves(image) || pair->involves(other))
                   return false;
               const double besideStep = longerBy(pair->image1 == image ? pair->image2 : pair->image1);
               return besideStep * step > 0 &&
                      std::abs(besideStep) > std::max(std::log(otherSetting), std::abs(step) / 2);
           });
}

std::vector<double> relativeFocalLengths(const VxMatching::ImagePairsList& pairs, int imageCount, bool throughRays)
{
    return relativeLengths(throughRays ? neighboursThroughRays(pairs, size_t(imageCount))
                                       : neighboursBySpread(pairs, size_t(imageCount)));
}

namespace {

/// widestOfOneSetting() as `pairs` alone show it.
OneSettingWidth widestShownBy(const VxMatching::ImagePairsList& pairs, const std::vector<double>& relative,
                              bool driftSeenBefore, const std::vector<int>& moments, bool settingsSeenBefore,
                              bool oneSettingSeenBefore)
{
    // Of the logarithm. The pairs of a row of photographs taken at one setting show ratios that miss 1 by half a
    // hundredth or so, as perspective and distortion place their points a little unlike; those of a zoom moved by a
    // thirtieth miss by two hundredths and more.
    constexpr double missOfOneSetting = 0.012;
    // Where the pairs close no loop, nothing shows their error: only a miss that no error of one setting comes near,
    // as of a zoom moved by a tenth, tells.
    constexpr double missOfOneSettingAlongAChain = 0.05;
    // The lengths of their own must explain most of that miss, as where it comes from the lens. Rows above one another
    // at one setting miss one length by up to two hundredths, as an overlap lies high in one frame and low in the
    // other, and lengths of their own miss by two thirds of that; a zoom's steps leave a third at most.
    constexpr double clearlyOwn = 2.5;
    // Times the miss of the pairs about the lengths found, which is how far those of one setting scatter along a ring.
    constexpr double scatterOfOneSetting = 2;
    constexpr double finest = 0.01;
    constexpr double widest = 0.1;
    // Times the middle miss of each image's length from the mean of its neighbours'.
    constexpr double plainDrift = 2.5;
    // Times the error that the pairs' own points give their ratios. The root mean square of a dozen pairs of one
    // setting comes out up to a third above their error by chance, and parallax and the lens add to what they miss;
    // rings of a zoom stepped by a thirtieth missed by 1.8 times that error and more, those of one setting by about as
    // much at most.
    constexpr double beyondThePoints = 1.5;

    const std::vector<std::vector<Neighbour>> neighbours = neighboursThroughRays(pairs, relative.size());
    const auto rootMeanSquareMiss = [&neighbours](const auto& logOf) {
        double sum = 0, weight = 0;
        for (size_t image = 0; image < neighbours.size(); ++image)
            for (const Neighbour& neighbour : neighbours[image]) {
                sum += neighbour.weight * std::pow(neighbour.logRatio - (logOf(neighbour.image) - logOf(image)), 2);
                weight += neighbour.weight;
            }
        return weight > 0 ? std::sqrt(sum / weight) : 0.0;
    };
    const double missOfOne = rootMeanSquareMiss([](auto) { return 0.0; });
    // Lengths of their own fit pairs that close no loop exactly, whatever the error of their points; loops leave them
    // as many misses to show that error as there are pairs beyond those that join the images.
    const int pairsBeyond = pairsBeyondATree(neighbours);
    const double missOfEach =
        rootMeanSquareMiss([&relative](auto image) { return std::log(relative.at(size_t(image))); }) *
        std::sqrt(double(pairCount(neighbours)) / std::max(pairsBeyond, 1));
    // Across a wide overlap a turn stretches one side more than the other, so the few dozen points that a pair keeps
    // show a ratio a hundredth or two off the one that others of the same overlap would show. Where the pairs close
    // only a loop or two, their lengths of their own hide that error, and a ring at one setting whose ratios missed
    // one length by no more than it, with a near object in two of its shots, was taken for two settings and came out
    // wavy: a miss within what the points themselves allow tells no setting.
    const double missOfThePoints = spreadRatioErrorOfPairs(pairs);
    const auto showSettings = [&](double miss) {
        return miss > beyondThePoints * missOfThePoints &&
               (pairsBeyond > 0 ? miss > missOfOneSetting && miss > clearlyOwn * missOfEach
                                : miss > missOfOneSettingAlongAChain);
    };
    const bool severalSettings = showSettings(missOfOne);
    // A frame a tenth or more longer than the others misses one length by as much as a zoom moved a little between
    // every shot, but it is a setting of its own at any width: the others are told apart more finely only where the
    // pairs still show it with each such setting at a length of its own. Beside a frame shot at 34 mm in a ring at
    // 28 mm, the frames of the ring, whose lengths scatter by a few hundredths, went to lenses a hundredth apart and
    // four of them were reported at 29 mm. Where such a setting holds a step of half a tenth, the steps of a zoom
    // may lie a little less than a tenth apart, and these pairs show too little to tell.
    const std::vector<double> ofSettings = lengthsOfSettings(relative, 1 + widest, 1 + widest / 2);
    const double missOfSettings = ofSettings.empty() ? missOfOne : rootMeanSquareMiss([&ofSettings](auto image) {
        return std::log(ofSettings.at(size_t(image)));
    });
    const bool settingsWithin = severalSettings && (ofSettings.empty() || showSettings(missOfSettings));
    // A refinement's fewer points scatter more about lengths of their own: a phone's frame 7 % shorter among a
    // camera's, told apart from scratch, seemed to fit the camera's length as well, went back under its lens and laid
    // the ring down half a degree off, without a word.
    // Nor do they tell a setting of its own where the alignment from scratch found one and these pairs still fit one
    // length: round a ring of one lens their lengths wandered a tenth and more from end to end, and the frame at the
    // far end was reported as shot at another focal length.
    const double step = settingsWithin || settingsSeenBefore
                            ? std::clamp(scatterOfOneSetting * missOfEach, finest, widest)
                        : oneSettingSeenBefore && !severalSettings ? std::numeric_limits<double>::infinity()
                                                                   : widest;
    const auto [stepOfNeighbours, offTheirMean] = neighbourSteps(neighbours, relative);
    const StepsAlongOrder along = stepsAlongOrder(neighbours, relative);
    const StepsAlongOrder asShot = stepsAsShot(neighbours, relative, moments);
    const StepsAlongNeighbours besideEachOther = stepsAlongNeighbours(neighbours, relative);
    // Each frame of a zoom drifting slowly along a row or ring lies a step from its neighbours and near their mean,
    // which a lens for each frame follows; groups as wide as the pairs' error took in several steps and gave their
    // ends a length that misses theirs. Settings that several frames share differ from most neighbours by nothing,
    // and alternating ones by as much as from their neighbours' mean. Where the lengths found scatter by half a step,
    // or the neighbours of rows above one another lie at unlike lengths, the steps along the order still show it.
    // They tell also where lengths of their own seem to fit the pairs no better than one: round a ring of neighbours
    // alone they fit all but the pair that closes it, which spans the whole drift. Files renamed, or merged from two
    // cards, are not named in the order shot; the frames still lie one beside the next as they were shot, so the
    // steps along their neighbours show it as well, and the times of shooting give the order itself: rows above one
    // another make chains of their own, and each must show it alone.
    const bool steadyDrift =
        missOfOne > missOfOneSetting && (along.steady() || asShot.steady() || besideEachOther.drifting());
    const bool drifting =
        (severalSettings && stepOfNeighbours > plainDrift * offTheirMean) || steadyDrift || driftSeenBefore;
    debug_message(
        "The ratios of the control points miss one focal length by %.4f, one for each setting a tenth apart by "
        "%.4f and those found for each image by %.4f, their points let them scatter by %.4f; neighbours' lengths "
        "differ by %.4f, each image's lies %.4f off "
        "their mean; along their order "
        "they step by %.4f, %.1f standard errors, %d of %d steps the same way, as shot by %.4f, %.1f standard "
        "errors, %d of %d; %d of %d chains of neighbours step steadily%s: lengths up to %.3f times apart "
        "are taken for one setting",
        missOfOne, missOfSettings, missOfEach, missOfThePoints, stepOfNeighbours, offTheirMean, along.mean,
        along.standardError > 0 ? std::abs(along.mean) / along.standardError : 0.0, along.sameWay, along.count,
        asShot.mean, asShot.standardError > 0 ? std::abs(asShot.mean) / asShot.standardError : 0.0, asShot.sameWay,
        asShot.count, besideEachOther.steady, besideEachOther.told, driftSeenBefore ? " (found drifting before)" : "",
        drifting ? 1.0 : 1 + step);
    return {drifting ? 1 : 1 + step, drifting};
}

} // namespace

OneSettingWidth widestOfOneSetting(const VxMatching::ImagePairsList& pairs, const std::vector<double>& relative,
                                   bool driftSeenBefore, const std::vector<int>& moments, bool settingsSeenBefore,
                                   bool oneSettingSeenBefore)
{
    const OneSettingWidth shown =
        widestShownBy(pairs, relative, driftSeenBefore, moments, settingsSeenBefore, oneSettingSeenBefore);
    const std::vector<int> cutOuts = cutOutsOfLargestFrames(pairs);
    if (cutOuts.empty() || (!shown.drifting && shown.widest >= OneSettingWidth{}.widest))
        return shown;
    // A cut-out's points lie in a part of its frame, where the lens bends them otherwise than across the whole, and
    // where it lies is not known here: through a barrel its pairs missed its frames' length by several hundredths.
    // Counted, they took a ring of one setting for several, and its frames were split between lenses at nearly one
    // length, whose fit pulled them apart. Where the whole frames show several settings, the cut-outs' pairs count
    // as before.
    VxMatching::ImagePairsList ofFrames;
    for (VxMatching::MatchingImgPair* pair : pairs)
        if (!std::ranges::binary_search(cutOuts, pair->image1) && !std::ranges::binary_search(cutOuts, pair->image2))
            ofFrames.push_back(pair);
    const OneSettingWidth byFrames =
        widestShownBy(ofFrames, relative, driftSeenBefore, moments, settingsSeenBefore, oneSettingSeenBefore);
    return !byFrames.drifting && byFrames.widest >= OneSettingWidth{}.widest ? byFrames : shown;
}

} // namespace vlx::VxRegistration

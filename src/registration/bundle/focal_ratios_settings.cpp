#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/focal_ratios_detail.h"
#include "registration/bundle/pair_neighbours.h"

#include "core/interface/debug_message.h"
#include "registration/bundle/same_pixels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <optional>
#include <utility>

namespace vlx::VxRegistration {

using focal_ratios_detail::neighboursBySpread;
using focal_ratios_detail::neighbourSteps;
using focal_ratios_detail::neighboursThroughRays;
using focal_ratios_detail::spreadRatioErrorOfPairs;
using focal_ratios_detail::StepsAlongNeighbours;
using focal_ratios_detail::stepsAlongNeighbours;
using focal_ratios_detail::StepsAlongOrder;
using focal_ratios_detail::stepsAlongOrder;
using focal_ratios_detail::stepsAsShot;

namespace {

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

} // namespace

std::vector<double> lengthsToTellSettingsApart(const VxMatching::ImagePairsList& pairs,
                                               const std::vector<double>& relative, const std::vector<int>& setOf)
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
        const auto other = size_t(neighbour.image);
        const bool acrossSets =
            !setOf.empty() && setOf.at(image) >= 0 && setOf.at(other) >= 0 && setOf.at(image) != setOf.at(other);
        return !acrossSets && std::abs(std::log(relative.at(other) / relative.at(image))) < withinOneSetting;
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
                         const std::vector<std::pair<int, double>>& kinds, int image, int other,
                         const std::vector<double>& named)
{
    constexpr double otherSetting = 1.05;
    // A board that fills a shot spreads that frame's points apart from both its neighbours' as well, as one 2 m away
    // in a ring of 18 at 50 mm did by 7 %; only the files tell that the frames were shot at one setting.
    const auto namedOf = [&](int number) { return size_t(number) < named.size() ? named[size_t(number)] : 0.0; };
    if (namedOf(image) > 0 && namedOf(image) == namedOf(other))
        return false;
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
    const auto rootMeanSquareMissOf = [](const std::vector<std::vector<Neighbour>>& of, const auto& logOf) {
        double sum = 0, weight = 0;
        for (size_t image = 0; image < of.size(); ++image)
            for (const Neighbour& neighbour : of[image]) {
                sum += neighbour.weight * std::pow(neighbour.logRatio - (logOf(neighbour.image) - logOf(image)), 2);
                weight += neighbour.weight;
            }
        return weight > 0 ? std::sqrt(sum / weight) : 0.0;
    };
    const auto rootMeanSquareMiss = [&](const auto& logOf) { return rootMeanSquareMissOf(neighbours, logOf); };
    const double missOfOne = rootMeanSquareMiss([](auto) { return 0.0; });
    // Lengths of their own fit pairs that close no loop exactly, whatever the error of their points; loops leave them
    // as many misses to show that error as there are pairs beyond those that join the images.
    const int pairsBeyond = pairsBeyondATree(neighbours);
    const double beyondATree = std::sqrt(double(pairCount(neighbours)) / std::max(pairsBeyond, 1));
    const double missOfEach =
        rootMeanSquareMiss([&relative](auto image) { return std::log(relative.at(size_t(image))); }) * beyondATree;
    // Across a wide overlap a turn stretches one side more than the other, so the few dozen points that a pair keeps
    // show a ratio a hundredth or two off the one that others of the same overlap would show. Where the pairs close
    // only a loop or two, their lengths of their own hide that error, and a ring at one setting whose ratios missed
    // one length by no more than it, with a near object in two of its shots, was taken for two settings and came out
    // wavy: a miss within what the points themselves allow tells no setting.
    const double missOfThePoints = spreadRatioErrorOfPairs(pairs);
    const auto showSettings = [&](double miss, bool rowsApart) {
        return (miss > beyondThePoints * missOfThePoints || rowsApart) &&
               (pairsBeyond > 0 ? miss > missOfOneSetting && miss > clearlyOwn * missOfEach
                                : miss > missOfOneSettingAlongAChain);
    };
    // Rows shot one after another at two settings of a zoom a twentieth or so apart miss one length by little more
    // than the points' error, which is mostly that of the pairs where two rows meet, whose overlaps are narrow: most
    // such rows were laid through one lens and came out doubled. Their lengths agree within each row and step from
    // one set of rows to the other, alike where the overlap lies further out in the longer frames and where in the
    // shorter, which no bend of the lens does; rows of one setting through a barrel step only where the overlap lies
    // further out in one kind of frame, and a scatter within rows steps neither way.
    focal_ratios_detail::StepBetweenRows rows = focal_ratios_detail::stepBetweenRows(neighbours, relative);
    debug_message("The pairs within rows miss one length by %.4f; from the shorter rows to the longer the lengths step "
                  "by %.4f (%.4f) where the overlap lies further out in the longer frames, by %.4f (%.4f) where in the "
                  "shorter",
                  rows.missWithinRows, rows.stepWhereFurtherOut[0], rows.errorWhereFurtherOut[0],
                  rows.stepWhereFurtherOut[1], rows.errorWhereFurtherOut[1]);
    // Where all pairs between rows lie further out in one kind of frame, the bend that the pairs within rows show is
    // taken out of every ratio: a bend misses lengths of their own as much as one length, and two rows of a zoom a
    // twentieth apart through a barrel, whose overlaps the longer lens set further out, missed their own lengths by
    // half what they missed one by and were laid through one lens, doubled. Rows of one setting through that bend
    // miss one length about as little as their own.
    debug_message("Through the bend of %.3f (%.3f) that the pairs within rows show, the lengths step by %.4f (%.4f) "
                  "from the shorter rows to the longer",
                  rows.bendWithinRows, rows.bendError, rows.stepThroughBend, rows.errorThroughBend);
    const bool rowsApartThroughBend = !rows.clear() && rows.clearThroughBend() && [&] {
        std::vector<std::vector<Neighbour>> unbent = neighbours;
        for (std::vector<Neighbour>& ofImage : unbent)
            for (Neighbour& neighbour : ofImage)
                neighbour.logRatio -= rows.bendWithinRows * neighbour.bendLever;
        const std::vector<double> ownLengths = relativeLengths(unbent);
        const double missOfOneUnbent = rootMeanSquareMissOf(unbent, [](auto) { return 0.0; });
        const double missOfEachUnbent =
            rootMeanSquareMissOf(unbent, [&](auto image) { return std::log(ownLengths.at(size_t(image))); }) *
            beyondATree;
        debug_message("Freed of that bend the ratios miss one focal length by %.4f and those found for each image by "
                      "%.4f",
                      missOfOneUnbent, missOfEachUnbent);
        return pairsBeyond > 0 && missOfOneUnbent > missOfOneSetting && missOfOneUnbent > clearlyOwn * missOfEachUnbent;
    }();
    const bool severalSettings = showSettings(missOfOne, rows.clear()) || rowsApartThroughBend;
    // A frame a tenth or more longer than the others misses one length by as much as a zoom moved a little between
    // every shot, but it is a setting of its own at any width: the others are told apart more finely only where the
    // pairs still show it with each such setting at a length of its own. Beside a frame shot at 34 mm in a ring at
    // 28 mm, the frames of the ring, whose lengths scatter by a few hundredths, went to lenses a hundredth apart and
    // four of them were reported at 29 mm. Where such a setting holds a step of half a tenth, the steps of a zoom
    // may lie a little less than a tenth apart, and these pairs show too little to tell.
    // The points' error is that of their pixels' spread, which a turn stretches across the overlaps of wide frames
    // more than through their rays, by which the ratios here are taken. Where the pairs close a loop or more for each
    // image, what they miss about lengths of their own shows their error itself: three rows of ten 90-degree frames of
    // a zoom turned freely missed settings a tenth wide by three times that, below half again the points' error, and
    // went to five lenses a tenth wide, doubled by a degree.
    const std::vector<double> ofSettings = lengthsOfSettings(relative, 1 + widest, 1 + widest / 2);
    const double missOfSettings = ofSettings.empty() ? missOfOne : rootMeanSquareMiss([&ofSettings](auto image) {
        return std::log(ofSettings.at(size_t(image)));
    });
    const bool loopsShowTheError = pairsBeyond >= int(relative.size());
    const bool settingsWithin =
        severalSettings &&
        (ofSettings.empty() || showSettings(missOfSettings, /*rowsApart=*/false) ||
         (loopsShowTheError && missOfSettings > missOfOneSetting && missOfSettings > clearlyOwn * missOfEach));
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
    // Where two sets of rows tell the settings, the frames of each set share one: the lengths found for each frame
    // scatter along a row by as much as the narrow overlaps between rows allow, and settings no wider than the pairs'
    // error split a row in two, its ends at a setting of their own or at the other row's, and the panorama came out
    // doubled.
    const bool rowsTell =
        severalSettings && !drifting && (rows.clear() || rowsApartThroughBend) && rows.setsOfOneSetting();
    return {drifting ? 1 : 1 + step, drifting, rowsTell ? std::move(rows.setOf) : std::vector<int>{},
            rowsTell && rowsApartThroughBend, rowsTell && rowsApartThroughBend ? rows.bendWithinRows : 0.0};
}

} // namespace

OneSettingWidth widestOfOneSetting(const VxMatching::ImagePairsList& pairs, const std::vector<double>& relative,
                                   bool driftSeenBefore, const std::vector<int>& moments, bool settingsSeenBefore,
                                   bool oneSettingSeenBefore)
{
    OneSettingWidth shown =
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

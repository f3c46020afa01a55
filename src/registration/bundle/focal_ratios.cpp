#include "registration/bundle/focal_ratios.h"

#include "registration/bundle/same_pixels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace vlx::VxRegistration {
namespace {

/// Fewer control points say too little about their spread.
constexpr size_t fewestPoints = 8;

/// A pair as one of its images sees it.
struct Neighbour {
    int image;
    double logRatio; ///< of the neighbour's focal length to this image's
    double weight;
};

/// The pairs of each image with enough control points, as it sees them.
std::vector<std::vector<Neighbour>> neighboursBySpread(const VxMatching::ImagePairsList& pairs, size_t imageCount)
{
    std::vector<std::vector<Neighbour>> neighbours(imageCount);
    for (const VxMatching::MatchingImgPair* pair : pairs) {
        if (pair->inliers.size() < fewestPoints)
            continue;
        const double first = controlPointSpread(pair->inliers, /*inImage2=*/false);
        const double second = controlPointSpread(pair->inliers, /*inImage2=*/true);
        if (!(first > 0) || !(second > 0))
            continue;
        const double logRatio = std::log(second / first), weight = double(pair->inliers.size());
        neighbours.at(size_t(pair->image1)).push_back({pair->image2, logRatio, weight});
        neighbours.at(size_t(pair->image2)).push_back({pair->image1, -logRatio, weight});
    }
    return neighbours;
}

/// How one image's lengths as filed fit what its neighbours' points show. All lengths are logarithms.
class ImageScaleFit {
public:
    /// `logs` by image, NaN for those that do not judge.
    ImageScaleFit(const std::vector<Neighbour>& neighbours, const std::vector<double>& logs)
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
            sum += seen.weight * seen.miss(log);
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
            if (seen.miss(log) < seen.miss(filed)) {
                ++count;
                weight += seen.weight;
            }
        }
        return {count, weight / total};
    }

private:
    struct Seen {
        /// Where two lengths differ, the spread's ratio comes out nearer to 1 than theirs, as the points of an
        /// overlap lie further from the centre of the shorter lens, where it stretches them; down to about this share
        /// of the logarithm for a zoom's usual range and distortion.
        static constexpr double nearerOne = 0.7;

        double otherLog;
        double logRatio;
        double weight;

        double miss(double log) const
        {
            const double predicted = otherLog - log, nearer = nearerOne * predicted;
            const double low = std::min(predicted, nearer), high = std::max(predicted, nearer);
            return logRatio < low ? low - logRatio : logRatio > high ? logRatio - high : 0;
        }
    };

    std::vector<Seen> seen_;
};

} // namespace

std::vector<Refiling> refileByControlPoints(const VxMatching::ImagePairsList& pairs, const std::vector<double>& named)
{
    // A single neighbour may itself be mistagged, or see a near object.
    constexpr int severalNeighbours = 2;
    // Of the logarithm. Photographs with right tags miss by a few hundredths at most. The miss is counted beyond the
    // band of spreads that the filed lengths allow, so a neighbour of the same length shows a tag wrong by a factor
    // of r as a miss of only nearerOne times log r. A tag one zoom step of a quarter off must be caught before the
    // alignment from scratch, which would otherwise start the image at the wrong scale and set its pairs aside as
    // seen on a near object, beyond what refiling it afterwards mends.
    constexpr double clearMiss = 0.12;
    // So much of the miss a new length must take away, so that an image does not leave its lens for a small gain.
    constexpr double clearGain = 0.5;
    constexpr double agreeingShare = 0.75;
    // Of the logarithm. Tags are rounded to whole millimetres, and a 35 mm equivalent varies by a few per cent from
    // one body to another, so a length of others that comes this near to what the points show serves.
    constexpr double tagPrecision = 0.05;

    const std::vector<std::vector<Neighbour>> neighbours = neighboursBySpread(pairs, named.size());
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
            const ImageScaleFit fit(neighbours[image], logs);
            if (fit.neighbours() < size_t(severalNeighbours))
                continue;
            const double filedMiss = fit.miss(logs[image]);
            const std::optional<double> log = ofOthers ? lengthOfOthers(fit, image) : fit.shown();
            // Once its tag is set aside, an image leaves a length of others for the one its neighbours show where
            // that fits clearly better: a shot between two lengths of the zoom has neither.
            if (!log || (moved ? filedMiss <= fit.miss(*log) + tagPrecision : filedMiss <= clearMiss))
                continue;
            const double gain = filedMiss - fit.miss(*log);
            const auto [count, share] = fit.preferring(*log, logs[image]);
            if (gain >= clearGain * filedMiss && count >= severalNeighbours && share >= agreeingShare &&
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

std::vector<double> relativeFocalLengths(const VxMatching::ImagePairsList& pairs, int imageCount)
{
    // Enough sweeps for a ring of a few hundred images to settle.
    constexpr int sweeps = 500;

    const std::vector<std::vector<Neighbour>> neighbours = neighboursBySpread(pairs, size_t(imageCount));

    // The logarithms in the least-squares sense, by Gauss-Seidel sweeps over the images.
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

} // namespace vlx::VxRegistration

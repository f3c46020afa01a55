#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
#include "model/engine/focal_length_groups.h"
#include "registration/bundle/flat_original.h"

#include <optional>
#include <utility>

namespace vlx {
namespace {

/// A pair's control points and what was counted with them.
struct PairPoints {
    VxMatching::MatchingImgPair* pair;
    VxMatching::ControlPoints inliers;
    int inlierCount, overlapPairCount;
    double rmsError;

    explicit PairPoints(VxMatching::MatchingImgPair* of)
        : pair(of), inliers(of->inliers), inlierCount(of->inlierCount), overlapPairCount(of->overlapPairCount),
          rmsError(of->rmsError)
    {
    }

    void restore() const
    {
        pair->inliers = inliers;
        pair->inlierCount = inlierCount;
        pair->overlapPairCount = overlapPairCount;
        pair->rmsError = rmsError;
    }
};

/// Scans of one flat original, as their control points show them once the pairs at odds with it have taken the
/// motion of scans from their candidates, each thinned to `maxPoints`, and those matched to a repeat of the page have
/// lost theirs. Where that motion is not borne out for a pair whose points fit no similarity at all, that pair loses
/// its points too if the pairs that plainly show a flat original join every scan without it. Where they do not, or the
/// scans then show no flat original either, every pair keeps its points.
std::optional<VxRegistration::FlatOriginal> flatOriginalOfRefittedPairs(const VxMatching::ImagePairsList& pairs,
                                                                        int imageCount,
                                                                        const VxRegistration::ScanPointError& earlier,
                                                                        const _REGISTRATION_CONFIG& config,
                                                                        int maxPoints)
{
    const std::vector<VxRegistration::PairAtOdds> atOdds = VxRegistration::pairsAtOddsWithFlatOriginal(pairs);
    std::vector<PairPoints> before;
    std::vector<const VxMatching::MatchingImgPair*> refitted, unlinked, unfitted;
    // A pair refitted among the candidates that the other scans place misses a flat original by its points' error.
    VxRegistration::ScanPointError judged = earlier;
    const auto restore = [&before] {
        for (const PairPoints& points : before)
            points.restore();
        return std::nullopt;
    };
    for (const VxRegistration::PairAtOdds& odd : atOdds) {
        VxMatching::MatchingImgPair* pair = odd.pair;
        before.emplace_back(pair);
        bool borneOut = false, placedByOthers = false;
        // Points near a similarity may agree on another motion than the one the other scans show.
        const bool matchedToRepeat = !odd.fitsNoSimilarity && VxRegistration::matchedToRepeat(*pair, pairs);
        // Repeated words crowd a narrow overlap with candidates that agree on other motions, beside which the true
        // ones may be too few to bear out a link of photographs; where the other scans place the pair, the candidates
        // they place are the ones to look among.
        if (std::optional<VxMatching::ControlPoints> placed =
                VxRegistration::candidatesPlacedByFlatNeighbours(*pair, pairs)) {
            VxMatching::ControlPoints all = std::exchange(pair->featurePairs, *std::move(placed));
            pair->scanFiltration(config);
            pair->featurePairs = std::move(all);
            borneOut = double(pair->inliers.size()) >= VxMatching::MatchingImgPair::requiredInliers(0) &&
                       VxMatching::ImageMatch::sufficientInlierDistribution(*pair);
            placedByOthers = borneOut;
        } else if (odd.fitsNoSimilarity) {
            pair->scanFiltration(config);
            borneOut = VxMatching::ImageMatch::sufficientInliers(*pair);
        }
        if (!borneOut) {
            // Points that fit no similarity at all may still be those of photographs. Where the plainly flat pairs
            // join every scan without them, the page does not need them, and they were matched to its repeats.
            if (odd.fitsNoSimilarity) {
                if (!VxRegistration::plainlyFlatPairsJoinAll(pairs, imageCount))
                    return restore();
                before.back().restore();
                pair->inliers.clear();
                pair->inlierCount = 0;
                unfitted.push_back(pair);
                continue;
            }
            // Points near a similarity, which no other scans place or whose placed candidates bear out too little,
            // as in a small corner, keep what they show, as the points of photographs do; the test of all pairs
            // decides. Those matched to a repeat link nothing: the other pairs place the two scans.
            before.back().restore();
            if (matchedToRepeat) {
                pair->inliers.clear();
                pair->inlierCount = 0;
                unlinked.push_back(pair);
            }
            continue;
        }
        pair->inlierCount = int(pair->inliers.size());
        pair->areaFiltration(maxPoints);
        pair->rmsError = VxMatching::MatchingImgPair::unknownError;
        refitted.push_back(pair);
        if (placedByOthers)
            judged.placedPairs.emplace_back(pair->image1, pair->image2);
    }
    if (refitted.empty() && unlinked.empty() && unfitted.empty())
        return std::nullopt;
    std::optional<VxRegistration::FlatOriginal> scans = VxRegistration::flatOriginalScales(pairs, imageCount, judged);
    if (!scans)
        return restore();
    for (const VxMatching::MatchingImgPair* pair : refitted)
        debug_message("Images %d and %d were matched to repeats of words or rules; %d other matches show them as scans",
                      pair->image1 + 1, pair->image2 + 1, pair->inlierCount);
    for (const VxMatching::MatchingImgPair* pair : unlinked)
        debug_message("Images %d and %d were matched to a repeat of the page; the other scans place them",
                      pair->image1 + 1, pair->image2 + 1);
    for (const VxMatching::MatchingImgPair* pair : unfitted)
        debug_message("Images %d and %d were matched to repeats that fit no flat original; the other scans place them",
                      pair->image1 + 1, pair->image2 + 1);
    return scans;
}

} // namespace

std::optional<std::vector<FocalLengthGroup>>
PanoramaMultiRow::flatOriginalGroups(const VxRegistration::ScanPointError& earlier)
{
    // Scans of a page that does not lie quite flat, or under a lid that holds it higher, differ in scale by a
    // hundredth or two, and through one lens their text would stand twice along the seams. Their points show those
    // scales to a few ten-thousandths, where those of photographs taken at one setting scatter by some hundredths.
    constexpr double widestScaleOfFlatScans = 1.002;

    std::optional<VxRegistration::FlatOriginal> scans =
        VxRegistration::flatOriginalScales(imageMatch.getPairsList(), images.size(), earlier);
    if (!scans)
        scans = flatOriginalOfRefittedPairs(imageMatch.getPairsList(), images.size(), earlier,
                                            options.config.registration, controlPointsPerPair());
    flatOriginal = scans.has_value();
    if (!scans)
        return std::nullopt;
    flatPointError = scans->pointError;
    for (int i = 0; i < images.size(); ++i)
        debug_message("Image %d shows a flat original at %.4f times the scale of the first", i + 1,
                      scans->scales[size_t(i)]);
    return focalLengthGroups(scans->scales, widestScaleOfFlatScans);
}

} // namespace vlx

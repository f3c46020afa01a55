/*
 * Finds control points anew for pairs of images: by a search along the present alignment, by
 * matching features detected only in the strips where two frames face each other, or by matching
 * both images from scratch. Each way gathers and filters its points in a trial pair and hands them
 * over only if enough remain, so a poor search leaves the old points standing. Apart from the
 * strips, which bring their own features, a search needs valid features in both images first.
 */
#include "model/multi_row/panorama_multi_row.h"

#include "core/threads/thread_pool.h"
#include "model/engine/engine_progress.h"
#include "model/multi_row/closing_strips.h"

#include <QScopeGuard>

#include <algorithm>

namespace vlx {
namespace {

using VxMatching::_ControlPointPair;
using VxMatching::ControlPoints;
using VxMatching::MatchingImgPair;

/// `found`, followed by those of `existing` that share a spot with none of them.
ControlPoints merged(const ControlPoints& found, const ControlPoints& existing)
{
    // Spots are compared by exact coordinates, and one shared end is enough: with (10, 20)-(110,
    // 20) found, an existing (10, 20)-(300, 40) is dropped.
    ControlPoints all = found;
    std::ranges::copy_if(existing, std::back_inserter(all), [&found](const _ControlPointPair& old) {
        return std::ranges::none_of(found, [&old](const _ControlPointPair& point) {
            return (point.x1 == old.x1 && point.y1 == old.y1) || (point.x2 == old.x2 && point.y2 == old.y2);
        });
    });
    return all;
}

// All or nothing: with three inliers `pair` keeps its points, counts and error; with four, all are
// replaced and the lists of `trial` are moved out. The image indices of `pair` stay, so a trial
// may number its images differently.
void takeControlPointsIfEnough(MatchingImgPair& pair, MatchingImgPair& trial)
{
    constexpr size_t fewestControlPoints = 4;
    if (trial.inliers.size() < fewestControlPoints)
        return;
    pair.featurePairs = std::move(trial.featurePairs);
    pair.inliers = std::move(trial.inliers);
    pair.inlierCount = int(pair.inliers.size());
    pair.overlapPairCount = trial.overlapPairCount;
    // The old error belonged to the points just replaced.
    pair.rmsError = MatchingImgPair::unknownError;
}

} // namespace

void PanoramaMultiRow::ensureFeatures(const MatchingImgPair& pair)
{
    if (!images[pair.image1]->features.valid || !images[pair.image2]->features.valid)
        featureExtractionAndDescription(/*useCircularCrop=*/true);
}

void PanoramaMultiRow::verify(MatchingImgPair& pair) const
{
    pair.ransacFiltration(options.config.registration, {.strongDistortion = lensType() == tLens::circularFisheye});
}

// The result tells whether the search came upon points, not whether `pair` took them: where the
// filters leave fewer than four, it is true and `pair` is unchanged.
bool PanoramaMultiRow::searchAlongAlignment(MatchingImgPair& pair, const GuidedSearch& search) const
{
    const _REGISTRATION_CONFIG& config = options.config.registration;
    reportProgress(search.progress, 0);
    const ControlPoints found = VxMatching::FeatureMatch::findMostSimilarFeatureListProjection(
        *images[pair.image1], *images[pair.image2], search.area1, search.area2, search.radius, config);
    if (found.empty())
        return false;

    MatchingImgPair trial(images, pair.image1, pair.image2);
    // A search limited to an area finds nothing outside it, so the pair's inliers from elsewhere
    // are merged in rather than lost.
    trial.setCandidates(search.keepExisting || search.area1 ? merged(found, pair.inliers) : found);
    reportProgress(search.progress, 0.5);
    if (search.runRansac) {
        verify(trial);
    } else {
        trial.inliers = trial.featurePairs;
        trial.overlapPairCount = int(trial.inliers.size());
    }
    if (search.areaFilter)
        trial.areaFiltration(controlPointsPerPair());
    takeControlPointsIfEnough(pair, trial);
    return true;
}

bool PanoramaMultiRow::searchFacingStrips(MatchingImgPair& pair, double reachDegrees, size_t fewest)
{
    InputImage& first = *images[pair.image1];
    InputImage& second = *images[pair.image2];
    const std::optional<trect> firstStrip = stripFacing(first, second, reachDegrees);
    const std::optional<trect> secondStrip = stripFacing(second, first, reachDegrees);
    if (!firstStrip || !secondStrip)
        return false;

    // A thin overlap at the edge of a frame holds few features at the scale of the others, and fewer still whose
    // surroundings fit inside the frame. Both strips are read at the angular resolution of the coarser image, so
    // that a detail has one size in both, however unequal the focal lengths.
    const double common = std::min(pixelsPerDegree(first), pixelsPerDegree(second));
    // At 40 and 20 pixels per degree the first image is read at 0.5 and the second at 1; with a
    // `featureScale` of 0.6 the first stays at 0.6. `featureScale` can exceed 1, and the inner
    // minimum keeps the lower bound of the clamp from passing the upper.
    const auto scaleOf = [&](const InputImage& image) {
        return std::clamp(common / pixelsPerDegree(image), std::min(featureScale, 1.0), 1.0);
    };
    VxDetection::FeaturesList firstFound = detectInStrip(first, *firstStrip, scaleOf(first));
    VxDetection::FeaturesList secondFound = detectInStrip(second, *secondStrip, scaleOf(second));
    if (firstFound.empty() || secondFound.empty())
        return false;

    // The matcher works on the images' own lists, which come back on every way out.
    std::swap(first.features, firstFound);
    std::swap(second.features, secondFound);
    const auto restore = qScopeGuard([&] {
        std::swap(first.features, firstFound);
        std::swap(second.features, secondFound);
    });
    InputImages both;
    both.addImage(&first);
    both.addImage(&second);
    featureMatch.matchImageListFeatures(both);
    // 0 and 1 count within `both`, not within `images`.
    MatchingImgPair trial(both, 0, 1);
    trial.init_feature_pairs(both);
    verify(trial);
    if (trial.inliers.size() < fewest)
        return false;
    takeControlPointsIfEnough(pair, trial);
    return true;
}

bool PanoramaMultiRow::geometricRearrangeControlPoints(MatchingImgPair* pair, const GuidedSearch& search)
{
    ensureFeatures(*pair);
    return searchAlongAlignment(*pair, search);
}

std::vector<MatchingImgPair*> PanoramaMultiRow::GeometricRearrangeControlPoints(bool reportProgress,
                                                                                const ImagePairsList& pairs)
{
    for (const MatchingImgPair* pair : pairs)
        ensureFeatures(*pair);

    // Each task clears only its own slot, so the threads need no lock. The pointers returned still
    // belong to `pairs`.
    std::vector<MatchingImgPair*> fruitless = pairs.pairs;
    const auto search = [&](int i) {
        if (searchAlongAlignment(*fruitless[i], {}))
            fruitless[i] = nullptr;
    };
    ThreadPool::pool.loop(0, pairs.size(), search, tLoopStrategy::perItem,
                          reportProgress ? showProgress : ProgressCallback());
    std::erase(fruitless, nullptr);
    return fruitless;
}

void PanoramaMultiRow::RearrangeControlPoints(MatchingImgPair* pair, const ProgressCallback& progress)
{
    reportProgress(progress, 0);
    ensureFeatures(*pair);

    InputImages both;
    both.addImage(images[pair->image1]);
    both.addImage(images[pair->image2]);
    featureMatch.matchImageListFeatures(both);
    reportProgress(progress, 0.33);

    MatchingImgPair trial(both, 0, 1);
    trial.init_feature_pairs(both);
    verify(trial);
    reportProgress(progress, 0.67);

    // The limit is three times the configured number for a circular fisheye.
    trial.areaFiltration(controlPointsPerPair());
    takeControlPointsIfEnough(*pair, trial);
}

} // namespace vlx

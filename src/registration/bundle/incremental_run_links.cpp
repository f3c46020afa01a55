#include "core/interface/debug_message.h"
#include "core/interface/pano_interface.h"
#include "photo/input_images.h"
#include "registration/bundle/incremental_run.h"
#include "registration/bundle/links_at_odds.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vlx::VxRegistration {

namespace {

/// A new image starts this many fields of view beside its partner.
constexpr double startOffset = 0.5;

/// Whether new pairs with the given mean and largest error have spoilt an alignment whose mean pair error has gone
/// from `before` to `after`.
bool errorJumped(double meanOfNew, double largestOfNew, double before, double after)
{
    return (after > 0.9 && meanOfNew > 2.2 * before) || (largestOfNew > 2.5 && largestOfNew > 2.33 * before);
}

/// High for pairs with many inliers, few outliers and a small error.
double trustworthiness(const VxMatching::MatchingImgPair& pair)
{
    // Pairs from a project file and hand-made ones have no candidate matches.
    const double inliers = pair.inlierCount;
    const double matches = std::max({static_cast<double>(pair.featurePairs.size()), inliers, 1.0});
    return inliers * inliers / (matches * std::pow(std::max(1.0, pair.rmsError), 0.25));
}

} // namespace

void ImageAdjustment::IncrementalRun::rekursiveAddImages(const Batch& candidates, bool oneStack, bool checkLinks)
{
    std::vector<double> oldErrors;
    for (const Pair* pair : usedPairs)
        oldErrors.push_back(pair->rmsError);

    const std::vector<IndexedImagePair> added = addImages(candidates, oneStack);
    reportUsedShare();
    if (checkLinks && !added.empty() && (!checkIndividualPairs(oldErrors) || rmserOverThreshold(added.size())))
        applyBadLinkHeuristic(candidates, added, oneStack);
}

auto ImageAdjustment::IncrementalRun::addImages(const Batch& candidates, bool oneStack) -> std::vector<IndexedImagePair>
{
    std::vector<IndexedImagePair> added;
    for (const int image : candidates) {
        for (const IndexedImagePair& entry : admit(image)) {
            usedPairs.push_back(entry.pair);
            added.push_back(entry);
        }
        setOntoBestMatchingPartner(startOffset);
    }
    backupOrientation();
    optimise(oneStack);
    return added;
}

bool ImageAdjustment::IncrementalRun::checkIndividualPairs(std::span<const double> oldErrors) const
{
    constexpr size_t fewestToJudgeBy = 5;
    constexpr double largestGrowth = 20;
    if (oldErrors.size() < fewestToJudgeBy)
        return true;

    const double oldMean =
        std::accumulate(oldErrors.begin(), oldErrors.end(), 0.0) / static_cast<double>(oldErrors.size());
    for (size_t i = 0; i < usedPairs.pairs.size(); ++i) {
        const double expected = i < oldErrors.size() ? std::max(oldErrors[i], 0.25) : std::max(oldMean, 0.5);
        if (usedPairs.pairs[i]->rmsError > largestGrowth * expected)
            return false;
    }
    return true;
}

bool ImageAdjustment::IncrementalRun::rmserOverThreshold(size_t addedPairs) const
{
    double sum = 0, largest = 0;
    for (const Pair* pair : std::span(usedPairs.pairs).last(addedPairs)) {
        sum += pair->rmsError;
        largest = std::max(largest, pair->rmsError);
    }
    return errorJumped(sum / static_cast<double>(addedPairs), largest, previousAveragePairsError, averagePairsError);
}

void ImageAdjustment::IncrementalRun::applyBadLinkHeuristic(Batch candidates,
                                                            const std::vector<IndexedImagePair>& added, bool oneStack)
{
    usedPairs.pairs.resize(usedPairs.pairs.size() - added.size());
    imageSet.resize(imageSet.size() - candidates.size());
    for (const int image : candidates)
        inSet[image] = false;
    for (const IndexedImagePair& entry : added)
        openList[entry.index] = entry.pair;
    restoreOrientation();
    averagePairsError = previousAveragePairsError;

    if (candidates.size() == 1) {
        addImageCheckPairs(candidates.front(), oneStack);
        reportUsedShare();
        return;
    }

    // The well-behaved images stay together, and the suspects follow in a small group.
    std::ranges::sort(candidates, {}, [&](int image) {
        double worst = 0;
        for (const IndexedImagePair& entry : added)
            if (entry.pair->involves(image))
                worst = std::max(worst, entry.pair->rmsError);
        return std::pair(worst, image);
    });
    const auto suspects = candidates.begin() + 3 * std::ssize(candidates) / 4;
    rekursiveAddImages({candidates.begin(), suspects}, oneStack, /*checkLinks=*/true);
    if (const auto& setStatus = PanoInterface->progressProcs.setStatus)
        setStatus((QObject::tr("Bilder ausrichten - Bild ") + QString("%1/%2").arg(imageSet.size()).arg(images.size()))
                      .toStdWString());
    rekursiveAddImages({suspects, candidates.end()}, oneStack, /*checkLinks=*/true);
}

void ImageAdjustment::IncrementalRun::addImageCheckPairs(int image, bool oneStack)
{
    std::vector<IndexedImagePair> links = admit(image);
    std::ranges::stable_sort(links, std::greater(),
                             [](const IndexedImagePair& entry) { return trustworthiness(*entry.pair); });

    // Where links are scarce, a bad one is better than losing the image.
    const bool lowDensity = usedPairs.size() < 1.5 * static_cast<double>(imageSet.size());
    bool anyAccepted = false, lastAccepted = true;
    for (const IndexedImagePair& link : links) {
        usedPairs.push_back(link.pair);
        setOntoBestMatchingPartner(startOffset);
        backupOrientation();
        optimise(oneStack);

        const double error = link.pair->rmsError;
        const bool lastResort = lowDensity && !anyAccepted && &link == &links.back();
        lastAccepted = lastResort || !errorJumped(error, error, previousAveragePairsError, averagePairsError) ||
                       oneMotionFits(*link.pair, oneStack);
        anyAccepted = anyAccepted || lastAccepted;
        if (!lastAccepted)
            rejectLastPair();
    }
    if (!lastAccepted)
        optimise(oneStack);
}

bool ImageAdjustment::IncrementalRun::oneMotionFits(Pair& pair, bool& oneStack)
{
    // A link whose points hold two motions, as the still scene and an object that moved between the shots, misses
    // by their difference wherever its images lie. Rejected so, the still scene in it was lost, and a pair that saw
    // only the object could take its place; which motion is the still scene's is for the pairs at odds to settle.
    // But where neither motion alone fits among the images placed so far, the link is as false as any other that
    // misses, as one that matched a repeated part of the scene to its copy, and is refused as those are.
    auto [first, second] = splitByMotion(pair.inliers);
    if (second.empty())
        return false;
    const double before = previousAveragePairsError;
    VxMatching::ControlPoints all = std::exchange(pair.inliers, {});
    bool fits = false;
    for (VxMatching::ControlPoints* group : {&first, &second}) {
        restoreOrientation();
        averagePairsError = before;
        pair.inliers = std::move(*group);
        optimise(oneStack);
        fits = !errorJumped(pair.rmsError, pair.rmsError, before, averagePairsError);
        if (fits)
            break;
    }
    pair.inliers = std::move(all);
    restoreOrientation();
    averagePairsError = before;
    optimise(oneStack);
    return fits;
}

void ImageAdjustment::IncrementalRun::rejectLastPair()
{
    setAside.push_back(usedPairs.pairs.back());
    usedPairs.pairs.pop_back();
    restoreOrientation();
    averagePairsError = previousAveragePairsError;
}

void ImageAdjustment::IncrementalRun::offerSetAsideAgain(const AdjustOptions& final)
{
    // While images are added, an ordinary lens is fitted without its bend, and its images are drawn as through a lens
    // without any. Through a strong barrel the points of a true overlap, which lie far out in both frames where shots
    // overlap widely, then miss by many times what those of the pairs before them do, and such a pair was set aside
    // for want of the bend alone, however well it matched. Through the bend fitted, it fits as the others do and pulls
    // the row right; a pair truly at odds with the others, as one that matches a part of the scene with a copy of it,
    // still makes the error jump, and goes.
    //
    // Where the pairs that stand miss by as much as those of a poor panorama, the lens itself is wrong, not only its
    // bend unknown, and a pair at odds with them tells nothing: through an ordinary lens, frames of a fisheye kept
    // pairs that missed by half as much again as the others, and the job no longer told that the lens was wrong.
    constexpr double poorFit = 3;
    std::ranges::stable_sort(setAside, std::greater(), [](const Pair* pair) { return trustworthiness(*pair); });
    for (Pair* pair : std::exchange(setAside, {})) {
        const double before = meanUsedPairError();
        if (before > poorFit) {
            dropForGood(pair);
            continue;
        }
        std::vector<tImageProjection> placed;
        placed.reserve(imageSet.size());
        for (const int number : imageSet)
            placed.push_back(images[number]->projection);
        std::vector<std::vector<double>> errors;
        for (const Pair* used : usedPairs) {
            errors.emplace_back();
            for (const VxMatching::_ControlPointPair& point : used->inliers)
                errors.back().push_back(point.error);
        }

        usedPairs.push_back(pair);
        owner.adjust(imageSet, usedPairs, final);
        // It must fit without bending the others: fitted robustly, a pair at odds pulls them off by a great deal and
        // itself misses little.
        const double error = pair->rmsError, after = meanUsedPairError();
        const bool fits = !errorJumped(error, error, before, after) && !errorJumped(after, after, before, after);
        debug_message("Set aside while the images were added, the pair of images %d and %d misses by %.3f through the "
                      "fitted lenses, where the others missed by %.3f: %s",
                      pair->image1, pair->image2, error, before, fits ? "it stays" : "it goes");
        if (fits)
            continue;
        usedPairs.pairs.pop_back();
        for (size_t position = 0; position < imageSet.size(); ++position)
            images[imageSet[position]]->projection = placed[position];
        for (size_t i = 0; i < errors.size(); ++i)
            for (size_t k = 0; k < errors[i].size(); ++k)
                usedPairs.pairs[i]->inliers[k].error = errors[i][k];
        usedPairs.updateRmsErrors();
        dropForGood(pair);
    }
}

void ImageAdjustment::IncrementalRun::dropForGood(const Pair* pair)
{
    owner.dropped.push_back({{pair->image1, pair->image2}, pair->inlierCount});
    std::erase(pairs.pairs, pair);
    match.deletePair(pair);
}

} // namespace vlx::VxRegistration

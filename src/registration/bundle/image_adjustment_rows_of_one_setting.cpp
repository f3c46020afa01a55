#include "core/interface/debug_message.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// The share of the error through one lens with its centre free below which the rows, each set at a length of its
/// own, are taken for several settings after all. Rows of a zoom 5 % apart and more close their rings only at their
/// own lengths; rows of one setting whose lens's centre lies off their middle fit it about as well as their lengths do.
constexpr double settingsGain = 0.8;

/// How many times further the points miss through the settings than through one lens, past which the lens stands
/// although it leaves out more pairs: a frame that a near board fills was filed at a setting of its own, its length
/// taking up the board, and through one lens the board's pairs are rightly left out as a near object's.
constexpr double oneLensFitsFarCloser = 4;

/// In error units: the error through one lens with its centre free below which the rows are taken for frames cut alike
/// off their middle. Such frames fit it as closely as noise leaves the points of any well-fitted set, a few hundredths;
/// rows of a zoom through a lens whose centre lies off their middle fit neither a setting for each row nor the one
/// lens, which misses by a tenth and more as they lie further apart, and tells no cut.
constexpr double cutFit = 0.1;

constexpr AdjustOptions wholeFit{.optimiseLens = true, .optimiseViewpoint = true, .final = true};

/// An ordinary lens whose length and bend the fit finds, as rows of one setting can share.
bool fittedOrdinaryLens(const lensImageGroup& lens)
{
    return lens.detectLens && lens.lensType == tLens::regular && !lens.focalHeld && lens.samePixels.empty() &&
           !lens.centreFree;
}

/// By lens group where no file names a camera, the frame size of its images as a lens's body, numbered in the order
/// the lenses come: frames of unlike sizes, not the same frame turned, are two cameras'. A lens that holds images of
/// several sizes, as the cut-outs and reduced copies that share their frame's lens, counts by its largest. 0 for all
/// where all are of one size.
std::vector<int> bodiesBySize(const InputImages& images, size_t lensCount)
{
    // Sizes within this share of each other are one, as a few pixels that a raw converter crops.
    constexpr double sizeTolerance = 0.01;
    const auto alike = [](std::pair<int, int> a, std::pair<int, int> b) {
        return std::abs(double(a.first) / b.first - 1) < sizeTolerance &&
               std::abs(double(a.second) / b.second - 1) < sizeTolerance;
    };
    std::vector<std::optional<std::pair<int, int>>> sizes(lensCount);
    for (int number = 0; number < images.size(); ++number) {
        const tImageDimension& size = images.fullsize(number)->dimension();
        const std::pair<int, int> sides{std::max(size.width, size.height), std::min(size.width, size.height)};
        std::optional<std::pair<int, int>>& ofLens = sizes[size_t(images[number]->stitchParams.alignGroup)];
        // A cut-out or a smaller export is no camera of its own; it must not take the centres of both back to one.
        if (!ofLens || double(sides.first) * sides.second > double(ofLens->first) * ofLens->second)
            ofLens = sides;
    }
    std::vector<std::pair<int, int>> told;
    std::vector<int> bodies;
    for (const std::optional<std::pair<int, int>>& size : sizes) {
        if (!size) {
            bodies.push_back(0);
            continue;
        }
        auto found = std::ranges::find_if(told, [&](std::pair<int, int> other) { return alike(other, *size); });
        if (found == told.end())
            found = told.insert(told.end(), *size);
        bodies.push_back(int(found - told.begin()));
    }
    return bodies;
}

/// By lens group, the camera that took its images (see BundleOptions::cameraOf), as a lens's body: 0 for all where
/// the files of every lens name one camera; where they name none, or one camera beside lenses whose files name none,
/// as bodiesBySize() tells them. Nothing where a lens holds images of two cameras, or of none beside lenses of several:
/// its centre cannot be told for it.
std::optional<std::vector<int>> bodiesOfLenses(const InputImages& images, size_t lensCount,
                                               const std::vector<int>& cameraOf)
{
    constexpr int untold = -1;
    std::vector<int> bodies(lensCount, untold);
    std::vector<bool> held(lensCount, false);
    int cameras = 0;
    for (int number = 0; number < images.size(); ++number) {
        const auto lens = size_t(images[number]->stitchParams.alignGroup);
        if (lens >= lensCount)
            return std::nullopt;
        held[lens] = true;
        const int camera = size_t(number) < cameraOf.size() ? cameraOf[size_t(number)] : untold;
        if (camera == untold)
            continue;
        cameras = std::max(cameras, camera + 1);
        if (bodies[lens] != untold && bodies[lens] != camera)
            return std::nullopt;
        bodies[lens] = camera;
    }
    // Rows of two cameras that name none, each lens off its middle its own way, through one centre: the points of
    // open rows of half a round fit it as well as a centre each, a shift across the rows standing in for a turn of
    // the images, and the panorama came out bent by a tenth of a degree.
    // Beside the lens of the one camera that the files name, a lens whose files name none is told by its frames'
    // size as well: a phone's untagged 4:3 frames beside a camera's named 3:2 ones, through one centre for both, missed
    // by pixels, and the ring was taken for a fisheye's.
    bool untoldLens = false;
    for (size_t lens = 0; lens < lensCount; ++lens)
        untoldLens = untoldLens || (held[lens] && bodies[lens] == untold);
    if (cameras == 0 || (cameras == 1 && untoldLens))
        return bodiesBySize(images, lensCount);
    if (cameras <= 1)
        return std::vector<int>(lensCount, 0);
    for (size_t lens = 0; lens < lensCount; ++lens)
        if (held[lens] && bodies[lens] == untold)
            return std::nullopt;
    return bodies;
}

} // namespace

void ImageAdjustment::alignSettingsOfRowsAsOneAgain(ImagePairsList& pairs, ImageMatch& match,
                                                    const BundleOptions& options,
                                                    const std::vector<MatchingImgPair>& links,
                                                    const std::vector<tImageProjection>& starts)
{
    rowsTakenAtOneSetting = false;
    if (lensGroups.size() < 2 || (gridAlign && gridAlign->gridEnabled()) || pairs.empty() ||
        !std::ranges::all_of(lensGroups, fittedOrdinaryLens))
        return;
    // Settings that the files name each by its own length, as a zoom's rows or a ring of alternating lengths, are no
    // settings of one lens misfiled, but their lenses may still lie off the middle of the frames alike: each centred,
    // they came out torn by degrees. Those of two cameras lie off it each camera's own way.
    if (!options.settingsUnderOneTag) {
        if (const auto bodies = bodiesOfLenses(images, lensGroups.size(), options.cameraOf);
            !options.reAdjustOnly && bodies)
            alignSettingsAroundOneCentre(pairs, match, options, links, starts, *bodies);
        return;
    }
    // A lens whose centre lies off the middle of its frames across the rows, as a shifted lens or frames cut alike
    // off their middle from larger ones, shows the overlaps of a row above level further from its centre than those of
    // the row below, and the spreads of their points step from row to row as where a zoom was turned between them:
    // the rows were filed at a setting each, each lens centred, and the panorama came out torn by degrees. One lens
    // with its centre free fits such rows as well as their own lengths fit the rows of a zoom; rows of a zoom
    // through one lens do not close their rings, however its centre lies.
    const Alignment first = alignmentOf(pairs, match);
    // Frames cut alike from the upper or lower part of larger ones show a longer length in their pixels than the whole
    // frame's that their files name, and the range about it held the lens short while the images were added: the pair
    // that closes a ring was set aside. The lens starts from the mean of the lengths that the first alignment came to,
    // and is bounded by nothing.
    double logSum = 0;
    int found = 0;
    for (const double length : fittedLengths(pairs))
        if (length > 0) {
            logSum += std::log(length);
            ++found;
        }
    std::vector<int32_t> filed;
    filed.reserve(size_t(images.size()));
    for (int number = 0; number < images.size(); ++number) {
        filed.push_back(images[number]->stitchParams.alignGroup);
        images[number]->stitchParams.alignGroup = 0;
    }
    lensImageGroup one = lensGroups.front();
    one.centreFree = true;
    one.keptCentre.reset();
    one.focalMin = one.focalMax = -1;
    if (found > 0)
        one.focalLength = std::exp(logSum / found);
    lensGroups = {one};
    alignAgainFromStarts(pairs, match, options, links, starts);
    const auto outvoted = [](const MatchingImgPair& pair) {
        return pair.standing != VxMatching::LinkStanding::placing;
    };
    const auto outvotedBefore = std::ranges::count_if(first.links, outvoted);
    const auto outvotedNow = std::ranges::count_if(pairs, [&](const MatchingImgPair* pair) { return outvoted(*pair); });
    const bool settingsFitClearlyBetter = first.error < settingsGain * pairs.rmsError;
    // A board 1.6 m away that filled one shot of a ring of 14 at 35 mm made that frame look a fifth longer, and it was
    // filed at a setting of its own under the others' tag. Through one lens its two pairs were left out as a near
    // object's, and the settings, missing by twenty times as much, were kept for that alone: the frame, its pairs
    // left out there as well, came out lifted off the ring by most of ten degrees.
    const bool settingsMissFar = first.error > oneLensFitsFarCloser * pairs.rmsError;
    const bool stands = int(pairs.imageIndices().size()) >= first.placed && pairs.size() >= std::ssize(first.links) &&
                        (outvotedNow <= outvotedBefore || settingsMissFar) && !settingsFitClearlyBetter;
    debug_message("Aligned again through one lens with its centre free, the rows filed at %d settings miss by "
                  "%.3f against %.3f, keeping %d pairs against %d, placing %d against %d, %d pairs outvoted against "
                  "%d: %s",
                  int(first.lenses.size()), pairs.rmsError, first.error, int(pairs.size()), int(first.links.size()),
                  int(pairs.imageIndices().size()), first.placed, int(outvotedNow), int(outvotedBefore),
                  stands ? "they are taken for one setting whose centre lies off their middle" : "the settings stand");
    if (!stands) {
        for (int number = 0; number < images.size(); ++number)
            images[number]->stitchParams.alignGroup = filed[size_t(number)];
        giveBack(first, pairs, match);
        alignSettingsAroundOneCentre(
            pairs, match, options, links, starts,
            bodiesOfLenses(images, lensGroups.size(), options.cameraOf).value_or(std::vector<int>(lensGroups.size())));
        return;
    }
    rowsTakenAtOneSetting = true;
    // Frames cut alike from larger ones come out longer than the whole frame's length that their files name, and the
    // job says why that length was set aside, as for a single row of such frames. Where the one lens fits the points
    // no closer than a zoom's rows, the job tells only that the files' length does not fit.
    if (pairs.rmsError < cutFit)
        cutFramesTaken = true;
}

void ImageAdjustment::alignSettingsAroundOneCentre(ImagePairsList& pairs, ImageMatch& match,
                                                   const BundleOptions& options,
                                                   const std::vector<MatchingImgPair>& links,
                                                   const std::vector<tImageProjection>& starts,
                                                   const std::vector<int>& bodies)
{
    // Settings of a zoom whose centre lies off the middle of its frames: each lens centred, the step between the rows
    // was taken up by the lengths and by the rows' pitches, and the panorama came out torn by degrees. A lens for
    // each setting cannot hold a centre of its own, which would turn its images against the others' (see
    // MinimizePanoFeaturesTask); the lenses of one body share one, as they share its bend. Two cameras' centres lie
    // off the middle each its own way: through one centre for both, each 1-4 % of the frame off, rows of two cameras
    // came out torn by a degree. Settings that the files name each by its length and that one centre does not fit
    // may be two cameras' all the same, where the files do not tell them apart (they name none, or two bodies of one
    // model), or lenses changed on one body: each is then tried with a centre of its own. The points as they lie tell
    // first whether such centres fit them clearly better.
    const auto centredOn = [this](const std::vector<int>& bodyOf) {
        std::vector<lensImageGroup> lenses = lensGroups;
        for (size_t lens = 0; lens < lenses.size(); ++lens) {
            lenses[lens].bendShared = true;
            lenses[lens].centreFree = true;
            lenses[lens].keptCentre.reset();
            lenses[lens].body = bodyOf[lens];
        }
        return lenses;
    };
    const auto countOf = [](const std::vector<int>& bodyOf) {
        return bodyOf.empty() ? 0 : std::ranges::max(bodyOf) + 1;
    };
    std::vector<lensImageGroup> freed = centredOn(bodies);
    const double apartMiss = meanMiss(pairs.imageIndices(), pairs, wholeFit, lensGroups);
    const double sharedMiss = meanMiss(pairs.imageIndices(), pairs, wholeFit, freed);
    bool offCentre = sharedMiss < settingsGain * apartMiss;
    bool ownCentres = false;
    const std::string ofCameras =
        countOf(bodies) > 1 ? " for each of " + std::to_string(countOf(bodies)) + " cameras" : "";
    debug_message("Through the lenses of the settings the points miss by %.3f pixels, sharing one centre free off the "
                  "middle of the frames%s by %.3f%s",
                  apartMiss, ofCameras.c_str(), sharedMiss,
                  offCentre ? ": the settings are taken for a zoom off its middle" : "");
    // A zoom turned freely bends its frames less as its length grows, while its axis stays where it lies. Through one
    // bend for all, a ring of ten frames at 24-35 mm whose axis lay 17 pixels off the middle fitted worse than
    // through centred lenses; with a centre for each, each frame's centre took up a turn of its own, and the ring
    // came out 0.022 degrees off, against 0.013 where the lenses of the body shared one centre, each with a bend of
    // its own.
    std::vector<lensImageGroup> ownBends = centredOn(bodies);
    for (lensImageGroup& lens : ownBends) {
        lens.bendShared = false;
        lens.centreShared = true;
    }
    const double ownBendsMiss = meanMiss(pairs.imageIndices(), pairs, wholeFit, ownBends);
    const bool ownBendsFit = ownBendsMiss < settingsGain * (offCentre ? sharedMiss : apartMiss);
    debug_message("Each with a bend of its own about one centre%s, the points miss by %.3f%s", ofCameras.c_str(),
                  ownBendsMiss,
                  ownBendsFit ? ": the settings are taken for a zoom whose bend changes with its length" : "");
    if (ownBendsFit) {
        freed = std::move(ownBends);
        offCentre = true;
    }
    const double centreMiss = ownBendsFit ? ownBendsMiss : offCentre ? sharedMiss : apartMiss;
    // Two lenses changed on one body lie off the middle each its own way too, and one centre for both, though it fits
    // clearly better than none, left rows of the two torn by half a degree: the lenses take a centre each where that
    // fits clearly better still. A lens of a single frame shifts its centre as readily as it turns the frame, and
    // fits the points closer for it: a ring of a zoom turned freely, its frames at a length each, came out 0.2
    // degrees off through a centre for each. Only lenses that each hold several frames may take one of their own.
    const std::vector<int> placed = pairs.imageIndices();
    std::vector<int> framesOf(lensGroups.size());
    for (const int number : placed)
        if (const auto lens = size_t(images[number]->stitchParams.alignGroup); lens < framesOf.size())
            ++framesOf[lens];
    const bool severalFramesEach = std::ranges::all_of(framesOf, [](int frames) { return frames != 1; });
    if (std::vector<int> own(lensGroups.size());
        !options.settingsUnderOneTag && countOf(bodies) < std::ssize(own) && severalFramesEach) {
        std::iota(own.begin(), own.end(), 0);
        std::vector<lensImageGroup> apart = centredOn(own);
        const double ownMiss = meanMiss(pairs.imageIndices(), pairs, wholeFit, apart);
        const bool ownFits = ownMiss < settingsGain * centreMiss;
        debug_message("Each with a centre of its own free off the middle of the frames, the points miss by %.3f%s",
                      ownMiss, ownFits ? ": the settings are taken for lenses each off its middle" : "");
        if (ownFits) {
            freed = std::move(apart);
            offCentre = true;
            ownCentres = true;
        }
    }
    if (!offCentre)
        return;
    const Alignment first = alignmentOf(pairs, match);
    lensGroups = freed;
    alignAgainFromStarts(pairs, match, options, links, starts);
    const bool stands = keepsAllAndFitsBetter(first, pairs);
    const char* const centres = ownCentres    ? "each with a centre of its own"
                                : ownBendsFit ? "sharing one centre, each with a bend of its own"
                                              : "sharing one centre";
    debug_message("Aligned again through the lenses of the settings %s%s, the images miss by %.3f against %.3f, "
                  "keeping %d pairs against %d, placing %d against %d: %s",
                  centres, ownCentres ? "" : ofCameras.c_str(), pairs.rmsError, first.error, int(pairs.size()),
                  int(first.links.size()), int(pairs.imageIndices().size()), first.placed,
                  !stands      ? "each setting stays centred"
                  : ownCentres ? "each setting keeps its own centre"
                               : "the settings share the centre");
    if (!stands)
        giveBack(first, pairs, match);
}

} // namespace vlx::VxRegistration

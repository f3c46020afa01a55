#include "core/interface/debug_message.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// The share of the mean miss through a lens centred in its frames below which the points, fitted with the centre
/// free, are taken to show frames cut off their middle. Fitted to the same points, a lens's own shift out of the
/// noise saved rings and rows of whole frames less than one percent of their miss, also at 16 and 100 mm and with a
/// centre a twelfth of the frame off; painted rings and photographed rings and rows, every frame cut to 60-90 % of
/// its height or width at one side or a corner, missed 1.8-37 times less with the centre free.
constexpr double offCentreGain = 0.8;

constexpr AdjustOptions wholeFit{.optimiseLens = true, .optimiseViewpoint = true, .final = true};

} // namespace

bool ImageAdjustment::mayLieOffCentre() const
{
    // With a lens for each focal length, the shift of one stands in for a turn of its images against the others'
    // (see MinimizePanoFeaturesTask), and a cut-out among whole frames finds its place in them by its own offset.
    if (lensGroups.size() != 1 || (gridAlign && gridAlign->gridEnabled()))
        return false;
    const lensImageGroup& lens = lensGroups.front();
    return lens.detectLens && !isFisheye(lens.lensType) && lens.lensType != tLens::noDistortion &&
           lens.samePixels.empty() && !lens.centreFree;
}

bool ImageAdjustment::namedLengthBelied(const ImagePairsList& pairs, const std::vector<MatchingImgPair>& links,
                                        const std::vector<lensImageGroup>& unnamed) const
{
    // Frames cut alike about their middle keep their centre there, and only their length tells the cut: the files
    // name the whole frame's 35 mm equivalent, which, taken against the cut frame's shorter diagonal, is shorter in
    // its pixels by the share kept, and beyond the range searched about it. Held there, a ring cannot close; the pair
    // that would close it was set aside as the images were added, and the rest, an open row, fit as well at either
    // length. The links as matched still hold that pair.
    const lensImageGroup& lens = lensGroups.front();
    if (!(lens.namedFocalLength > 0))
        return false;
    const std::vector<int> placed = pairs.imageIndices();
    std::vector<MatchingImgPair> between;
    for (const MatchingImgPair& link : links)
        if (std::ranges::binary_search(placed, link.image1) && std::ranges::binary_search(placed, link.image2))
            between.push_back(link);
    if (std::ssize(between) <= std::ssize(pairs))
        return false;
    ImagePairsList all;
    for (MatchingImgPair& link : between)
        all.push_back(&link);
    const double namedMiss = meanMiss(placed, all, wholeFit, lensGroups);
    const double ownMiss = meanMiss(placed, all, wholeFit, unnamed);
    const bool belied = ownMiss < offCentreGain * namedMiss;
    debug_message("With the %d of %d links that the alignment left out, the points miss by %.3f pixels at the length "
                  "that the files name and by %.3f at a length of their own%s",
                  int(between.size() - pairs.size()), int(between.size()), namedMiss, ownMiss,
                  belied ? ": the frames are taken for cut, the length named for the whole frame's" : "");
    return belied;
}

void ImageAdjustment::alignOffCentreAgain(ImagePairsList& pairs, ImageMatch& match, const BundleOptions& options,
                                          const std::vector<MatchingImgPair>& links,
                                          const std::vector<tImageProjection>& starts)
{
    if (!mayLieOffCentre() || pairs.empty())
        return;
    // A lens's centre lies so near the middle of its frames that the fit keeps it within a fiftieth of their half
    // shorter side, and along a ring keeps it there. Frames that were all cut alike off their middle show no whole
    // frame to find it by: held there, the overlaps of a ring did not fit, pairs were set aside as the images were
    // added, and the ring came out torn by ten degrees and more. With the centre free the same points tell it.
    // Both are judged at any length: cut frames whose files name the whole frame's 35 mm equivalent make a lens
    // longer in their own pixels than its range about that length, and a ring torn where a pair was set aside closes
    // at neither length.
    std::vector<lensImageGroup> centred = lensGroups;
    lensImageGroup& lens = centred.front();
    lens.focalMin = lens.focalMax = -1;
    lens.keptCentre = std::array<double, 4>{};
    std::vector<lensImageGroup> freed = centred;
    freed.front().keptCentre.reset();
    freed.front().centreFree = true;
    const double centredMiss = meanMiss(pairs.imageIndices(), pairs, wholeFit, centred);
    const double freeMiss = meanMiss(pairs.imageIndices(), pairs, wholeFit, freed);
    const bool offCentre = freeMiss < offCentreGain * centredMiss;
    debug_message("Through a lens centred in its frames the points miss by %.3f pixels, with its centre free by %.3f%s",
                  centredMiss, freeMiss, offCentre ? ": the frames are taken for cut off their middle" : "");
    const bool lengthBelied = !offCentre && namedLengthBelied(pairs, links, centred);
    if (!offCentre && !lengthBelied)
        return;
    const Alignment first = alignmentOf(pairs, match);
    const std::vector<int> placed = pairs.imageIndices();
    const auto linksMiss = [&] {
        const std::vector<double> misses = pointMissesOf(links, placed);
        return misses.empty() ? 0.0
                              : std::sqrt(std::inner_product(misses.begin(), misses.end(), misses.begin(), 0.0) /
                                          double(misses.size()));
    };
    const double firstLinksMiss = lengthBelied ? linksMiss() : 0;
    // Started again from the length named, the images set the same pair aside before the length could move; they
    // start from the one that the first alignment came to.
    if (lengthBelied)
        if (const double found = fittedLengths(pairs).front(); found > 0)
            lensGroups.front().focalLength = found;
    lensGroups.front().freeCutCentre();
    alignAgainFromStarts(pairs, match, options, links, starts);
    // The second alignment is judged over the pairs that the first went by: with its length and centre both free, a
    // ring of frames cut at one side left the points of the pair that closes it to the others, as though on a near
    // object, and came out open by a fifth of a turn at a length 1.2 times too long, missing less over the points
    // that were left.
    const auto outvoted = [](const MatchingImgPair& pair) {
        return pair.standing != VxMatching::LinkStanding::placing;
    };
    const auto outvotedBefore = std::ranges::count_if(first.links, outvoted);
    const auto outvotedNow = std::ranges::count_if(pairs, [&](const MatchingImgPair* pair) { return outvoted(*pair); });
    // Where the first alignment set a pair aside, its error is over fewer points: a second that keeps the pair is
    // judged over all the links between the images as matched, that pair's among them.
    const bool fitsBetter = lengthBelied ? pairs.size() > std::ssize(first.links) && linksMiss() < firstLinksMiss
                                         : pairs.rmsError < first.error;
    // Frames cut off their middle fit well once the centre is free; full-frame fisheyes fitted through an ordinary
    // lens miss by a fifth less with it free too, but still match only poorly, and are no cut frames.
    constexpr double poorMatch = 3.0; // pixels of the placing error, as the program warns of a poor match
    const bool stands = int(pairs.imageIndices().size()) >= first.placed && pairs.size() >= std::ssize(first.links) &&
                        outvotedNow <= outvotedBefore && fitsBetter && placingError(pairs) <= poorMatch;
    debug_message("Aligned again with the lens's centre free, the images miss by %.3f against %.3f (all links "
                  "matched %.3f against %.3f), keeping %d pairs against %d, placing %d against %d, %d pairs outvoted "
                  "against %d: %s",
                  pairs.rmsError, first.error, lengthBelied ? linksMiss() : 0.0, firstLinksMiss, int(pairs.size()),
                  int(first.links.size()), int(pairs.imageIndices().size()), first.placed, int(outvotedNow),
                  int(outvotedBefore), stands ? "the second alignment stands" : "the first alignment stands");
    if (!stands) {
        giveBack(first, pairs, match);
        return;
    }
    cutFramesTaken = true;
    // Along a ring, the free centre took up a shift across the row from the noise of the points, as that of whole
    // frames does (see alignPlainRingAgain()): a ring of frames cut only at a side was laid as a cone, opposite images
    // 0.1-0.2 degrees off. Where the shift that the frames' cut calls for lies along the row, the centre is kept at
    // the middle across it.
    if (const std::optional<std::array<double, 4>> found = centresOf(pairs).front()) {
        startCentres.front() = MinimizePanoFeaturesTask::offCentreOnly(lensGroups.front().lensType, *found);
        alignPlainRingAgain(pairs, match, options, links, starts);
    }
}

} // namespace vlx::VxRegistration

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
#include <vector>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

constexpr AdjustOptions wholeFit{.optimiseLens = true, .optimiseViewpoint = true, .final = true};

/// An ordinary lens whose length the files name, as a zoom's frames filed by their tags are.
bool namedOrdinaryLens(const lensImageGroup& lens)
{
    return lens.lensType == tLens::regular && lens.detectLens && lens.namedFocalLength > 0 && lens.samePixels.empty();
}

/// `lenses` with each named length pulled toward the files' instead of held there, by `spread` as a share of it (see
/// lensImageGroup::namedSpread), the pull weighing as a point that misses by `pointSpread` pixels.
std::vector<lensImageGroup> pulledTowardNamed(std::vector<lensImageGroup> lenses, double spread, double pointSpread)
{
    for (lensImageGroup& lens : lenses) {
        lens.focalHeld = false;
        lens.namedSpread = spread;
        lens.pullUnit = pointSpread;
        lens.focalMin = lens.focalMax = 0;
    }
    return lenses;
}

} // namespace

void ImageAdjustment::alignFramesOfTagsApartAgain(ImagePairsList& pairs, ImageMatch& match,
                                                  const BundleOptions& options,
                                                  const std::vector<MatchingImgPair>& links,
                                                  const std::vector<tImageProjection>& starts)
{
    framesApart.clear();
    if (options.settingsUnderOneTag || lensGroups.empty() || (gridAlign && gridAlign->gridEnabled()) || pairs.empty() ||
        !std::ranges::all_of(lensGroups, namedOrdinaryLens))
        return;
    const std::vector<int> placed = pairs.imageIndices();
    std::vector<std::vector<int>> framesOf(lensGroups.size());
    for (const int number : placed)
        framesOf.at(size_t(images[number]->stitchParams.alignGroup)).push_back(number);
    if (std::ranges::none_of(framesOf, [](const std::vector<int>& frames) { return frames.size() > 1; }))
        return;
    // Tags name a zoom's setting only as closely as they are written: whole millimetres of a 35 mm length, tenths of
    // a lens's own. Frames of a zoom turned freely that the tags put at one length lay 0.5-1 % apart, and through
    // one lens for each length named, two rows of a crop body between 22 and 35 mm came out with eight times the error
    // of the same rows at one length; at lengths of their own, the frames under each tag fitted the points 40 to 1500
    // variances better.
    // Each lens's frames are tried each at a length of its own, pulled toward the one named, and part where that
    // saves the points as much for each length freed as a length that overrules its tag must.
    // Where every file names one length, nothing but the points tells a zoom from a prime, and on the many points of
    // a prime the lengths freed take up what the lens's model leaves over: a dense sphere of 218 frames saved 21
    // variances for each, 11 % of its squares. A zoom nudged between frames that all read 28 mm, 27.55 to 28.45 in
    // truth, missed by 2.8 pixels through one length and by 0.8 at lengths of their own: 1245 variances for each, 92 %
    // of its squares. There the lengths freed must also save at least half of the squares.
    constexpr double shareSavedUnderOneTag = 0.5;
    const bool oneTag = lensGroups.size() == 1;
    const ImagePairsList placing = placingLinks(pairs);
    const auto squaresOf = [&](const std::vector<lensImageGroup>& lenses) {
        const std::vector<double> errors = solve(placed, placing, wholeFit, lenses, gridAlign)->pixelErrors();
        return std::pair{std::accumulate(errors.begin(), errors.end(), 0.0,
                                         [](double sum, double error) { return sum + error * error; }),
                         errors.size()};
    };
    const auto [heldSquares, count] = squaresOf(lensGroups);
    if (!(heldSquares > 0) || count == 0)
        return;
    const std::vector<lensImageGroup> pulled =
        pulledTowardNamed(lensGroups, namedLengthSpread, std::sqrt(heldSquares / double(count)));
    const double filedSquares = squaresOf(pulled).first;
    std::vector<int> apart;
    for (size_t lens = 0; lens < framesOf.size(); ++lens) {
        const std::vector<int>& frames = framesOf[lens];
        if (frames.size() < 2)
            continue;
        std::vector<lensImageGroup> trial = pulled;
        for (size_t i = 1; i < frames.size(); ++i) {
            images[frames[i]]->stitchParams.alignGroup = int32_t(trial.size());
            trial.push_back(pulled[lens]);
        }
        const double apartSquares = squaresOf(trial).first;
        for (const int number : frames)
            images[number]->stitchParams.alignGroup = int32_t(lens);
        // Each point misses across and along its image: the variance in one direction is half the mean square.
        const double variance = apartSquares / (2 * double(count));
        const double saved = variance > 0 ? (filedSquares - apartSquares) / variance : 0;
        const double share = filedSquares > 0 ? 1 - apartSquares / filedSquares : 0;
        const bool told =
            saved >= namedLengthOverruled * double(frames.size() - 1) && (!oneTag || share >= shareSavedUnderOneTag);
        debug_message("The %d frames of lens %d, each at a length of its own, fit the points by %.1f variances better "
                      "than at one length, %.0f %% of their squares%s",
                      int(frames.size()), int(lens), saved, 100 * share,
                      told ? ": they were shot at lengths of their own" : "");
        if (told)
            apart.insert(apart.end(), frames.begin() + 1, frames.end());
    }
    if (apart.empty())
        return;
    const Alignment first = alignmentOf(pairs, match);
    const std::vector<std::optional<std::array<double, 4>>> firstCentres = startCentres;
    std::vector<int32_t> filed;
    filed.reserve(size_t(images.size()));
    for (int number = 0; number < images.size(); ++number)
        filed.push_back(images[number]->stitchParams.alignGroup);
    for (const int number : apart) {
        const auto lens = size_t(filed[size_t(number)]);
        images[number]->stitchParams.alignGroup = int32_t(lensGroups.size());
        lensGroups.push_back(lensGroups[lens]);
        if (startCentres.size() > lens)
            startCentres.push_back(startCentres[lens]);
    }
    alignAgainFromStarts(pairs, match, options, links, starts);
    const bool stands = keepsAllAndFitsBetter(first, pairs);
    debug_message("Aligned again with %d frames at lengths of their own beside their tags, the images miss by %.3f "
                  "against %.3f, keeping %d pairs against %d, placing %d against %d: %s",
                  int(apart.size()), pairs.rmsError, first.error, int(pairs.size()), int(first.links.size()),
                  int(pairs.imageIndices().size()), first.placed,
                  stands ? "the frames keep lengths of their own" : "the frames share the lengths named");
    if (stands) {
        framesApart = std::move(apart);
        return;
    }
    for (int number = 0; number < images.size(); ++number)
        images[number]->stitchParams.alignGroup = filed[size_t(number)];
    startCentres = firstCentres;
    giveBack(first, pairs, match);
}

} // namespace vlx::VxRegistration

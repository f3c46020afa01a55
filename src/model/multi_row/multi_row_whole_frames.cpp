// Frames whose files name no camera, taken for cut-outs of another camera's larger frames, checked by the fit.

#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
#include "model/engine/focal_length_groups.h"
#include "registration/bundle/same_pixels.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vlx {
namespace {

/// The root mean square error of the control points of those pairs of `set` that join an image of `images` (in
/// increasing order) where `joining`, or that join none where not; 0 where no pair does.
double pointsErrorOf(const VxMatching::ImagePairsList& set, const std::vector<int>& images, bool joining)
{
    double sum = 0;
    size_t count = 0;
    for (const VxMatching::MatchingImgPair* pair : set) {
        const bool joins =
            std::ranges::binary_search(images, pair->image1) || std::ranges::binary_search(images, pair->image2);
        if (joins != joining || pair->rmsError < 0)
            continue;
        sum += pair->rmsError * pair->rmsError * double(pair->inliers.size());
        count += pair->inliers.size();
    }
    return count > 0 ? std::sqrt(sum / double(count)) : 0;
}

} // namespace

void PanoramaMultiRow::keepFramesAlignedWhole()
{
    // A project keeps each image's lens but not which frames the fit told from cut-outs: reopened and refined, an
    // untagged camera's frames beside a phone's were laid through the phone's lens again and came out torn by half a
    // degree. Frames that the alignment laid through a lens of their own stay whole frames.
    if (!imageMatch.wholeFrames().empty() || isFisheye(lensType()) || flatOriginal || images.empty())
        return;
    double diagonal = 0;
    std::vector<int> lensOf;
    for (int i = 0; i < images.size(); ++i) {
        diagonal = std::max(diagonal, images.fullsize(i)->diagonal());
        lensOf.push_back(images[i]->stitchParams.alignGroup);
    }
    const std::vector<int> cutOuts =
        VxRegistration::imagesWithSamePixels(imageMatch.getPairsList(), diagonal, namedFocalLengths(images));
    std::vector<int> whole = cutOutsAlignedAsWholeFrames(cutOuts, lensOf, camerasNamed(images));
    if (whole.empty())
        return;
    debug_message("%d images whose files name no camera, aligned through a lens of their own, stay whole frames",
                  int(whole.size()));
    imageMatch.setWholeFrames(std::move(whole));
}

bool PanoramaMultiRow::alignAgainWhereCutOutsMayBeFrames(const StitchOptions& stitch)
{
    // Taken as whole frames, their own lens must fit the control points at least so much closer. A crop standing in
    // for its frame fits its frame's lens as closely as a lens of its own; an untagged camera's 3:2 frames laid
    // through a phone's lens, its centre and bend, missed by 0.72 against 0.03 through their own. Crops of a phone
    // whose lens lies off the middle of its frames fit 3 to 4 times closer so as well: taken for cut-outs, they kept
    // the phone's lens from having its centre fitted. Judged by the pairs that join those images: two of a camera's
    // frames among a phone's hold so few of the ring's points that its error as a whole fell by less than half.
    constexpr double clearlyCloser = 0.5;

    if (isFisheye(lensType()) || flatOriginal || cutOutsFromScratch.empty())
        return false;
    std::vector<std::pair<int, int>> sizes;
    for (int number = 0; number < images.size(); ++number) {
        const tImageDimension& size = images.fullsize(number)->dimension();
        sizes.emplace_back(size.width, size.height);
    }
    const std::vector<int> frames = untoldFramesAmongCutOuts(cutOutsFromScratch, sizes, camerasNamed(images));
    const VxMatching::ImagePairsList* set = getLargestImgSet();
    if (frames.empty() || !set || set->empty())
        return false;
    const int placedAsCutOuts = int(connectedImages.size());
    const double errorAsCutOuts = set->rmsError;
    const double theirsAsCutOuts = pointsErrorOf(*set, frames, /*joining=*/true);
    debug_message("Taken for cut-outs, %d images of one size whose files name no camera miss by %.3f, the others' "
                  "pairs by %.3f; all by %.3f",
                  int(frames.size()), theirsAsCutOuts, pointsErrorOf(*set, frames, /*joining=*/false), errorAsCutOuts);

    try {
        imageMatch.setWholeFrames(frames);
        restoreStarted();
        stitchOnce(stitch);
        const VxMatching::ImagePairsList* asFrames = getLargestImgSet();
        const int placedAsFrames = int(connectedImages.size());
        const double errorAsFrames = asFrames ? asFrames->rmsError : 0;
        const double theirsAsFrames = asFrames ? pointsErrorOf(*asFrames, frames, /*joining=*/true) : 0;
        debug_message("Taken for whole frames of a camera of their own, %d images were placed at an error of %.3f, "
                      "their pairs at %.3f; as cut-outs %d at %.3f",
                      placedAsFrames, errorAsFrames, theirsAsFrames, placedAsCutOuts, errorAsCutOuts);
        if (placedAsFrames >= placedAsCutOuts && theirsAsFrames <= clearlyCloser * theirsAsCutOuts &&
            errorAsFrames <= errorAsCutOuts)
            return true;

        imageMatch.setWholeFrames({});
        restoreStarted();
        stitchOnce(stitch);
        return false;
    } catch (...) {
        // Where the memory runs out on the way, the next alignment takes the images as the first did.
        imageMatch.setWholeFrames({});
        throw;
    }
}

} // namespace vlx

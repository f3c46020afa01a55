/*
 * Runs engine searches and alignments for the control-point editor and brings their results into
 * its model. An alignment follows a fixed path: handOverLinks() writes the model's links into the
 * panorama, alignOrTell() aligns, and reload() fetches what the panorama then holds, so edge and
 * key numbers from before may no longer fit. addKeypointsInArea() stays outside this path and
 * leaves the new points in the model, to be handed over later.
 */
#include "ui/control_points/link_tools.h"

#include "model/engine/engine_progress.h"
#include "model/multi_row/panorama_multi_row.h"
#include "registration/matching/bad_cp_cleaner.h"
#include "ui/control_points/keypoint_editor_mgr.h"
#include "ui/services/messages.h"

namespace vlx {
namespace {

using VxMatching::ControlPoints;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

/// The alignment predicts well enough where a feature of one image lies in another.
bool wellAligned(PanoramaMultiRow& panorama)
{
    constexpr double tooLargeError = 1.5;
    const ImagePairsList* set = panorama.getLargestImgSet();
    // Without a set, or with one that has no links, rmsError is not consulted and the alignment
    // counts as poor.
    return set && !set->empty() && set->rmsError < tooLargeError;
}

int connectedLinkCount(PanoramaMultiRow& panorama)
{
    const ImagePairsList* set = panorama.getLargestImgSet();
    return set ? set->size() : 0;
}

bool hasCircularImages(const PanoramaMultiRow& panorama)
{
    return panorama.lensType() == tLens::circularFisheye;
}

ControlPoints searchAlongAlignment(PanoramaMultiRow& panorama, const ImageArea& a, const ImageArea& b)
{
    constexpr double searchRadius = 0.02;
    // The temporary pair takes a first and b second, as searchByFeatures() does too;
    // addKeypointsInArea() relies on x1, y1 lying in a's image and x2, y2 in b's.
    MatchingImgPair pair(panorama.images, a.image, b.image);
    panorama.geometricRearrangeControlPoints(&pair, {.area1 = &a.area, .area2 = &b.area, .radius = searchRadius});
    return pair.inliers;
}

ControlPoints searchByFeatures(PanoramaMultiRow& panorama, const ImageArea& a, const ImageArea& b)
{
    const _REGISTRATION_CONFIG& config = panorama.options.config.registration;
    // In this list of two, a has index 0 and b index 1, whatever their indices in the panorama;
    // the areas and the pair below follow that order.
    InputImages both;
    both.addImage(panorama.images[a.image]);
    both.addImage(panorama.images[b.image]);
    panorama.featureMatch.matchImageListFeatures(both, {&a.area, &b.area});

    MatchingImgPair pair(both, 0, 1);
    pair.init_feature_pairs(both);
    pair.ransacFiltration(config, {.requireOverlapSupport = false, .strongDistortion = hasCircularImages(panorama)});
    // Binary descriptors are matched all over the images, so the areas are applied once more.
    pair.areaFiltration(config.maxControlPointsPerPair, &a.area, &b.area);
    return pair.inliers;
}

bool samePixel(_tpointd p, _tpointd q)
{
    // Truncates instead of measuring a distance: x values 10.1 and 10.9 share a pixel, 10.9 and
    // 11.0 do not.
    return int(p.x) == int(q.x) && int(p.y) == int(q.y);
}

void handOverLinks(PanoramaMultiRow& panorama, KeypointEditorMgr& model)
{
    // writeBack() leaves `modified` as it is, so the flag can still be read afterwards; reload()
    // must come later.
    model.writeBack();
    if (model.modified)
        panorama.status.processingStep = ProcessingStep::matched;
}

} // namespace

bool lacksFeatures(const PanoramaMultiRow& panorama, int image)
{
    return image >= 0 && !panorama.images[image]->features.valid;
}

void ensureFeatures(PanoramaMultiRow& panorama, int imageA, int imageB)
{
    if (lacksFeatures(panorama, imageA) || lacksFeatures(panorama, imageB))
        panorama.featureExtractionAndDescription(/*useCircularCrop=*/true);
}

void addKeypointsInArea(PanoramaMultiRow& panorama, KeypointEditorMgr& model, const ImageArea& a, const ImageArea& b)
{
    ensureFeatures(panorama, a.image, b.image);
    // The search along the alignment runs only where the alignment is good; if it is skipped or
    // finds nothing, the features of the two images are matched.
    ControlPoints found = wellAligned(panorama) ? searchAlongAlignment(panorama, a, b) : ControlPoints();
    if (found.empty())
        found = searchByFeatures(panorama, a, b);

    // The link may store the images the other way round: for a link (5, 2) and a.image 2, sideOfA
    // is 1, since position[1] lies in image 2. Without a link, edge is -1 and `existing` is empty,
    // so sideOfA goes unused.
    const int edge = model.findEdge(a.image, b.image);
    const int sideOfA = model.getEdgeInfo(edge).image[0] == a.image ? 0 : 1;
    const std::vector<_kp_key_info> existing = model.keypoints(edge);
    for (const auto& point : found) {
        const _tpointd inA{point.x1, point.y1}, inB{point.x2, point.y2};
        const auto coincides = [&](const _kp_key_info& old) {
            return samePixel(old.position[sideOfA], inA) || samePixel(old.position[1 - sideOfA], inB);
        };
        // One shared pixel in either image is enough to drop a point. `existing` was read before
        // the loop, so the new points are not compared with each other.
        if (std::ranges::none_of(existing, coincides))
            model.addKeypoint(a.image, inA, b.image, inB);
    }
    model.modified = true;
}

/// Aligns and tells the user where the memory ran out; false then.
bool alignOrTell(PanoramaMultiRow& panorama, const StitchOptions& stitch)
{
    if (panorama.StitchMultirow(stitch))
        return true;
    Messages::error(PanoramaMultiRow::alignmentOutOfMemoryText());
    return false;
}

void realignPano(PanoramaMultiRow& panorama, KeypointEditorMgr& model, const StitchOptions& stitch)
{
    handOverLinks(panorama, model);
    panorama.options.config.focalMode = panorama.options.config.previousFocalMode;
    alignOrTell(panorama, stitch);
    // Also done after a failed alignment, as the panorama has taken over the links by then.
    model.reload();
}

void removeBadControlPoints(PanoramaMultiRow& panorama, KeypointEditorMgr& model)
{
    StitchOptions stitch{
        .initialAlignment = false, .cleanBadControlPoints = false, .skipRefinement = true, .relaxGridOverlaps = true};
    handOverLinks(panorama, model);
    // The links are judged by a whole fit, not by one that stopped half way.
    if (alignOrTell(panorama, stitch)) {
        BadCPCleaner::cleanCPs(panorama.getLargestImgSet(), panorama.imageMatch, hasCircularImages(panorama));
        // The points have just changed under a finished alignment, so the step goes back even if
        // the user had edited nothing.
        panorama.status.processingStep = ProcessingStep::matched;
        stitch.keepOrientation = true;
        alignOrTell(panorama, stitch);
    }
    model.reload();
}

void redistributeControlPoints(PanoramaMultiRow& panorama, KeypointEditorMgr& model)
{
    // Links without points would otherwise take part in the search and in the progress shares.
    model.removeInsufficientEdges();
    // These are the model's own pairs, changed in place below, so no edge may be removed from the
    // model before the loop ends.
    const ImagePairsList links = model.pairs();
    if (links.empty())
        return;
    const std::vector<MatchingImgPair*> remaining =
        wellAligned(panorama) ? panorama.GeometricRearrangeControlPoints(/*reportProgress=*/true, links) : links.pairs;
    const double share = 1.0 / links.size();
    // Counts the links already dealt with as done: with 10 links and 4 remaining, `done` starts at
    // 6 and the first pair reports progress from 0.6 to 0.7.
    for (int done = links.size() - int(remaining.size()); MatchingImgPair * pair : remaining) {
        panorama.RearrangeControlPoints(pair, subProgress(showProgress, done * share, (done + 1) * share));
        ++done;
    }
    // In-place changes do not set the flag, and without it handOverLinks() would leave the
    // processing step as it was.
    model.modified = true;
    realignPano(panorama, model, {.initialAlignment = false, .keepOrientation = true, .relaxGridOverlaps = true});
}

int addMissingImageLinks(PanoramaMultiRow& panorama, KeypointEditorMgr& model)
{
    const int before = connectedLinkCount(panorama);
    auto links = panorama.findMissingLinks(model.pairs(), showProgress, LinkSearch::everyOverlap);
    // Nothing is handed over or reloaded in this case, so the model keeps its edits.
    if (links.empty())
        return 0;
    for (auto& link : links)
        model.addEdge(std::move(link));
    realignPano(panorama, model, {.initialAlignment = false, .relaxGridOverlaps = true});
    // A new alignment can also shrink the set: 12 links before and 15 after give 3, but 12 and 10
    // give 0.
    return std::max(connectedLinkCount(panorama) - before, 0);
}

} // namespace vlx

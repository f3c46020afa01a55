#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
#include "model/engine/engine_progress.h"
#include "model/engine/export_canvas.h"
#include "model/multi_row/busy.h"
#include "model/multi_row/closing_strips.h"
#include "registration/crop/crop_detection.h"
#include "render/blend/blend_layers.h"
#include "render/live_preview/preview_buffer.h"

#include <QObject>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

namespace vlx {
namespace {

/// Up to this residual an alignment predicts well enough where further control points lie.
constexpr double goodAlignmentError = 1.5;

} // namespace

PanoramaMultiRow::PanoramaMultiRow(std::wstring name, int projectNumber, PanoramaStatus& status,
                                   PanoramaOptions& options, PanoramaMetadata& metadata,
                                   PreviewFinishedCallback previewFinished)
    : PanoramaBase(std::move(name), projectNumber, status, options, metadata, tPanoramaType::multiRow),
      featureMatch(options.config.registration), imageMatch(images), orientationHelper(connectedImages, images),
      blendLayers(std::make_unique<VxRenderer::BlendLayers>(connectedImages, options)),
      previewBuffer(std::make_unique<VxRenderer::PreviewBuffer>(
          VxRenderer::PreviewSources{options, hdrProperties, stitching, postProcess, images, connectedImages,
                                     *blendLayers, [this] { findStacksByAlignment(); }},
          std::move(previewFinished)))
{
    applyDetectionQuality();
    gridAlign.init(&images, &connectedImages);
}

PanoramaMultiRow::~PanoramaMultiRow()
{
    cancelPreview();
}

void PanoramaMultiRow::reset()
{
    previewBuffer->invalidateMasks();
    invalidateBlendLayers();
    PanoramaBase::reset();
    applyDetectionQuality();
    detectionChanged = false;
    sphericalDisplay = !isCylindrical();

    // The images may now be reordered, which would leave the links pointing at others.
    imageMatch.clearMatchingImgPairs();
    connectedImages.clear();
    hdrProperties.reset();
}

void PanoramaMultiRow::cancelPreview()
{
    previewBuffer->livePreview.cancelAllTasks();
}

void PanoramaMultiRow::invalidateBlendLayers()
{
    blendLayers->valid = false;
}

bool PanoramaMultiRow::applyDetectionQuality()
{
    return SetRegistrationQuality(&options.config.registration, options.config.detectionQuality);
}

void PanoramaMultiRow::setDetectionQuality(int quality)
{
    options.config.detectionQuality = quality;
    // Setting the same quality twice does not make the old features any newer.
    detectionChanged |= applyDetectionQuality();
}

void PanoramaMultiRow::enhanceDetectionQuality()
{
    const int quality = options.config.detectionQuality;
    setDetectionQuality(quality < _REGISTRATION_CONFIG::highestQuality ? quality + 1 : quality);
}

ProgressCallback PanoramaMultiRow::stageProgress() const
{
    return subProgress(showProgress, progressWindow_.current, progressWindow_.target);
}

bool PanoramaMultiRow::startStitch()
{
    const bool allRead = reloadWorkImages();
    status.processingStep = ProcessingStep::started;
    // The empty pixels of an image that cannot be read back would become its copy; the copies of the others stay what
    // their records name.
    if (!allRead)
        return false;
    deleteTmpFiles(tTmpFileType::both);
    return backupAll(tempFilePrefix() + L"_oi_", /*backup=*/false, /*withAlpha=*/true);
}

/// Callers may have set the step back on a rendered project, whose work images are then still on disk.
void PanoramaMultiRow::prepareToStitch()
{
    if (status.processingStep < ProcessingStep::rendered) {
        renderedImage.reset();
        reloadWorkImages();
    }
}

bool PanoramaMultiRow::alignWithinMemory(const std::function<void()>& align)
{
    const ProcessingStep before = status.processingStep;
    try {
        align();
        return true;
    } catch (const std::bad_alloc&) {
        // The fit marks the images aligned as it begins, and a second look at the scale or the lens takes the
        // features and pairs away while it looks; what this call matched or fitted is no result. A call that starts
        // aligned fits nothing: its alignment, perhaps edited by hand, is kept.
        const ProcessingStep resumeAt =
            before >= ProcessingStep::aligned || before < ProcessingStep::matched ? before : ProcessingStep::matched;
        status.processingStep = std::min(status.processingStep, resumeAt);
        return false;
    }
}

bool PanoramaMultiRow::StitchMultirow(const StitchOptions& stitch)
{
    return alignWithinMemory([&] {
        // Told while the work images are those in which the circles were found.
        const bool fromScratch = status.processingStep < ProcessingStep::started;
        const bool circlesMayBeBelied = fromScratch && lensTakenForCirclesThatMayBeFallOff();
        // An alignment that starts further on goes on through the lens that such a switch left, which is still told,
        // unless a fisheye has been chosen since: then the frames are no longer aligned through an ordinary lens.
        if (fromScratch || isFisheye(lensType()))
            circlesBeliedByLength = false;
        if (fromScratch)
            imageMatch.setWholeFrames({});
        else
            keepFramesAlignedWhole();
        stitchOnce(stitch);
        if (fromScratch)
            alignFromCirclesWhereGivenLengthIsHeld(stitch);
        if (fromScratch && !circlesMayBeBelied)
            alignAgainWhereCutOutsMayBeFrames(stitch);
        if (circlesMayBeBelied)
            circlesBeliedByLength = alignThroughOrdinaryLensWhereCirclesAreBelied(stitch);
    });
}

void PanoramaMultiRow::stitchOnce(const StitchOptions& stitch)
{
    {
        const Busy busy(*this);
        const bool strictOverlaps = gridAlign.strictOverlaps();
        const auto restoreGrid = qScopeGuard([&] { gridAlign.setStrictOverlaps(strictOverlaps); });
        if (stitch.relaxGridOverlaps)
            gridAlign.setStrictOverlaps(false);

        prepareToStitch();
        matchImages();
        const bool aligning = status.processingStep < ProcessingStep::aligned;
        if (aligning)
            alignImages(stitch);

        setProgressWindow(0.85, 1);
        correctExposure();

        status.stacksChecked = false;
        if (hdrCheckByAlignment(stitch.quiet) && aligning)
            horizonHeuristic3D(options.horizonOption);
        checkForSingleStack();
    }
    SizeUpdate();
    PanoInterface->messageProcs.updateThumbnail();
}

void PanoramaMultiRow::matchImages()
{
    if (status.processingStep < ProcessingStep::started) {
        startStitch();
        if (lensType() == tLens::fullFrameFisheye)
            CropDetection::setFullframeCrop(images);
        else if (lensType() == tLens::circularFisheye)
            CropDetection::detectFisheyeCrop(images);
    }

    const bool matching = status.processingStep < ProcessingStep::matched;
    // Matching from the start begins again at the usual scale.
    if (matching && (detectionSizeFactor_ != 1 || rimKept_)) {
        detectionSizeFactor_ = 1;
        rimKept_ = false;
        detectionChanged = true;
    }
    if (matching) {
        coarseFramesUnmatched.clear();
        for (InputImage* image : images) {
            if (image->detailFactor != 1)
                detectionChanged = true;
            image->detailFactor = 1;
        }
    }
    setProgressWindow(0, 0.25);
    if (matching || detectionChanged)
        featureExtractionAndDescription(/*useCircularCrop=*/true);
    setProgressWindow(0.25, 0.7);
    if (matching) {
        FeatureAndImageMatching();
        matchCoarseFramesAtTheirDetail();
        if (imageMatch.getPairsList().empty() && matchAtTheRims())
            debug_message("Matched %d pairs with the features out to the rims of the image circles",
                          int(imageMatch.getPairsList().size()));
        if (imageMatch.getPairsList().empty()) {
            debug_message("No pair matched; detecting the features again at a finer scale");
            matchAtFinerScale();
        } else {
            matchLeftOutImagesAtFinerScale();
        }
    }
}

bool PanoramaMultiRow::matchAtTheRims()
{
    // Features are kept off the outer ring of an image circle, where a fisheye blurs and flares most. Two lenses of
    // 183 to 186 degrees back to back overlap only there, and without it share no point at all: the alignment failed.
    // Lenses that overlap more match without the ring, and keep their features as they were.
    // Of the whole bar, for detecting and matching once more.
    constexpr double rimMatchingShare = 0.05;
    const bool anyCircle =
        std::ranges::any_of(images, [](const InputImage* image) { return image->projection.crop.isActive(); });
    if (images.size() < 2 || !anyCircle || rimKept_)
        return false;
    rimKept_ = true;
    detectAndMatchAgain(rimMatchingShare);
    return true;
}

void PanoramaMultiRow::matchAtFinerScale()
{
    // Print, the lines of a map and other fine detail blur into likeness at the usual detection size, so that scans
    // sharing only a strip of a few per cent keep too few points that find their counterpart: of 200 points in such
    // a strip some 10 do, against 25 to 50 at more than twice the size. Detecting once more costs time only where
    // nothing matched at all, and this factor bounds it to some six times the pixels.
    constexpr double finerFactor = 2.5;
    // Of the whole bar, for detecting and matching once more.
    constexpr double finerMatchingShare = 0.1;
    if (images.size() < 2)
        return;
    detectionSizeFactor_ = finerFactor;
    detectAndMatchAgain(finerMatchingShare);
}

void PanoramaMultiRow::detectAndMatchAgain(double barShare)
{
    detectionChanged = true;
    // The bar has reached the end of matching already and must not run back; the second look takes the first part
    // of what the alignment would have had.
    const double from = progressWindow_.target;
    const double to = from + barShare;
    setProgressWindow(from, from + (to - from) / 2);
    featureExtractionAndDescription(/*useCircularCrop=*/true);
    setProgressWindow(from + (to - from) / 2, to);
    FeatureAndImageMatching();
}

int PanoramaMultiRow::imagesInLargestSet() const
{
    const ImagePairsList* set = imageMatch.getLargestImgSet();
    return set ? VxMatching::ImageMatch::numberOfImagesInSet(*set) : 0;
}

void PanoramaMultiRow::matchLeftOutImagesAtFinerScale()
{
    // Through a long lens a frame held by hand turns by a good part of the overlap, so that some neighbours share only
    // a strip of some 5 to 8 % of the frame, 30 pixels or so at the usual detection size: too few features keep their
    // surroundings inside it, the pair does not verify and the images beyond it are lost. At the finer scale such a
    // strip holds some 30 verified matches, against 5 to 7 before. Only images matched to one another are known to
    // go on with the scene beyond it; an image that matches nothing, as a stranger among the shots, is left out at
    // once, and a set whose images all match costs nothing more.
    const ImagePairsList* set = imageMatch.getLargestImgSet();
    if (!set || set->size() >= imageMatch.getPairsList().size())
        return;
    const int placed = imagesInLargestSet();

    const double firstScale = featureScale;
    // The first pairs are kept rather than matched again: on a large set with a few strangers the matching is the
    // greater part of the time.
    VxMatching::ImageMatch firstMatch = std::exchange(imageMatch, VxMatching::ImageMatch(images));
    std::vector<VxDetection::FeaturesList> firstFeatures;
    firstFeatures.reserve(size_t(images.size()));
    for (InputImage* image : images)
        firstFeatures.push_back(std::exchange(image->features, {}));
    debug_message("%d of %d images are left out of the matched set; matching again at a finer scale",
                  images.size() - placed, images.size());
    matchAtFinerScale();
    if (imagesInLargestSet() > placed)
        return;

    // The finer features place no more images, and the set stays as it was.
    for (int i = 0; i < images.size(); ++i)
        images[i]->features = std::move(firstFeatures[size_t(i)]);
    featureScale = firstScale;
    detectionSizeFactor_ = 1;
    detectionChanged = false;
    imageMatch = std::move(firstMatch);
}

void PanoramaMultiRow::matchCoarseFramesAtTheirDetail()
{
    // A frame saved smaller than its neighbours, as a copy reduced for the web with its tags kept, shows the view in
    // coarser pixels. At the scale common to all, its details come out as much smaller than theirs; a copy at a
    // quarter of their pixels shows them at sizes that the detector's scales barely bridge, and it matched nothing or
    // little. Its file says how much coarser it is, but a cut-out of the middle of a frame keeps the frame's focal
    // length and says the same, while it shows its part of the view in the frame's own pixels and matches at the
    // common scale. The pairs tell them apart, and the frames that they show coarse, or that were left out, are
    // detected again at the detail of the finest frames; the new features are kept only where they place more
    // images, or as many through more points.
    std::vector<VxMatching::FrameSize> sizes;
    for (const InputImage* image : images) {
        if (!image->fullImage || CropDetection::focalDistanceFromCircle(*image)) {
            sizes.emplace_back();
            continue;
        }
        const tImageDimension& size = image->fullImage->dimension();
        sizes.push_back({.pixelsPerDegree = pixelsPerDegree(*image), .diagonal = std::hypot(size.width, size.height)});
    }
    const ImagePairsList noSet;
    const ImagePairsList* set = imageMatch.getLargestImgSet();
    const std::vector<VxMatching::FinerDetail> finer =
        VxMatching::framesToDetectFiner(imageMatch.getPairsList(), set ? *set : noSet, sizes);
    if (finer.empty())
        return;
    const auto pointsOfFiner = [&] {
        size_t points = 0;
        for (const MatchingImgPair* pair : imageMatch.getPairsList()) {
            if (std::ranges::any_of(finer,
                                    [&](const VxMatching::FinerDetail& frame) { return pair->involves(frame.image); }))
                points += size_t(pair->inlierCount);
        }
        return points;
    };
    const int placed = imagesInLargestSet();
    const size_t points = pointsOfFiner();

    // The matching of the frames that stay as they were rewrites their features' neighbours, so each gets a copy to
    // match on, and the first lists come back whole where the new ones are not kept.
    std::vector<VxDetection::FeaturesList> firstFeatures;
    firstFeatures.reserve(size_t(images.size()));
    for (InputImage* image : images) {
        firstFeatures.push_back(std::exchange(image->features, {}));
        image->features = firstFeatures.back();
    }
    VxMatching::ImageMatch firstMatch = std::exchange(imageMatch, VxMatching::ImageMatch(images));
    for (const VxMatching::FinerDetail& frame : finer) {
        InputImage& image = *images[frame.image];
        image.detailFactor = frame.factor;
        debug_message("Image %d shows the view %.2f times coarser than the finest frames, and its pairs do not show "
                      "it finer; detecting it again at their detail",
                      frame.image, frame.factor);
        featureExtractionAndDescription(&image, /*updateScale=*/false, /*useCircularCrop=*/true);
    }
    FeatureAndImageMatching();
    if (const ImagePairsList* found = imageMatch.getLargestImgSet()) {
        std::ranges::copy_if(finer, std::back_inserter(coarseFramesUnmatched),
                             [&](const VxMatching::FinerDetail& frame) { return !found->containsImage(frame.image); });
    } else {
        coarseFramesUnmatched = finer;
    }
    const int placedNow = imagesInLargestSet();
    const size_t pointsNow = pointsOfFiner();
    debug_message("Detected so, the largest set holds %d images against %d, the frames' pairs %zu points against %zu",
                  placedNow, placed, pointsNow, points);
    if (placedNow > placed || (placedNow == placed && pointsNow > points))
        return;

    for (int i = 0; i < images.size(); ++i) {
        images[i]->features = std::move(firstFeatures[size_t(i)]);
        images[i]->detailFactor = 1;
    }
    imageMatch = std::move(firstMatch);
}

void PanoramaMultiRow::alignImages(const StitchOptions& stitch)
{
    // Where the features were matched twice, the bar stands further already.
    setProgressWindow(std::max(0.7, progressWindow_.target), 0.85);
    showStatus(QObject::tr("Bilder ausrichten..."));

    imageMatch.createSets();
    updateConnectedImages(/*resetGeometry=*/!stitch.keepOrientation);
    BundleAdjustment(stitch.initialAlignment, stitch.cleanBadControlPoints, stitch.keepOrientation);
    takenForFisheyeByBend = overlapsBendAsAFisheye;
    if (overlapsBendAsAFisheye) {
        // The frames are cropped, their features found and matched for the fisheye as when it is given.
        debug_message("No lens is named and the points bend as a fisheye's do; the images are taken as full-frame "
                      "fisheyes");
        options.config.mrBarrelMode = int(tLens::fullFrameFisheye);
        status.processingStep = ProcessingStep::imagesLoaded;
        matchImages();
        setProgressWindow(0.7, 0.85);
        imageMatch.createSets();
        updateConnectedImages(/*resetGeometry=*/true);
        BundleAdjustment(stitch.initialAlignment, stitch.cleanBadControlPoints, stitch.keepOrientation);
    }

    const bool stacksFound = detectStacks();
    if (!stitch.skipRefinement && (!stitch.keepOrientation || stitch.redistributeControlPoints))
        refineAlignment(stitch, stacksFound);

    horizonHeuristic3D(options.horizonOption);
    status.markAlignmentChanged();
    invalidateBlendLayers();
}

void PanoramaMultiRow::refineAlignment(const StitchOptions& stitch, bool stacksFound)
{
    const ImagePairsList* set = getLargestImgSet();
    const bool good = set && !set->empty() && set->rmsError <= goodAlignmentError;

    // Matching by features alone misses many links between unequal exposures and between fisheye images, and those
    // of overlaps too thin to hold many features, such as the one that closes a ring.
    const LinkSearch search =
        stacksFound || containsFisheyeImages() ? LinkSearch::everyOverlap : LinkSearch::closingDetour;
    int matchedByLikeness = 0;
    if (addMissingLinks(showActivity, search, &matchedByLikeness) > 0) {
        // A ring closed by a link of its facing strips has drifted a little. Aligned again from scratch, that link
        // meets the chain's whole error at once, where the check for bad links may drop a thin neighbour's instead.
        if (matchedByLikeness > 0)
            optimizeBundleAdjust(stitch.cleanBadControlPoints, /*settleNewLinks=*/true);
        else
            BundleAdjustment(stitch.initialAlignment, stitch.cleanBadControlPoints, stitch.keepOrientation);
    }

    if (stitch.redistributeControlPoints && good) {
        GeometricRearrangeControlPoints(/*reportProgress=*/false, getPairsList());
        BundleAdjustment(/*initialAlignment=*/false, stitch.cleanBadControlPoints, /*readjustOnly=*/true);
    } else {
        optimizeBundleAdjust(/*cleanBadControlPoints=*/false);
    }
    // Where the lens was far off at first, only its refinement brings the ends of a ring near enough to tell that
    // they were shot to meet.
    if (search == LinkSearch::closingDetour && addMissingLinks(showActivity, LinkSearch::closingGap) > 0)
        optimizeBundleAdjust(/*cleanBadControlPoints=*/false, /*settleNewLinks=*/true);
}

void PanoramaMultiRow::correctExposure()
{
    if (status.processingStep < ProcessingStep::exposureCorrected)
        ExposureCorrection(/*fitVignetting=*/options.config.mrFalloffMode == 1, options.config.wbMatch);
}

bool PanoramaMultiRow::OptimizeStitch(tOptimizeAlignMode mode, bool quiet)
{
    if (mode == tOptimizeAlignMode::realign) {
        status.processingStep = std::min(status.processingStep, ProcessingStep::started);
        options.config.focalMode = options.config.previousFocalMode;
        return StitchMultirow({.redistributeControlPoints = true, .quiet = quiet});
    }

    return alignWithinMemory([&] {
        {
            const Busy busy(*this);
            prepareToStitch();
            if (status.processingStep < ProcessingStep::aligned) {
                keepFramesAlignedWhole();
                setProgressWindow(0, 0.66);
                showStatus(QObject::tr("Ausrichtung optimieren..."));
                status.stacksChecked = false;
                if (mode == tOptimizeAlignMode::redistribute)
                    renewControlPoints();
                optimizeBundleAdjust(/*cleanBadControlPoints=*/mode == tOptimizeAlignMode::redistribute);
                orientationHelper.centerFirstImg3D();
                horizonHeuristic3D(options.horizonOption);
                status.markAlignmentChanged();
                invalidateBlendLayers();
            }
            setProgressWindow(0.66, 1);
            correctExposure();
            hdrCheckByAlignment(quiet);
            checkForSingleStack();
        }
        SizeUpdate();
        PanoInterface->messageProcs.updateThumbnail();
    });
}

void PanoramaMultiRow::renewControlPoints()
{
    addMissingLinks(showProgress, LinkSearch::viewpointMoved);
    optimizeBundleAdjust(/*cleanBadControlPoints=*/true);

    const ImagePairsList* set = getLargestImgSet();
    const bool good = set && !set->empty() && set->rmsError < goodAlignmentError;
    const std::vector<MatchingImgPair*> unguided =
        good ? GeometricRearrangeControlPoints(/*reportProgress=*/true, getPairsList()) : getPairsList().pairs;
    for (MatchingImgPair* pair : unguided)
        RearrangeControlPoints(pair);
}

} // namespace vlx

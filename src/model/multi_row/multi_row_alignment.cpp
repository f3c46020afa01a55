#include "model/multi_row/panorama_multi_row.h"

#include "formats/exif/exif_info.h"
#include "geometry/field_of_view.h"
#include "model/engine/engine_progress.h"
#include "model/engine/focal_length_groups.h"
#include "model/multi_row/exposure_matching.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_round.h"
#include "registration/stacks/hdr_classification.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace vlx {
namespace {

/// The lens type and the field at which an alignment from scratch starts image `number` of `lens`.
void takeStartingLens(InputImage& image, int number, const lensImageGroup& lens)
{
    if (image.projection.lensType() != lens.lensType)
        image.setLens(0, 0, 0, 0, {}, {}, lens.lensType, /*oldModel=*/false);
    image.projection.orientation.fov = lens.startFov(number, image.fullImage->dimension());
}

/// Whether the images are one whole sphere, as a 360-degree panorama is stored: a single image twice as wide as high,
/// to the pixels that rounding leaves, through no fisheye, and with no focal length from its files or the user to
/// make it an ordinary photograph.
bool isWholeSphere(const InputImages& images, const _panoconfig& config, tLens lens)
{
    constexpr int roundingPixels = 4;
    if (images.size() != 1 || isFisheye(lens) || config.focalMode != FocalMode::automatic)
        return false;
    const tImageDimension& size = images.fullsize(0)->dimension();
    return std::abs(size.width - 2 * size.height) < roundingPixels &&
           focalLengthGroups(images).front().focalLength <= 0;
}

std::pair<int, int> pixelSize(const InputImage& image)
{
    const PanoImage& pixels = image.workImage ? *image.workImage : *image.fullImage;
    return {pixels.width(), pixels.height()};
}

/// Where the `levelled` images lie among `images`, and the images of their size that share no control points with
/// any other (none of `pairs` holds them) just before and after them and are as plain as a sky: they hold far fewer
/// features than the levelled images do, where those still hold theirs. A photograph of something else that
/// happens to lie next in the list holds as many features as any and stops the count.
HorizonOptions::ShootingOrder shootingOrder(const InputImages& images, const std::vector<InputImage*>& levelled,
                                            const VxMatching::ImagePairsList& pairs)
{
    constexpr int plainer = 4; // how many times fewer features a frame of plain sky holds than the placed frames
    HorizonOptions::ShootingOrder order;
    std::vector<int> featureCounts;
    for (const InputImage* image : levelled) {
        order.places.push_back(images.indexOf(image));
        featureCounts.push_back(image->features.size());
    }
    if (order.places.empty() || std::ranges::min(order.places) < 0)
        return {};
    std::ranges::nth_element(featureCounts, featureCounts.begin() + std::ssize(featureCounts) / 2);
    const int typicalFeatures = featureCounts[featureCounts.size() / 2];
    const auto unlinked = [&](int index, int beside) {
        return index >= 0 && index < images.size() && pixelSize(*images[index]) == pixelSize(*images[beside]) &&
               !pairs.containsImage(index) && images[index]->features.size() * plainer <= typicalFeatures;
    };
    const auto [first, last] = std::ranges::minmax(order.places);
    while (unlinked(first - order.unlinkedBefore - 1, first))
        ++order.unlinkedBefore;
    while (unlinked(last + order.unlinkedAfter + 1, last))
        ++order.unlinkedAfter;
    return order;
}

} // namespace

void PanoramaMultiRow::BundleAdjustment(bool initialAlignment, bool cleanBadControlPoints, bool readjustOnly)
{
    constexpr int thoroughQuality = 2;

    status.stacksChecked = false;
    transferOrientationAndFlagsToFullsize(/*keepUserFlags=*/readjustOnly || gridAlign.gridEnabled());
    adjustLargestSet({.checkLinks = initialAlignment && GlobalRegConfig.badLinkHeuristic,
                      .thorough = readjustOnly || options.config.detectionQuality >= thoroughQuality,
                      .cleanControlPoints = cleanBadControlPoints,
                      .searchFocalRange = true,
                      .reAdjustOnly = readjustOnly,
                      .tryFisheye = initialAlignment && !readjustOnly && lensMayBeAFisheye()},
                     /*refineFocalLength=*/false);
}

bool PanoramaMultiRow::lensMayBeAFisheye() const
{
    return lensType() == tLens::regular && !status.lensTypeChosen && options.config.focalMode == FocalMode::automatic;
}

void PanoramaMultiRow::optimizeBundleAdjust(bool cleanBadControlPoints, bool settleNewLinks)
{
    transferOrientationAndFlagsToFullsize(/*keepUserFlags=*/true);
    adjustLargestSet({.thorough = true,
                      .cleanControlPoints = cleanBadControlPoints,
                      .reAdjustOnly = true,
                      .settleNewLinks = settleNewLinks},
                     /*refineFocalLength=*/true);
}

void PanoramaMultiRow::adjustLargestSet(const VxRegistration::BundleOptions& adjustment, bool refineFocalLength)
{
    status.processingStep = ProcessingStep::aligned;
    if (images.empty())
        return;

    // An alignment from scratch finds anew whether rows need a lens each; a refinement keeps what it found.
    if (!adjustment.reAdjustOnly)
        rowsAtOneLength = {};
    std::vector<lensImageGroup> groups;
    const double pixelsPerMM = initImageGroups(groups, refineFocalLength);
    // From scratch every image starts through its lens, also one that was taken for a whole sphere before.
    if (!adjustment.reAdjustOnly)
        for (InputImage* image : images)
            image->projection.type = tTransformType::rectilinear;
    imageMatch.createSets();
    overlapsBendAsAFisheye = false;
    if (!adjustment.reAdjustOnly) {
        rowLengthDoubt = {};
        framesTakenForCut = false;
    }
    if (ImagePairsList* set = getLargestImgSet(); set && !set->empty()) {
        VxRegistration::ImageAdjustment bundle(&images, &groups, &gridAlign);
        VxRegistration::BundleOptions options = adjustment;
        options.settingsUnderOneTag =
            !adjustment.reAdjustOnly && groups.size() > 1 && std::ranges::equal(settingsUnderOneTagFromScratch, images);
        options.cameraOf = camerasNamed(images);
        // An alignment adjusts the set several times over in its part of the bar; each adjustment takes half of
        // what is left there, so that the next does not run the bar back.
        _tprogress_info window = progressWindow_;
        window.target = (window.current + window.target) / 2;
        bundle.bundleAdjust(set, &window, showProgress, imageMatch, options);
        progressWindow_.current = window.target;
        overlapsBendAsAFisheye = bundle.bentAsAFisheye();
        if (!adjustment.reAdjustOnly) {
            rowLengthDoubt = bundle.rowLengthDoubt();
            framesTakenForCut = bundle.takenForCutFrames();
            rowsAtOneLength = bundle.rowsAtOneLengthFound();
            rowsOfOneSettingFromScratch.clear();
            if (bundle.rowsTakenForOneSetting()) {
                rowsOfOneSettingFromScratch.assign(images.begin(), images.end());
                settingsOfRowsFromScratch.clear();
                settingsUnderOneTagFromScratch.clear();
                settingsToldFromScratch = {};
                refiledImages.clear();
            }
            rowsAtOneLengthOf.assign(images.begin(), images.end());
            framesApartFromScratch = {.images = {images.begin(), images.end()},
                                      .apart = bundle.framesApartFromTheirTags()};
            // A pair dropped or left out is gone from the matches, and a later alignment of the same ones cannot
            // tell of it.
            const auto keepTold = [](std::vector<std::pair<int, int>>& told,
                                     const std::vector<std::pair<int, int>>& links) {
                for (const std::pair<int, int>& link : links)
                    if (std::ranges::find(told, link) == told.end())
                        told.push_back(link);
            };
            keepTold(strongLinksDropped, bundle.strongLinksDropped());
            for (const VxMatching::MatchingImgPair& link : bundle.strongLinksDroppedAsMatched())
                if (std::ranges::none_of(strongLinksDroppedAsMatched, [&](const VxMatching::MatchingImgPair& told) {
                        return told.joins(link.image1, link.image2);
                    }))
                    strongLinksDroppedAsMatched.push_back(link);
            keepTold(repeatedSceneLeftOut, bundle.repeatedSceneLeftOut());
            for (const int number : bundle.repeatedSceneUntold())
                if (std::ranges::find(repeatedSceneUntold, number) == repeatedSceneUntold.end())
                    repeatedSceneUntold.push_back(number);
        } else {
            // A link dropped from scratch that the refinement, matched again, finds on an object near the camera was
            // dropped for the object's extra turn, not as a copy of a repeated part: a ring round a board came out
            // right and was told that it may lie folded onto the copy.
            std::erase_if(strongLinksDropped, [&](const std::pair<int, int>& link) {
                return std::ranges::any_of(bundle.linksOnNearObjects(), [&](const std::pair<int, int>& near) {
                    return std::minmax(near.first, near.second) == std::minmax(link.first, link.second);
                });
            });
            // How loosely an open row tells its length no longer holds once a link found later closes it round: the
            // whole turn tells the length. A ring of 44 portrait frames of a 120 mm lens, whose closing overlap the
            // first match missed, came out right and was still warned about as a row whose width may be 5 degrees
            // off.
            if (VxRegistration::linksGoRoundTheirRow(images, *set))
                rowLengthDoubt = {};
        }
        // An alignment from scratch sets aside the pairs that the lengths it starts from do not fit yet, as between
        // the settings of a zoom under one tag, which start a quarter off, and may find those lengths only later, or
        // a refinement may: a zoom shot in runs of columns lay right and was still warned about as folded onto a copy.
        // A pair stays told only where the last alignment misses it too.
        std::erase_if(strongLinksDropped, [&](const std::pair<int, int>& told) {
            const auto link = std::ranges::find_if(strongLinksDroppedAsMatched, [&](const auto& matched) {
                return matched.joins(told.first, told.second);
            });
            return link != strongLinksDroppedAsMatched.end() && !bundle.contradicts(*link, *set);
        });
        renewConnectedImages();
        insertMetaDataOrGridImages();
    } else if (!adjustment.reAdjustOnly) {
        // Nothing is aligned. Each image shows the whole field of its lens, not the placeholder's: one given alone
        // keeps the pose it was shot in, and of several the job tells whether their fields must have overlapped.
        for (int number = 0; number < images.size(); ++number)
            takeStartingLens(*images[number], number, groups.at(images[number]->stitchParams.alignGroup));
        // A panorama all the way round, opened alone, taken as a flat photograph came out as a small rectangle of it.
        if (isWholeSphere(images, options.config, lensType())) {
            tImageProjection& sphere = images[0]->projection;
            sphere.type = tTransformType::spherical;
            sphere.orientation = {.fov = 360};
        }
    }

    if (!connectedImages.empty()) {
        // The current focal length is the preset's, which is that of the first image's lens.
        const auto ofFirstLens = std::ranges::find_if(
            connectedImages, [](const InputImage* image) { return image->stitchParams.alignGroup == 0; });
        const InputImage& first = ofFirstLens != connectedImages.end() ? **ofFirstLens : *connectedImages.front();
        const tImageDimension& size = first.fullImage->dimension();
        const double pixelsPerMMOfFirst =
            pixelsPerMM * groups.at(first.stitchParams.alignGroup).pixelScaleOf(images.indexOf(&first), size);
        options.config.focalLength = first.projection.planeDistance(size) / pixelsPerMMOfFirst;
    }
    normalizeOrientation();
}

void PanoramaMultiRow::readjustRotations()
{
    std::vector<lensImageGroup> groups;
    initImageGroups(groups, /*refine=*/true);
    for (lensImageGroup& group : groups)
        group.detectLens = false;
    VxRegistration::ImageAdjustment(&images, &groups, &gridAlign)
        .bundleAdjust(getLargestImgSet(), nullptr, {}, imageMatch, {.thorough = true, .reAdjustOnly = true});
    normalizeOrientation();
}

void PanoramaMultiRow::resetAlignAutomatic()
{
    bool anchored = false;
    for (InputImage* image : images) {
        const bool isAnchor = !anchored && getConnectedImageIndex(image) >= 0;
        image->stitchParams.enableAlignAutomatic(!isAnchor);
        anchored |= isAnchor;
    }
}

void PanoramaMultiRow::transferOrientationAndFlagsToFullsize(bool keepUserFlags)
{
    if (!keepUserFlags || !(status.alignFlags & PanoramaStatus::selectiveAlignment))
        resetAlignAutomatic();
}

int PanoramaMultiRow::normalizeOrientation()
{
    for (InputImage* image : images)
        image->projection.normalizeOrientation();
    return images.size();
}

void PanoramaMultiRow::horizonHeuristic3D(bool fixedOrientation)
{
    horizonGuess = HorizonGuess::none;
    if (connectedImages.empty())
        return;
    // Frames that coincide but for a few pixels tell no horizon, however their exposures were sorted: levelled by
    // the drift of the hand between them, three exposures and a retake were pitched 56 degrees and came out
    // stretched 1.7 times sideways.
    const std::vector<const InputImage*> connected(connectedImages.begin(), connectedImages.end());
    const bool oneView = hdr::hdrTools::singleImageStack(connectedImages, hdrProperties) ||
                         (connected.size() > 1 && ExposureMatching::oneView(connected));
    horizonGuess = orientationHelper.horizonHeuristic3D(
        gridAlign, {.exifAvailable = areImagesExifRotated(),
                    .limitTilt = isCylindrical(),
                    .forceRollTest = fixedOrientation,
                    .oneView = oneView,
                    .flatOriginal = flatOriginal,
                    .shootingOrder = shootingOrder(images, connectedImages, getPairsList())});
}

void PanoramaMultiRow::insertMetaDataOrGridImages()
{
    if (gridAlign.metaDataEnabled() && gridAlign.metaDataAvailable(images)) {
        normalizeOrientation();
        gridAlign.alignOnMetadata(images, connectedImages);
        levelAndAnchor();
    } else if (gridAlign.gridEnabled()) {
        placeByGrid();
    }
    invalidateBlendLayers();
}

void PanoramaMultiRow::levelAndAnchor()
{
    normalizeOrientation();
    horizonHeuristic3D(/*fixedOrientation=*/true);
    resetAlignAutomatic();
}

void PanoramaMultiRow::placeByGrid()
{
    const ImagePairsList* set = getLargestImgSet();
    if (!set)
        return;
    const std::vector<int> linked = set->imageIndices();
    const auto reference = std::ranges::find_if(linked, [this](int i) { return gridAlign.isInGrid(i); });
    if (reference == linked.end())
        return;

    levelAndAnchor();
    for (int i = 0; i < images.size(); ++i)
        if (gridAlign.isInGrid(i) && getConnectedImageIndex(images[i]) < 0)
            connectedImages.push_back(images[i]);
    gridAlign.repositionGridImages(images, *set, *images[*reference]);
}

void PanoramaMultiRow::updateConnectedImagesFromGrid()
{
    if (images.empty())
        return;

    const _panoconfig& config = options.config;
    const double known =
        status.processingStep >= ProcessingStep::matched ? config.focalLength : config.presetFocalLength;
    const double focal = known > 0 ? known : _CONFIG::defaultFocalLength;
    const PanoImage& start = *images.workImg(std::clamp(gridAlign.startIndex(), 0, images.size() - 1));
    const auto fieldOfView = [&](auto fromFocalLength) {
        return fromFocalLength(focal, config.filmWidth, config.filmHeight, start.width(), start.height(), lensType());
    };

    cancelPreview();
    gridAlign.updateGridImages(images, &connectedImages, fieldOfView(tMath::hfovFromFocalLength),
                               fieldOfView(tMath::vfovFromFocalLength), /*restore=*/true);
    invalidateBlendLayers();
}

void PanoramaMultiRow::unconnectedGridImages(int& unconnected, int& total)
{
    unconnected = total = 0;
    if (!gridAlign.gridEnabled())
        return;
    const ImagePairsList* set = getLargestImgSet();
    for (int i = 0; i < images.size(); ++i) {
        if (gridAlign.isInGrid(i)) {
            ++total;
            unconnected += !set || !set->containsImage(i);
        }
    }
}

} // namespace vlx

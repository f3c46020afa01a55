#pragma once

#include "color/tone/pano_hdr_properties.h"
#include "model/engine/focal_length_groups.h"
#include "model/engine/panorama_base.h"
#include "model/engine/preview_callback.h"
#include "registration/bundle/flat_original.h"
#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/row_length_doubt.h"
#include "registration/bundle/rows_at_one_length.h"
#include "registration/matching/coarse_frames.h"
#include "registration/matching/image_match.h"
#include "registration/neighbours/feature_match.h"
#include "registration/orientation/panorama_orientation.h"

#include <atomic>
#include <optional>

namespace vlx {

class ExportCanvas;
struct lensImageGroup;

namespace VxRegistration {
struct BundleOptions;
}
namespace VxRenderer {
class PreviewBuffer;
class BlendLayers;
class FinishedRows;
} // namespace VxRenderer

/// What a run of the stitch pipeline does. The defaults are those of a first alignment.
struct StitchOptions {
    bool initialAlignment = true; ///< links that contradict the others may be dropped
    bool cleanBadControlPoints = true;
    bool redistributeControlPoints = false; ///< search them afresh along the alignment, if that is good
    bool keepOrientation = false;           ///< only re-adjust, starting from the present orientations and lenses
    bool quiet = false;                     ///< never ask how exposure stacks are to be merged
    bool skipRefinement = false;            ///< no missing links, no redistribution, no second adjustment
    bool relaxGridOverlaps = false;         ///< ignore the grid's strict overlaps for this run
    /// `redistributeControlPoints` for frames that are aligned again through an ordinary lens after they were taken
    /// for a circular fisheye's (see PanoramaMultiRow::StitchMultirow())
    bool redistributeThroughOrdinaryLens = false;
};

enum class tOptimizeAlignMode : int32_t {
    readjust = 0,     ///< with the control points as they are
    redistribute = 1, ///< drop bad control points and search new ones
    realign = 2       ///< from the matching on
};

/// Which overlaps that no link joins a search for missing links looks at.
enum class LinkSearch {
    everyOverlap,
    viewpointMoved, ///< those of images with viewpoint correction
    closingDetour,  ///< those that only a long way round the others joins, see seamsHeldByDetours(), and closingGap's
    closingGap,     ///< the two images beside the narrow gap of a ring that drifted open, see ringGap()
};

/// How control points are searched along the present alignment.
struct GuidedSearch {
    static constexpr double usualRadius = 0.018;

    const trect* area1 = nullptr; ///< restricts the search in the pair's first image; full-size pixels
    const trect* area2 = nullptr;
    bool keepExisting = true; ///< the pair's control points stay candidates; implied by `area1`
    bool areaFilter = true;   ///< thin the result to the usual number of points
    bool runRansac = false;
    double radius = usualRadius; ///< around the predicted place, in image diagonals
    ProgressCallback progress{};
};

/// The measures of the thumbnail overview in pixels, which its renderer sets to suit the screen.
struct OverviewMetrics {
    static inline int thumbSize = 196;
    static inline int captionHeight = 16;
};

/// The engine for panoramas of any number of rows: matches features, aligns the images on the sphere, evens out their
/// exposure and blends them. Whatever changes images, links or orientations first stops the live preview.
class PanoramaMultiRow : public PanoramaBase {
public:
    using MatchingImgPair = VxMatching::MatchingImgPair;
    using ImagePairsList = VxMatching::ImagePairsList;

    PanoramaMultiRow(std::wstring name, int projectNumber, PanoramaStatus& status, PanoramaOptions& options,
                     PanoramaMetadata& metadata, PreviewFinishedCallback previewFinished);
    ~PanoramaMultiRow() override;

    bool isMultiRow() const override { return true; }
    void reset() override;

    /// Returns when no preview task runs any more.
    void cancelPreview();
    /// The images, their places or the HDR mode have changed, so the next blend groups them into layers afresh.
    void invalidateBlendLayers();

    // Source images

    /// Also looks for exposure stacks in the EXIF data, and may ask how to merge them unless `quiet`.
    bool loadImages(const Paths& paths, bool autoRotate, const std::vector<_RawLoadOptions>* rawOptions,
                    int singleRowMegapixels, bool quiet) override;
    bool prepareForInsert(InputImage* image, bool autoRotate, bool convertProfile) override;
    bool identifiesLargeSources() const override { return true; }
    void removeImage(int index) override;
    int replaceImage(InputImage* newImage, int index, bool convertProfile, std::vector<int>& changedOverlaps) override;

    /// Both ignore an index outside `images`.
    void swapOutFullsize(int index);
    bool swapInFullsize(int index);
    /// Brings back the work images that a render gave up. False while any of them cannot be read back: it then holds
    /// empty pixels, and every call tries it again.
    bool reloadWorkImages();
    /// Null unless `image` is half float.
    std::unique_ptr<PanoImage> convertTosRGB8i(const PanoImage* image) const;

    tLens lensType() const { return static_cast<tLens>(options.config.mrBarrelMode); }
    bool containsFisheyeImages() const { return isFisheye(lensType()); }
    /// Whether the work images show an image circle, as circular fisheyes do (CropDetection::showImageCircles),
    /// judged also by the length that the files name for the lens of a camera that is no phone or compact.
    bool showImageCircles() const;
    bool areImagesExifRotated() const;

    // The pipeline

    bool startStitch() override;
    /// Runs the stages that the processing step has not reached. It cannot be cancelled; judge the outcome by
    /// `connectedImages` and getLargestImgSet(). It fails only where the memory runs out on the way, on any thread:
    /// it then returns false, and the processing step is set back so that the next alignment does again what was left
    /// half done (the matching where this call matched, else the fit; an alignment that it began with is kept).
    /// alignmentOutOfMemoryText() tells the user.
    ///
    /// From the start, frames taken for a circular fisheye's by image circles alone, where nothing named the lens or
    /// a length, whose rims may as well be where the light of an ordinary lens ends, are aligned again through an
    /// ordinary lens where the length that the fisheye's alignment finds makes their circle span less than any
    /// fisheye's. That alignment is kept, and lensType() is then regular, unless it places fewer images, or as many
    /// at several times the error of their control points; else the fisheye's alignment is made again as before.
    /// `circlesBeliedByLength` tells which. From the start through a circular fisheye given a length that the fit held
    /// at an end of its range, or that the circles belie, the frames are aligned again from their circles with the
    /// length free (alignFromCirclesWhereGivenLengthIsHeld()).
    bool StitchMultirow(const StitchOptions& stitch = {});
    /// Aligns again after edits. Apart from `realign`, the alignment is touched only below ProcessingStep::aligned.
    /// Fails as StitchMultirow() does.
    bool OptimizeStitch(tOptimizeAlignMode mode, bool quiet);
    /// After the alignment of a saved project is read: where the lenses that its images were saved under part images
    /// that their files name alike, as the settings of a zoom under one tag that the alignment told apart, a
    /// refinement keeps those lenses, as it keeps them after that alignment itself: the images under another lens
    /// than the first of their files' length count as refiled under the setting that their lens shows
    /// (`refiledImages`). Images that name no length are left to what their pairs show.
    void keepLensesAsLoaded();

    void setDetectionQuality(int quality);
    void enhanceDetectionQuality();

    // Features and links

    /// Detects the features of all images that have none. With `useCircularCrop`, only inside the image circles.
    void featureExtractionAndDescription(bool useCircularCrop);
    /// False when the pixels cannot be had. `updateScale` lowers `featureScale` if this image needs it.
    bool featureExtractionAndDescription(InputImage* image, bool updateScale, bool useCircularCrop);
    void FeatureAndImageMatching();
    /// The most control points that a link keeps; more for lenses whose overlaps span wider angles.
    int controlPointsPerPair() const;

    /// Null when no two images are linked.
    ImagePairsList* getLargestImgSet() { return imageMatch.getLargestImgSet(); }
    const ImagePairsList& getPairsList() const { return imageMatch.getPairsList(); }
    /// Takes `connectedImages` from the largest set; without one it is the first image alone.
    void updateConnectedImages(bool resetGeometry);

    /// -1 for an image that is not connected.
    int getConnectedImageIndex(const InputImage* image) const;
    /// 0 for an image that is not in `images`.
    int getImageIndex(const InputImage* image) const;
    /// The connected image that follows or precedes connected image `position` in `images`, or null.
    InputImage* getNextConnected(int position) const { return nearestConnected(position, +1); }
    InputImage* getPrevConnected(int position) const { return nearestConnected(position, -1); }

    /// New links between images that overlap by a good alignment but that `linked` does not join, among the
    /// overlaps that `search` names. `matchedByLikeness`, unless null, receives how many of them were matched in the
    /// facing strips of their images rather than along the alignment (see searchFacingStrips()).
    std::vector<std::unique_ptr<MatchingImgPair>> findMissingLinks(const ImagePairsList& linked,
                                                                   const ProgressCallback& progress, LinkSearch search,
                                                                   int* matchedByLikeness = nullptr);
    /// Adds those links to `imageMatch`, renews the connected images and returns their number.
    int addMissingLinks(const ProgressCallback& progress, LinkSearch search, int* matchedByLikeness = nullptr);

    /// Searches a pair's control points afresh along the alignment. True when anything was found; the pair changes
    /// only when at least four points remain.
    bool geometricRearrangeControlPoints(MatchingImgPair* pair, const GuidedSearch& search = {});
    /// The same for all `pairs`, in parallel. Returns those for which nothing was found.
    std::vector<MatchingImgPair*> GeometricRearrangeControlPoints(bool reportProgress, const ImagePairsList& pairs);
    /// Matches a pair again by its features alone.
    void RearrangeControlPoints(MatchingImgPair* pair, const ProgressCallback& progress = {});

    // Alignment

    /// From scratch, with `initialAlignment`, where lensMayBeAFisheye(): sets `overlapsBendAsAFisheye`.
    void BundleAdjustment(bool initialAlignment, bool cleanBadControlPoints, bool readjustOnly);
    /// Neither the user nor the files name the lens or its length, and it is taken for an ordinary one.
    bool lensMayBeAFisheye() const;
    /// Re-adjusts with the focal length free.
    void optimizeBundleAdjust(bool cleanBadControlPoints, bool settleNewLinks = false);
    /// Appends a lens group for each focal length that the files name or, where they name none, that the pictures
    /// show, and puts each image into its group. The first group's lens is that of the first image, from the presets
    /// or with `refine` from the present focal length; the others' keep their ratio to it. Returns the pixels per
    /// millimetre that all groups share.
    double initImageGroups(std::vector<lensImageGroup>& groups, bool refine);
    /// Whether the pairs by which the last alignment from scratch told several focal settings apart still show them
    /// without the links that are gone since (settingsToldFromScratch); true where nothing is known of them.
    bool settingsStillShown();
    /// Whether every file names the one length of `named` (focalLengthGroups()), and the pairs of the last matching
    /// show nearly every image at a setting of its own, or settings only a few of their groups' widths apart, so that
    /// the length names the setting of none: a zoom turned for each shot. Logs the reading.
    bool zoomTurnedForEachShotUnderOneTag(const std::vector<FocalLengthGroup>& named);
    /// The same where no file names a length, `named` one group without one: the pairs show at least three settings and
    /// nearly every image at one of its own, or settings only a few of their groups' widths apart, and no more than a
    /// quarter of the images at any. Not for a fisheye, nor where the user gives a length. Logs the reading.
    bool zoomTurnedForEachShotWithoutTags(const std::vector<FocalLengthGroup>& named);
    /// The images, which name no focal length, grouped by the scales at which their control points show them as
    /// scans of one flat original, of whatever sizes; none where they show photographs. `earlier` is what an earlier
    /// alignment that took them for scans found of how far their points lie off. Sets `flatOriginal` and
    /// `flatPointError`.
    std::optional<std::vector<FocalLengthGroup>> flatOriginalGroups(const VxRegistration::ScanPointError& earlier);

    /// Places the unconnected images by their gimbal angles or by the shooting grid.
    void insertMetaDataOrGridImages();
    void updateConnectedImagesFromGrid() override;
    void unconnectedGridImages(int& unconnected, int& total);

    /// Frees the orientation of every image but the first connected one, which anchors the others.
    void resetAlignAutomatic();
    /// The same, unless the user's selective alignment is on and `keepUserFlags` is set.
    void transferOrientationAndFlagsToFullsize(bool keepUserFlags);
    int normalizeOrientation();
    /// Levels and centres the panorama. `fixedOrientation`: the images are known to be upright.
    void horizonHeuristic3D(bool fixedOrientation);
    void rotate45_3d() { orientationHelper.rotate45_3d(); }
    void rotate90_3d() { orientationHelper.rotate90_3d(); }
    void rotate180_3d() { orientationHelper.rotate180_3d(); }
    void rotate270_3d() { orientationHelper.rotate270_3d(); }

    // Exposure

    /// Fits the photometric models of the connected images, and the overall exposure and levels of the options.
    void ExposureCorrection(bool fitVignetting, bool matchWhiteBalance);
    void UpdateImgLUTs() override;
    /// `index` counts connected images.
    void UpdateImgLUTs(int index) override;

    /// Sets the options' HDR mode, if there are exposure stacks and none is set yet.
    void selectHdrMode(HdrStrategy strategy, bool quiet);
    /// Finds the exposure stacks by the alignment, once per alignment. True when there are any.
    bool hdrCheckByAlignment(bool quiet);
    /// Brackets of one view say nothing about the lens, which then goes back to the presets.
    void checkForSingleStack();
    /// The share, 0..1, of the stacks that hold more than one image.
    static double percentageOfHDRStacks(const hdr::PanoHdrProperties& properties);
    /// The indices of image `index` and the others of its exposure stack.
    void getAllBracketed(int index, std::vector<int>& indices) const;

    // Going back

    bool restoreStarted() override;
    bool restoreGAligned() override;
    bool restoreGAligned(int /*index*/) override { return true; }
    bool restoreExposureCorrected() override;
    bool restoreCropped() override;

    // Sizes

    tSize SizeUpdate() override;
    bool CalcFOV(tPanoEditMode /*mode*/) override { return true; }
    /// Pixels of a full circle at the resolution of the full-size images, and of the work images.
    double getFullWidth() const;
    double getFullPreviewWidth() const;
    int getThumbsPerRow() const { return thumbsPerRow; }
    void setThumbsPerRow(int count);
    bool getSphericalDisplay() const { return sphericalDisplay; }
    void setSphericalDisplay(bool spherical);

    /// Always detects.
    void calcCrop(bool detect) override;
    /// The section that the images cover or, with `detect`, the largest one without empty borders.
    void calcCrop(tFOVSection& section, bool detect) const;
    /// The exact size of a render. A cylindrical `section` is first cut to what that projection can show. False for
    /// other projections than spherical and cylindrical, and when section or scale make no sense.
    bool calcPanoramaSize(int& width, int& height, tFOVSection& section, double scale, tTransformType type) const;
    /// In the projection that a render uses (the options' `mrOutputProjection`), not the one on show.
    void projectedRenderSize(int& width, int& height, _tmapping* mapping = nullptr) override;
    void getRenderStats(RenderStats& stats) override;

    // Rendering. It drops all features and gives up the work images; the restores bring those back.

    bool render() override;
    RenderResult render(std::shared_ptr<StreamImage>& out, double scale, tFOVSection section, tTransformType type,
                        bool fillGaps);
    RenderResult renderAsStreamImage(std::shared_ptr<StreamImage>& out, bool fillGaps, bool reuse) override;
    RenderResult renderTransient(const std::function<void(StreamImage& panorama)>& use) override;
    /// The photograph whose pixels the last failed render could not read, or else the first one that has gone since
    /// it was loaded.
    std::wstring unreadableSource() const override;
    bool renderToDisk(IOEntryProc entry, _FormatRecord& record, IOAnswer& result, const ViewerExport& viewerExport,
                      bool silent, bool reuse) override;

    int layerCount() const override { return static_cast<int>(connectedImages.size()); }
    _SimpleImage InitRenderToFiles(tPixelType type, bool invertAlpha) override;
    bool RenderToFile(int layer) override;
    void ExitRenderToFiles() override;

    VxMatching::FeatureMatch featureMatch;
    VxMatching::ImageMatch imageMatch;
    /// The images of the largest linked set and those placed by grid or metadata; only these are rendered.
    std::vector<InputImage*> connectedImages;
    hdr::PanoHdrProperties hdrProperties;
    PanoramaOrientation orientationHelper;
    HorizonGuess horizonGuess = HorizonGuess::none; ///< what the last levelling took on a guess
    /// The images that the last alignment put under another lens than the focal length in their files, as their
    /// control points showed, in the order it did so.
    std::vector<VxRegistration::Refiling> refiledImages;
    /// The last alignment took the images, which name no focal length, for scans of one flat original, and aligned
    /// each at the scale that it shows the original at, as a lens of its own, without perspective or bend.
    bool flatOriginal = false;
    /// The last adjustment, through an ordinary lens that nothing names, found the points bent as only a fisheye's
    /// that fills its frames bends them.
    bool overlapsBendAsAFisheye = false;
    /// How well the points of the last alignment from scratch told the focal length, where the images lie along an
    /// open row and nothing names it (VxRegistration::ImageAdjustment::rowLengthDoubt()); nothing judged otherwise.
    VxRegistration::RowLengthDoubt rowLengthDoubt;
    /// The last alignment from scratch took the images for frames cut alike from larger ones and set aside the focal
    /// length that their files name (VxRegistration::ImageAdjustment::takenForCutFrames()).
    bool framesTakenForCut = false;
    /// How the points of the last alignment from scratch, through one lens in rows, fit with a length for each row,
    /// and the lenses that the rows were aligned through instead where that told them apart
    /// (VxRegistration::ImageAdjustment::rowsAtOneLengthFound()); nothing judged otherwise.
    VxRegistration::RowsAtOneLength rowsAtOneLength;
    /// The images as that alignment listed them. Where it gave each row a lens of its own, the lenses of the same
    /// images are built so again (VxRegistration::RowsAtOneLength::apart).
    std::vector<InputImage*> rowsAtOneLengthOf;
    /// The images that the last alignment from scratch took for cut-outs of larger frames, in increasing order
    /// (VxRegistration::imagesWithSamePixels()).
    std::vector<int> cutOutsFromScratch;
    /// The images of the pairs that the alignments from scratch since the last matching dropped though they matched
    /// at least half as well as most that they kept (VxRegistration::ImageAdjustment::strongLinksDropped()), as where
    /// a part of the scene repeats.
    std::vector<std::pair<int, int>> strongLinksDropped;
    /// The pairs of strongLinksDropped() with their points as matched, where the alignment that dropped them kept
    /// those (VxRegistration::ImageAdjustment::strongLinksDroppedAsMatched()), for the alignments after it to judge.
    std::vector<VxMatching::MatchingImgPair> strongLinksDroppedAsMatched;
    /// The images of the pairs that the alignments from scratch since the last matching left out as matches of two
    /// like parts of the scene, as the order of capture told them (VxRegistration::ImageAdjustment::
    /// repeatedSceneLeftOut()), as along a fence or a facade.
    std::vector<std::pair<int, int>> repeatedSceneLeftOut;
    /// The frames that show the view much coarser than the finest frames and that the last matching from the start
    /// left out of the largest set also once detected at those frames' detail (matchCoarseFramesAtTheirDetail()),
    /// by their numbers, with how many times coarser.
    std::vector<VxMatching::FinerDetail> coarseFramesUnmatched;
    /// The images whose links the alignments from scratch since the last matching doubted, as links to copies of a
    /// repeated part of the scene, without telling which are true (VxRegistration::ImageAdjustment::
    /// repeatedSceneUntold()): the panorama may lie folded onto the copies.
    std::vector<int> repeatedSceneUntold;
    /// The last alignment from scratch found the points bent so (overlapsBendAsAFisheye), took the images for a
    /// full-frame fisheye's and aligned them again through one; the lens type in the options says so from then on.
    bool takenForFisheyeByBend = false;
    /// The last alignment from scratch took the images for a circular fisheye's by the dark rim that they show, found
    /// a length at which that rim spans less than any fisheye's circle, and kept them aligned through an ordinary lens
    /// (alignThroughOrdinaryLensWhereCirclesAreBelied()); the lens type in the options says so from then on.
    bool circlesBeliedByLength = false;
    /// How far the points of those scans lay off, by which the last alignment judged their pairs.
    VxRegistration::ScanPointError flatPointError;
    /// The last alignment found the focal lengths, which the files do not name, drifting from image to image, as a
    /// zoom turned while shooting leaves them, and gave each image a lens of its own; a refinement keeps them.
    bool lengthsDrifting = false;
    /// The images, and copies of their pairs (copiesToJudgeSettingsBy()), by which the last alignment from scratch told
    /// several focal settings apart where no file names a length; empty where it did not. A refinement judges by them
    /// whether those settings still show once the links that the alignment set aside are out.
    struct {
        std::vector<InputImage*> images;
        std::vector<VxMatching::MatchingImgPair> pairs;
    } settingsToldFromScratch;
    /// The images whose files all name one focal length, where the last alignment from scratch told the settings of
    /// their rows apart by the step between those rows and refiled them (refiledImages); empty where it did not. A
    /// refinement keeps those refilings.
    std::vector<InputImage*> settingsOfRowsFromScratch;
    /// The images of settingsUnderOneTagFromScratch where the last alignment from scratch found them fitting one lens
    /// with its centre off their middle as well as the settings (VxRegistration::ImageAdjustment::
    /// rowsTakenForOneSetting()); empty otherwise. A refinement keeps them under one lens and tells no settings again.
    std::vector<InputImage*> rowsOfOneSettingFromScratch;
    /// The images where the last alignment from scratch filed them at several settings by what their points show, their
    /// files naming one focal length or none; empty where it did not.
    std::vector<InputImage*> settingsUnderOneTagFromScratch;
    /// The images where the last alignment from scratch found them shot through a zoom turned for each shot under one
    /// length that every file names (zoomTurnedForEachShotUnderOneTag()), and gave each a lens of its own whose length
    /// was found as where no file names one; empty where it did not. A refinement finds them so again.
    std::vector<InputImage*> zoomTurnedFromScratch;
    /// The frames, by number, that the last alignment from scratch aligned each through a lens of its own beside the
    /// others that their files' length names (VxRegistration::ImageAdjustment::framesApartFromTheirTags()), and the
    /// images as it listed them. A refinement of the same images files those frames so again.
    struct {
        std::vector<InputImage*> images;
        std::vector<int> apart;
    } framesApartFromScratch;

    std::atomic<bool> stitching = false; ///< a stage or a render is running, and the live preview holds back
    bool detectionChanged = false;       ///< the features were detected with other settings than the present ones
    double featureScale = 1; ///< from the full-size images to those that features are detected on; above 1 only for
                             ///< the finer look at small images
    /// `largestCircleLength()` as it was when the features of all images began to be detected together.
    std::optional<double> largestCircleWhileDetecting;
    std::optional<tLens> featuresLens; ///< the lens type at the last detection of all features
    bool exifAutoRotate = false;       ///< the images were turned upright when they were loaded
    /// A render to disk reads back the work images that it gave up, for the preview; a job that ends the program
    /// once the files are written clears this, and leaves them on disk.
    bool recoversPreview = true;

    tFOVSection cropSection = tFOVSection::fullSphere();
    tFOVSection savedSection = tFOVSection::fullSphere(); ///< `cropSection` as it was for `renderedImage`
    bool sphericalDisplay = true; ///< else cylindrical; keep it in step with the options' `mrOutputProjection`
    bool savedSphericalDisplay = true;
    int thumbsPerRow = 4;
    tSize cloudLayoutSize{100, 100}; ///< of the aligned thumbnails, as their renderer last laid them out

    const std::unique_ptr<VxRenderer::BlendLayers> blendLayers;
    const std::unique_ptr<VxRenderer::PreviewBuffer> previewBuffer;

private:
    class Busy;
    class RenderRun;

    // The steps of initImageGroups(), in the order that it takes them.

    /// What initImageGroups() has worked out of the lenses so far.
    struct LensGrouping;
    /// The images grouped by the lengths that their files name, with the range of lengths to search for the first
    /// lens and the scale in pixels that all lenses share. From scratch, sets `cutOutsFromScratch`.
    LensGrouping lensesNamedByFiles(bool refine);
    /// Takes over what a refinement keeps of the alignment from scratch: a flat original, a zoom that drifted, rows
    /// at one setting. From scratch, clears those records, which the steps that follow write anew.
    void takeOverFromScratch(LensGrouping& lenses);
    /// Whether the images were shot through a zoom turned for each shot under one tag, as the alignment from scratch
    /// judged them (zoomTurnedForEachShotUnderOneTag()) and a refinement of the same images keeps them.
    bool zoomTurnedForEachShot(const LensGrouping& lenses);
    /// Files the images, which name no focal length, under the settings that their pairs show, and notes what a
    /// refinement keeps of them (`settingsToldFromScratch`, `lengthsDrifting`).
    void groupBySeenSettings(LensGrouping& lenses);
    /// The images that their pictures refile beside one length that every file names, or those that the alignment
    /// from scratch refiled so where a refinement keeps them; none where the pictures show one setting, or where the
    /// files name no single length. Clears `refiledImages`.
    std::vector<VxRegistration::Refiling> refilingsBesideOneTag(const LensGrouping& lenses);
    /// Files the images under the settings of `besideOneTag`, which become `refiledImages`.
    void fileBesideOneTag(LensGrouping& lenses, std::vector<VxRegistration::Refiling> besideOneTag);
    /// Refiles the images whose control points show another length than their files name (`refiledImages`), and
    /// files those that name none under the settings that their pictures show.
    void refileWherePointsBelieFiles(LensGrouping& lenses);
    /// Files the images that name no length (false in `named`) under the settings that their pictures show, and
    /// frames of another shape than the tagged ones under lenses of their own. `filed` holds one length by image,
    /// and takes the settings found.
    void fileUnnamedBySeenSettings(LensGrouping& lenses, std::vector<double>& filed, const std::vector<bool>& named);
    /// Whether the rows that the alignment from scratch gave lenses of their own under one length
    /// (`rowsAtOneLength`) keep them; `lengths` then holds a group for each such row, after the others.
    bool keepRowsAtOneLength(std::vector<FocalLengthGroup>& lengths) const;
    /// When refining the images of framesApartFromScratch: `lengths` with each of its frames apart in a group of its
    /// own at the length of the group that held it, after the others.
    void keepFramesApartFromTheirTags(std::vector<FocalLengthGroup>& lengths) const;
    /// Whether the lenses are held at the lengths that the files name or the user gives, rather than found by the fit.
    bool lensesHeldByNamedLengths(const LensGrouping& lenses) const;
    /// How much longer the first image's lens is than its file says, where its control points refiled it; else 1.
    double firstImageRefiledScale() const;
    /// In millimetres, the length that the lenses keep their ratios to where the camera is read from another file
    /// than the first; 0 where it is the first's, or where the files name no length.
    double describedImageLength(const LensGrouping& lenses) const;
    /// Whether the files name a phone's or a compact's own lens while the corners, darkened to black, show another
    /// lens clipped in front of it. From scratch only.
    bool cornersShowClippedLens(const LensGrouping& lenses) const;
    /// Appends a lens group for each group of `lenses`, with the length it starts from, its range and the length it
    /// is held at, and puts each image into its group.
    void appendLensGroups(std::vector<lensImageGroup>& groups, const LensGrouping& lenses);
    /// Gives each lens of `groups` the cut-outs among its own images, where `groups` holds just the lenses of
    /// `lenses`.
    void keepCutOutsOfEachLens(std::vector<lensImageGroup>& groups, const LensGrouping& lenses) const;
    /// Lets the lenses of the rows kept at one length (keepRowsAtOneLength()), the last of `groups`, and all others
    /// share one lens body, and frees those rows' lengths.
    void shareLensBodyAmongRows(std::vector<lensImageGroup>& groups) const;

    bool isCylindrical() const { return options.config.mrOutputProjection == OutputProjection::cylindrical; }
    /// True when features detected before are outdated.
    bool applyDetectionQuality();
    void setProgressWindow(double from, double to) { progressWindow_ = {from, to, 1}; }
    /// Reports a stage's own fraction within the present progress window.
    ProgressCallback stageProgress() const;

    bool adoptFullImage(InputImage& image, int orientation, bool convertProfile);
    /// An image that cannot be read stays without memory.
    bool bringIntoMemory(PanoImage& fullImage) const;
    void lowerFeatureScaleFor(const InputImage& image);
    /// From the full size of `image` to the size that detection needs for it alone.
    double featureScaleFor(const InputImage& image) const;
    /// From the full size of `image` to the size that its features are detected at: `featureScale`, or more for an
    /// image circle smaller than the largest of the images, up to the size that brings it as large as that one, and
    /// `detailFactor` times it for a frame without a circle.
    double detectionScaleOf(const InputImage& image) const;
    /// The focal length in pixels that the largest image circle among the images tells, 0 where none shows one.
    double largestCircleLength() const;
    /// Keeps the reduced copy that detection will want of a full image that is in memory and converted.
    void keepDetectionCopy(InputImage& image);
    /// Detects the features of the kept copy with the settings of the moment, while other images are still loading,
    /// where that holds no more memory than the full image did. Safe for several images at once.
    void detectWhileLoading(InputImage& image) const;
    /// The features detected while loading where they are what detection would find now, else nothing; the image no
    /// longer keeps them either way.
    std::optional<VxDetection::FeaturesList> takeEarlyFeatures(InputImage& image, bool useCircularCrop) const;
    /// Detects on `image`, the full image or a copy at `scale` times its size.
    VxDetection::FeaturesList detectOn(const PanoImage& image, double scale, const _CircularCrop* crop,
                                       const BinaryImage* mask, const ProgressCallback& progress) const;
    /// The copy kept at loading when it has the size that detection now wants and the source file is as it was then,
    /// else null; the image no longer keeps it either way.
    std::unique_ptr<PanoImage> takeDetectionCopy(InputImage& image, int width, int height) const;
    InputImage* nearestConnected(int position, int direction) const;
    void ensureFeatures(const MatchingImgPair& pair);
    bool searchAlongAlignment(MatchingImgPair& pair, const GuidedSearch& search) const;
    /// Searches `pair`'s control points between the strips of its images that face each other (see stripFacing()),
    /// on features detected there afresh at a finer scale and matched by their likeness alone, then verified as any
    /// new pair. The pair changes, and the result is true, only where at least `fewest` points pass. Reads the full
    /// images, so one pair at a time.
    bool searchFacingStrips(MatchingImgPair& pair, double reachDegrees, size_t fewest);
    /// The features of `strip` (full-size pixels, right and bottom exclusive) of the image, detected at `scale`
    /// times the full size and placed in full-size pixels; invalid when the pixels cannot be had.
    VxDetection::FeaturesList detectInStrip(InputImage& image, const trect& strip, double scale) const;
    void verify(MatchingImgPair& pair) const;

    /// Runs `align` and returns true. Where it runs out of memory, sets the processing step back as StitchMultirow()
    /// tells and returns false.
    bool alignWithinMemory(const std::function<void()>& align);
    /// StitchMultirow() without a second look at the lens.
    void stitchOnce(const StitchOptions& stitch);
    /// The lens is a circular fisheye that neither the user nor a length chose, taken for image circles that the
    /// work images show, whose rims may as well be an ordinary lens's fall-off.
    bool lensTakenForCirclesThatMayBeFallOff() const;
    /// After stitchOnce() through such a lens: aligns again through an ordinary one where the length found belies
    /// the circles, as StitchMultirow() tells. True where the ordinary lens is kept. Where the memory runs out on the
    /// way, the fisheye, its lengths and the circles are put back before std::bad_alloc goes on to the caller.
    bool alignThroughOrdinaryLensWhereCirclesAreBelied(const StitchOptions& stitch);
    /// After stitchOnce() from the start through a circular fisheye whose length the user gave: where the fit held a
    /// lens at an end of the range searched around that length, or an image circle spans less or more than any
    /// fisheye's at that length, aligns again from the image circles with the length free, as where none is given.
    /// That alignment is kept unless it places fewer images, or as many at several times the error of their control
    /// points; else the first is made again. The given length stays the preset either way, so that the report
    /// compares it with the length found. Where the memory runs out on the way, the preset is put back before
    /// std::bad_alloc goes on to the caller.
    void alignFromCirclesWhereGivenLengthIsHeld(const StitchOptions& stitch);
    /// After stitchOnce() from the start through an ordinary lens: where the most numerous images of one size taken
    /// for cut-outs of larger frames (`cutOutsFromScratch`) name no camera in their files, aligns again with them
    /// taken for whole frames of a camera of their own (VxMatching::ImageMatch::setWholeFrames()). That alignment is
    /// kept where it places as many images, the control points of the pairs that join those images miss by at most
    /// half as much and all of them by no more, and true is returned; else the first is made again. Where the memory
    /// runs out on the way, no image is taken for a whole frame before std::bad_alloc goes on to the caller.
    bool alignAgainWhereCutOutsMayBeFrames(const StitchOptions& stitch);
    /// Before a refinement that does not start from scratch, as of a reopened project, where no frames are marked
    /// whole (VxMatching::ImageMatch::setWholeFrames()): marks those taken for cut-outs of larger frames whose files
    /// name no camera and that the alignment laid through a lens of their own (cutOutsAlignedAsWholeFrames()).
    void keepFramesAlignedWhole();
    /// Goes back to the loaded images, to be stitched from the start through `lens`.
    void startAgainThrough(tLens lens);
    void prepareToStitch();
    void matchImages();
    /// Where no pair matched and some images hold a circular crop, detects and matches the features of all images
    /// once more out to the rims of their circles. True where that was tried.
    bool matchAtTheRims();
    /// Detects and matches the features of all images once more at a finer scale; for a set of which no pair matched.
    void matchAtFinerScale();
    /// Detects the features once more, as the settings of the moment ask, and matches them, within the given share
    /// of the progress bar.
    void detectAndMatchAgain(double barShare);
    /// Where some of the matched pairs lie outside the largest set, matches once more at the finer scale and keeps
    /// that only where its largest set holds more images; otherwise the first features and pairs come back as they
    /// were.
    void matchLeftOutImagesAtFinerScale();
    /// Where frames show the view at least twice as coarse as the finest frames, by the focal lengths of their files
    /// over their sizes, and their pairs do not show them finer, or they were left out of the largest set
    /// (VxMatching::framesToDetectFiner()), detects those again at the finest frames' detail (their `detailFactor`)
    /// and matches all once more; keeps that only where its largest set holds more images, or as many with more
    /// control points in the pairs of those frames, otherwise the first features and pairs come back as they were.
    /// Notes in `coarseFramesUnmatched` those that the largest set still leaves out.
    void matchCoarseFramesAtTheirDetail();
    int imagesInLargestSet() const;
    void alignImages(const StitchOptions& stitch);
    void refineAlignment(const StitchOptions& stitch, bool stacksFound);
    void renewControlPoints();
    void correctExposure();
    void adjustLargestSet(const VxRegistration::BundleOptions& adjustment, bool refineFocalLength);
    void readjustRotations();
    void renewConnectedImages();
    void placeByGrid();
    void levelAndAnchor();

    bool detectStacks();
    /// The stack of each connected image as the alignment shows it now, -1 for none. The images keep the stacks
    /// they hold.
    std::vector<int> currentStacks();
    /// Also rebuilds the lists of `hdrProperties`, whose mutex the caller holds.
    bool findStacksByAlignment();
    void settleStacksForBlending();

    void dropRenderedImage();
    bool goBackTo(ProcessingStep step, bool keepBasicPostProcessing);
    bool recoverPreview();
    /// The crop, as far as the output projection can show it.
    tImageSection outputSection() const;
    tSize overviewSize() const;
    tSize flatViewSize() const;

    _tprogress_info progressWindow_{0, 1, 1};
    double detectionSizeFactor_ = 1; ///< of the detection size of the settings, for the features of the moment
    bool rimKept_ = false;           ///< the features of the moment reach out to the rims of the image circles
    std::unique_ptr<ExportCanvas> exportCanvas_;
    std::wstring unreadableSource_; ///< of the last render
    /// Borrowed during renderToDisk(): takes the rows of the blend as they are finished, to save them meanwhile.
    VxRenderer::FinishedRows* earlySave_ = nullptr;
};

} // namespace vlx

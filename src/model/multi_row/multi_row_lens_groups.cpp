#include "model/multi_row/lens_grouping.h"

#include "core/interface/debug_message.h"
#include "model/engine/focal_length_groups.h"
#include "model/engine/panorama_metadata.h"
#include "model/multi_row/focal_length_tags.h"
#include "model/multi_row/focal_search_range.h"
#include "model/multi_row/image_circles.h"
#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/lens_image_group.h"
#include "registration/bundle/same_pixels.h"
#include "registration/crop/crop_detection.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlx {
namespace {

/// Where neither the files nor the user give a focal length.
FocalRange openFocalRange(int imageCount)
{
    // So many images are rarely taken with a normal lens.
    constexpr int manyImages = 100;
    return {_CONFIG::defaultFocalLength * (imageCount >= manyImages ? 2 : 1)};
}

FocalRange presetFocalRange(const _panoconfig& config, int imageCount)
{
    switch (config.focalMode) {
    case FocalMode::fixed:
    case FocalMode::estimated: {
        const FocalSearchRange range = FocalSearchRange::about(
            config.presetFocalLength, config.focalMode == FocalMode::fixed ? 0 : config.focalTolerance);
        return {range.start, range.shortest, range.longest, true};
    }
    default:
        return openFocalRange(imageCount);
    }
}

PixelScale sharedPixelScale(const InputImages& images, const _panoconfig& config)
{
    double diagonal = 0;
    for (int i = 0; i < images.size(); ++i)
        diagonal = std::max(diagonal, images.fullsize(i)->diagonal());
    return {diagonal, diagonal / std::hypot(config.filmWidth, config.filmHeight)};
}

/// `lengths` with each group parted by the image circles of its images. The lenses of a rig each draw a circle of
/// their own, off the middle of the frame and of a size of their own, and the crop detection gives each of those
/// frames its own; each circle then tells a lens of its own, with its own length and centre. Through one lens,
/// circles 1 % apart in size or place left a rig of four doubled by a third of a degree, 3 % apart by three degrees.
/// The frames of one lens share one circle and stay together.
std::vector<FocalLengthGroup> apartByImageCircle(const std::vector<FocalLengthGroup>& lengths,
                                                 const InputImages& images)
{
    std::vector<FocalLengthGroup> parted;
    for (const FocalLengthGroup& group : lengths) {
        const size_t first = parted.size();
        std::vector<_CircularCrop> circles;
        for (const int image : group.images) {
            const _CircularCrop& crop = images[image]->projection.crop;
            auto circle = std::ranges::find(circles, crop);
            if (circle == circles.end()) {
                circles.push_back(crop);
                parted.push_back({.focalLength = group.focalLength, .images = {}, .toldLength = group.toldLength});
                circle = circles.end() - 1;
            }
            parted[first + size_t(circle - circles.begin())].images.push_back(image);
        }
    }
    return parted;
}

/// Where the files name no focal length, the pictures tell whether the images were taken at more than one, or are
/// scans of one flat original. A fixed preset says they were not; a fisheye stretches an overlap by where it lies
/// more than by its focal length. Images of other sizes compare by the diagonals of their frames, as 35 mm lengths do:
/// a frame exported smaller shows its points closer together at the same length, and one such frame kept a zoom's
/// frames under one lens, a ring of 28 and 45 mm folded and two and a half degrees off. A frame turned on its side
/// keeps its scale.
bool mayFindFocalLengths(const std::vector<FocalLengthGroup>& named, const _panoconfig& config, tLens lens)
{
    return named.size() == 1 && named.front().focalLength <= 0 && config.focalMode != FocalMode::fixed &&
           !isFisheye(lens);
}

/// Where the image circle of a circular fisheye's frames of `lens` belies the length that the files give, or the files
/// give none, the length that the circle tells, in pixels, as `start`, and the open range about it.
void startAtImageCircle(const InputImages& images, const _panoconfig& config, const PixelScale& scale,
                        const FocalLengthGroup& lens, FocalRange& range, double& start)
{
    const InputImage* circled = firstImageCircle(images, lens.images, scale.diagonal);
    if (!circled || (config.focalMode != FocalMode::automatic && !tagsContradictCircle(config, *circled, start)))
        return;
    start = *CropDetection::focalDistanceFromCircle(*circled);
    // The range is then as open as where the files give no length, and reaches down to where the circle spans the
    // widest fisheye's field. A small circle in a large frame, as of a rig's lens, tells a length below the shortest
    // of an ordinary range: there the fit was held at the length of the usual field, and back-to-back lenses of 195 or
    // 200 degrees met some degrees apart at their rims.
    range = FocalRange{start / scale.pixelsPerMM};
    range.min = std::min(range.min, range.start * CropDetection::usualCircleAngle / CropDetection::widestCircleAngle);
    // A length that the files name without a sensor size to turn it into a 35 mm one, or one that the circle belies,
    // leaves the focal length to be found, as none does.
    if (const double named = filesOwnLength(images, lens); named > 0)
        debug_message("The files give %.1f mm, which is not used; the image circle suggests %.1f mm", named,
                      start / scale.pixelsPerMM);
    else
        debug_message("No focal length is given; the image circle suggests %.1f mm", start / scale.pixelsPerMM);
}

/// Where the length that the files give for the full-frame fisheye's frames of `lens` makes the circle that those
/// frames show span a field that no fisheye's does, or, where they show none, makes the frames see more than any
/// fisheye does, the length to start from in pixels as `start`, and the range about it: the one of the usual field
/// for that circle, else the one where the files give no length.
void startAtFrameCircle(const InputImages& images, const _panoconfig& config, const PixelScale& scale,
                        const FocalLengthGroup& lens, FocalRange& range, double& start)
{
    if (const std::optional<double> circle = circleInFrame(images, scale.diagonal)) {
        if (startsFromTags(config) && spansUnlikeAnyCircle(CropDetection::angleOfCircle(*circle, start))) {
            start = *circle / toRadians(CropDetection::usualCircleAngle / 2);
            range = FocalRange{start / scale.pixelsPerMM};
            debug_message("The files give %.1f mm, which is not used; the image circle suggests %.1f mm",
                          filesOwnLength(images, lens), start / scale.pixelsPerMM);
        }
    } else if (tagsContradictFrame(config, scale.diagonal, start)) {
        debug_message("The files give %.1f mm, which is not used; no fisheye's frame sees so much at that length",
                      filesOwnLength(images, lens));
        // The focal length is then found as where the files give none.
        range = openFocalRange(images.size());
        start = scale.inPixels(range.start);
    }
}

} // namespace

bool PanoramaMultiRow::showImageCircles() const
{
    return findImageCircles(*this) == CropDetection::CircleFinding::imageCircles;
}

double PanoramaMultiRow::initImageGroups(std::vector<lensImageGroup>& groups, bool refine)
{
    applyCameraType();
    LensGrouping lenses = lensesNamedByFiles(refine);
    takeOverFromScratch(lenses);
    lenses.zoomTurned = zoomTurnedForEachShot(lenses);
    if (lenses.zoomTurned)
        lenses.focal = FocalRange{lenses.focal.start};
    if (mayFindFocalLengths(lenses.lengths, options.config, lensType()) || lenses.zoomTurned) {
        // Scans of one original at several scales show many settings as well; only tags make them photographs.
        const bool tagged = lenses.lengths.front().focalLength > 0;
        if (std::optional<std::vector<FocalLengthGroup>> scans =
                lenses.mayBeFlat && !(lenses.zoomTurned && tagged) ? flatOriginalGroups(lenses.earlier) : std::nullopt)
            lenses.lengths = *std::move(scans);
        else
            groupBySeenSettings(lenses);
        lenses.found = true;
    }
    if (std::vector<VxRegistration::Refiling> besideOneTag = refilingsBesideOneTag(lenses); !besideOneTag.empty())
        fileBesideOneTag(lenses, std::move(besideOneTag));
    else if (!lenses.found && mayRefile(lenses.lengths, lensType()) && !lenses.oneSettingOfRows)
        refileWherePointsBelieFiles(lenses);
    // Tags that step one way from frame to frame show a zoom turned while shooting, whose frames each need a length of
    // their own, as the pictures' own lengths do above.
    if (!lenses.found && !isFisheye(lensType()))
        lenses.lengths =
            apartWhereDrifting(std::move(lenses.lengths), refiledLengths(images, refiledImages), momentsShot(images));
    if (lenses.refine)
        keepFramesApartFromTheirTags(lenses.lengths);
    lenses.rowsKept = keepRowsAtOneLength(lenses.lengths);
    // The files of a rig name one length for all its lenses, which tells them apart no more than naming none: through
    // one lens for such files, a rig of three whose circles lay 4 % apart in size came out doubled by a degree. A
    // length that the user gives for all tells them apart no better: through one lens, the two lenses of a camera
    // that sees all round, their circles off the middle of their frames, came out torn by 0.8-2 degrees.
    if (lensType() == tLens::circularFisheye)
        lenses.lengths = apartByImageCircle(lenses.lengths, images);
    lenses.named = lensesHeldByNamedLengths(lenses);
    lenses.firstScale = firstImageRefiledScale();
    lenses.describedLength = describedImageLength(lenses);
    lenses.darkenedCorners = cornersShowClippedLens(lenses);
    appendLensGroups(groups, lenses);
    keepCutOutsOfEachLens(groups, lenses);
    if (lenses.rowsKept)
        shareLensBodyAmongRows(groups);
    return lenses.scale.pixelsPerMM;
}

PanoramaMultiRow::LensGrouping PanoramaMultiRow::lensesNamedByFiles(bool refine)
{
    const _panoconfig& config = options.config;
    LensGrouping lenses{.refine = refine,
                        .focal = refine ? FocalRange{config.focalLength} : presetFocalRange(config, images.size()),
                        .scale = sharedPixelScale(images, config)};
    lenses.samePixels = VxRegistration::imagesWithSamePixels(imageMatch.getPairsList(), lenses.scale.diagonal,
                                                             namedFocalLengths(images));
    if (!refine)
        cutOutsFromScratch = lenses.samePixels;
    // A zoom lens in a day's shots is common. Each focal length needs a lens of its own, or the images of all but one
    // would be laid down at the wrong scale. The preset belongs to the first image; the other lengths keep their
    // ratio to its length. A ratio that the pictures show is only near the truth, so the fit may leave its range.
    lenses.lengths = focalLengthGroups(images);
    lenses.seenOnly.assign(size_t(images.size()), false);
    return lenses;
}

void PanoramaMultiRow::takeOverFromScratch(LensGrouping& lenses)
{
    const _panoconfig& config = options.config;
    const bool refine = lenses.refine;
    // A refinement starts from the lenses that the alignment from scratch gave, so it may keep a flat original
    // found there, whose pairs are judged by no tighter a measure than there, but not take photographs for one.
    // A focal length that the user gives makes them photographs: the exposures of one view on a tripod fit one
    // another as closely as scans do, and taken for scans they could not be laid round a sphere even at that length.
    lenses.lengthGiven = config.focalMode == FocalMode::estimated && !config.useExif;
    lenses.mayBeFlat = (!refine || flatOriginal) && !lenses.lengthGiven;
    lenses.earlier = refine ? flatPointError : VxRegistration::ScanPointError{};
    flatOriginal = false;
    flatPointError = {};
    // The points of a refinement are fewer, as the alignment set aside those that missed, and the ratios of the
    // pairs scatter two to four times as much: a drift of the zoom that the alignment from scratch saw came out as
    // lengths stepping back and forth, and the frames were grouped again.
    lenses.drifting = refine && lengthsDrifting;
    lengthsDrifting = false;
    if (!refine)
        settingsToldFromScratch = {};
    // Rows that the alignment from scratch found fitting one lens whose centre lies off their middle stay at one
    // setting: the refinement's points show the same step between them.
    lenses.oneSettingOfRows = refine && std::ranges::equal(rowsOfOneSettingFromScratch, images);
    if (!refine) {
        rowsOfOneSettingFromScratch.clear();
        settingsUnderOneTagFromScratch.clear();
    }
}

bool PanoramaMultiRow::zoomTurnedForEachShot(const LensGrouping& lenses)
{
    // One length that every file names, where the pictures show nearly every frame at a setting of its own, names
    // none of them: a zoom turned for each shot under a lens that writes one length, or a tag copied to every file.
    // Refiled beside that length, frames that the pictures, whose ratios lie nearer to 1 than the truth, showed a
    // percent or two apart shared lenses, and the first was held at the tag: rings shot between 28 and 40 mm came out
    // torn by 0.4-0.6 degrees, between 24 and 50 mm by 0.4-14. Each frame's length is then found as where no file
    // names one and the zoom drifts, starting from the tag, and a refinement of the same images finds them so again.
    if (!lenses.refine)
        zoomTurnedFromScratch =
            zoomTurnedForEachShotUnderOneTag(lenses.lengths) || zoomTurnedForEachShotWithoutTags(lenses.lengths)
                ? std::vector<InputImage*>(images.begin(), images.end())
                : std::vector<InputImage*>{};
    return !images.empty() && std::ranges::equal(zoomTurnedFromScratch, images);
}

void PanoramaMultiRow::groupBySeenSettings(LensGrouping& lenses)
{
    const bool refine = lenses.refine;
    bool& drifting = lenses.drifting;
    std::vector<FocalLengthGroup>& lengths = lenses.lengths;
    // Where the files name no length, the lenses from scratch are those that the pictures showed. A link that the
    // alignment set aside, as one matched to a like part of the scene, may have pulled the lengths from scratch apart:
    // round a ring of one lens they wandered by a tenth and split it in two, and the refinement, taking two settings
    // as seen, kept one frame under a lens of its own and reported it as shot at another focal length. Settings that
    // the pairs from scratch no longer show without such links were not seen.
    const bool settingsSeenBefore =
        refine &&
        std::ranges::any_of(images, [](const InputImage* image) { return image->stitchParams.alignGroup > 0; }) &&
        settingsStillShown();
    drifting = drifting || lenses.zoomTurned;
    lengths = seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), drifting, momentsShot(images),
                                    settingsSeenBefore, /*oneSettingSeenBefore=*/refine && !settingsSeenBefore);
    if (!drifting)
        lengths = apartByCamera(std::move(lengths), camerasNamed(images));
    if (!refine && !drifting && lengths.size() > 1)
        settingsUnderOneTagFromScratch.assign(images.begin(), images.end());
    if (lenses.oneSettingOfRows && lengths.size() > 1) {
        FocalLengthGroup one{.focalLength = 1, .images = {}, .toldLength = 0};
        for (int number = 0; number < images.size(); ++number)
            one.images.push_back(number);
        lengths = {one};
    }
    // The settings seen before stay apart by the scatter of the refinement's pairs, which is narrower than the scatter
    // of the lengths of one setting round a ring: beside a frame shot at 33 mm in a ring at 28 mm, another one came
    // out 3 % long and was reported at 29 mm. Frames that shared a lens from scratch keep sharing one, as where one
    // setting was seen.
    if (settingsSeenBefore && !drifting && std::ranges::equal(settingsToldFromScratch.images, images)) {
        std::vector<int> before;
        for (const InputImage* image : images)
            before.push_back(image->stitchParams.alignGroup);
        lengths = joinedAsBefore(lengths, before);
    }
    if (!refine && lengths.size() > 1 && !drifting)
        settingsToldFromScratch = {.images = {images.begin(), images.end()},
                                   .pairs = copiesToJudgeSettingsBy(imageMatch.getPairsList())};
    lengthsDrifting = drifting;
}

bool PanoramaMultiRow::keepRowsAtOneLength(std::vector<FocalLengthGroup>& lengths) const
{
    // Rows of a zoom that only a length for each row told apart keep the lenses that the alignment from scratch gave
    // them: the files and the pairs tell one setting, or settings that the rows' own lenses left in their pairs, and
    // through one lens, or lenses shared out so, the rows came out doubled again.
    const VxRegistration::RowsAtOneLength& rows = rowsAtOneLength;
    if (rows.apart.empty() || rows.apart.size() != rows.apartRatios.size() || !(lengths.front().focalLength > 0) ||
        !std::ranges::equal(rowsAtOneLengthOf, images))
        return false;
    const double length = lengths.front().focalLength;
    const auto apart = [&rows](int image) {
        return std::ranges::any_of(
            rows.apart, [image](const std::vector<int>& row) { return std::ranges::find(row, image) != row.end(); });
    };
    // Under several lengths that the files name, the rows left under each keep it.
    if (std::ranges::any_of(rows.rowLenses, [](int32_t lens) { return lens > 0; })) {
        for (FocalLengthGroup& group : lengths)
            std::erase_if(group.images, apart);
        std::erase_if(lengths, [](const FocalLengthGroup& group) { return group.images.empty(); });
    } else {
        FocalLengthGroup others{.focalLength = length, .images = {}};
        for (int image = 0; image < images.size(); ++image)
            if (!apart(image))
                others.images.push_back(image);
        lengths = {std::move(others)};
    }
    for (size_t lens = 0; lens < rows.apart.size(); ++lens)
        lengths.push_back({.focalLength = length * rows.apartRatios[lens], .images = rows.apart[lens]});
    return true;
}

void PanoramaMultiRow::keepFramesApartFromTheirTags(std::vector<FocalLengthGroup>& lengths) const
{
    // A refinement's lenses are built from the files' lengths again, and the frames that the alignment from scratch
    // told apart under one tag would share a lens once more: the zoom's frames came out doubled as before.
    const auto& [told, apart] = framesApartFromScratch;
    if (apart.empty() || !std::ranges::equal(told, images))
        return;
    std::vector<FocalLengthGroup> own;
    for (FocalLengthGroup& group : lengths) {
        if (!(group.focalLength > 0))
            continue;
        for (const int image : apart)
            if (group.images.size() > 1 && std::erase(group.images, image) > 0)
                own.push_back({.focalLength = group.focalLength, .images = {image}, .toldLength = group.toldLength});
    }
    lengths.insert(lengths.end(), own.begin(), own.end());
}

bool PanoramaMultiRow::lensesHeldByNamedLengths(const LensGrouping& lenses) const
{
    // A fisheye's files say less about its length than its image circle does, and a length that the points found for
    // an image alone is theirs, not the files'; an image refiled under the length of others is held as their files
    // hold them. Where the files give none, a length that the user gives stands for theirs, but only for the first
    // lens, the one it was given for: where the pictures show several, the others start at the ratio they show to it
    // and are found by the fit from there. That ratio comes out nearer to 1 than the truth, as the overlaps lie further
    // out in the shorter lens, where a barrel squeezes them: held at it, the longer setting of a zoom row of 24 and
    // 35 mm stood 2 % short, and the row came out torn by a quarter of a degree, though the lengths were overruled to
    // the right ones in the end. The first lens, held, keeps the others from running off with it.
    // Where the files give one, a length that the user gives holds in their place, and the files' lengths give only
    // the ratios of the lenses: left free, the ring of a long lens whose files named a length 2.5 % long, and whose
    // last frame met the first too thinly to be matched, ran off from the right length given to the end of the range
    // about it, 30 % longer, and came out as a strip of three quarters of the round.
    const _panoconfig& config = options.config;
    const bool givenForThePictures = config.focalMode == FocalMode::estimated && lenses.found && !lenses.zoomTurned;
    const bool givenForTheFiles = lenses.lengthGiven && !lenses.found && lenses.lengths.front().focalLength > 0;
    // Frames that name no length, at a setting of their own, leave the lengths that the other files name held as
    // they are. Where the first frame is among them, its file presets no length, and nothing is held.
    return ((config.useExif && !lenses.found && lenses.lengths.front().focalLength > 0) || givenForThePictures ||
            givenForTheFiles) &&
           std::ranges::all_of(refiledImages,
                               [&](const VxRegistration::Refiling& refiling) {
                                   return refiling.ofOthers || lenses.seenOnly[size_t(refiling.image)];
                               }) &&
           !lenses.seenOnly.front() && !isFisheye(lensType());
}

double PanoramaMultiRow::firstImageRefiledScale() const
{
    // The preset is the length that the first image's file gives, or the one fitted to its lens when refining; where
    // the points refiled that image, its lens is as much longer or shorter than the file says. The lengths that the
    // files name follow the preset of the files also when refining. The default that stands where the files preset
    // nothing belongs to no file, and the tag of a first frame that the points belie does not scale it.
    const std::vector<double> ownLengths = namedFocalLengths(images);
    const auto firstRefiled = std::ranges::find(refiledImages, 0, &VxRegistration::Refiling::image);
    const bool presetOfNoFile = options.config.focalMode == FocalMode::automatic && ownLengths.front() > 0;
    return firstRefiled != refiledImages.end() && !presetOfNoFile ? firstRefiled->seen / firstRefiled->named : 1;
}

double PanoramaMultiRow::describedImageLength(const LensGrouping& lenses) const
{
    // Where the camera is read from another file than the first, the preset is that file's length, and every lens
    // keeps its ratio to it; when refining, the first lens holds the fitted length, and the others keep their ratio
    // to that. A length that the user gives is the first frame's, as where the camera is the first file's: taken for
    // the other file's, a zoom whose first block stood at 18 mm and the next at 35 mm started every lens at half its
    // length.
    const int describing = metadata.describedImage;
    if (describing <= 0 || describing >= images.size() || lenses.found)
        return 0;
    return options.config.useExif ? namedFocalLengths(images)[size_t(describing)] : lenses.lengths.front().focalLength;
}

bool PanoramaMultiRow::cornersShowClippedLens(const LensGrouping& lenses) const
{
    // Only tags that name a phone's lens are judged by the corners, which takes a look at every image.
    return !lenses.refine && !isFisheye(lensType()) && startsFromTags(options.config) &&
           std::ranges::any_of(lenses.lengths, [this](const auto& group) { return namesBuiltInLens(images, group); }) &&
           CropDetection::showDarkenedCorners(images);
}

void PanoramaMultiRow::appendLensGroups(std::vector<lensImageGroup>& groups, const LensGrouping& lenses)
{
    // In diagonals of the largest image: an original of a few scans then spans a fraction of a degree, where the
    // angular mapping of the panorama differs from a flat one by about a millionth.
    constexpr double flatOriginalLength = 200;

    const _panoconfig& config = options.config;
    const bool refine = lenses.refine, found = lenses.found;
    const PixelScale& scale = lenses.scale;
    const std::vector<FocalLengthGroup>& lengths = lenses.lengths;
    // A frame of a drifting zoom that names no length starts from that of the frame before it, but is not pulled
    // toward it: its own length lies a step of the zoom away.
    double lastNamed = lengths.front().focalLength;
    for (size_t number = 0; number < lengths.size(); ++number) {
        const bool namesLength = lengths[number].focalLength > 0;
        if (namesLength)
            lastNamed = lengths[number].focalLength;
        // Lenses told apart by their circles alone, where no file names a length, start alike.
        const double namedRatio =
            lenses.describedLength > 0
                ? lastNamed / lenses.describedLength
                : (number == 0 || !(lastNamed > 0) ? 1 : lastNamed / lengths.front().focalLength) * lenses.firstScale;
        const double ratio = !refine                      ? namedRatio
                             : lenses.describedLength > 0 ? lastNamed / lengths.front().focalLength
                                                          : namedRatio / lenses.firstScale;
        // A length that the pictures show beside those that the files name only starts the fit, as where no file
        // names any: their ratio lies nearer to 1 than the truth.
        const bool seen =
            std::ranges::all_of(lengths[number].images, [&](int image) { return lenses.seenOnly[size_t(image)]; });
        FocalRange range =
            (found || seen) && number > 0 ? FocalRange{lenses.focal.start * ratio} : lenses.focal.scaledBy(ratio);
        double start = scale.inPixels(range.start);
        // A phone's tags below a wide lens clipped on: the range around them would keep the fit from the length
        // that the pictures show.
        const bool tagsOfAnotherLens = lenses.darkenedCorners && namesBuiltInLens(images, lengths[number]);
        if (tagsOfAnotherLens) {
            debug_message("The files give %.1f mm, which is not used; the corners darkened to black show another lens",
                          filesOwnLength(images, lengths[number]));
            range = FocalRange{openFocalRange(images.size()).start * ratio};
            start = scale.inPixels(range.start);
        }
        if (!refine && lensType() == tLens::circularFisheye)
            startAtImageCircle(images, config, scale, lengths[number], range, start);
        if (!refine && lensType() == tLens::fullFrameFisheye)
            startAtFrameCircle(images, config, scale, lengths[number], range, start);
        // A scanner sees a flat original straight on at every point, with no perspective and no bend: as through a
        // lens so long that the original spans a fraction of a degree. Through any lens a camera has, the fit bent
        // the scans of an open row round an arc, and the angular mapping of the panorama squashed the page by a
        // hundredth or more. Only the scale that each scan shows is its own.
        if (flatOriginal && !refine)
            start = flatOriginalLength * scale.diagonal * ratio;
        // A scanner's pixels are those of the original at one resolution, however much of its bed a scan keeps:
        // the scale that the points of scans of unequal sizes show is their own, not one of their diagonals.
        groups.push_back({lensType(), start, scale.inPixels(range.min), scale.inPixels(range.max), scale.pixelsPerMM,
                          detectFocalLengthAndDistortion(int(number)) && !flatOriginal,
                          flatOriginal ? 0 : scale.diagonal, lenses.samePixels,
                          lenses.named && !tagsOfAnotherLens && (number == 0 || (namesLength && !found && !seen))
                              ? scale.inPixels(config.presetFocalLength * namedRatio)
                              : 0});
        for (const int image : lengths[number].images)
            images[image]->stitchParams.alignGroup = int(number);
    }
}

void PanoramaMultiRow::keepCutOutsOfEachLens(std::vector<lensImageGroup>& groups, const LensGrouping& lenses) const
{
    // A lens's cut-outs are its own images that were cut from a larger frame of it; frames of one size that it alone
    // holds are none, and have their own pixels, as they have the group's.
    const std::vector<FocalLengthGroup>& lengths = lenses.lengths;
    const std::vector<int>& samePixels = lenses.samePixels;
    if (groups.size() != lengths.size())
        return;
    std::vector<std::pair<int, int>> sizes;
    for (int number = 0; number < images.size(); ++number) {
        const tImageDimension& size = images.fullsize(number)->dimension();
        sizes.emplace_back(size.width, size.height);
    }
    for (size_t number = 0; number < groups.size(); ++number) {
        lensImageGroup& lens = groups[number];
        lens.samePixels = cutOutsOfLens(lengths[number].images, samePixels, sizes);
        if (lens.samePixels.empty() && !lengths[number].images.empty() &&
            std::ranges::all_of(lengths[number].images,
                                [&](int image) { return std::ranges::binary_search(samePixels, image); }))
            lens.diagonal = 0;
    }
}

void PanoramaMultiRow::shareLensBodyAmongRows(std::vector<lensImageGroup>& groups) const
{
    // Each such row starts at the length found for it, named by no file, and shares the bend of the one lens body,
    // and its centre where that lay off the middle of the frames: held at a centre each, the rows' lenses took up
    // less of it than from scratch.
    const size_t firstRow = groups.size() - rowsAtOneLength.apart.size();
    for (size_t number = 0; number < groups.size(); ++number) {
        lensImageGroup& row = groups[number];
        row.bendShared = true;
        row.centreFree = rowsAtOneLength.apartCentreFree;
        if (number < firstRow)
            continue;
        row.namedFocalLength = 0;
        row.focalMin = row.focalMax = -1;
    }
}

} // namespace vlx

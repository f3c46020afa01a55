#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
#include "model/engine/focal_length_groups.h"
#include "model/engine/panorama_metadata.h"
#include "model/multi_row/focal_search_range.h"
#include "model/multi_row/image_circles.h"
#include "registration/bundle/flat_original.h"
#include "registration/bundle/focal_ratios.h"
#include "registration/bundle/lens_image_group.h"
#include "registration/bundle/same_pixels.h"
#include "registration/crop/crop_detection.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace vlx {
namespace {

/// In millimetres.
struct FocalRange {
    static constexpr double shortest = FocalSearchRange::shortestLength;
    static constexpr double longest = FocalSearchRange::longestLength;
    static constexpr double open = -1;

    double start;
    double min = shortest;
    double max = open;
    bool bounded = false; ///< `min` and `max` come from the preset

    /// The same range for a lens `ratio` times as long.
    FocalRange scaledBy(double ratio) const
    {
        const auto scaled = [ratio](double length) { return std::clamp(length * ratio, shortest, longest); };
        return bounded ? FocalRange{scaled(start), scaled(min), scaled(max), true} : FocalRange{start * ratio};
    }
};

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

/// The first of `numbers` with the pixels of `diagonal` whose crop outlines an image circle; null where none does. A
/// circular fisheye's circle tells the length of its lens far better than a focal length taken by default, from which
/// the fit folds the wide views onto one another into a narrow one.
const InputImage* firstImageCircle(const InputImages& images, const std::vector<int>& numbers, double diagonal)
{
    for (const int number : numbers)
        if (images.fullsize(number)->diagonal() == diagonal && CropDetection::focalDistanceFromCircle(*images[number]))
            return images[number];
    return nullptr;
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

/// Whether the focal length to start from is the one that the files give, which the pictures may belie.
bool startsFromTags(const _panoconfig& config)
{
    return config.focalMode == FocalMode::estimated && config.useExif;
}

/// Whether an image circle that spans `angle` degrees at the files' focal length spans a field that no fisheye's
/// circle does, so that the files cannot name the lens.
bool spansUnlikeAnyCircle(double angle)
{
    return angle > CropDetection::widestCircleAngle || angle < CropDetection::narrowestCircleAngle;
}

/// Whether the focal length that the files give, `distance` pixels of the images of `circled`, makes its image circle
/// span a field that no fisheye's circle does: wider, where an image cropped to its circle kept the tags of the
/// camera's whole frame; narrower, where a lens clipped in front of a phone's own left the tags of the phone's lens.
bool tagsContradictCircle(const _panoconfig& config, const InputImage& circled, double distance)
{
    if (!startsFromTags(config))
        return false;
    const std::optional<double> angle = CropDetection::circleAngle(circled, distance);
    return angle && spansUnlikeAnyCircle(*angle);
}

/// Whether the focal length that the files give, `distance` pixels of the frames of `diagonal` pixels, makes a
/// fisheye that fills those frames see more along their diagonal than any fisheye's circle spans, though that diagonal
/// lies within the circle. Such frames show no circle to measure the tags by; a small camera that wrote a short
/// length for its 35 mm equivalent as well would spread a fisheye of 15 mm equivalent over 550 degrees.
bool tagsContradictFrame(const _panoconfig& config, double diagonal, double distance)
{
    const tImageDimension across(int(std::lround(diagonal)), 1);
    return startsFromTags(config) &&
           toDegrees(tImageProjection::hfovFromWidthAndDistance(across, distance, tLens::fullFrameFisheye)) >
               CropDetection::widestCircleAngle;
}

/// In pixels of the full-size images of `diagonal` pixels: the radius of the image circle that frames given as a
/// fisheye that fills them show all the same. Their corners reach past that circle, so it, not their diagonal,
/// judges the tags, as a circular fisheye's does. None where they show no circle.
std::optional<double> circleInFrame(const InputImages& images, double diagonal)
{
    const auto largest = std::ranges::find_if(
        images, [diagonal](const InputImage* image) { return image->fullImage->diagonal() == diagonal; });
    return largest == images.end() ? std::nullopt : CropDetection::shownCircleRadius(images, **largest);
}

/// The focal length, in millimetres, that the files of `group` name for their lens, as the log reports it: the lens's
/// own where the first file that names one gives it, else its 35 mm equivalent, in which the group may be filed;
/// 0 where none names one.
double filesOwnLength(const InputImages& images, const FocalLengthGroup& group)
{
    for (const int number : group.images)
        if (double own = 0, equivalent = 0;
            PanoramaMetadata::getExifFocalLength(own, equivalent, images[number]->metadata.exif.get()) &&
            (own > 0 || equivalent > 0))
            return own > 0 ? own : equivalent;
    return 0;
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

/// Where the files name focal lengths, whether the pictures can tell an image filed under the wrong one. A fisheye
/// stretches an overlap by where it lies. Images of other sizes compare by the diagonals of their frames, as their
/// files' lengths do: one cropped or of another camera among a zoom's frames left all of them under the first length,
/// and a ring of 24 and 40 mm, the longer frames untagged, came out folded and three degrees off.
bool mayRefile(const std::vector<FocalLengthGroup>& named, tLens lens)
{
    return named.front().focalLength > 0 && !isFisheye(lens);
}

/// The lens's own length and its 35 mm equivalent, in millimetres, that the first of `numbers` whose file names both
/// gives; none where no file does.
std::optional<std::pair<double, double>> namedLengths(const InputImages& images, const std::vector<int>& numbers)
{
    for (const int number : numbers)
        if (double own = 0, equivalent = 0;
            PanoramaMetadata::getExifFocalLength(own, equivalent, images[number]->metadata.exif.get()) && own > 0 &&
            equivalent > 0)
            return std::pair{own, equivalent};
    return std::nullopt;
}

/// Whether lengths that a file names, its lens's own and the 35 mm equivalent, name the lens built into a phone or a
/// compact camera: one of a sensor so small that its 35 mm equivalent is four or more times its own length.
bool ofBuiltInLens(std::pair<double, double> lengths)
{
    constexpr double smallSensorFactor = 4;
    return lengths.second >= smallSensorFactor * lengths.first;
}

/// Whether the first file of `group` that names both its lens's own length and the 35 mm equivalent names the lens
/// built into a phone or a compact camera. Such a lens keeps its corners bright; corners darkened to black show one
/// clipped in front of it, whose length the files do not know.
bool namesBuiltInLens(const InputImages& images, const FocalLengthGroup& group)
{
    const std::optional<std::pair<double, double>> lengths = namedLengths(images, group.images);
    return lengths && ofBuiltInLens(*lengths);
}

/// A pair's control points and what was counted with them.
struct PairPoints {
    VxMatching::MatchingImgPair* pair;
    VxMatching::ControlPoints inliers;
    int inlierCount, overlapPairCount;
    double rmsError;

    explicit PairPoints(VxMatching::MatchingImgPair* of)
        : pair(of), inliers(of->inliers), inlierCount(of->inlierCount), overlapPairCount(of->overlapPairCount),
          rmsError(of->rmsError)
    {
    }

    void restore() const
    {
        pair->inliers = inliers;
        pair->inlierCount = inlierCount;
        pair->overlapPairCount = overlapPairCount;
        pair->rmsError = rmsError;
    }
};

/// Scans of one flat original, as their control points show them once the pairs at odds with it have taken the
/// motion of scans from their candidates, each thinned to `maxPoints`, and those matched to a repeat of the page have
/// lost theirs. Where that motion is not borne out for a pair whose points fit no similarity at all, that pair loses
/// its points too if the pairs that plainly show a flat original join every scan without it. Where they do not, or the
/// scans then show no flat original either, every pair keeps its points.
std::optional<VxRegistration::FlatOriginal> flatOriginalOfRefittedPairs(const VxMatching::ImagePairsList& pairs,
                                                                        int imageCount,
                                                                        const VxRegistration::ScanPointError& earlier,
                                                                        const _REGISTRATION_CONFIG& config,
                                                                        int maxPoints)
{
    const std::vector<VxRegistration::PairAtOdds> atOdds = VxRegistration::pairsAtOddsWithFlatOriginal(pairs);
    std::vector<PairPoints> before;
    std::vector<const VxMatching::MatchingImgPair*> refitted, unlinked, unfitted;
    // A pair refitted among the candidates that the other scans place misses a flat original by its points' error.
    VxRegistration::ScanPointError judged = earlier;
    const auto restore = [&before] {
        for (const PairPoints& points : before)
            points.restore();
        return std::nullopt;
    };
    for (const VxRegistration::PairAtOdds& odd : atOdds) {
        VxMatching::MatchingImgPair* pair = odd.pair;
        before.emplace_back(pair);
        bool borneOut = false, placedByOthers = false;
        // Points near a similarity may agree on another motion than the one the other scans show.
        const bool matchedToRepeat = !odd.fitsNoSimilarity && VxRegistration::matchedToRepeat(*pair, pairs);
        // Repeated words crowd a narrow overlap with candidates that agree on other motions, beside which the true
        // ones may be too few to bear out a link of photographs; where the other scans place the pair, the candidates
        // they place are the ones to look among.
        if (std::optional<VxMatching::ControlPoints> placed =
                VxRegistration::candidatesPlacedByFlatNeighbours(*pair, pairs)) {
            VxMatching::ControlPoints all = std::exchange(pair->featurePairs, *std::move(placed));
            pair->scanFiltration(config);
            pair->featurePairs = std::move(all);
            borneOut = double(pair->inliers.size()) >= VxMatching::MatchingImgPair::requiredInliers(0) &&
                       VxMatching::ImageMatch::sufficientInlierDistribution(*pair);
            placedByOthers = borneOut;
        } else if (odd.fitsNoSimilarity) {
            pair->scanFiltration(config);
            borneOut = VxMatching::ImageMatch::sufficientInliers(*pair);
        }
        if (!borneOut) {
            // Points that fit no similarity at all may still be those of photographs. Where the plainly flat pairs
            // join every scan without them, the page does not need them, and they were matched to its repeats.
            if (odd.fitsNoSimilarity) {
                if (!VxRegistration::plainlyFlatPairsJoinAll(pairs, imageCount))
                    return restore();
                before.back().restore();
                pair->inliers.clear();
                pair->inlierCount = 0;
                unfitted.push_back(pair);
                continue;
            }
            // Points near a similarity, which no other scans place or whose placed candidates bear out too little,
            // as in a small corner, keep what they show, as the points of photographs do; the test of all pairs
            // decides. Those matched to a repeat link nothing: the other pairs place the two scans.
            before.back().restore();
            if (matchedToRepeat) {
                pair->inliers.clear();
                pair->inlierCount = 0;
                unlinked.push_back(pair);
            }
            continue;
        }
        pair->inlierCount = int(pair->inliers.size());
        pair->areaFiltration(maxPoints);
        pair->rmsError = VxMatching::MatchingImgPair::unknownError;
        refitted.push_back(pair);
        if (placedByOthers)
            judged.placedPairs.emplace_back(pair->image1, pair->image2);
    }
    if (refitted.empty() && unlinked.empty() && unfitted.empty())
        return std::nullopt;
    std::optional<VxRegistration::FlatOriginal> scans = VxRegistration::flatOriginalScales(pairs, imageCount, judged);
    if (!scans)
        return restore();
    for (const VxMatching::MatchingImgPair* pair : refitted)
        debug_message("Images %d and %d were matched to repeats of words or rules; %d other matches show them as scans",
                      pair->image1 + 1, pair->image2 + 1, pair->inlierCount);
    for (const VxMatching::MatchingImgPair* pair : unlinked)
        debug_message("Images %d and %d were matched to a repeat of the page; the other scans place them",
                      pair->image1 + 1, pair->image2 + 1);
    for (const VxMatching::MatchingImgPair* pair : unfitted)
        debug_message("Images %d and %d were matched to repeats that fit no flat original; the other scans place them",
                      pair->image1 + 1, pair->image2 + 1);
    return scans;
}

} // namespace

CropDetection::CircleFinding findImageCircles(const PanoramaMultiRow& panorama, double givenEquivalent)
{
    if (givenEquivalent > 0)
        return CropDetection::findImageCircles(panorama.images, givenEquivalent);
    // The tags of a camera with a mount name the lens on it, as those of one with a larger sensor than a compact's
    // name its own; a phone's name its own lens also where another is clipped in front of it.
    const InputImages& images = panorama.images;
    std::vector<int> all(size_t(images.size()));
    std::iota(all.begin(), all.end(), 0);
    const std::optional<std::pair<double, double>> lengths = namedLengths(images, all);
    return CropDetection::findImageCircles(images, lengths && !ofBuiltInLens(*lengths) ? lengths->second : 0);
}

bool PanoramaMultiRow::settingsStillShown()
{
    auto& [told, pairs] = settingsToldFromScratch;
    if (pairs.empty() || !std::ranges::equal(told, images))
        return true;
    VxMatching::ImagePairsList fromScratch;
    for (VxMatching::MatchingImgPair& pair : pairs)
        fromScratch.push_back(&pair);
    const bool shown =
        settingsShownByLinksThatRemain(fromScratch, imageMatch.getPairsList(), images.size(), momentsShot(images));
    debug_message("Judged again without the links set aside, the pairs from scratch show %s",
                  shown ? "several focal settings, or none was set aside" : "the images at one focal setting");
    return shown;
}

bool PanoramaMultiRow::zoomTurnedForEachShotUnderOneTag(const std::vector<FocalLengthGroup>& named)
{
    // A tag may name the setting of a quarter of the frames at most, the pictures must refile most of them, and show
    // more settings than half as many as the frames, so that most frames lie at one of their own. Frames of a zoom
    // used at a few settings keep being refiled beside the tag.
    constexpr int mostSharePerSetting = 4;
    constexpr int framesPerSetting = 2;

    const std::vector<double> filed = namedFocalLengths(images);
    if (!mayRefile(named, lensType()) || named.size() != 1 || options.config.focalMode == FocalMode::fixed ||
        std::ranges::find(filed, 0.0) != filed.end())
        return false;
    bool drifting = false;
    double widest = 1.1, bend = 0;
    const std::vector<FocalLengthGroup> settings =
        seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), drifting, momentsShot(images),
                              /*settingsSeenBefore=*/false, /*oneSettingSeenBefore=*/false, &widest, nullptr, &bend);
    // Lengths that the pictures show stepping one way from frame to frame are a zoom turned while shooting: refiled
    // beside the tag, a ring whose zoom went from 24 to 50 mm was laid through one lens and came out 5 degrees off.
    if (drifting) {
        debug_message("Under one length that every file names, the pictures show the lengths drifting: each frame's "
                      "length is its own");
        return true;
    }
    if (int(settings.size()) * framesPerSetting <= images.size())
        return false;
    const size_t most =
        std::ranges::max(settings, {}, [](const FocalLengthGroup& group) { return group.images.size(); }).images.size();
    const size_t refiled = refiledBesideOneTag(imageMatch.getPairsList(), filed, settings, widest, bend).size();
    const bool turned = int(most) * mostSharePerSetting <= images.size() && int(refiled) * 2 > images.size();
    debug_message("Under one length that every file names, the pictures show %d settings, the most at one of them %d "
                  "images, and refile %d of %d: %s",
                  int(settings.size()), int(most), int(refiled), int(images.size()),
                  turned ? "the zoom was turned for nearly every shot, and each frame's length is its own"
                         : "the length stands where the pictures show no other");
    return turned;
}

bool PanoramaMultiRow::showImageCircles() const
{
    return findImageCircles(*this) == CropDetection::CircleFinding::imageCircles;
}

double PanoramaMultiRow::initImageGroups(std::vector<lensImageGroup>& groups, bool refine)
{
    // In diagonals of the largest image: an original of a few scans then spans a fraction of a degree, where the
    // angular mapping of the panorama differs from a flat one by about a millionth.
    constexpr double flatOriginalLength = 200;
    // The settings of a zoom that a user would choose lie a tenth apart or more.
    constexpr double unlikeSettings = 1.1;

    applyCameraType();
    const _panoconfig& config = options.config;
    FocalRange focal = refine ? FocalRange{config.focalLength} : presetFocalRange(config, images.size());
    // In the pixels of the photograph with the most, the first of them: the focal length that the camera or the user
    // gives belongs to the whole frame, and a cut-out in first place would take it as its own.
    double diagonal = 0;
    for (int i = 0; i < images.size(); ++i)
        diagonal = std::max(diagonal, images.fullsize(i)->diagonal());
    const double pixelsPerMM = diagonal / std::hypot(config.filmWidth, config.filmHeight);
    const auto inPixels = [pixelsPerMM](double length) { return length > 0 ? length * pixelsPerMM : length; };
    const std::vector<int> samePixels =
        VxRegistration::imagesWithSamePixels(imageMatch.getPairsList(), diagonal, namedFocalLengths(images));
    if (!refine)
        cutOutsFromScratch = samePixels;

    // A zoom lens in a day's shots is common. Each focal length needs a lens of its own, or the images of all but one
    // would be laid down at the wrong scale. The preset belongs to the first image; the other lengths keep their
    // ratio to its length. A ratio that the pictures show is only near the truth, so the fit may leave its range.
    std::vector<FocalLengthGroup> lengths = focalLengthGroups(images);
    // A refinement starts from the lenses that the alignment from scratch gave, so it may keep a flat original
    // found there, whose pairs are judged by no tighter a measure than there, but not take photographs for one.
    // A focal length that the user gives makes them photographs: the exposures of one view on a tripod fit one
    // another as closely as scans do, and taken for scans they could not be laid round a sphere even at that length.
    const bool lengthGiven = config.focalMode == FocalMode::estimated && !config.useExif;
    const bool mayBeFlat = (!refine || flatOriginal) && !lengthGiven;
    const VxRegistration::ScanPointError earlier = refine ? flatPointError : VxRegistration::ScanPointError{};
    flatOriginal = false;
    flatPointError = {};
    // The points of a refinement are fewer, as the alignment set aside those that missed, and the ratios of the
    // pairs scatter two to four times as much: a drift of the zoom that the alignment from scratch saw came out as
    // lengths stepping back and forth, and the frames were grouped again.
    bool drifting = refine && lengthsDrifting;
    lengthsDrifting = false;
    if (!refine)
        settingsToldFromScratch = {};
    // Rows that the alignment from scratch found fitting one lens whose centre lies off their middle stay at one
    // setting: the refinement's points show the same step between them.
    const bool oneSettingOfRows = refine && std::ranges::equal(rowsOfOneSettingFromScratch, images);
    if (!refine) {
        rowsOfOneSettingFromScratch.clear();
        settingsUnderOneTagFromScratch.clear();
    }
    // One length that every file names, where the pictures show nearly every frame at a setting of its own, names
    // none of them: a zoom turned for each shot under a lens that writes one length, or a tag copied to every file.
    // Refiled beside that length, frames that the pictures, whose ratios lie nearer to 1 than the truth, showed a
    // percent or two apart shared lenses, and the first was held at the tag: rings shot between 28 and 40 mm came out
    // torn by 0.4-0.6 degrees, between 24 and 50 mm by 0.4-14. Each frame's length is then found as where no file
    // names one and the zoom drifts, starting from the tag, and a refinement of the same images finds them so again.
    if (!refine)
        zoomTurnedFromScratch = zoomTurnedForEachShotUnderOneTag(lengths)
                                    ? std::vector<InputImage*>(images.begin(), images.end())
                                    : std::vector<InputImage*>{};
    const bool zoomTurned = !images.empty() && std::ranges::equal(zoomTurnedFromScratch, images);
    if (zoomTurned)
        focal = FocalRange{focal.start};
    bool found = false;
    if (mayFindFocalLengths(lengths, config, lensType()) || zoomTurned) {
        if (std::optional<std::vector<FocalLengthGroup>> scans =
                mayBeFlat && !zoomTurned ? flatOriginalGroups(earlier) : std::nullopt) {
            lengths = *std::move(scans);
            found = true;
        } else {
            // Where the files name no length, the lenses from scratch are those that the pictures showed. A link that
            // the alignment set aside, as one matched to a like part of the scene, may have pulled the lengths from
            // scratch apart: round a ring of one lens they wandered by a tenth and split it in two, and the
            // refinement, taking two settings as seen, kept one frame under a lens of its own and reported it as shot
            // at another focal length. Settings that the pairs from scratch no longer show without such links were
            // not seen.
            const bool settingsSeenBefore =
                refine &&
                std::ranges::any_of(images,
                                    [](const InputImage* image) { return image->stitchParams.alignGroup > 0; }) &&
                settingsStillShown();
            drifting = drifting || zoomTurned;
            lengths = seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), drifting, momentsShot(images),
                                            settingsSeenBefore, /*oneSettingSeenBefore=*/refine && !settingsSeenBefore);
            if (!drifting)
                lengths = apartByCamera(std::move(lengths), camerasNamed(images));
            if (!refine && !drifting && lengths.size() > 1)
                settingsUnderOneTagFromScratch.assign(images.begin(), images.end());
            if (oneSettingOfRows && lengths.size() > 1) {
                FocalLengthGroup one{.focalLength = 1, .images = {}, .toldLength = 0};
                for (int number = 0; number < images.size(); ++number)
                    one.images.push_back(number);
                lengths = {one};
            }
            // The settings seen before stay apart by the scatter of the refinement's pairs, which is narrower than
            // the scatter of the lengths of one setting round a ring: beside a frame shot at 33 mm in a ring at
            // 28 mm, another one came out 3 % long and was reported at 29 mm. Frames that shared a lens from scratch
            // keep sharing one, as where one setting was seen.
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
            found = true;
        }
    }
    const bool refiledBefore = !refiledImages.empty();
    // Rows of a zoom under one tag that the alignment from scratch told apart by the step between them keep the
    // settings told there: a refinement's fewer points scatter along a row by as much as the rows step, and the
    // frames of one row were shared out between the two lenses and came out doubled.
    std::vector<VxRegistration::Refiling> besideOneTag;
    if (refine && refiledBefore && !settingsOfRowsFromScratch.empty() &&
        std::ranges::equal(settingsOfRowsFromScratch, images))
        besideOneTag = refiledImages;
    else if (!refine)
        settingsOfRowsFromScratch.clear();
    refiledImages.clear();
    // Images that name no length, filed under the one that the pictures show for their setting, which no file names.
    std::vector<bool> seenOnly(size_t(images.size()), false);
    // One tag on every file says nothing of the settings where the pictures show several.
    if (besideOneTag.empty() && !found && mayRefile(lengths, lensType()) && lengths.size() == 1 && !oneSettingOfRows) {
        // A refinement's fewer points may fit one length about as well as their own where the alignment from scratch
        // told the settings apart: two rows of a zoom moved by 7 % under one tag were laid through one lens again and
        // came out doubled. Where they lose every setting told before, they tell them again as settings seen before;
        // where they still show some, as beside a near board, those stand as they show them.
        const bool settingsSeenBefore =
            refine && refiledBefore &&
            std::ranges::any_of(images, [](const InputImage* image) { return image->stitchParams.alignGroup > 0; });
        for (const bool asSeenBefore : {false, true}) {
            if (asSeenBefore && (!settingsSeenBefore || !besideOneTag.empty()))
                break;
            bool seenDrifting = false, rowsTell = false;
            double widestOfOne = 1.1, bend = 0;
            const std::vector<FocalLengthGroup> settings =
                seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), seenDrifting, momentsShot(images),
                                      asSeenBefore, /*oneSettingSeenBefore=*/false, &widestOfOne, &rowsTell, &bend);
            if (!seenDrifting)
                besideOneTag = refiledBesideOneTag(imageMatch.getPairsList(), namedFocalLengths(images), settings,
                                                   widestOfOne, bend);
            if (!refine && rowsTell && !besideOneTag.empty())
                settingsOfRowsFromScratch.assign(images.begin(), images.end());
        }
    }
    if (!besideOneTag.empty()) {
        std::vector<double> filed = namedFocalLengths(images);
        for (const VxRegistration::Refiling& refiling : besideOneTag) {
            filed[size_t(refiling.image)] = refiling.seen;
            seenOnly[size_t(refiling.image)] = true;
        }
        refiledImages = std::move(besideOneTag);
        lengths = namedFocalLengthGroups(filed);
        if (!refine && lengths.size() > 1)
            settingsUnderOneTagFromScratch.assign(images.begin(), images.end());
        for (const VxRegistration::Refiling& refiling : refiledImages)
            debug_message("Image %d is filed under %.1f mm, the setting that its pictures show beside those of "
                          "the most images is %.1f mm",
                          refiling.image, refiling.named, refiling.seen);
    } else if (!found && mayRefile(lengths, lensType()) && !oneSettingOfRows) {
        lengths = refiledFocalLengthGroups(imageMatch.getPairsList(), lengths, size_t(images.size()), refiledImages);
        // Frames that name no length are filed under the first length, and where many of them lie beside the tagged
        // ones at other settings, they outvote the tags: a ring of a zoom at 24, 35 and 50 mm with only the 24 mm
        // frames tagged had those refiled to 16 mm, started a third short and came out torn by two degrees. Where
        // the points move a frame whose file names its length, they judge again by the tags alone, and the frames
        // that name none take the settings that their pictures show below.
        if (std::vector<double> own = namedFocalLengths(images);
            std::ranges::find(own, 0.0) != own.end() &&
            std::ranges::any_of(refiledImages, [&](const VxRegistration::Refiling& refiling) {
                return own[size_t(refiling.image)] > 0;
            })) {
            refiledImages = VxRegistration::refileByControlPoints(imageMatch.getPairsList(), own);
            for (const VxRegistration::Refiling& refiling : refiledImages)
                own[size_t(refiling.image)] = refiling.seen;
            lengths = namedFocalLengthGroups(own);
        }
        // Where only some files name a length, the pictures tell the settings of the others. Tags that drift give
        // each frame a lens of its own below, also to those that name none.
        std::vector<double> filed = namedFocalLengths(images);
        for (const VxRegistration::Refiling& refiling : refiledImages)
            filed[size_t(refiling.image)] = refiling.seen;
        std::vector<bool> named;
        named.reserve(filed.size());
        for (const double length : filed)
            named.push_back(length > 0);
        if (std::ranges::find(named, false) != named.end() && !namedLengthsDrift(filed) &&
            !namedLengthsDriftAsShot(filed, momentsShot(images))) {
            bool seenDrifting = false;
            const std::vector<FocalLengthGroup> settings =
                seenFocalLengthGroups(imageMatch.getPairsList(), images.size(), seenDrifting, momentsShot(images));
            // A first file unlike the others of its camera, which name the sensor, is judged by the setting that its
            // pictures show where the files of that setting agree: beside frames that name no length its points
            // had too few tagged neighbours to refile it, and the frames that name none took their lengths from it.
            if (const double ofSetting = lengthNamedAtSameSetting(settings, filed, 0);
                metadata.describedImage > 0 && ofSetting > 0 &&
                std::ranges::find(refiledImages, 0, &VxRegistration::Refiling::image) == refiledImages.end() &&
                std::abs(std::log(ofSetting / filed.front())) > std::log(unlikeSettings)) {
                refiledImages.push_back({.image = 0, .named = filed.front(), .seen = ofSetting});
                filed.front() = ofSetting;
                lengths = namedFocalLengthGroups(filed);
            }
            const std::vector<VxRegistration::Refiling> unnamed = refiledBySeenSettings(lengths, named, settings);
            for (const FocalLengthGroup& group : lengths)
                for (const int image : group.images)
                    if (!named[size_t(image)])
                        filed[size_t(image)] = group.focalLength;
            for (const VxRegistration::Refiling& refiling : unnamed) {
                filed[size_t(refiling.image)] = refiling.seen;
                seenOnly[size_t(refiling.image)] = !refiling.ofOthers;
                refiledImages.push_back(refiling);
            }
            if (!unnamed.empty())
                lengths = namedFocalLengthGroups(filed);
            // Frames of another shape than the tagged ones, and no cut-outs of them, are another camera's; its
            // length is found as where no file names one.
            std::vector<double> shapes;
            shapes.reserve(size_t(images.size()));
            for (int number = 0; number < images.size(); ++number) {
                const tImageDimension& size = images.fullsize(number)->dimension();
                shapes.push_back(double(std::max(size.width, size.height)) / std::min(size.width, size.height));
            }
            lengths = apartByFrameShape(std::move(lengths), named, shapes, samePixels);
            for (const FocalLengthGroup& group : lengths)
                if (std::ranges::none_of(group.images, [&](int image) { return named[size_t(image)]; }))
                    for (const int image : group.images)
                        seenOnly[size_t(image)] = true;
        }
        for (const VxRegistration::Refiling& refiling : refiledImages)
            debug_message("Image %d is filed under %.1f mm, its control points show %.1f mm", refiling.image,
                          refiling.named, refiling.seen);
    }
    // Tags that step one way from frame to frame show a zoom turned while shooting, whose frames each need a length of
    // their own, as the pictures' own lengths do above.
    if (!found && !isFisheye(lensType())) {
        std::vector<double> filed = namedFocalLengths(images);
        for (const VxRegistration::Refiling& refiling : refiledImages)
            filed[size_t(refiling.image)] = refiling.seen;
        lengths = apartWhereDrifting(std::move(lengths), filed, momentsShot(images));
    }
    // Rows of a zoom that only a length for each row told apart keep the lenses that the alignment from scratch gave
    // them: the files and the pairs tell one setting, or settings that the rows' own lenses left in their pairs, and
    // through one lens, or lenses shared out so, the rows came out doubled again.
    bool rowsKept = false;
    if (const VxRegistration::RowsAtOneLength& rows = rowsAtOneLength;
        !rows.apart.empty() && rows.apart.size() == rows.apartRatios.size() && lengths.front().focalLength > 0 &&
        std::ranges::equal(rowsAtOneLengthOf, images)) {
        const double length = lengths.front().focalLength;
        const auto apart = [&rows](int image) {
            return std::ranges::any_of(rows.apart, [image](const std::vector<int>& row) {
                return std::ranges::find(row, image) != row.end();
            });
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
        rowsKept = true;
    }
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
    // The files of a rig name one length for all its lenses, which tells them apart no more than naming none: through
    // one lens for such files, a rig of three whose circles lay 4 % apart in size came out doubled by a degree. A
    // length that the user gives for all tells them apart no better: through one lens, the two lenses of a camera
    // that sees all round, their circles off the middle of their frames, came out torn by 0.8-2 degrees.
    if (lensType() == tLens::circularFisheye)
        lengths = apartByImageCircle(lengths, images);
    const bool givenForThePictures = config.focalMode == FocalMode::estimated && found && !zoomTurned;
    const bool givenForTheFiles = lengthGiven && !found && lengths.front().focalLength > 0;
    // Frames that name no length, at a setting of their own, leave the lengths that the other files name held as
    // they are. Where the first frame is among them, its file presets no length, and nothing is held.
    const bool named =
        ((config.useExif && !found && lengths.front().focalLength > 0) || givenForThePictures || givenForTheFiles) &&
        std::ranges::all_of(refiledImages,
                            [&](const VxRegistration::Refiling& refiling) {
                                return refiling.ofOthers || seenOnly[size_t(refiling.image)];
                            }) &&
        !seenOnly.front() && !isFisheye(lensType());
    // The preset is the length that the first image's file gives, or the one fitted to its lens when refining; where
    // the points refiled that image, its lens is as much longer or shorter than the file says. The lengths that the
    // files name follow the preset of the files also when refining. The default that stands where the files preset
    // nothing belongs to no file, and the tag of a first frame that the points belie does not scale it.
    const std::vector<double> ownLengths = namedFocalLengths(images);
    const auto firstRefiled = std::ranges::find(refiledImages, 0, &VxRegistration::Refiling::image);
    const bool presetOfNoFile = config.focalMode == FocalMode::automatic && ownLengths.front() > 0;
    const double firstScale =
        firstRefiled != refiledImages.end() && !presetOfNoFile ? firstRefiled->seen / firstRefiled->named : 1;
    // Where the camera is read from another file than the first, the preset is that file's length, and every lens
    // keeps its ratio to it; when refining, the first lens holds the fitted length, and the others keep their ratio
    // to that. A length that the user gives is the first frame's, as where the camera is the first file's: taken for
    // the other file's, a zoom whose first block stood at 18 mm and the next at 35 mm started every lens at half its
    // length.
    const int describing = metadata.describedImage;
    const double describedLength = describing <= 0 || describing >= images.size() || found ? 0
                                   : config.useExif ? ownLengths[size_t(describing)]
                                                    : lengths.front().focalLength;
    // Only tags that name a phone's lens are judged by the corners, which takes a look at every image.
    const bool darkenedCorners =
        !refine && !isFisheye(lensType()) && startsFromTags(config) &&
        std::ranges::any_of(lengths, [this](const auto& group) { return namesBuiltInLens(images, group); }) &&
        CropDetection::showDarkenedCorners(images);
    // A frame of a drifting zoom that names no length starts from that of the frame before it, but is not pulled
    // toward it: its own length lies a step of the zoom away.
    double lastNamed = lengths.front().focalLength;
    for (size_t number = 0; number < lengths.size(); ++number) {
        const bool namesLength = lengths[number].focalLength > 0;
        if (namesLength)
            lastNamed = lengths[number].focalLength;
        // Lenses told apart by their circles alone, where no file names a length, start alike.
        const double namedRatio =
            describedLength > 0
                ? lastNamed / describedLength
                : (number == 0 || !(lastNamed > 0) ? 1 : lastNamed / lengths.front().focalLength) * firstScale;
        const double ratio = !refine               ? namedRatio
                             : describedLength > 0 ? lastNamed / lengths.front().focalLength
                                                   : namedRatio / firstScale;
        // A length that the pictures show beside those that the files name only starts the fit, as where no file
        // names any: their ratio lies nearer to 1 than the truth.
        const bool seen =
            std::ranges::all_of(lengths[number].images, [&](int image) { return seenOnly[size_t(image)]; });
        FocalRange range = (found || seen) && number > 0 ? FocalRange{focal.start * ratio} : focal.scaledBy(ratio);
        double start = inPixels(range.start);
        // A phone's tags below a wide lens clipped on: the range around them would keep the fit from the length
        // that the pictures show.
        const bool tagsOfAnotherLens = darkenedCorners && namesBuiltInLens(images, lengths[number]);
        if (tagsOfAnotherLens) {
            debug_message("The files give %.1f mm, which is not used; the corners darkened to black show another lens",
                          filesOwnLength(images, lengths[number]));
            range = FocalRange{openFocalRange(images.size()).start * ratio};
            start = inPixels(range.start);
        }
        if (!refine && lensType() == tLens::circularFisheye)
            if (const InputImage* circled = firstImageCircle(images, lengths[number].images, diagonal);
                circled &&
                (config.focalMode == FocalMode::automatic || tagsContradictCircle(config, *circled, start))) {
                start = *CropDetection::focalDistanceFromCircle(*circled);
                // The range is then as open as where the files give no length, and reaches down to where the circle
                // spans the widest fisheye's field. A small circle in a large frame, as of a rig's lens, tells a
                // length below the shortest of an ordinary range: there the fit was held at the length of the usual
                // field, and back-to-back lenses of 195 or 200 degrees met some degrees apart at their rims.
                range = FocalRange{start / pixelsPerMM};
                range.min = std::min(range.min,
                                     range.start * CropDetection::usualCircleAngle / CropDetection::widestCircleAngle);
                // A length that the files name without a sensor size to turn it into a 35 mm one, or one that
                // the circle belies, leaves the focal length to be found, as none does.
                if (const double named = filesOwnLength(images, lengths[number]); named > 0)
                    debug_message("The files give %.1f mm, which is not used; the image circle suggests %.1f mm", named,
                                  start / pixelsPerMM);
                else
                    debug_message("No focal length is given; the image circle suggests %.1f mm", start / pixelsPerMM);
            }
        if (!refine && lensType() == tLens::fullFrameFisheye) {
            if (const std::optional<double> circle = circleInFrame(images, diagonal)) {
                if (startsFromTags(config) && spansUnlikeAnyCircle(CropDetection::angleOfCircle(*circle, start))) {
                    start = *circle / toRadians(CropDetection::usualCircleAngle / 2);
                    range = FocalRange{start / pixelsPerMM};
                    debug_message("The files give %.1f mm, which is not used; the image circle suggests %.1f mm",
                                  filesOwnLength(images, lengths[number]), start / pixelsPerMM);
                }
            } else if (tagsContradictFrame(config, diagonal, start)) {
                debug_message("The files give %.1f mm, which is not used; no fisheye's frame sees so much at that "
                              "length",
                              filesOwnLength(images, lengths[number]));
                // The focal length is then found as where the files give none.
                range = openFocalRange(images.size());
                start = inPixels(range.start);
            }
        }
        // A scanner sees a flat original straight on at every point, with no perspective and no bend: as through a
        // lens so long that the original spans a fraction of a degree. Through any lens a camera has, the fit bent
        // the scans of an open row round an arc, and the angular mapping of the panorama squashed the page by a
        // hundredth or more. Only the scale that each scan shows is its own.
        if (flatOriginal && !refine)
            start = flatOriginalLength * diagonal * ratio;
        // A scanner's pixels are those of the original at one resolution, however much of its bed a scan keeps:
        // the scale that the points of scans of unequal sizes show is their own, not one of their diagonals.
        groups.push_back({lensType(), start, inPixels(range.min), inPixels(range.max), pixelsPerMM,
                          detectFocalLengthAndDistortion(int(number)) && !flatOriginal, flatOriginal ? 0 : diagonal,
                          samePixels,
                          named && !tagsOfAnotherLens && (number == 0 || (namesLength && !found && !seen))
                              ? inPixels(config.presetFocalLength * namedRatio)
                              : 0});
        for (const int image : lengths[number].images)
            images[image]->stitchParams.alignGroup = int(number);
    }
    // A lens's cut-outs are its own images that were cut from a larger frame of it; frames of one size that it alone
    // holds are none, and have their own pixels, as they have the group's.
    if (groups.size() == lengths.size()) {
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
    // Each such row starts at the length found for it, named by no file, and shares the bend of the one lens body,
    // and its centre where that lay off the middle of the frames: held at a centre each, the rows' lenses took up
    // less of it than from scratch.
    if (rowsKept) {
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
    return pixelsPerMM;
}

void PanoramaMultiRow::keepLensesAsLoaded()
{
    // The lenses as saved, by the images' groups, each with its length as a share of its images' diagonal.
    std::vector<std::vector<int>> saved;
    std::vector<double> lengths;
    for (int number = 0; number < images.size(); ++number) {
        const InputImage& image = *images[number];
        const int lens = image.stitchParams.alignGroup;
        if (lens < 0 || !image.projection.lens)
            return;
        if (size_t(lens) >= saved.size()) {
            saved.resize(size_t(lens) + 1);
            lengths.resize(size_t(lens) + 1, 0);
        }
        if (saved[size_t(lens)].empty()) {
            const tImageDimension& size = images.fullsize(number)->dimension();
            lengths[size_t(lens)] =
                tImageProjection::planeDistance(size, image.projection.orientation.fov, image.projection.lensType()) /
                size.diagonal();
        }
        saved[size_t(lens)].push_back(number);
    }
    if (isFisheye(lensType()) || saved.size() < 2 || std::ranges::any_of(saved, &std::vector<int>::empty) ||
        saved.front().front() != 0 ||
        !std::ranges::all_of(lengths, [](double length) { return std::isfinite(length) && length > 0; }))
        return;
    // Only images under one tag are parted so; lengths that the files name a little apart, as a zoom moved between
    // shots writes them, are told apart again by those lengths, and where the files name none, the pairs tell the
    // settings again from the lenses that the images were saved under.
    const auto lensOf = [this](int number) { return images[number]->stitchParams.alignGroup; };
    const std::vector<double> named = namedFocalLengths(images);
    const std::vector<FocalLengthGroup> filed = focalLengthGroups(images);
    bool parted = false;
    for (const FocalLengthGroup& group : filed) {
        const int first = group.images.front();
        if (std::ranges::all_of(group.images, [&](int number) { return lensOf(number) == lensOf(first); }))
            continue;
        if (named[size_t(first)] <= 0 || std::ranges::any_of(group.images, [&](int number) {
                return named[size_t(number)] != named[size_t(first)];
            }))
            return;
        parted = true;
    }
    if (!parted)
        return;
    // The files' lengths alone would put those images under one lens again, and a refinement's fewer points, which
    // scatter along a row by as much as the rows step, do not tell the settings apart as the alignment did: two
    // rows of a zoom under one tag, saved each through a lens of its own, came out doubled by the refinement after
    // the project was opened again.
    std::vector<VxRegistration::Refiling> refilings;
    for (const FocalLengthGroup& group : filed)
        for (const int number : group.images) {
            const int own = lensOf(number), ofFiles = lensOf(group.images.front());
            if (own == ofFiles)
                continue;
            refilings.push_back({.image = number,
                                 .named = named[size_t(number)],
                                 .seen = named[size_t(number)] * lengths[size_t(own)] / lengths[size_t(ofFiles)]});
        }
    refiledImages = std::move(refilings);
    settingsOfRowsFromScratch.assign(images.begin(), images.end());
    debug_message("The project keeps %d lenses, %d images filed under another length than their files name",
                  int(saved.size()), int(refiledImages.size()));
}

std::optional<std::vector<FocalLengthGroup>>
PanoramaMultiRow::flatOriginalGroups(const VxRegistration::ScanPointError& earlier)
{
    // Scans of a page that does not lie quite flat, or under a lid that holds it higher, differ in scale by a
    // hundredth or two, and through one lens their text would stand twice along the seams. Their points show those
    // scales to a few ten-thousandths, where those of photographs taken at one setting scatter by some hundredths.
    constexpr double widestScaleOfFlatScans = 1.002;

    std::optional<VxRegistration::FlatOriginal> scans =
        VxRegistration::flatOriginalScales(imageMatch.getPairsList(), images.size(), earlier);
    if (!scans)
        scans = flatOriginalOfRefittedPairs(imageMatch.getPairsList(), images.size(), earlier,
                                            options.config.registration, controlPointsPerPair());
    flatOriginal = scans.has_value();
    if (!scans)
        return std::nullopt;
    flatPointError = scans->pointError;
    for (int i = 0; i < images.size(); ++i)
        debug_message("Image %d shows a flat original at %.4f times the scale of the first", i + 1,
                      scans->scales[size_t(i)]);
    return focalLengthGroups(scans->scales, widestScaleOfFlatScans);
}

} // namespace vlx

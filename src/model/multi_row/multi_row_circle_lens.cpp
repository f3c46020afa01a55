// Frames taken for a circular fisheye's by their image circles alone, checked against the length their alignment
// finds.

#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
#include "model/multi_row/focal_search_range.h"
#include "model/multi_row/image_circles.h"
#include "registration/crop/crop_detection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <utility>

namespace vlx {
namespace {

/// How well an alignment holds its images.
struct AlignmentHold {
    int placed = 0;
    double error = 0; ///< of the control points of the largest set, as the fit gives it
};

/// Whether a second alignment of the same frames, `second`, is to be kept over the first, `first`: unless it leaves
/// images out or fits plainly worse, at several times the error. Frames that belie the circular fisheye they were taken
/// for fit its mapping with its denser features a little closer all the same, and yet rows of 70 and 85 mm came out
/// bent by a quarter of a degree: through the ordinary lens, only where the steep corners leave it few good points
/// does the fisheye stay. A pair of circular fisheyes held by the range about a length given too long may fit its
/// points as closely as at its own length, and came out torn all the same.
bool keepsSecondAlignment(const AlignmentHold& second, const AlignmentHold& first)
{
    constexpr double plainlyWorseFit = 3;
    if (second.placed != first.placed)
        return second.placed > first.placed;
    return second.error <= plainlyWorseFit * first.error;
}

/// In pixels of the full-size image: the focal length of `image`'s lens at the centre of its frame, where the
/// distortion polynomial scales a radius by its value at 0. A fisheye's mapping and an ordinary lens's agree there.
double lengthAtCentre(const InputImage& image)
{
    const double distance = image.projection.planeDistance(image.fullImage->dimension());
    if (!image.projection.lens)
        return distance;
    const std::array<double, 4>& coefficients = image.projection.lens->coefficients();
    return distance / (1 - std::accumulate(coefficients.begin(), coefficients.end(), 0.0));
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + ptrdiff_t(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// What the presets say of the focal length, as a first alignment from scratch found them.
struct FocalPreset {
    bool useExif;
    FocalMode mode;
    FocalMode previousMode;
    double length;
    double presetLength;

    explicit FocalPreset(const _panoconfig& config)
        : useExif(config.useExif), mode(config.focalMode), previousMode(config.previousFocalMode),
          length(config.focalLength), presetLength(config.presetFocalLength)
    {
    }

    void restore(_panoconfig& config) const
    {
        config.useExif = useExif;
        config.focalMode = mode;
        config.previousFocalMode = previousMode;
        config.focalLength = length;
        config.presetFocalLength = presetLength;
    }
};

/// Whether `length` lies at an end of the range that the alignment searches about a length that the user gave, as
/// its `config` holds them, in millimetres: the range, not the points, stopped the fit there.
bool heldAtAnEndOfTheGivenRange(double length, const _panoconfig& config)
{
    return FocalSearchRange::about(config.presetFocalLength, config.focalTolerance).placeOf(length) ==
           FocalSearchRange::Place::atAnEnd;
}

} // namespace

bool PanoramaMultiRow::lensTakenForCirclesThatMayBeFallOff() const
{
    // Checked in this order, the images are looked at only for an untagged circular fisheye that nobody chose.
    return lensType() == tLens::circularFisheye && !status.lensTypeChosen &&
           options.config.focalMode == FocalMode::automatic &&
           findImageCircles(*this) == CropDetection::CircleFinding::imageCircles &&
           CropDetection::showSteeplyFadingDisc(images);
}

void PanoramaMultiRow::startAgainThrough(tLens lens)
{
    restoreStarted();
    status.reset();
    options.config.mrBarrelMode = int(lens);
    // What the tags can mean depends on the lens.
    identifyCamera();
}

bool PanoramaMultiRow::alignThroughOrdinaryLensWhereCirclesAreBelied(const StitchOptions& stitch)
{
    // Light that falls to black just at the corners outlines a disc as an image circle does, and with no length to
    // judge it by, frames of a long lens were aligned as a fisheye's whose circle spans some 190 degrees. Their
    // overlaps hold the fit to their narrow view all the same, and the length it finds makes the circle span less
    // than any fisheye's: the lens is an ordinary one. Through the fisheye's mapping such frames came out bent or
    // lost their overlaps.
    if (lensType() != tLens::circularFisheye || options.config.focalMode != FocalMode::automatic)
        return false;
    std::vector<double> angles;
    std::vector<double> lengths;
    for (const InputImage* image : connectedImages) {
        const tImageDimension& size = image->fullImage->dimension();
        const double distance = image->projection.planeDistance(size);
        if (const std::optional<double> angle = CropDetection::circleAngle(*image, distance)) {
            angles.push_back(*angle);
            lengths.push_back(lengthAtCentre(*image) / std::hypot(size.width, size.height) * std::hypot(36.0, 24.0));
        }
    }
    if (angles.size() < 2)
        return false;
    const double angle = median(angles);
    debug_message("Through the lens that the alignment found, the image circle spans %.0f degrees", angle);
    if (angle >= CropDetection::narrowestCircleAngle)
        return false;

    const ImagePairsList* fisheyeSet = getLargestImgSet();
    const AlignmentHold throughFisheye{int(connectedImages.size()), fisheyeSet ? fisheyeSet->rmsError : 0};
    const FocalPreset preset(options.config);
    std::vector<_CircularCrop> circles;
    for (const InputImage* image : images)
        circles.push_back(image->projection.crop);
    static_assert(std::is_nothrow_move_assignable_v<PanoramaMetadata>);
    PanoramaMetadata camera = metadata;
    const auto putCirclesBack = [&] {
        for (size_t i = 0; i < circles.size(); ++i)
            images[int(i)]->projection.crop = circles[i];
    };

    try {
        for (InputImage* image : images)
            image->projection.crop = {};
        // The length found through the fisheye holds its frames' overlaps, and an ordinary lens starts from it: from
        // the length taken by default, a ring of 22 frames of 85 mm came out scrambled. Along an open row, whose
        // points hardly tell the length, it is also held at the centre of the frames, where the fisheye's polynomial
        // had taken up a part of it: the plain length of 50 and 85 mm fisheyes was 1.5 and 0.4 percent off, which
        // stretched the rows through the ordinary lens by a quarter of a degree at their ends.
        startAgainThrough(tLens::regular);
        _panoconfig& config = options.config;
        config.useExif = false;
        config.focalMode = config.previousFocalMode = FocalMode::estimated;
        config.focalLength = config.presetFocalLength = median(lengths);
        StitchOptions throughOrdinaryLens = stitch;
        throughOrdinaryLens.redistributeControlPoints = stitch.redistributeThroughOrdinaryLens;
        stitchOnce(throughOrdinaryLens);

        const ImagePairsList* ordinarySet = getLargestImgSet();
        const AlignmentHold throughOrdinary{int(connectedImages.size()), ordinarySet ? ordinarySet->rmsError : 0};
        debug_message(
            "Through a fisheye %d images were placed at an error of %.3f, through an ordinary lens %d at %.3f",
            throughFisheye.placed, throughFisheye.error, throughOrdinary.placed, throughOrdinary.error);
        if (keepsSecondAlignment(throughOrdinary, throughFisheye))
            return true;

        // The fisheye's alignment is made again as it was, from the circles found before.
        putCirclesBack();
        startAgainThrough(tLens::circularFisheye);
        preset.restore(options.config);
        stitchOnce(stitch);
        return false;
    } catch (...) {
        // Where the memory runs out on the way, the next alignment starts from the loaded images as this one did:
        // through the fisheye, with its lengths and circles, and then tries the ordinary lens again. Left at the
        // ordinary lens, it went on from the length found here and never told that the circles were belied.
        // Putting them back takes no memory.
        putCirclesBack();
        options.config.mrBarrelMode = int(tLens::circularFisheye);
        preset.restore(options.config);
        metadata = std::move(camera);
        throw;
    }
}

void PanoramaMultiRow::alignFromCirclesWhereGivenLengthIsHeld(const StitchOptions& stitch)
{
    // Through a fisheye the angle from the axis grows with the radius, and the points of two circles that meet only
    // near their rims, as lenses pitched apart or back to back do, lie at much the same radius in each: a length far
    // too long fits them nearly as well as the lens's own, and the fit stops at the end of the range about it. Pairs
    // pitched 35-45 degrees apart, given twice their length, came out smeared and torn by a degree or more. Where the
    // circle spans less than any fisheye's at the length given, as at twice that of a lens of 186 degrees, the fit may
    // also stop within the range: back to back, such pairs came out torn by 10 to 25 degrees, and off the middle of
    // their frames one lens was held and the other ran off. The circles tell the length themselves, as where none is
    // given, and their fit from there finds it.
    _panoconfig& config = options.config;
    if (lensType() != tLens::circularFisheye || config.focalMode != FocalMode::estimated || config.useExif ||
        connectedImages.size() < 2)
        return;
    const double film = std::hypot(config.filmWidth, config.filmHeight);
    bool belied = false;
    for (const InputImage* image : connectedImages) {
        const tImageDimension& size = image->fullImage->dimension();
        if (!image->projection.crop.isActive())
            continue;
        const double length = image->projection.planeDistance(size) / size.diagonal() * film;
        const std::optional<double> angle =
            CropDetection::circleAngle(*image, config.presetFocalLength / film * size.diagonal());
        if (heldAtAnEndOfTheGivenRange(length, config) ||
            (angle && (*angle < CropDetection::narrowestCircleAngle || *angle > CropDetection::widestCircleAngle))) {
            debug_message("The lens of an image came out at %.1f mm, the length given is %.1f mm, at which its image "
                          "circle spans %.0f degrees; the circles are fitted again with the length free",
                          length, config.presetFocalLength, angle.value_or(0));
            belied = true;
            break;
        }
    }
    if (!belied)
        return;

    const ImagePairsList* heldSet = getLargestImgSet();
    const AlignmentHold whereHeld{int(connectedImages.size()), heldSet ? heldSet->rmsError : 0};
    const FocalPreset preset(config);
    PanoramaMetadata camera = metadata;
    try {
        startAgainThrough(tLens::circularFisheye);
        config.useExif = false;
        config.focalMode = config.previousFocalMode = FocalMode::automatic;
        stitchOnce(stitch);

        const ImagePairsList* freeSet = getLargestImgSet();
        const AlignmentHold whereFree{int(connectedImages.size()), freeSet ? freeSet->rmsError : 0};
        debug_message("Held by the range %d images were placed at an error of %.3f, from the circles %d at %.3f at "
                      "%.1f mm",
                      whereHeld.placed, whereHeld.error, whereFree.placed, whereFree.error, config.focalLength);
        if (keepsSecondAlignment(whereFree, whereHeld)) {
            // The length found stays; the preset is the length given, with which the report compares it.
            const double found = config.focalLength;
            preset.restore(config);
            config.focalLength = found;
            return;
        }
        startAgainThrough(tLens::circularFisheye);
        preset.restore(config);
        stitchOnce(stitch);
    } catch (...) {
        preset.restore(config);
        metadata = std::move(camera);
        throw;
    }
}

} // namespace vlx

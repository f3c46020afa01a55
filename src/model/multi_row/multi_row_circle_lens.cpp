// Frames taken for a circular fisheye's by their image circles alone, checked against the length their alignment
// finds.

#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/debug_message.h"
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

/// Whether an alignment of frames through an ordinary lens, `ordinary`, is to be kept over one through a circular
/// fisheye whose circle they belie, `fisheye`. A fisheye's mapping with its denser features fits the points of such
/// frames a little closer all the same, and yet bent rows of 70 and 85 mm by a quarter of a degree; only where the
/// ordinary lens leaves images out or fits plainly worse, at several times the error, as where the steep corners
/// leave it few good points, does the fisheye stay.
bool keepsOrdinaryLens(const AlignmentHold& ordinary, const AlignmentHold& fisheye)
{
    constexpr double plainlyWorseFit = 3;
    if (ordinary.placed != fisheye.placed)
        return ordinary.placed > fisheye.placed;
    return ordinary.error <= plainlyWorseFit * fisheye.error;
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
        if (keepsOrdinaryLens(throughOrdinary, throughFisheye))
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

} // namespace vlx

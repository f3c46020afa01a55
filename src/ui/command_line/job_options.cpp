#include "ui/command_line/job_options.h"

#include "core/interface/debug_message.h"
#include "formats/host/image_formats.h"
#include "model/multi_row/image_circles.h"
#include "model/multi_row/panorama_multi_row.h"
#include "ui/command_line/job_arguments.h"

#include <functional>
#include <utility>

using namespace vlx;

namespace {

constexpr int longestSide = 65535;
constexpr int longestJpegSide = 65500;

/// In percent. The shorter a focal length, the less its nominal value can be trusted.
int searchRangeAround(double focalLength)
{
    return focalLength < 13 ? 50 : focalLength < 20 ? 30 : 15;
}

void presetFocalLength(double given, double fromExif, _panoconfig& config)
{
    double focalLength = given;
    config.useExif = given == 0;
    if (config.useExif && fromExif != 0) {
        focalLength = fromExif;
        if (config.useConverter && config.converterFactor != 0)
            focalLength *= config.converterFactor / 1000.0;
        config.focalTolerance = searchRangeAround(focalLength);
    }
    config.focalMode = config.previousFocalMode = focalLength != 0 ? FocalMode::estimated : FocalMode::automatic;
    config.focalLength = config.presetFocalLength = focalLength != 0 ? focalLength : _CONFIG::defaultFocalLength;
}

/// Circular fisheye frames aligned as if through a regular lens come out as a narrow picture on its side, and often
/// their EXIF data does not name the lens; their image circle, as `finding` tells of it, gives them away. Every
/// other set stays regular.
tLens automaticLensType(CropDetection::CircleFinding finding)
{
    if (finding != CropDetection::CircleFinding::imageCircles)
        return tLens::regular;
    debug_message("The images show an image circle; they are taken as circular fisheyes");
    return tLens::circularFisheye;
}

void limitLongerSide(PanoramaMultiRow& panorama, int limit)
{
    // The render can be a pixel larger than its projected size, and a full circle is rounded to an even width.
    const int safeLimit = limit - 2;
    int width = 0;
    int height = 0;
    panorama.projectedRenderSize(width, height);
    if (const int side = std::max(width, height); side > safeLimit)
        panorama.options.config.renderScale *= double(safeLimit) / side;
}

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

double median(std::vector<double> values)
{
    const auto middle = values.begin() + ptrdiff_t(values.size() / 2);
    std::ranges::nth_element(values, middle);
    return *middle;
}

AlignmentHold alignmentHold(PanoramaMultiRow& panorama)
{
    const VxMatching::ImagePairsList* set = panorama.getLargestImgSet();
    return {int(panorama.connectedImages.size()), set ? set->rmsError : 0};
}

} // namespace

CropDetection::CircleFinding prepareAlignment(const cmdParameters& parameters, PanoramaMultiRow& panorama)
{
    panorama.restoreStarted();
    panorama.status.reset();
    panorama.status.lensTypeChosen = parameters.lensTypeGiven;
    panorama.setDetectionQuality(parameters.quality);

    _panoconfig& config = panorama.options.config;
    const auto finding =
        parameters.lensTypeGiven ? CropDetection::CircleFinding::none : findImageCircles(panorama, parameters.focal);
    config.mrBarrelMode = int(parameters.lensTypeGiven ? parameters.lensType : automaticLensType(finding));
    // What the tags can mean depends on the lens: a full-frame camera writes about the same short length in both for
    // a fisheye, a phone for its own lens.
    panorama.identifyCamera();
    presetFocalLength(parameters.focal, panorama.metadata.focalLength35mm, config);
    config.horizonSet = true;
    config.configValid = true;
    panorama.options.horizonOption = parameters.fixedOrientation;
    return finding;
}

bool alignThroughOrdinaryLensWhereCirclesAreBelied(const cmdParameters& parameters, PanoramaMultiRow& panorama,
                                                   const std::function<void()>& align)
{
    // Light that falls to black just at the corners outlines a disc as an image circle does, and with no length to
    // judge it by, frames of a long lens were aligned as a fisheye's whose circle spans some 190 degrees. Their
    // overlaps hold the fit to their narrow view all the same, and the length it finds makes the circle span less
    // than any fisheye's: the lens is an ordinary one. Through the fisheye's mapping such frames came out bent or
    // lost their overlaps.
    if (panorama.lensType() != tLens::circularFisheye || panorama.options.config.focalMode != FocalMode::automatic)
        return false;
    std::vector<double> angles;
    std::vector<double> lengths;
    for (const InputImage* image : panorama.connectedImages) {
        const tImageDimension& size = image->fullImage->dimension();
        const double distance = image->projection.planeDistance(size);
        if (const std::optional<double> angle = CropDetection::circleAngle(*image, distance)) {
            angles.push_back(*angle);
            lengths.push_back(distance / std::hypot(size.width, size.height) * std::hypot(36.0, 24.0));
        }
    }
    if (angles.size() < 2)
        return false;
    const double angle = median(angles);
    debug_message("Through the lens that the alignment found, the image circle spans %.0f degrees", angle);
    if (angle >= CropDetection::narrowestCircleAngle)
        return false;

    const AlignmentHold throughFisheye = alignmentHold(panorama);
    std::vector<_CircularCrop> circles;
    for (InputImage* image : panorama.images)
        circles.push_back(std::exchange(image->projection.crop, {}));
    // The length found through the fisheye holds its frames' overlaps, and an ordinary lens starts from it: from the
    // length taken by default, a ring of 22 frames of 85 mm came out scrambled.
    cmdParameters given = parameters;
    given.lensTypeGiven = true;
    given.lensType = tLens::regular;
    given.focal = median(lengths);
    prepareAlignment(given, panorama);
    align();
    const AlignmentHold throughOrdinaryLens = alignmentHold(panorama);
    debug_message("Through a fisheye %d images were placed at an error of %.3f, through an ordinary lens %d at %.3f",
                  throughFisheye.placed, throughFisheye.error, throughOrdinaryLens.placed, throughOrdinaryLens.error);
    if (keepsOrdinaryLens(throughOrdinaryLens, throughFisheye))
        return true;
    // The circles are found only when stitching starts, which is not repeated.
    for (size_t i = 0; i < circles.size(); ++i)
        panorama.images[int(i)]->projection.crop = circles[i];
    given.lensType = tLens::circularFisheye;
    given.focal = parameters.focal;
    prepareAlignment(given, panorama);
    align();
    return false;
}

void applyRenderOptions(const cmdParameters& parameters, PanoramaMultiRow& panorama, int formatId)
{
    _panoconfig& config = panorama.options.config;
    config.interpolation = globalConfig.interpolation = parameters.interpolation;
    config.fillMethod = globalConfig.fillGaps = parameters.fillGaps ? FillMethod::interpolate : FillMethod::none;
    config.adaptiveBlending = parameters.adaptive;
    config.outputPixelType = tPixelType::rgba8;
    config.mrOutputProjection = OutputProjection::spherical;
    config.renderScale = parameters.scale;
    panorama.setSphericalDisplay(true);

    // Scans of a flat original are laid out as seen straight on and span a fraction of a degree; a whole sphere at
    // their scale is wider than any picture may be, and the page came out a few dozen pixels wide in its middle.
    if (parameters.full360 && !panorama.flatOriginal)
        panorama.cropSection = tFOVSection::fullSphere();
    else
        panorama.calcCrop(/*detect=*/true);
    limitLongerSide(panorama, formatId == Formats->jpegFormat ? longestJpegSide : longestSide);
}

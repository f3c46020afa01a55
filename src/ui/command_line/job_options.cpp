#include "ui/command_line/job_options.h"

#include "core/interface/debug_message.h"
#include "formats/host/image_formats.h"
#include "model/multi_row/image_circles.h"
#include "model/multi_row/panorama_multi_row.h"
#include "ui/command_line/job_arguments.h"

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

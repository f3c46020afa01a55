#include "model/engine/panorama_metadata.h"

#include "core/interface/debug_message.h"
#include "formats/camera/cam_db.h"
#include "formats/exif/exif_info.h"

#include <cmath>

namespace vlx {
namespace {

/// The step of the 35 mm tag, which holds whole millimetres.
constexpr double wholeMillimetre = 1;
/// Below this, a sensor at least as large as 35 mm film has no rectilinear lens.
constexpr double shortestForLargeSensors = 8;

} // namespace

bool plausibleEquivalent(double focal, double equivalent, tLens lens)
{
    // A sensor at least as large as 35 mm film behind a lens this short would need a rectilinear lens that no one
    // makes; the tag is then wrong, as phones often write it. Fisheyes of 4 to 8 mm are made for such sensors, and
    // their cameras write about the same length in both tags, the 35 mm one in whole millimetres.
    return focal <= 0 || focal >= shortestForLargeSensors || equivalent > focal ||
           (isFisheye(lens) && equivalent > focal - wholeMillimetre);
}

bool PanoramaMetadata::checkAndApplyLocation(const ExifInfo* exif)
{
    if (!location.valid())
        location.extractGPSData(exif);
    return location.valid();
}

namespace {

/// The database's answer, or else the camera's own unless no camera can have it; 0 leaves the focal length to the
/// estimate. May fill in the focal length of a fixed-lens camera.
double equivalentFocalLength(const ExifInfo& exif, double& focal, bool askDatabase, tLens lens)
{
    double recorded = 0;
    exif.get35mmFilmFocalLength(&recorded);

    std::string make, model;
    exif.getExifMakeModel(&make, &model);
    double known = 0;
    if (askDatabase && Digicams && Digicams->get35mmFL(make, model, &focal, &known, recorded) &&
        plausibleEquivalent(focal, known, lens)) {
        debug_message("%s %s: 35 mm focal length %.1f from the camera database", make.c_str(), model.c_str(), known);
        return known;
    }
    if (recorded == 0)
        return 0;
    if (plausibleEquivalent(focal, recorded, lens)) {
        // A short fisheye's tag a little under the real length is that length on a full-frame body, rounded down. So
        // is the tag of any other lens within a millimetre of its length, rounded or cut: no camera has a sensor within
        // an eighth of the size of 35 mm film but that size, and the real length is the more precise (a 51.5 mm lens
        // read as 52 put the ends of a long row degrees off).
        const bool rounded =
            isFisheye(lens) ? focal < shortestForLargeSensors && recorded < focal && recorded > focal - wholeMillimetre
                            : focal >= shortestForLargeSensors && std::abs(recorded - focal) < wholeMillimetre;
        const double equivalent = rounded ? focal : recorded;
        debug_message("%s %s: 35 mm focal length %.1f from the image", make.c_str(), model.c_str(), equivalent);
        return equivalent;
    }
    debug_message("%s %s: 35 mm focal length %.1f ignored for a focal length of %.1f mm; it is estimated", make.c_str(),
                  model.c_str(), recorded, focal);
    return 0;
}

} // namespace

void PanoramaMetadata::checkDigicam(const ExifInfo* exif, tLens lens)
{
    makeName = modelName = exifMake = exifModel = {};
    focalLength = focalLength35mm = 0;
    if (!exif)
        return;

    exif->getExifMakeModel(&exifMake, &exifModel);
    exif->getFocalLength(&focalLength);
    focalLength35mm = equivalentFocalLength(*exif, focalLength, /*askDatabase=*/true, lens);
    if (Digicams && focalLength != 0 && focalLength35mm != 0)
        Digicams->getMakeModel(exifMake, exifModel, &makeName, &modelName);
}

bool PanoramaMetadata::getExifFocalLength(double& focal, double& focal35, const ExifInfo* exif)
{
    if (!exif)
        return false;
    if (!exif->getFocalLength(&focal))
        focal = 0;
    focal35 = equivalentFocalLength(*exif, focal, /*askDatabase=*/focal > 0, tLens::regular);
    return true;
}

} // namespace vlx

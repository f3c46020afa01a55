#include "model/engine/panorama_metadata.h"

#include "core/interface/debug_message.h"
#include "formats/camera/cam_db.h"
#include "formats/exif/exif_info.h"

namespace vlx {

bool plausibleEquivalent(double focal, double equivalent)
{
    // A sensor at least as large as 35 mm film behind a lens this short would need a rectilinear lens that no one
    // makes; the tag is then wrong, as phones often write it.
    constexpr double shortestForLargeSensors = 8;
    return focal <= 0 || focal >= shortestForLargeSensors || equivalent > focal;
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
double equivalentFocalLength(const ExifInfo& exif, double& focal, bool askDatabase)
{
    double recorded = 0;
    exif.get35mmFilmFocalLength(&recorded);

    std::string make, model;
    exif.getExifMakeModel(&make, &model);
    double known = 0;
    if (askDatabase && Digicams && Digicams->get35mmFL(make, model, &focal, &known, recorded) &&
        plausibleEquivalent(focal, known)) {
        debug_message("%s %s: 35 mm focal length %.1f from the camera database", make.c_str(), model.c_str(), known);
        return known;
    }
    if (recorded == 0)
        return 0;
    if (plausibleEquivalent(focal, recorded)) {
        debug_message("%s %s: 35 mm focal length %.1f from the image", make.c_str(), model.c_str(), recorded);
        return recorded;
    }
    debug_message("%s %s: 35 mm focal length %.1f ignored for a focal length of %.1f mm; it is estimated", make.c_str(),
                  model.c_str(), recorded, focal);
    return 0;
}

} // namespace

void PanoramaMetadata::checkDigicam(const ExifInfo* exif)
{
    makeName = modelName = exifMake = exifModel = {};
    focalLength = focalLength35mm = 0;
    if (!exif)
        return;

    exif->getExifMakeModel(&exifMake, &exifModel);
    exif->getFocalLength(&focalLength);
    focalLength35mm = equivalentFocalLength(*exif, focalLength, /*askDatabase=*/true);
    if (Digicams && focalLength != 0 && focalLength35mm != 0)
        Digicams->getMakeModel(exifMake, exifModel, &makeName, &modelName);
}

bool PanoramaMetadata::getExifFocalLength(double& focal, double& focal35, const ExifInfo* exif)
{
    if (!exif)
        return false;
    if (!exif->getFocalLength(&focal))
        focal = 0;
    focal35 = equivalentFocalLength(*exif, focal, /*askDatabase=*/focal > 0);
    return true;
}

} // namespace vlx

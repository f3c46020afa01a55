#include "model/engine/panorama_metadata.h"

#include "formats/camera/cam_db.h"
#include "formats/exif/exif_info.h"

namespace vlx {

bool PanoramaMetadata::checkAndApplyLocation(const ExifInfo* exif)
{
    if (!location.valid())
        location.extractGPSData(exif);
    return location.valid();
}

namespace {

/// The database's answer, or else the camera's own. May fill in the focal length of a fixed-lens camera.
double equivalentFocalLength(const ExifInfo& exif, double& focal, bool askDatabase)
{
    double recorded = 0;
    exif.get35mmFilmFocalLength(&recorded);

    std::string make, model;
    exif.getExifMakeModel(&make, &model);
    double known = 0;
    return askDatabase && Digicams && Digicams->get35mmFL(make, model, &focal, &known, recorded) ? known : recorded;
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

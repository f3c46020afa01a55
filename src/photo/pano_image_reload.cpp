#include "photo/pano_image.h"

#include "color/icc/color_management.h"
#include "core/working_files/bmp_io.h"
#include "photo/img_metadata.h"

namespace vlx {

bool PanoImage::reload(const BackupFile& file, ColorManagement* cm)
{
    const bool loaded = file.fromSource ? reloadSource(cm) : reloadCopy(file);
    if (!loaded) {
        allocateFor(width(), height());
        return false;
    }
    if (cm)
        cm->convertToLDRProfile(profile, this);
    if (file.fromSource)
        ImgMetadata::orientationRotate(this, file.orientation, nullptr);
    return true;
}

bool PanoImage::reloadSource(ColorManagement* cm)
{
    if (reader().width() <= 0 || reader().height() <= 0)
        return false;
    profile.free();
    return readFromFile(cm ? &cm->internalCMS : nullptr, nullptr, &profile, nullptr, false);
}

bool PanoImage::reloadCopy(const BackupFile& file)
{
    if (file.width <= 0 || file.height <= 0)
        return false;
    allocateFor(file.width, file.height);
    const bool loaded = BmpIO::readRGBImage(this, file.path, /*tryJpeg=*/true);
    profile = file.profile;
    return loaded;
}

} // namespace vlx

#include "photo/pano_image.h"

#include "color/icc/color_management.h"
#include "core/working_files/bmp_io.h"
#include "photo/img_metadata.h"
#include "photo/resample/banded_reduction.h"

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

std::unique_ptr<PanoImage> PanoImage::readReduced(int newWidth, int newHeight, tPixelType type, ColorManagement* cm,
                                                  InternalCMS& cms) const
{
    ImageReader file = reader();
    const BackupFile& kept = fileInfo.tmpFile;
    if (!kept.fromSource || kept.orientation > 1 || !file.readsInBands() || newWidth <= 0 || newHeight <= 0 ||
        newWidth >= width() || newHeight >= height() || file.width() != width() || file.height() != height() ||
        file.imagePixelType() != pixelType())
        return nullptr;
    // The rows are converted as they come, so the profile has to be known before them.
    ColorProfile fileProfile;
    if (!file.readMetadata(nullptr, &fileProfile))
        return nullptr;
    ColorProfile converted = fileProfile;
    const TransformHandle transform = cm ? cm->conversionToLDRProfile(converted, pixelType()) : nullptr;

    auto reduced = std::make_unique<PanoImage>(newWidth, newHeight, type);
    BandedReduction bands(width(), height(), pixelType(), *reduced, cms, [&transform](tbaseImageData& band) {
        if (transform)
            ColorManagement::applyTransform(transform.get(), &band, band.bounds(), /*parallel=*/true);
    });
    ColorProfile delivered;
    if (!file.read(&bands, BandedReduction::getLine, BandedReduction::unlockLine, &cms, nullptr, &delivered, false) ||
        !bands.finished() || !(delivered == fileProfile))
        return nullptr;
    reduced->profile = converted;
    reduced->reader() = reader();
    return reduced;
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

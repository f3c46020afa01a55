/*
 * Gets an image's pixels back after they were freed or changed, either whole into memory, into a
 * disk-backed stream, or reduced while decoding. A BackupFile record decides between the source
 * file and a working copy. For pixels from the source the order is decode, convert to the working
 * profile, then turn upright. Failures are reported by return value, and reload() also remembers
 * them in lostInReload_.
 */
#include "photo/pano_image.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "core/working_files/bmp_io.h"
#include "photo/img_metadata.h"
#include "photo/resample/banded_reduction.h"
#include "photo/resample/image_scale.h"

namespace vlx {
namespace {

using VxRenderer::StreamImage;

// The decoder hands the image back as an untyped pointer, so these two callbacks must be passed
// together with a StreamImage pointer and no other type.
uint8_t* streamGetLine(void* image, int row, bool readOnly)
{
    return static_cast<StreamImage*>(image)->getLine(row, readOnly);
}

void streamUnlockLine(void* image, int row)
{
    static_cast<StreamImage*>(image)->unlockLine(row);
}

/// Whether reading the source again has to turn its pixels, which the file holds in other rows.
bool turnsSource(const BackupFile& kept)
{
    constexpr int upright = 1, lastOrientation = 8;
    // Values 2 to 8 turn or mirror the picture; 0, 1 and anything above 8 leave the rows as the
    // file has them.
    return kept.fromSource && kept.orientation > upright && kept.orientation <= lastOrientation;
}

} // namespace

bool PanoImage::reload(const BackupFile& file, ColorManagement* cm)
{
    const bool loaded = file.fromSource ? reloadSource(cm) : reloadCopy(file);
    lostInReload_ = !loaded;
    if (!loaded) {
        // Gives the image memory even after a failed read, so that code touching its rows finds
        // some.
        allocateFor(width(), height());
        return false;
    }
    if (cm)
        cm->convertToLDRProfile(profile, this);
    // Only pixels read from the source are turned; the record's orientation is ignored for a
    // working copy.
    if (file.fromSource)
        ImgMetadata::orientationRotate(this, file.orientation, nullptr);
    return true;
}

std::unique_ptr<PanoImage> PanoImage::readReduced(int newWidth, int newHeight, tPixelType type, ColorManagement* cm,
                                                  InternalCMS& cms) const
{
    // Reading goes through a local copy, which leaves this image's own reader as it is.
    ImageReader file = reader();
    if (!decodesFromSource() || !file.readsIntoStream() || newWidth <= 0 || newHeight <= 0 || newWidth >= width() ||
        newHeight >= height())
        return nullptr;
    auto reduced = std::make_unique<PanoImage>(newWidth, newHeight, type);
    reduced->reader() = reader();

    // The rows of a turned picture are columns of the file, so it is turned on disk first. Floating-point rows are
    // converted by the decoder, which the bands cannot follow.
    if (turnsSource(fileInfo.tmpFile) || !file.readsInBands()) {
        const std::unique_ptr<StreamImage> upright = decodeIntoStream(cm, &cms, &reduced->profile);
        if (!upright)
            return nullptr;
        tImageScale::scaleImage(upright.get(), reduced.get(), tInterpolationMode::bicubicNormal, cms);
        // Scaling reads the rows back from disk, so the stream's error state is asked for only
        // afterwards.
        return upright->getErrorStatus() ? nullptr : std::move(reduced);
    }

    // The rows are converted as they come, so the profile has to be known before them.
    ColorProfile fileProfile;
    if (!file.readMetadata(nullptr, &fileProfile))
        return nullptr;
    ColorProfile converted = fileProfile;
    // The conversion is prepared from the profile in the metadata, and `converted` ends up as the
    // profile of the result. Without `cm` there is no transform and the file's own profile stays.
    // The transform is captured by reference below, so it must be declared before the bands and
    // outlive them.
    const TransformHandle transform = cm ? cm->conversionToLDRProfile(converted, pixelType()) : nullptr;

    BandedReduction bands(width(), height(), pixelType(), *reduced, cms, [&transform](tbaseImageData& band) {
        if (transform)
            ColorManagement::applyTransform(transform.get(), &band, band.bounds(), /*parallel=*/true);
    });
    ColorProfile delivered;
    // The bands were converted on the assumption that the metadata told the right profile. If the
    // decoder delivers a different one, the colours do not match and the result is dropped.
    if (!file.read(&bands, BandedReduction::getLine, BandedReduction::unlockLine, &cms, nullptr, &delivered, false) ||
        !bands.finished() || !(delivered == fileProfile))
        return nullptr;
    reduced->profile = converted;
    return reduced;
}

bool PanoImage::decodesFromSource() const
{
    const BackupFile& kept = fileInfo.tmpFile;
    const ImageReader& file = reader();
    // Compares sizes after turning: a 6000 x 4000 file with orientation 6 belongs to an image of
    // 4000 x 6000.
    const auto [uprightWidth, uprightHeight] = ImgMetadata::orientedSize(file.width(), file.height(), kept.orientation);
    return kept.fromSource && file.width() > 0 && file.height() > 0 && uprightWidth == width() &&
           uprightHeight == height() && file.imagePixelType() == pixelType();
}

std::unique_ptr<StreamImage> PanoImage::decodeIntoStream(ColorManagement* cm, InternalCMS* cms,
                                                         ColorProfile* profile) const
{
    if (!decodesFromSource())
        return nullptr;
    ImageReader file = reader();
    // Created in the file's size, not the image's, because the decoder delivers unturned rows; the
    // rotation below swaps the sides where needed.
    auto stream = std::make_unique<StreamImage>(file.width(), file.height(), pixelType());
    ColorProfile delivered;
    if (!file.read(stream.get(), streamGetLine, streamUnlockLine, cms, nullptr, &delivered, false))
        return nullptr;
    if (cm)
        cm->convertToLDRProfile(delivered, stream.get());
    if (!ImgMetadata::orientationRotate(stream.get(), fileInfo.tmpFile.orientation, nullptr) ||
        stream->getErrorStatus())
        return nullptr;
    // Written only on success, so the caller's profile is unchanged whenever null is returned.
    if (profile)
        *profile = delivered;
    return stream;
}

bool PanoImage::reloadSource(ColorManagement* cm)
{
    if (reader().width() <= 0 || reader().height() <= 0)
        return false;
    // Drops the old profile so that it cannot be taken for that of the newly read pixels.
    profile.free();
    return readFromFile(cm ? &cm->internalCMS : nullptr, nullptr, &profile, nullptr, false);
}

bool PanoImage::reloadCopy(const BackupFile& file)
{
    if (file.width <= 0 || file.height <= 0)
        return false;
    // Size and profile come from the record and not from the copy, so the record has to be filled
    // in completely when a copy is written.
    allocateFor(file.width, file.height);
    const bool loaded = BmpIO::readRGBImage(this, file.path, /*tryJpeg=*/true);
    profile = file.profile;
    return loaded;
}

} // namespace vlx

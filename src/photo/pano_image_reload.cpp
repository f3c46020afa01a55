#include "photo/pano_image.h"

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "core/working_files/bmp_io.h"
#include "photo/img_metadata.h"
#include "photo/resample/banded_reduction.h"
#include "photo/resample/image_scale.h"

#include <algorithm>
#include <cstring>
#include <ranges>
#include <utility>

namespace vlx {
namespace {

using VxRenderer::StreamImage;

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
    return kept.fromSource && kept.orientation > upright && kept.orientation <= lastOrientation;
}

/// Hands the decoder the rows of the first of several reductions of one image and copies each row into the others
/// as it is given back, so that one read of a file makes them all.
class RowFan : public tbaseImageProperties {
public:
    RowFan(const tbaseImageProperties& source, const std::vector<std::unique_ptr<BandedReduction>>& reductions)
        : tbaseImageProperties(source.width(), source.height(), source.pixelType(), Storage::stream),
          reductions_(reductions), pinned_(size_t(source.height()))
    {
    }

    static uint8_t* getLine(void* fan, int row, bool readOnly)
    {
        RowFan& self = *static_cast<RowFan*>(static_cast<tbaseImageProperties*>(fan));
        return self.pinned_[row] = BandedReduction::getLine(self.first(), row, readOnly);
    }

    static void unlockLine(void* fan, int row)
    {
        RowFan& self = *static_cast<RowFan*>(static_cast<tbaseImageProperties*>(fan));
        const uint8_t* pixels = std::exchange(self.pinned_[row], nullptr);
        for (const std::unique_ptr<BandedReduction>& other : self.reductions_ | std::views::drop(1)) {
            void* target = static_cast<tbaseImageProperties*>(other.get());
            if (pixels)
                std::memcpy(BandedReduction::getLine(target, row, /*readOnly=*/false), pixels, self.rowBytes());
            BandedReduction::unlockLine(target, row);
        }
        BandedReduction::unlockLine(self.first(), row);
    }

private:
    void* first() const { return static_cast<tbaseImageProperties*>(reductions_.front().get()); }

    const std::vector<std::unique_ptr<BandedReduction>>& reductions_;
    /// The first reduction's row that each row of the source was given as, while the decoder holds it.
    std::vector<uint8_t*> pinned_;
};

} // namespace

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
    const ReducedSize size{newWidth, newHeight, type};
    std::vector<std::unique_ptr<PanoImage>> reduced = readReduced({&size, 1}, cm, cms);
    return reduced.empty() ? nullptr : std::move(reduced.front());
}

std::vector<std::unique_ptr<PanoImage>> PanoImage::readReduced(std::span<const ReducedSize> sizes, ColorManagement* cm,
                                                               InternalCMS& cms) const
{
    ImageReader file = reader();
    const auto smaller = [this](const ReducedSize& size) {
        return size.width > 0 && size.height > 0 && size.width < width() && size.height < height();
    };
    if (!decodesFromSource() || !file.readsIntoStream() || sizes.empty() || !std::ranges::all_of(sizes, smaller))
        return {};
    std::vector<std::unique_ptr<PanoImage>> reduced;
    for (const ReducedSize& size : sizes) {
        reduced.push_back(std::make_unique<PanoImage>(size.width, size.height, size.type));
        reduced.back()->reader() = reader();
    }

    // The rows of a turned picture are columns of the file, so it is turned on disk first. Floating-point rows are
    // converted by the decoder, which the bands cannot follow.
    if (turnsSource(fileInfo.tmpFile) || !file.readsInBands()) {
        ColorProfile delivered;
        const std::unique_ptr<StreamImage> upright = decodeIntoStream(cm, &cms, &delivered);
        if (!upright)
            return {};
        for (const std::unique_ptr<PanoImage>& image : reduced) {
            image->profile = delivered;
            tImageScale::scaleImage(upright.get(), image.get(), tInterpolationMode::bicubicNormal, cms);
        }
        return upright->getErrorStatus() ? decltype(reduced)() : std::move(reduced);
    }

    // The rows are converted as they come, so the profile has to be known before them.
    ColorProfile fileProfile;
    if (!file.readMetadata(nullptr, &fileProfile))
        return {};
    ColorProfile converted = fileProfile;
    const TransformHandle transform = cm ? cm->conversionToLDRProfile(converted, pixelType()) : nullptr;
    const auto prepare = [&transform](tbaseImageData& band) {
        if (transform)
            ColorManagement::applyTransform(transform.get(), &band, band.bounds(), /*parallel=*/true);
    };

    // The reductions share the rows that one of them alone would hold, so that one read for several sizes takes no
    // more memory than a read for one: loading counts each read at that, and under a limit it would overshoot.
    const int64_t bandBytes = BandedReduction::defaultBandBytes / std::ssize(reduced);
    std::vector<std::unique_ptr<BandedReduction>> bands;
    for (const std::unique_ptr<PanoImage>& image : reduced)
        bands.push_back(
            std::make_unique<BandedReduction>(width(), height(), pixelType(), *image, cms, prepare, bandBytes));
    RowFan fan(*this, bands);
    const bool fans = bands.size() > 1;
    ColorProfile delivered;
    if (!file.read(fans ? static_cast<tbaseImageProperties*>(&fan) : bands.front().get(),
                   fans ? RowFan::getLine : BandedReduction::getLine,
                   fans ? RowFan::unlockLine : BandedReduction::unlockLine, &cms, nullptr, &delivered, false) ||
        !std::ranges::all_of(bands, &BandedReduction::finished) || !(delivered == fileProfile))
        return {};
    for (const std::unique_ptr<PanoImage>& image : reduced)
        image->profile = converted;
    return reduced;
}

bool PanoImage::decodesFromSource() const
{
    const BackupFile& kept = fileInfo.tmpFile;
    const ImageReader& file = reader();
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
    auto stream = std::make_unique<StreamImage>(file.width(), file.height(), pixelType());
    ColorProfile delivered;
    if (!file.read(stream.get(), streamGetLine, streamUnlockLine, cms, nullptr, &delivered, false))
        return nullptr;
    if (cm)
        cm->convertToLDRProfile(delivered, stream.get());
    if (!ImgMetadata::orientationRotate(stream.get(), fileInfo.tmpFile.orientation, nullptr) ||
        stream->getErrorStatus())
        return nullptr;
    if (profile)
        *profile = delivered;
    return stream;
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

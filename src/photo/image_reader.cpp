#include "photo/image_reader.h"

#include "color/color_profile.h"
#include "core/image/image_data.h"
#include "core/platform/memory_limits.h"
#include "core/platform/system_file.h"
#include "core/stream/stream_image.h"
#include "core/stream/stream_manager.h"
#include "formats/host/image_formats.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace vlx {
namespace {

/// The pixel type codes from 16-bit RGB up to the last 16-bit grey layout.
constexpr uint32_t sixteenBitLayouts = 0xFFC00;
/// Float RGBA and the two float grey layouts.
constexpr uint32_t floatLayouts = 0x400000 | 0x1000000 | 0x4000000;

/// Whether the decoder may give `image` rows: one in memory must hold its pixels.
bool takesRows(const tbaseImageProperties* image)
{
    const auto* inMemory = dynamic_cast<const tbaseImageData*>(image);
    return image && (!inMemory || inMemory->hasMemory());
}

/// Passes the rows that a decoder delivers on to `target` and copies each row it wrote to `copy` as it is given
/// back, before the target may convert it.
class RowTee : public tbaseImageProperties {
public:
    RowTee(tbaseImageProperties& target, ImageReader::GetLineProc getLine, ImageReader::UnlockLineProc unlockLine,
           VxRenderer::StreamImage& copy)
        : tbaseImageProperties(target.width(), target.height(), target.pixelType(), Storage::stream), target_(target),
          getLine_(getLine), unlockLine_(unlockLine), copy_(copy), written_(size_t(target.height()))
    {
    }

    static uint8_t* getLine(void* tee, int row, bool readOnly)
    {
        RowTee& self = *static_cast<RowTee*>(static_cast<tbaseImageProperties*>(tee));
        uint8_t* pixels = self.getLine_(&self.target_, row, readOnly);
        self.written_[row] = readOnly ? nullptr : pixels;
        return pixels;
    }

    static void unlockLine(void* tee, int row)
    {
        RowTee& self = *static_cast<RowTee*>(static_cast<tbaseImageProperties*>(tee));
        if (uint8_t* pixels = std::exchange(self.written_[row], nullptr))
            std::memcpy(LockedRow<uint8_t>(self.copy_, row).data(), pixels, self.copy_.rowBytes());
        self.unlockLine_(&self.target_, row);
    }

private:
    tbaseImageProperties& target_;
    ImageReader::GetLineProc getLine_;
    ImageReader::UnlockLineProc unlockLine_;
    VxRenderer::StreamImage& copy_;
    /// The target's row that each row was written into; null for rows not taken for writing.
    std::vector<uint8_t*> written_;
};

} // namespace

/// What a development depends on, besides the file's bytes.
struct ImageReader::DevelopmentKey {
    FileVersion file;
    bool hasRaw;
    _RawLoadOptions raw;
    tPixelType type;
    int loadParameter;
    const InternalCMS* cms;
    bool loadOption;

    bool operator==(const DevelopmentKey&) const = default;
};

/// The rows of one development, as the decoder gave them. Filled once; from then on it is only read.
struct ImageReader::KeptDevelopment {
    std::mutex filling;
    std::atomic<bool> complete = false;
    DevelopmentKey key{};
    std::unique_ptr<VxRenderer::StreamImage> rows;
    ColorProfile profile;
};

bool fitsMemoryOrDisk(int64_t bytes, int64_t memoryLimit, uint64_t freeDiskBytes)
{
    return memoryLimit < 0 || bytes <= memoryLimit || uint64_t(bytes) <= freeDiskBytes;
}

ImageReader::ImageReader(std::wstring path, const _RawLoadOptions* raw, bool keepHighDepth, bool keepFloat,
                         int loadParameter)
    : filename_(std::move(path)), keepHighDepth_(keepHighDepth), keepFloat_(keepFloat), loadParameter_(loadParameter)
{
    if (raw)
        setRaw(*raw);
}

void ImageReader::setRaw(const _RawLoadOptions& raw)
{
    info_.raw = raw;
    info_.hasRaw = true;
}

ImageReader::Stamp ImageReader::stampOf(const std::wstring& path)
{
    // The header and metadata at the start, and the last rows of the pixels at the end: another photograph of the
    // same size differs there.
    constexpr qint64 kEndBytes = 1 << 16;
    Stamp stamp{fileVersion(path), {}};
    QFile file(QString::fromStdWString(path));
    if (!file.open(QIODevice::ReadOnly))
        return stamp;
    QCryptographicHash digest(QCryptographicHash::Sha1);
    digest.addData(file.read(kEndBytes));
    if (const qint64 size = file.size(); size > kEndBytes && file.seek(std::max(kEndBytes, size - kEndBytes)))
        digest.addData(file.read(kEndBytes));
    stamp.digest = digest.result();
    return stamp;
}

bool ImageReader::changedSinceIdentified() const
{
    if (!identified_)
        return false;
    const FileVersion now = fileVersion(filename_);
    if (now == identified_->version)
        return false;
    // Only its time differs: a file that was touched, or written again as it was, still holds the same photograph.
    return now.size != identified_->version.size || stampOf(filename_).digest != identified_->digest;
}

tImageIOResult ImageReader::fileFailure(tImageIOResult otherwise) const
{
    if (fileVersion(filename_).size < 0)
        return tImageIOResult::fileNotFound;
    return changedSinceIdentified() ? tImageIOResult::changed : otherwise;
}

bool ImageReader::identify()
{
    identified_ = stampOf(filename_);
    const bool identified =
        Formats && Formats->loadImage(filename_.c_str(), nullptr, nullptr, nullptr, info_, nullptr, givenRaw(), nullptr,
                                      /*infoOnly=*/true, loadParameter_, nullptr, false);
    if (!identified)
        status_ = info_.damaged ? tImageIOResult::damaged : tImageIOResult::unknownFormat;
    originalPixelType_ = info_.originalPixelType;
    kept_ = identified && isRaw() ? std::make_shared<KeptDevelopment>() : nullptr;
    return identified;
}

bool ImageReader::read(tbaseImageProperties* image, GetLineProc getLine, UnlockLineProc unlockLine, InternalCMS* cms,
                       ExifInfo* exif, ColorProfile* profile, bool loadOption)
{
    // What was aligned is what is rendered: a photograph copied over the source meanwhile is refused.
    if (changedSinceIdentified()) {
        status_ = tImageIOResult::changed;
        return false;
    }
    if (!exif && readKept(image, getLine, unlockLine, cms, profile, loadOption))
        return true;
    // What the process holds grows from stage to stage, and a development cannot go to disk.
    if (!developmentFits()) {
        status_ = tImageIOResult::developmentTooLarge;
        return false;
    }
    // Blocks that a development's memory pushes out go to disk rather than past the limit.
    using VxRenderer::DiskStreamImgManager;
    const DiskStreamImgManager::BudgetHold developing(developmentBytes());

    // Read in bands, a RAW file would be developed again by every stage; the first development is kept instead, where
    // the limit leaves room for its copy to pass through memory to disk: beside the block that the stream images
    // always keep, one being filled, one on its way to disk and what codes it. One thread keeps it; any other that
    // develops the file meanwhile does so as before.
    constexpr int64_t blocksOfCopy = 3;
    std::unique_lock<std::mutex> keeping;
    if (kept_ && !kept_->complete && fitsKept(image) && needsBands()) {
        const int64_t room = developmentRoom();
        if (room < 0 || room - developmentBytes() >= blocksOfCopy * DiskStreamImgManager::budgetBeneathHolds())
            keeping = std::unique_lock(kept_->filling, std::try_to_lock);
    }
    std::optional<RowTee> tee;
    if (keeping.owns_lock() && !kept_->complete) {
        kept_->key = developmentKey(cms, loadOption);
        kept_->rows = std::make_unique<VxRenderer::StreamImage>(width(), height(), imagePixelType());
        tee.emplace(*image, getLine, unlockLine, *kept_->rows);
    }

    if (isRaw())
        ++developments;
    // The kept development needs the profile even where this read does not.
    ColorProfile delivered;
    ColorProfile* const told = profile || !tee ? profile : &delivered;
    ImageLoadOptions loading = info_;
    bool loaded =
        Formats && Formats->loadImage(filename_.c_str(), tee ? RowTee::getLine : getLine,
                                      tee ? RowTee::unlockLine : unlockLine, tee ? &*tee : image, loading, exif,
                                      givenRaw(), cms, /*infoOnly=*/false, loadParameter_, told, loadOption);
    takeLoadResult(loading, loaded);
    if (!loaded)
        status_ = info_.outOfMemory ? tImageIOResult::outOfMemory
                  : info_.damaged   ? tImageIOResult::damaged
                                    : tImageIOResult::loadFailed;
    // Replaced or cut short while it was read, the file is to blame for what went wrong, or the rows may mix two files.
    if (changedSinceIdentified()) {
        loaded = false;
        status_ = tImageIOResult::changed;
    }
    if (tee) {
        if (loaded && !kept_->rows->getErrorStatus()) {
            kept_->profile = *told;
            kept_->complete = true;
        } else {
            kept_->rows.reset();
        }
    }
    return loaded;
}

void ImageReader::takeLoadResult(const ImageLoadOptions& loading, bool loaded)
{
    if (loaded) {
        info_ = loading;
        return;
    }
    // A load begins by clearing what it tells. Where the memory ran out, the file is still the one identified, and
    // a photograph left at no size was never read again: the alignments after left it out.
    info_.damaged = loading.damaged;
    info_.outOfMemory = loading.outOfMemory;
}

ImageReader::DevelopmentKey ImageReader::developmentKey(const InternalCMS* cms, bool loadOption) const
{
    return {fileVersion(filename_), info_.hasRaw, info_.raw, imagePixelType(), loadParameter_, cms, loadOption};
}

bool ImageReader::fitsKept(const tbaseImageProperties* image) const
{
    return takesRows(image) && image->pixelType() == imagePixelType() && image->width() == width() &&
           image->height() == height();
}

bool ImageReader::readKept(tbaseImageProperties* image, GetLineProc getLine, UnlockLineProc unlockLine,
                           const InternalCMS* cms, ColorProfile* profile, bool loadOption)
{
    // A file changed since, or other settings, give another development.
    if (!kept_ || !kept_->complete || kept_->key != developmentKey(cms, loadOption) || !fitsKept(image))
        return false;
    const VxRenderer::StreamImage& rows = *kept_->rows;
    for (int y = 0; y < height(); ++y) {
        const LockedRow<const uint8_t> from(rows, y);
        std::memcpy(getLine(image, y, /*readOnly=*/false), from.data(), rows.rowBytes());
        unlockLine(image, y);
    }
    // A damaged swap file fails the read, as a damaged source file would.
    if (rows.getErrorStatus()) {
        status_ = tImageIOResult::loadFailed;
        return false;
    }
    if (profile)
        *profile = kept_->profile;
    return true;
}

bool ImageReader::readMetadata(ExifInfo* exif, ColorProfile* profile)
{
    ImageLoadOptions loading = info_;
    const bool identified =
        Formats && Formats->loadImage(filename_.c_str(), nullptr, nullptr, nullptr, loading, exif, givenRaw(), nullptr,
                                      /*infoOnly=*/true, loadParameter_, profile, false);
    takeLoadResult(loading, identified);
    if (!identified)
        status_ = tImageIOResult::loadFailed;
    // A RAW file developed to floating-point pixels leaves them linear in the internal space, without a profile.
    if (identified && profile && isRaw() && isFloat(imagePixelType()))
        profile->free();
    return identified;
}

tPixelType ImageReader::imagePixelType() const
{
    return keepHighDepth_ ? suitableImgPixelType(originalPixelType_) : tPixelType::rgba8;
}

int64_t ImageReader::decodedBytes() const
{
    return int64_t(width()) * height() * getBpp(imagePixelType());
}

int64_t ImageReader::developmentBytes() const
{
    // As measured while mosaic DNG files of 0.2 to 63 MP developed, with one thread and with fifteen: besides the
    // pixels, LibRaw's tables and buffers take up to 16 MB, and each thread that demosaics tiles up to 1.75 MB.
    constexpr int64_t fileBytes = 2, sensorBytes = 2, developedBytes = 8;
    constexpr int64_t tables = 16'000'000, perThread = 1'750'000;
    const int64_t threads = std::max(1u, std::thread::hardware_concurrency());
    return isRaw()
               ? int64_t(width()) * height() * (fileBytes + sensorBytes + developedBytes) + tables + threads * perThread
               : 0;
}

int64_t ImageReader::developmentRoom() const
{
    using VxRenderer::DiskStreamImgManager;
    const int64_t limit = DiskStreamImgManager::memoryLimit();
    if (limit < 0)
        return -1;
    // Blocks of stream images give way to a development, all but the last one (see BudgetHold).
    const int64_t streamBytes = DiskStreamImgManager::totalMemoryUsed + DiskStreamImgManager::swapBufferBytes;
    const int64_t held = std::max<int64_t>(memoryUse().resident - streamBytes, 0);
    return std::max<int64_t>(limit - held - DiskStreamImgManager::budgetBeneathHolds(), 0);
}

bool ImageReader::developmentFits() const
{
    if (!isRaw())
        return true;
    const int64_t room = developmentRoom();
    return room < 0 || developmentBytes() <= room;
}

bool ImageReader::fitsMemoryOrDisk() const
{
    using VxRenderer::DiskStreamImgManager;
    return vlx::fitsMemoryOrDisk(decodedBytes(), DiskStreamImgManager::memoryLimit(),
                                 freeSpaceOnDrive(DiskStreamImgManager::tempFilepath()));
}

bool ImageReader::needsBands() const
{
    using VxRenderer::DiskStreamImgManager;
    // Beyond a quarter, a few such sources or one beside the blend would not fit.
    constexpr int64_t share = 4;
    if (decodedBytes() <= DiskStreamImgManager::maxMemoryAllowed / share)
        return false;
    if (!isRaw())
        return true;
    // A RAW file is developed whole either way, and read in bands it keeps that development on disk for the stages
    // that follow (see read()); so bands are taken only where the developed image does not fit beside it.
    const int64_t limit = DiskStreamImgManager::limitBelowMemory();
    const int64_t resident = memoryUse().resident;
    return limit > 0 && resident >= 0 && resident + decodedBytes() + developmentBytes() > limit;
}

bool ImageReader::readsInBands() const
{
    return readsIntoStream() && !isFloat(originalPixelType()) && !isFloat(imagePixelType());
}

bool ImageReader::readsIntoStream() const
{
    return Formats != nullptr;
}

bool ImageReader::isRaw() const
{
    return Formats && Formats->isRawOrDng(formatId());
}

tPixelType ImageReader::suitableImgPixelType(tPixelType type) const
{
    const auto code = static_cast<uint32_t>(type);
    if (type == tPixelType::rgbaHalf)
        return keepFloat_ ? tPixelType::rgbaHalf : tPixelType::rgba16;
    if (code & floatLayouts)
        return keepFloat_ ? tPixelType::rgbaFloat : tPixelType::rgba16;
    return code & sixteenBitLayouts ? tPixelType::rgba16 : tPixelType::rgba8;
}

} // namespace vlx

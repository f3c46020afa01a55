#include "photo/image_reader.h"

#include "color/color_profile.h"
#include "core/platform/memory_limits.h"
#include "core/platform/system_file.h"
#include "core/stream/stream_manager.h"
#include "formats/host/image_formats.h"

#include <algorithm>
#include <thread>

namespace vlx {
namespace {

/// The pixel type codes from 16-bit RGB up to the last 16-bit grey layout.
constexpr uint32_t sixteenBitLayouts = 0xFFC00;
/// Float RGBA and the two float grey layouts.
constexpr uint32_t floatLayouts = 0x400000 | 0x1000000 | 0x4000000;

} // namespace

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

bool ImageReader::identify()
{
    const bool identified =
        Formats && Formats->loadImage(filename_.c_str(), nullptr, nullptr, nullptr, info_, nullptr, givenRaw(), nullptr,
                                      /*infoOnly=*/true, loadParameter_, nullptr, false);
    if (!identified)
        status_ = info_.damaged ? tImageIOResult::damaged : tImageIOResult::unknownFormat;
    originalPixelType_ = info_.originalPixelType;
    return identified;
}

bool ImageReader::read(tbaseImageProperties* image, GetLineProc getLine, UnlockLineProc unlockLine, InternalCMS* cms,
                       ExifInfo* exif, ColorProfile* profile, bool loadOption)
{
    // What the process holds grows from stage to stage, and a development cannot go to disk.
    if (!developmentFits()) {
        status_ = tImageIOResult::developmentTooLarge;
        return false;
    }
    // Blocks that a development's memory pushes out go to disk rather than past the limit.
    const VxRenderer::DiskStreamImgManager::BudgetHold developing(developmentBytes());
    const bool loaded =
        Formats && Formats->loadImage(filename_.c_str(), getLine, unlockLine, image, info_, exif, givenRaw(), cms,
                                      /*infoOnly=*/false, loadParameter_, profile, loadOption);
    if (!loaded)
        status_ = info_.damaged ? tImageIOResult::damaged : tImageIOResult::loadFailed;
    return loaded;
}

bool ImageReader::readMetadata(ExifInfo* exif, ColorProfile* profile)
{
    const bool identified =
        Formats && Formats->loadImage(filename_.c_str(), nullptr, nullptr, nullptr, info_, exif, givenRaw(), nullptr,
                                      /*infoOnly=*/true, loadParameter_, profile, false);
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
    // A RAW file is developed whole either way, and read in bands it is developed again by every stage; so bands
    // are taken only where the developed image does not fit beside its development.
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

/*
 * Reads image files by offering them to the loader plug-ins one after another until one succeeds.
 * loadImage() prepares a single request record, and tryLoad() runs each candidate on a copy of it,
 * taking the shared lock where a loader needs it and turning exceptions into failed answers.
 * Thumbnails and metadata go through the same path with fixed arguments, and XMP reading walks the
 * same list of candidates with a smaller record. The project preview skips the search and hands
 * its bytes straight to the JPEG format.
 */
#include "color/color_profile.h"
#include "color/internal_cms.h"
#include "core/image/allocation.h"
#include "core/image/image_data.h"
#include "core/text/file_names.h"
#include "formats/host/host_callbacks.h"
#include "formats/host/image_formats.h"
#include "formats/host/io_progress.h"
#include "formats/host/raw_settings.h"

#include <QString>

#include <algorithm>
#include <cerrno>

using namespace vlx;

namespace {

void setProgress(int done, int total)
{
    // A loader that does not know its total may pass 0, which must not become a divisor.
    IOProgress::setTaskProgress(total < 1 ? 0 : float(done) / float(total));
}

/// Loaders asked for metadata write no pixels; one that asks for a row all the same gets this scratch.
unsigned char* md_getline(void*, int, bool)
{
    constexpr size_t kScratchSize = 40000;
    // Each thread has its own scratch, so parallel metadata reads do not write over each other.
    // Every row request on a thread gets the same memory.
    thread_local std::vector<unsigned char> md_mem(kScratchSize);
    return md_mem.data();
}

void clearResults(ImageLoadOptions& options)
{
    // The caller's two RAW members survive; everything else returns to its default, so a failed
    // load cannot show results of an earlier one.
    options = {.hasRaw = options.hasRaw, .raw = options.raw};
}

/// True for an image that can take rows: one in memory must hold its pixels.
bool takesRows(const tbaseImageProperties* target)
{
    // The cast gives null for an image that is not held in memory, and such a target is accepted
    // without asking for its pixels.
    const auto* inMemory = dynamic_cast<const tbaseImageData*>(target);
    return target && (!inMemory || inMemory->hasMemory());
}

void initRecordLoad(_FormatRecord& record, GetLineProc getLine, UnlockLineProc unlockLine, tbaseImageProperties* target,
                    bool infoOnly)
{
    record.infoOnly = infoOnly;
    record.progressProc = infoOnly ? nullptr : setProgress;
    record.targetGetLine = getLine;
    record.targetUnlockLine = unlockLine;
    // The line procedures are already set at this point, but without a usable target the record
    // keeps the image fields it came with.
    if (infoOnly || !takesRows(target))
        return;
    record.targetImage = target;
    record.imagePixelType = target->pixelType();
    record.width = record.bufferWidth = target->width();
    record.height = record.bufferHeight = target->height();
}

} // namespace

bool ImageFormats::loadImage(const wchar_t* fileName, GetLineProc getLine, UnlockLineProc unlockLine,
                             tbaseImageProperties* target, ImageLoadOptions& options, ExifInfo* exif,
                             const _RawLoadOptions* raw, InternalCMS* cms, bool infoOnly, int loadMode,
                             ColorProfile* profile, bool loadOption)
{
    clearResults(options);
    _FormatRecord request = queryRecord();
    initRecordLoad(request, getLine, unlockLine, target, infoOnly);
    request.fileName = fileName;
    request.internalCMS = cms ? cms : &InternalCMS::default_sRGB;
    request.loadMode = loadMode;
    request.loadOption = loadOption;
    attachExif(request, exif);
    attachProfile(request, profile);
    if (raw)
        attachRawOptions(request, *raw);

    for (const int formatId : loadersFor(fileName)) {
        // A fresh copy for each loader keeps fields that a failing one changed away from the next.
        // What the record points to, such as the target and the EXIF block, is still shared.
        _FormatRecord record = request;
        const int32_t answer = tryLoad(formatId, record);
        // Failures add up over the candidates, so after a complete miss the caller learns whether
        // any loader found damage or ran out of memory.
        options.damaged = options.damaged || answer == kReadError;
        options.outOfMemory = options.outOfMemory || (!isReadSuccess(answer) && record.systemError == ENOMEM);
        if (!isReadSuccess(answer))
            continue;
        // Complaints of earlier candidates no longer matter once a loader has read the file.
        // Damage that the successful loader itself noticed is kept apart, in reportedDamage.
        options.damaged = options.outOfMemory = false;
        options.width = record.width;
        options.height = record.height;
        options.xResolution = record.xResolution;
        options.yResolution = record.yResolution;
        options.originalPixelType = record.dataPixelType;
        options.loadInfoA = record.loadInfoA;
        options.loadInfoB = record.loadInfoB;
        options.reportedDamage = (record.loadInfoA & kLoadReportedDamage) != 0;
        options.formatId = formatId;
        // This has to come after formatId and originalPixelType are set, because
        // reportRawOptions() reads the first and may replace the second.
        if (isRawOrDng(formatId))
            reportRawOptions(record, raw, options);
        return true;
    }
    return false;
}

int32_t ImageFormats::tryLoad(int formatId, _FormatRecord& record)
{
    // Empties the profile before each attempt, so that nothing from a failed loader is left in it.
    if (record.profile)
        record.profile->free();
    // The lock is taken only for loaders that do not declare parallel use in this load mode, and
    // is then held until the function returns. Parallel loaders may run beside a locked one.
    std::unique_lock lock(loaderMutex, std::defer_lock);
    if (!threadSafeLoader(formatId, record.loadMode))
        lock.lock();
    int32_t answer = 0;
    record.systemError = 0;
    // An exception must not end the search. Lack of memory is passed on as ENOMEM, from which
    // loadImage() sets outOfMemory.
    try {
        answer = call<int32_t>(formatId, IO_LOAD, &record);
    } catch (const std::bad_alloc&) {
        record.systemError = ENOMEM;
        return 0;
    } catch (...) {
        return 0;
    }
    // The flag is shared by the whole program: with parallel loads, the last success to get here
    // decides its value.
    if (isReadSuccess(answer))
        loadResultFlag = record.loadFlag;
    return answer;
}

void ImageFormats::reportRawOptions(const _FormatRecord& record, const _RawLoadOptions* given,
                                    ImageLoadOptions& options) const
{
    const bool isDng = options.formatId == dngFormat;
    const int32_t depthMode = given ? given->depthMode : globalRawSettings.loadOptions(isDng).depthMode;
    // Depth mode 0 keeps the type the loader reported for a DNG file but means rgba8 for other RAW
    // files. Modes 1 and 2 give rgba16 and rgbaHalf, and any other value rgbaFloat.
    if (depthMode != 0 || !isDng)
        options.originalPixelType = depthMode == 0   ? tPixelType::rgba8
                                    : depthMode == 1 ? tPixelType::rgba16
                                    : depthMode == 2 ? tPixelType::rgbaHalf
                                                     : tPixelType::rgbaFloat;
    // The depth mode is the one asked for, whereas the remaining values are those the loader left
    // in the record.
    options.raw = {depthMode,
                   record.rawCameraWB,
                   record.rawAutoWB,
                   isDng ? record.dngExposure : record.rawExposure,
                   record.rawColorProfile,
                   record.rawParam5};
    options.raw.setHighlights(record.rawHighlights, record.dngHighlights);
    options.raw.preprocessing = record.rawPreprocessing;
}

bool ImageFormats::loadThumbnail(const wchar_t* fileName, tbaseImageData* target, ColorProfile* profile,
                                 ImageLoadOptions& options, InternalCMS* cms, ExifInfo* exif, bool infoOnly)
{
    // With infoOnly the caller's profile is withheld, so tryLoad() does not empty it.
    return loadImage(fileName, getMemoryLine, unlockNoLine, target, options, exif, /*raw=*/nullptr, cms, infoOnly,
                     /*loadMode=*/0, infoOnly ? nullptr : profile, /*loadOption=*/false);
}

bool ImageFormats::metaDataInfo(const wchar_t* fileName, ExifInfo* exif, InternalCMS* cms)
{
    ImageLoadOptions options;
    // A successful answer is not enough: the loader must also have reported a positive size.
    return loadImage(fileName, md_getline, unlockNoLine, /*target=*/nullptr, options, exif, /*raw=*/nullptr, cms,
                     /*infoOnly=*/true, /*loadMode=*/0, /*profile=*/nullptr, /*loadOption=*/false) &&
           options.width > 0 && options.height > 0;
}

int ImageFormats::findLoaderByExtension(const wchar_t* fileName) const
{
    return findByExtension(fileName, &ImageFormats::isLoader);
}

int ImageFormats::findSaverByExtension(const wchar_t* fileName) const
{
    return findByExtension(fileName, &ImageFormats::isSaver);
}

int ImageFormats::findByExtension(const wchar_t* fileName, bool (ImageFormats::*qualifies)(int formatId) const) const
{
    const QString extension = QString::fromStdString(getFileExtensionLA(fileName));
    // Without an extension the loop never starts; a search for the dot alone would match the first
    // qualifying format's patterns.
    for (int formatId = 0; formatId < formatCount() && !extension.isEmpty(); ++formatId) {
        // Drops the description before the first bar: "JPEG (*.jpg)|*.jpg" leaves "*.jpg". When
        // several formats qualify, the lowest ID wins.
        const QString patterns = QString::fromStdString(formats[formatId].filter).section('|', 1);
        if ((this->*qualifies)(formatId) && patterns.contains('.' + extension, Qt::CaseInsensitive))
            return formatId;
    }
    return kNoFormat;
}

std::vector<int> ImageFormats::loadersFor(const wchar_t* fileName) const
{
    const int claiming = findLoaderByExtension(fileName);
    std::vector<int> loaders;
    for (int formatId = 0; formatId < formatCount(); ++formatId)
        if (isLoader(formatId))
            loaders.insert(formatId == claiming ? loaders.begin() : loaders.end(), formatId);
    return loaders;
}

bool ImageFormats::threadSafeLoader(int formatId, int loadMode) const
{
    _FormatRecord record = queryRecord();
    // The answer can depend on the load mode, so it goes into the record before the format is
    // asked.
    record.loadMode = loadMode;
    call<IOAnswer>(formatId, IO_PROPERTIES, &record);
    return record.properties.parallelLoad != 0;
}

std::string ImageFormats::readXMPData(const wchar_t* fileName) const
{
    constexpr int kLargestPacket = 65535;
    for (const int formatId : loadersFor(fileName)) {
        char* packet = reinterpret_cast<char*>(allocatePixels(kLargestPacket).release());
        // Zeros end a packet shorter than the buffer even if the plug-in writes no terminator.
        std::fill_n(packet, kLargestPacket, '\0');
        const bool found = tryXMPRead(fileName, formatId, &packet, kLargestPacket);
        // The plug-in may have put a buffer of its own into the slot.
        const PixelBuffer owner(reinterpret_cast<uint8_t*>(packet));
        // The returned string copies the text before the owner releases the buffer.
        if (found && packet)
            return packet;
    }
    return kNoXmpPacket;
}

bool ImageFormats::tryXMPRead(const wchar_t* fileName, int formatId, char** packet, int maxSize) const
{
    _FormatRecord record = queryRecord();
    record.fileName = fileName;
    record.xmpOut = packet;
    record.xmpMaxSize = maxSize;
    return isReadSuccess(call<int32_t>(formatId, IO_READ_XMP, &record));
}

bool ImageFormats::ProjectPreview(std::span<const uint8_t> jpeg, uint8_t* destination, ImageLoadOptions& options) const
{
    clearResults(options);
    std::vector<Pixel8> pixels(size_t(kProjectPreviewWidth) * kProjectPreviewHeight);
    _FormatRecord record = queryRecord();
    record.memInput = jpeg.data();
    // bufferWidth carries the number of JPEG bytes into the call and the width of the picture out
    // of it.
    record.bufferWidth = static_cast<int32_t>(jpeg.size());
    record.buffer = pixels.data();
    if (call<int32_t>(jpegFormat, IO_JPEG_FROM_MEMORY, &record) == 0)
        return false;

    const int width = options.loadInfoA = record.bufferWidth;
    const int height = options.loadInfoB = record.bufferHeight;
    if (width > kProjectPreviewWidth || height > kProjectPreviewHeight)
        return false;
    // Halving the spare space centres the picture: 41 spare columns leave 20 on the left and 21 on
    // the right. The margins are not written, so they keep what the caller put there.
    Pixel8* corner = reinterpret_cast<Pixel8*>(destination) +
                     ptrdiff_t((kProjectPreviewHeight - height) / 2) * kProjectPreviewWidth +
                     (kProjectPreviewWidth - width) / 2;
    // Decoded rows follow each other without gaps, while rows of the destination are always
    // kProjectPreviewWidth apart.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + ptrdiff_t(y) * width, width, corner + ptrdiff_t(y) * kProjectPreviewWidth);
    return true;
}

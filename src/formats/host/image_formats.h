#pragma once

#include "formats/host/image_load_options.h"
#include "formats/host/simple_image.h"
#include "formats/plugin/format_record.h"
#include "formats/program_name.h"

#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace vlx {

class ColorManagement;
class tbaseImageData;
class tbaseImageProperties;
namespace VxRenderer {
class StreamImage;
}

/// What XMP functions answer and accept in place of a packet when there is none.
inline constexpr char kNoXmpPacket[] = "empty";

/// The size of an image that is to be saved. For a panorama it is the projected render size.
struct OutputSize {
    OutputSize() = default;
    OutputSize(int width, int height, tPixelType type) : width(width), height(height), pixelType(type) {}
    OutputSize(const tbaseImageProperties* image);

    int width = 0;
    int height = 0;
    tPixelType pixelType = tPixelType::rgba8;
};

/// The limits of the save formats that an image exceeds.
struct FormatLimits {
    bool over2GB = false;
    bool over4GB = false;
    bool over30000 = false;
    bool over65500 = false;
};

/// The file types that the save dialogs offer. A filter reads "Description (*.a;*.b)|*.a;*.b".
struct SaveFilters {
    struct Type {
        std::string filter;
        int formatId;
    };
    std::wstring all; ///< every filter, joined by "|"
    std::vector<Type> ldr;
    std::vector<Type> hdr;
};

/// What a file is to become. Nothing is owned but `ownExif`.
struct ImageSaveOptions {
    std::wstring fileName;
    int formatId = kNoFormat;
    tPixelType pixelType = tPixelType::rgba8;
    tColorSpaceType colorSpace = colorSpaceSRGB;   ///< colorSpaceCustom: the profile of the input images
    float dpi = 72;                                ///< negative: no resolution of our own
    ExifInfo* exif = nullptr;                      ///< may be null; receives our Software name and `dpi`
    std::shared_ptr<ExifInfo> ownExif = nullptr;   ///< keeps a block made for this save alone, which `exif` names
    std::string xmp;                               ///< empty or kNoXmpPacket for none
    ColorManagement* colorManagement = nullptr;    ///< required
    hdr::PostProcessTonemap* tonemapper = nullptr; ///< turns floating-point pixels into integers
    bool silent = false;                           ///< no message box after a failure
    bool withProgress = false;                     ///< opens the progress dialog for the write

    /// Why no file can be written with these values; empty when one can. Depth and colour space come from project
    /// files unchecked, so a save refuses them with this reason, which goes to the developer console; the user is
    /// told it in the program's language through ImageFormats::lastSaveProblem().
    std::string check() const;
};

/// An engine's renderToDisk: renders, completes the record, calls `entry` with IO_SAVE and `result`, and answers
/// whether the rendering worked.
using DiskRenderer = std::function<bool(IOEntryProc entry, _FormatRecord& record, IOAnswer& result)>;

} // namespace vlx

/// The host of the format plug-ins, through which every image file is read and written. A format is named by its ID,
/// its position in the table; project files store these. Loading and the per-format questions work on any thread,
/// everything else belongs to the user-interface thread.
class ImageFormats {
public:
    /// Null-terminated.
    static constexpr const char* programName = vlx::kProgramName;
    /// The plug-ins, in the order in which their formats are numbered, relative to the program's folder.
    static constexpr std::array<const char*, 2> pluginFiles{"io/common.pio", "io/rawdll.pio"};

    /// Loads the plug-ins from the folder "io" in `programFolder`. Both folders end in "/". When a required format is
    /// missing this says so, on standard error and in a message box, and ends the process with a failure code.
    ImageFormats(const std::wstring& programFolder, std::wstring appDataDir);

    // The table.

    int formatCount() const { return static_cast<int>(formats.size()); }
    std::string getFileFormatName(int formatId) const;
    std::string getFilter(int formatId) const;
    bool formatProperties(int formatId, vlx::_FormatProperties& properties) const;
    bool isLoader(int formatId) const;
    bool isSaver(int formatId) const;
    bool isRawOrDng(int formatId) const;
    bool isHdrFormat(int formatId) const;
    bool isLdrFormat(int formatId) const;
    bool hasOptions(int formatId) const;
    bool Multilayer(int formatId) const;
    /// Runs the format's modal options dialog; the plug-in keeps the choice. True when it was confirmed.
    bool ShowOptions(int formatId, bool hdr, QWidget* parent) const;
    /// Appends the extensions of a filter, without "*.".
    static void extractExtensions(const std::string& filter, std::vector<std::string>& list);

    // The file types of the dialogs. Positions count from 1.

    /// For the import dialog: the all-files pair, then every loader's filter, joined by "|".
    std::wstring openFilter() const;
    int loadIndex(int formatId) const;
    int loadIndexToID(int position) const;

    /// Offers the savers that can hold an image of this size, and remembers the size for saveIndexToID(position).
    void SetupSaveFilter(const vlx::OutputSize& size);
    const vlx::SaveFilters& saveFilters() const { return currentSaveFilters; }
    /// `listener` fills the save dialogs. It is called at once and after every SetupSaveFilter().
    void setSaveFilterListener(std::function<void(const vlx::SaveFilters&)> listener);
    int saveIndex(const vlx::OutputSize& size, int formatId) const;
    /// 1 when there is no such position.
    int saveIndexToID(const vlx::OutputSize& size, int position) const;
    int saveIndexToID(int position) const { return saveIndexToID(saveSize, position); }

    static vlx::FormatLimits checkFileFormatLimits(const vlx::OutputSize& size);
    /// True when some formats cannot hold the image.
    static bool checkForLimitedOutputFormats(const vlx::OutputSize& size);
    bool isFormatQualified(int formatId, const vlx::OutputSize& size) const;
    /// False when `path` lies on a drive whose files cannot be that large.
    static bool checkForDriveCapacity(const vlx::OutputSize& size, const std::wstring& path);
    static bool isFATDrive(const std::wstring& path);

    // Loading.

    /// Offers the file to the loader of its extension, then to all others. With `infoOnly` it only fills `options`
    /// and `exif`; otherwise `target` must have the file's size and is filled in its own pixel type, through the
    /// line procedures, which may pin the rows of a disk-backed image one at a time. Pixels are never rotated. Every
    /// pointer but the name may be null; without `raw` the program-wide RAW settings apply.
    bool loadImage(const wchar_t* fileName, vlx::GetLineProc getLine, vlx::UnlockLineProc unlockLine,
                   vlx::tbaseImageProperties* target, vlx::ImageLoadOptions& options, vlx::ExifInfo* exif,
                   const vlx::_RawLoadOptions* raw, vlx::InternalCMS* cms, bool infoOnly, int loadMode,
                   vlx::ColorProfile* profile, bool loadOption);
    /// loadImage() with the default RAW settings. `target` and its `profile` may be null with `infoOnly`.
    bool loadThumbnail(const wchar_t* fileName, vlx::tbaseImageData* target, vlx::ColorProfile* profile,
                       vlx::ImageLoadOptions& options, vlx::InternalCMS* cms, vlx::ExifInfo* exif, bool infoOnly);
    /// Reads only the EXIF data; true when the file holds an image.
    bool metaDataInfo(const wchar_t* fileName, vlx::ExifInfo* exif, vlx::InternalCMS* cms);
    int findLoaderByExtension(const wchar_t* fileName) const;
    /// The saver whose filter lists the file's extension; kNoFormat when none does.
    int findSaverByExtension(const wchar_t* fileName) const;
    bool threadSafeLoader(int formatId, int loadMode) const;
    /// The file's XMP packet, or vlx::kNoXmpPacket.
    std::string readXMPData(const wchar_t* fileName) const;

    /// Decodes the thumbnail that a project file stores into the middle of `destination`, which holds
    /// kProjectPreviewWidth x kProjectPreviewHeight 8-bit pixels. Its size comes back in `loadInfoA` and `loadInfoB`.
    bool ProjectPreview(std::span<const uint8_t> jpeg, uint8_t* destination, vlx::ImageLoadOptions& options) const;
    /// Encodes contiguous four-byte pixels; null on failure. Release the result with freeJPGMem().
    uint8_t* writeJPG2Mem(uint8_t* pixels, int width, int height, int* size) const;
    void freeJPGMem(uint8_t* jpeg) const;

    // Saving. A failure leaves no partial file, and an existing file as it was.

    bool save(const vlx::tbaseImageData* image, const vlx::ImageSaveOptions& options) const;
    bool save(vlx::VxRenderer::StreamImage* image, const vlx::ImageSaveOptions& options) const;
    /// Lets an engine render straight into the saver. With an empty file name no format is needed. Unless
    /// `options.silent`, a failure is shown in a message box as well.
    bool saveDiskRenderImgAndFlash(const vlx::DiskRenderer& render, const vlx::ImageSaveOptions& options) const;
    /// Why the last of the three saves above failed: in the system's words where the target or the write failed, in
    /// the program's language where the options were refused before anything was written (see
    /// ImageSaveOptions::check()); empty when that is not known.
    const std::wstring& lastSaveProblem() const { return lastSaveProblem_; }

    // Savers of one fixed format, at 72 dpi and without metadata. They always show a failure. `profile`, the
    // transform and `tonemapper` may be null.

    bool saveAsTIFF(const vlx::_SimpleImage* image, const wchar_t* fileName, vlx::ColorProfile* profile,
                    vlx::InternalCMS* cms, vlx::hdr::PostProcessTonemap* tonemapper) const;
    bool saveAsTIFF(const vlx::tbaseImageData* image, const wchar_t* fileName, vlx::ColorProfile* profile,
                    vlx::InternalCMS* cms, vlx::hdr::PostProcessTonemap* tonemapper) const;
    /// `image` lies in memory or is a stream image.
    bool saveAsJPEG(vlx::tbaseImageProperties* image, vlx::ColorProfile* profile, const wchar_t* fileName,
                    void* ldrTransform, vlx::InternalCMS* cms, vlx::hdr::PostProcessTonemap* tonemapper) const;
    /// `nextLayer` works in passes: first the finished panorama once for every layer, then the layers.
    /// Of `image` only size and pixel type are used.
    bool saveAsPSD(const vlx::_SimpleImage* image, const wchar_t* fileName, vlx::LayerProc nextLayer,
                   vlx::ColorProfile* profile, vlx::InternalCMS* cms, vlx::hdr::PostProcessTonemap* tonemapper) const;
    bool saveAsMultipleTIFF(int width, int height, vlx::tPixelType type, const wchar_t* fileName,
                            vlx::LayerProc nextPage, vlx::ColorProfile* profile, vlx::InternalCMS* cms,
                            vlx::hdr::PostProcessTonemap* tonemapper) const;
    /// One-bit rows, most significant bit first; a set bit becomes white. The image's pixel type is ignored.
    bool saveAsPng(const vlx::_SimpleImage* bits, const wchar_t* fileName) const;

    /// The line converter that plug-ins and filters are handed: tone-maps floating-point pixels into integers when
    /// there is a tone mapper, else asks the colour engine. Converts the pixels from x0 up to, not including, x1.
    static void convertLine(void* source, vlx::tPixelType sourceType, void* target, vlx::tPixelType targetType, int x0,
                            int x1, bool opaque, vlx::InternalCMS* cms, void* tonemapper);

    // The IDs of the named formats; only `psbFormat` may be vlx::kNoFormat.
    int tiffFormat = vlx::kNoFormat;
    int jpegFormat = vlx::kNoFormat;
    int psdFormat = vlx::kNoFormat;
    int psbFormat = vlx::kNoFormat;
    int bigTiffFormat = vlx::kNoFormat;
    int pngFormat = vlx::kNoFormat;
    int bmpFormat = vlx::kNoFormat;
    int rawFormat = vlx::kNoFormat;
    int exrFormat = vlx::kNoFormat;
    int radianceFormat = vlx::kNoFormat;
    int jxlFormat = vlx::kNoFormat;
    int dngFormat = vlx::kNoFormat;

    /// Of every format, without "*."; duplicates are kept.
    std::vector<std::string> extensions;
    /// What the last successful loader said about its file. After a DNG file, below 2 means sensor data.
    std::atomic<int> loadResultFlag = 0;

private:
    struct viewerIOStruct {
        vlx::IOEntryProc entry;
        std::string filter;
        int loadIndex = -1;
        int saveIndex = -1;
    };

    int AddFormat(const std::wstring& libraryPath);
    void findNamedFormats();
    int findFormat(const char* name) const;
    int requireFormat(const char* name) const;
    void numberFormats();
    void buildExtensionsList();

    bool isFormat(int formatId) const { return formatId >= 0 && formatId < formatCount(); }
    std::vector<int> qualifiedSavers(const vlx::OutputSize& size) const;
    int findByExtension(const wchar_t* fileName, bool (ImageFormats::*qualifies)(int formatId) const) const;
    /// The loader that claims the file's extension, then all others.
    std::vector<int> loadersFor(const wchar_t* fileName) const;

    /// Calls a format and hands back its answer, which is zero for an ID that names none.
    template <typename Answer>
    Answer call(int formatId, vlx::IOSelector selector, vlx::_FormatRecord* record) const
    {
        Answer answer{};
        if (isFormat(formatId))
            formats[formatId].entry(selector, record, &answer);
        return answer;
    }
    template <typename Answer>
    Answer query(int formatId, vlx::IOSelector selector) const
    {
        vlx::_FormatRecord record = queryRecord();
        return call<Answer>(formatId, selector, &record);
    }

    vlx::_FormatRecord queryRecord() const;
    vlx::_FormatRecord registrationRecord() const;
    vlx::_FormatRecord initRecordSave(const wchar_t* fileName, vlx::ColorProfile* profile, vlx::InternalCMS* cms,
                                      vlx::hdr::PostProcessTonemap* tonemapper) const;

    /// The loader's answer to IO_LOAD; 0 when it threw.
    int32_t tryLoad(int formatId, vlx::_FormatRecord& record);
    bool tryXMPRead(const wchar_t* fileName, int formatId, char** packet, int maxSize) const;
    void reportRawOptions(const vlx::_FormatRecord& record, const vlx::_RawLoadOptions* given,
                          vlx::ImageLoadOptions& options) const;

    bool saveImage(vlx::tbaseImageProperties* image, const vlx::ImageSaveOptions& options) const;
    bool runSaver(const vlx::DiskRenderer& write, const vlx::ImageSaveOptions& options) const;
    bool saveFixedFormat(int formatId, vlx::IOSelector selector, vlx::_FormatRecord& record) const;

    std::vector<viewerIOStruct> formats;
    std::wstring appDataDir;
    std::mutex loaderMutex; ///< held around loaders that are not safe for parallel use
    vlx::OutputSize saveSize;
    vlx::SaveFilters currentSaveFilters;
    std::function<void(const vlx::SaveFilters&)> saveFilterListener;
    mutable std::wstring lastSaveProblem_;
    QStringList pluginProblems_; ///< the system's reasons for plug-in files that could not be loaded
};

/// The program's host, set and owned by whoever created it. Null before that.
extern ImageFormats* Formats;

/*
 * Writes images to files, or a JPEG to memory, by filling a _FormatRecord and handing it to a
 * format's entry procedure. The path driven by options runs from save() through saveImage() and
 * saveDiskRenderImgAndFlash() to runSaver(), which checks the options, builds the colour
 * transforms and calls back a renderer that supplies the pixels. saveAsTIFF() and its siblings
 * fill a record themselves and go through saveFixedFormat(). The record holds raw pointers to
 * names, profiles, transforms and rows, whose owners must outlive the call. lastSaveProblem_
 * carries the reason of a failure from runSaver() to the message box.
 */
#include "color/icc/color_management.h"
#include "core/interface/debug_message.h"
#include "core/interface/pano_interface.h"
#include "core/stream/stream_image.h"
#include "formats/exif/exif_info.h"
#include "formats/host/host_callbacks.h"
#include "formats/host/image_formats.h"
#include "formats/host/output_target.h"

#include <QObject>

#include <algorithm>
#include <optional>
#include <system_error>

using namespace vlx;

namespace {

constexpr auto kOneBitPixels = static_cast<tPixelType>(0x8000000);

void showSaveError(const QString& text)
{
    PanoInterface->messageProcs.messageBoxError(text.toStdWString(), QObject::tr("Fehler").toStdWString());
}

/// Keeps the progress dialog open, without Cancel, for its lifetime.
class ProgressDialog {
public:
    ProgressDialog() { PanoInterface->progressProcs.show(/*cancelAllowed=*/false); }
    ProgressDialog(const ProgressDialog&) = delete;
    ~ProgressDialog() { PanoInterface->progressProcs.closeProgress(); }
};

/// Hands out no further row once a swap file has failed, which makes the saver give up and drop its file.
unsigned char* getIntactLine(void* image, int line, bool readOnly)
{
    auto* stream = static_cast<VxRenderer::StreamImage*>(image);
    unsigned char* row = stream->getLine(line, readOnly);
    // Asked after the fetch, so that an error raised by this very getLine() is noticed as well.
    if (!stream->getErrorStatus())
        return row;
    // The caller gets no row and so has none to give back; the line fetched above is released here
    // instead.
    stream->unlockLine(line);
    return nullptr;
}

void attachCheckedSource(_FormatRecord& record, tbaseImageProperties* image)
{
    attachSource(record, image);
    // Replaces the row function that attachSource() has just set, so it must come second. Images
    // in other storage keep theirs.
    if (image && image->storage() == tbaseImageProperties::Storage::stream)
        record.getLineProc = getIntactLine;
}

void attachRows(_FormatRecord& record, const _SimpleImage& image)
{
    // The output depth starts out equal to the image's depth; callers that want another one set it
    // after this call.
    record.imagePixelType = record.outputPixelType = image.pixelType;
    record.width = image.width;
    record.height = image.height;
    record.sourceImage = image.image;
    record.getLineProc = image.getLine;
    record.unlockLineProc = image.unlockLine;
}

/// The "image" is one blank row, which stands for all.
unsigned char* fakeGetLine(void* image, int, bool)
{
    return static_cast<unsigned char*>(image);
}

// Changes the caller's EXIF object through the pointer, although the options are const. A negative
// dpi leaves its resolution as it is.
void prepareExif(const ImageSaveOptions& options)
{
    if (!options.exif)
        return;
    options.exif->adjustSoftwareName();
    if (options.dpi >= 0)
        options.exif->adjustXYResolution(options.dpi);
}

/// Why a save is refused before anything is written: for the developer console, and for the user in the text's own
/// language.
struct SaveRefusal {
    const char* reason;
    const char* userText; ///< a source text of QObject::tr()
};

// The first failed test decides. runSaver() relies on these tests: it dereferences colorManagement
// right after them.
std::optional<SaveRefusal> refusal(const ImageSaveOptions& options)
{
    if (!options.colorManagement)
        return SaveRefusal{"no colour management", QT_TRANSLATE_NOOP("QObject", "Die Farbverwaltung fehlt.")};
    // The empty visitor does nothing; only the answer counts, whether the depth matches one of the
    // RGBA pixel types.
    if (!dispatchRgba(options.pixelType, [](auto) {}))
        return SaveRefusal{"the depth is no RGBA pixel type",
                           QT_TRANSLATE_NOOP("QObject", "In dieser Farbtiefe kann kein Bild gespeichert werden.")};
    if (options.colorSpace < 0 || options.colorSpace > colorSpaceCustom)
        return SaveRefusal{"the colour space is unknown", QT_TRANSLATE_NOOP("QObject", "Der Farbraum ist unbekannt.")};
    return std::nullopt;
}

} // namespace

// Gives only the developer's reason, untranslated; an empty string means that nothing speaks
// against the save.
std::string ImageSaveOptions::check() const
{
    const std::optional<SaveRefusal> refused = refusal(*this);
    return refused ? refused->reason : std::string();
}

// Keeps the pointers as they are passed. The file name and the profile in particular must stay
// alive until the saver has returned.
_FormatRecord ImageFormats::initRecordSave(const wchar_t* fileName, ColorProfile* profile, InternalCMS* cms,
                                           hdr::PostProcessTonemap* tonemapper) const
{
    _FormatRecord record = registrationRecord();
    record.fileName = fileName;
    record.internalCMS = cms;
    record.tonemapper = tonemapper;
    attachProfile(record, profile);
    return record;
}

bool ImageFormats::save(const tbaseImageData* image, const ImageSaveOptions& options) const
{
    return saveImage(const_cast<tbaseImageData*>(image), options); // savers only read
}

bool ImageFormats::save(VxRenderer::StreamImage* image, const ImageSaveOptions& options) const
{
    return saveImage(image, options);
}

bool ImageFormats::saveImage(tbaseImageProperties* image, const ImageSaveOptions& options) const
{
    // runSaver() calls this with a null entry when the format has no saver and no file name was
    // given; the save then counts as failed.
    const auto write = [&](IOEntryProc entry, _FormatRecord& record, IOAnswer& result) {
        if (!entry)
            return false;
        attachCheckedSource(record, image);
        // The resolution is a fixed-point number. The upper bound keeps the product within
        // int32_t: in 16.16 format, 32767 becomes 2147418112, just below the limit. Anything under
        // -1 becomes -1, so a negative value stays recognisable.
        record.xResolution = record.yResolution =
            static_cast<int32_t>(std::clamp<double>(options.dpi, -1, INT16_MAX) * kFixedOne);
        // Closes when the lambda ends, thus before saveDiskRenderImgAndFlash() can show an error
        // box.
        std::optional<ProgressDialog> progress;
        if (options.withProgress)
            progress.emplace();
        entry(IO_SAVE, &record, &result);
        return true;
    };
    return saveDiskRenderImgAndFlash(write, options);
}

// Takes any renderer, not just the one from saveImage(). With the silent option no box appears,
// but the result and lastSaveProblem_ are the same.
bool ImageFormats::saveDiskRenderImgAndFlash(const DiskRenderer& render, const ImageSaveOptions& options) const
{
    const bool saved = runSaver(render, options);
    if (!saved && !options.silent)
        showSaveError(QObject::tr("Fehler beim Speichern!\n%ls konnte nicht gespeichert werden.")
                          .replace("%ls", QString::fromStdWString(options.fileName)) +
                      (lastSaveProblem_.empty() ? QString() : "\n" + QString::fromStdWString(lastSaveProblem_)));
    return saved;
}

bool ImageFormats::runSaver(const DiskRenderer& write, const ImageSaveOptions& options) const
{
    const bool hasSaver = isSaver(options.formatId);
    // Cleared before the first return, so that a reason from an earlier save is never shown for
    // this one.
    lastSaveProblem_.clear();
    if (const std::optional<SaveRefusal> refused = refusal(options)) {
        debug_message2("Save refused: %s", refused->reason);
        lastSaveProblem_ = QObject::tr(refused->userText).toStdWString();
        return false;
    }
    // Without a file name the save goes on even if the format has no saver; the renderer then
    // receives a null entry and decides for itself.
    if (!hasSaver && !options.fileName.empty()) {
        lastSaveProblem_ = QObject::tr("Dieses Dateiformat kann nicht geschrieben werden.").toStdWString();
        return false;
    }
    const WaitCursor waitCursor;
    prepareExif(options);

    ColorManagement& colors = *options.colorManagement;
    // BMP files are always written in sRGB, whatever space was asked for.
    tColorSpaceType space = options.formatId == bmpFormat ? colorSpaceSRGB : options.colorSpace;
    // JPEG XL does not get the custom space; the LDR space of the internal colour management takes
    // its place.
    if (options.formatId == jxlFormat && space == colorSpaceCustom)
        space = colors.internalCMS.ldrColorSpace();
    const OutputTransforms transforms = colors.createOutputTransforms(space);
    // Goes by transforms.space and not by the requested space, so that the profile describes what
    // the transforms really produce.
    ColorProfile profile =
        transforms.space == colorSpaceCustom ? colors.getInputProfile() : gammaProfileICC(transforms.space);

    // The record points into options, profile and transforms. All three live until write() has
    // returned, and a renderer must not keep the record any longer.
    _FormatRecord record = initRecordSave(options.fileName.c_str(), &profile, &colors.internalCMS, options.tonemapper);
    attachExif(record, options.exif);
    // The kNoXmpPacket marker itself is not passed on as text.
    record.saveText = options.xmp == kNoXmpPacket ? "" : options.xmp.c_str();
    record.colorSpace = transforms.space;
    record.ldrTransform = transforms.for8Bit.get();
    record.ldrTransform2 = transforms.for16Bit.get();
    record.outputPixelType = options.pixelType;

    // Starts as a failure, so a saver that returns without setting an answer has not saved.
    IOAnswer result = 0;
    // The table is indexed only for an ID that isSaver() accepted, since an ID such as kNoFormat
    // (-1) is no index.
    const bool saved = write(hasSaver ? formats[options.formatId].entry : nullptr, record, result) && result != 0;
    // What the target shows now is the surer reason; the error of the write is all that is left when it shows none.
    QString problem =
        saved || options.fileName.empty() ? QString() : outputProblem(QString::fromStdWString(options.fileName));
    // Reached when the target looks writable now, for example after the disk filled up during the
    // write.
    if (problem.isEmpty() && !saved && record.systemError != 0)
        problem = QString::fromLocal8Bit(std::generic_category().message(record.systemError).c_str());
    lastSaveProblem_ = problem.toStdWString();
    return saved;
}

// Runs one selector of a given format and reports a failure itself. It leaves lastSaveProblem_
// alone, so its message names no reason.
bool ImageFormats::saveFixedFormat(int formatId, IOSelector selector, _FormatRecord& record) const
{
    std::optional<WaitCursor> waitCursor(std::in_place);
    const bool saved = call<IOAnswer>(formatId, selector, &record) != 0;
    // Ends the wait cursor before the message box opens, which waits for the user.
    waitCursor.reset();
    if (!saved)
        showSaveError(QObject::tr("Fehler beim Speichern! Bild wurde nicht gespeichert."));
    return saved;
}

bool ImageFormats::saveAsTIFF(const _SimpleImage* image, const wchar_t* fileName, ColorProfile* profile,
                              InternalCMS* cms, hdr::PostProcessTonemap* tonemapper) const
{
    _FormatRecord record = initRecordSave(fileName, profile, cms, tonemapper);
    attachRows(record, *image);
    record.keepAlpha = 1;
    return saveFixedFormat(tiffFormat, IO_SAVE, record);
}

// Both depths come from the image itself, so the file keeps its precision; saveAsJPEG() sets no
// output depth of its own.
bool ImageFormats::saveAsTIFF(const tbaseImageData* image, const wchar_t* fileName, ColorProfile* profile,
                              InternalCMS* cms, hdr::PostProcessTonemap* tonemapper) const
{
    _FormatRecord record = initRecordSave(fileName, profile, cms, tonemapper);
    attachSource(record, const_cast<tbaseImageData*>(image));
    record.outputPixelType = image->pixelType();
    record.keepAlpha = 1;
    return saveFixedFormat(tiffFormat, IO_SAVE, record);
}

bool ImageFormats::saveAsJPEG(tbaseImageProperties* image, ColorProfile* profile, const wchar_t* fileName,
                              void* ldrTransform, InternalCMS* cms, hdr::PostProcessTonemap* tonemapper) const
{
    _FormatRecord record = initRecordSave(fileName, profile, cms, tonemapper);
    attachCheckedSource(record, image);
    record.ldrTransform = ldrTransform;
    return saveFixedFormat(jpegFormat, IO_SAVE, record);
}

// Only the size and depth of the image are used. The base picture is blank and the content comes
// from nextLayer, layer by layer.
bool ImageFormats::saveAsPSD(const _SimpleImage* image, const wchar_t* fileName, LayerProc nextLayer,
                             ColorProfile* profile, InternalCMS* cms, hdr::PostProcessTonemap* tonemapper) const
{
    const int bytesPerPixel = getBpp(image->pixelType);
    // Zero-filled, and wide enough for one row; the cast makes the multiplication run in size_t.
    // It has to live until the saver returns, because fakeGetLine() hands it out for every line.
    std::vector<unsigned char> blankRow(size_t(image->width) * bytesPerPixel);
    _FormatRecord record = initRecordSave(fileName, profile, cms, tonemapper);
    attachRows(record, {image->width, image->height, image->pixelType, blankRow.data(), fakeGetLine, unlockNoLine});
    // Two output depths only: pixels at least as large as a 16-bit one, float included, are
    // written as rgba16, smaller ones as rgba8.
    record.outputPixelType = bytesPerPixel >= Pixel16::bytes ? tPixelType::rgba16 : tPixelType::rgba8;
    record.layeredWrite = 1;
    record.nextLayerProc = nextLayer;
    return saveFixedFormat(psdFormat, IO_SAVE, record);
}

bool ImageFormats::saveAsMultipleTIFF(int width, int height, tPixelType type, const wchar_t* fileName,
                                      LayerProc nextPage, ColorProfile* profile, InternalCMS* cms,
                                      hdr::PostProcessTonemap* tonemapper) const
{
    _FormatRecord record = initRecordSave(fileName, profile, cms, tonemapper);
    // No image and no row functions are attached, so the pixels of each page have to come from
    // nextPage.
    attachRows(record, {width, height, type});
    record.nextLayerProc = nextPage;
    return saveFixedFormat(tiffFormat, IO_SAVE_MULTIPAGE, record);
}

bool ImageFormats::saveAsPng(const _SimpleImage* bits, const wchar_t* fileName) const
{
    _FormatRecord record = initRecordSave(fileName, /*profile=*/nullptr, /*cms=*/nullptr, /*tonemapper=*/nullptr);
    attachRows(record, *bits);
    // Must follow attachRows(), which has just set both depths from the image.
    record.imagePixelType = record.outputPixelType = kOneBitPixels;
    return saveFixedFormat(pngFormat, IO_SAVE_ONE_BIT, record);
}

// Returns the encoded JPEG, to be released with freeJPGMem(), or null on failure, in which case
// *size is not touched.
uint8_t* ImageFormats::writeJPG2Mem(uint8_t* pixels, int width, int height, int* size) const
{
    _FormatRecord record = queryRecord();
    // The buffer fields work in both directions: pixels and dimensions go in, and after success
    // buffer is the JPEG and bufferWidth its length.
    record.buffer = pixels;
    record.bufferWidth = width;
    record.bufferHeight = height;
    if (call<int32_t>(jpegFormat, IO_JPEG_TO_MEMORY, &record) == 0)
        return nullptr;
    *size = record.bufferWidth;
    return static_cast<uint8_t*>(record.buffer);
}

// Hands the memory back to the JPEG format that supplied it, rather than freeing it with an
// allocator that may not match.
void ImageFormats::freeJPGMem(uint8_t* jpeg) const
{
    _FormatRecord record = queryRecord();
    record.buffer = jpeg;
    call<IOAnswer>(jpegFormat, IO_FREE_MEMORY, &record);
}

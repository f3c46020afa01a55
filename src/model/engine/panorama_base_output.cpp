/*
 * Chooses save formats, explains failed renders to the user and passes a panorama to a format's
 * saver. Saving works by pull: saveThrough puts the line callbacks of a LineConverter into the
 * format record, and the saver fetches rows through them while its IO_SAVE call runs. Failures are
 * narrowed down first: reportRenderFailure looks for a specific cause in the panorama's state, and
 * showRenderFailure words what is left. adoptSourceResolution has to run before a save if a
 * resolution found only in EXIF is to reach the file.
 */
#include "model/engine/panorama_base.h"

#include "core/stream/stream_image.h"
#include "core/stream/stream_manager.h"
#include "formats/exif/exif_info.h"
#include "formats/host/image_formats.h"
#include "model/engine/engine_progress.h"
#include "model/engine/line_converter.h"
#include "model/engine/memory_text.h"

#include <QFile>
#include <QObject>
#include <QScopeGuard>

#include <algorithm>

namespace vlx {
namespace {

// An explicit setting wins over source and pixel type. Under asSource, the source format is kept
// only if it is in the list below; otherwise the type decides, so a PNG source gives JPEG for
// rgba8 and TIFF for other types.
int proposeLdrFormat(int sourceFormat, tPixelType type)
{
    switch (globalConfig.ldrOutputFormat) {
    case LdrFormatChoice::jpeg:
        return Formats->jpegFormat;
    case LdrFormatChoice::tiff:
        return Formats->tiffFormat;
    case LdrFormatChoice::photoshop:
        return Formats->psdFormat;
    case LdrFormatChoice::png:
        return Formats->pngFormat;
    case LdrFormatChoice::bmp:
        return Formats->bmpFormat;
    case LdrFormatChoice::asSource:
        break;
    }
    const int suitable[] = {Formats->tiffFormat, Formats->bigTiffFormat, Formats->jpegFormat,
                            Formats->jxlFormat,  Formats->psdFormat,     Formats->psbFormat};
    if (sourceFormat != kNoFormat && std::ranges::count(suitable, sourceFormat) > 0)
        return sourceFormat;
    return type == tPixelType::rgba8 ? Formats->jpegFormat : Formats->tiffFormat;
}

int proposeHdrFormat()
{
    const HdrFormatChoice choice = globalConfig.hdrOutputFormat;
    return choice == HdrFormatChoice::tiff       ? Formats->tiffFormat
           : choice == HdrFormatChoice::radiance ? Formats->radianceFormat
                                                 : Formats->exrFormat;
}

/// Whether the saver of `entry` asks for each row once, from the top down; `record` is the save's.
bool savesRowsOnce(IOEntryProc entry, const _FormatRecord& record)
{
    // The query goes to a copy, so the save's record keeps its own fields. With the properties
    // cleared, a saver that leaves savesRowsOnce alone counts as one that may ask for rows again.
    _FormatRecord query = record;
    query.properties = {};
    IOAnswer answer = 0;
    entry(IO_PROPERTIES, &query, &answer);
    return query.properties.savesRowsOnce != 0;
}

} // namespace

// A format already held in status outranks the settings. The first image stands for all sources,
// and its format matters only for the LDR proposal.
void PanoramaBase::proposeSaveFormatID(tPixelType type, int& ldrFormat, int& hdrFormat) const
{
    const int sourceFormat = images.empty() ? kNoFormat : sourceImage(*this, 0).reader().formatId();
    ldrFormat = status.ldrSaveFormat != kNoFormat ? status.ldrSaveFormat : proposeLdrFormat(sourceFormat, type);
    hdrFormat = status.hdrSaveFormat != kNoFormat ? status.hdrSaveFormat : proposeHdrFormat();
}

std::string PanoramaBase::xmpPacket(int width, int height) const
{
    return PanoramaMetadata::createXMPVexloProperties(globalConfig.pSphereXMP, getTransformType(), width, height,
                                                      renderedSection, metadata.location.getHeadingDouble());
}

// A resolution of 72, or of 0 and below, gives way to a readable EXIF value: 72 with 300 in EXIF
// becomes 300, while 240 stays. The first image is updated too, because saveThrough reads the
// resolution there.
void PanoramaBase::adoptSourceResolution()
{
    if (images.empty())
        return;

    constexpr double placeholderResolution = 72;
    ImgMetadata& source = images[0]->metadata;
    if (double recorded = 0; source.exif && (source.resolution <= 0 || source.resolution == placeholderResolution) &&
                             source.exif->getXResolution(recorded))
        source.resolution = recorded;
    metadata.resolution = source.resolution;
}

// Results other than the three handled below return without a message. The detailed noTempSpace
// text needs a shortfall; with null the general one appears.
void PanoramaBase::showRenderFailure(RenderResult result, const TempSpaceShortfall* shortfall)
{
    QString text;
    if (result == RenderResult::noTempSpace && shortfall)
        text = QObject::tr("Das Panorama von %1 × %2 Pixeln braucht zum Rendern %3 temporären Speicher auf der "
                           "Festplatte, im Ordner %4 sind aber nur %5 frei.\nBitte wählen Sie für temporäre Dateien "
                           "ein Laufwerk mit mehr freiem Platz, oder rendern Sie das Panorama kleiner.")
                   .arg(QString::number(shortfall->size.width), QString::number(shortfall->size.height),
                        memoryText(int64_t(shortfall->neededBytes)), QString::fromStdWString(shortfall->folder),
                        memoryText(int64_t(shortfall->freeBytes)));
    else if (result == RenderResult::noTempSpace)
        text = QObject::tr("Nicht ausreichend temporärer Speicher auf der Festplatte verfügbar!\nBitte ändern Sie das "
                           "Laufwerk zum Speichern temporärer Dateien.");
    else if (result == RenderResult::failed)
        text = QObject::tr("Nicht ausreichend Speicher im System verfügbar!\nVersuchen Sie das Panorama mit "
                           "verkleinerten Ausgangsbildern neu zu erzeugen!");
    else if (result == RenderResult::swapDamaged)
        text = QObject::tr("Lesen/Schreiben in den temporären Ordner\n %ls nicht möglich!\n Bitte prüfen oder "
                           "anderen Ordner auswählen!")
                   .replace("%ls", QString::fromStdWString(VxRenderer::DiskStreamImgManager::tempFilepath()));
    else
        return;
    PanoInterface->progressProcs.show(/*cancelAllowed=*/false);
    PanoInterface->progressProcs.progMsgBoxError(text.toStdWString(), QObject::tr("Fehler").toStdWString());
}

QString PanoramaBase::alignmentOutOfMemoryText()
{
    return QObject::tr("Für das Ausrichten der Bilder reichte der Arbeitsspeicher nicht; das Programm darf höchstens "
                       "%1 belegen.")
        .arg(memoryText(VxRenderer::DiskStreamImgManager::memoryLimit()));
}

// A failed render is traced from the most specific cause to the least: an unreadable source, then
// the size in outOfMemorySize_, then the general message. Other results go straight to
// showRenderFailure.
void PanoramaBase::reportRenderFailure(RenderResult result) const
{
    const std::wstring lost = result == RenderResult::failed ? unreadableSource() : std::wstring();
    if (lost.empty() && result == RenderResult::failed && outOfMemorySize_) {
        // Smaller photographs would not help: the size comes from the alignment and the render scale.
        const QString text =
            QObject::tr("Das Panorama von %1 × %2 Pixeln lässt sich mit dem Speicher, den das Programm belegen darf "
                        "(%3), nicht rendern.\nBitte rendern Sie das Panorama kleiner, oder geben Sie dem Programm "
                        "mehr Speicher.")
                .arg(QString::number(outOfMemorySize_->width), QString::number(outOfMemorySize_->height),
                     memoryText(VxRenderer::DiskStreamImgManager::memoryLimit()));
        PanoInterface->progressProcs.show(/*cancelAllowed=*/false);
        PanoInterface->progressProcs.progMsgBoxError(text.toStdWString(), QObject::tr("Fehler").toStdWString());
        return;
    }
    if (lost.empty())
        return showRenderFailure(result, tempSpaceShortfall_ ? &*tempSpaceShortfall_ : nullptr);
    PanoInterface->progressProcs.show(/*cancelAllowed=*/false);
    showImageLoadError(lost, sourceFailure(lost));
}

// Prefers the answer of the reader whose file name equals the path. If no image with a fullImage
// matches, the disk only tells a missing file from a failed load.
tImageIOResult PanoramaBase::sourceFailure(const std::wstring& path) const
{
    for (const InputImage* image : images)
        if (image->fullImage && image->fullImage->reader().filename() == path)
            return image->fullImage->reader().fileFailure(tImageIOResult::loadFailed);
    return QFile::exists(QString::fromStdWString(path)) ? tImageIOResult::loadFailed : tImageIOResult::fileNotFound;
}

// With a gate, the blend is still running, so the save shows neither status text nor progress of
// its own.
void PanoramaBase::saveThrough(IOEntryProc entry, _FormatRecord& record, IOAnswer& result, StreamImage& image,
                               tPixelType type, RowGate* gate, bool lastReader)
{
    if (!record.fileName || !*record.fileName) {
        result = 1;
        return;
    }
    if (!gate)
        showStatus(QObject::tr("Speichern als Bild..."));
    // The progress belongs to the blend until it ends.
    const auto progress = record.progressProc;
    const auto restoreProgress = qScopeGuard([&record, progress] { record.progressProc = progress; });
    if (gate)
        record.progressProc = nullptr;

    // Order::once needs both conditions: the saver must not return to a row, and no later reader
    // may need it. The saver is queried only for the last reader.
    const LineConverter::Order order =
        lastReader && savesRowsOnce(entry, record) ? LineConverter::Order::once : LineConverter::Order::downward;
    LineConverter converter(image, type, LineConverter::Alpha::opaque, internalCMS(), postProcess, gate, order);
    const _SimpleImage lines = converter.describe();
    // Held in a local because record.saveText only borrows the characters, which must last through
    // IO_SAVE.
    const std::string xmp = xmpPacket(image.width(), image.height());
    const double dpi = images.empty() ? metadata.resolution : images[0]->metadata.resolution;

    record.imagePixelType = record.outputPixelType = type;
    record.width = lines.width;
    record.height = lines.height;
    // The clamp comes before the multiplication to bound the product, since converting a double
    // beyond the range of int32_t is undefined. A negative resolution becomes 0.
    record.xResolution = record.yResolution = int32_t(std::clamp(dpi, 0.0, 32767.0) * kFixedOne);
    record.memInput = nullptr;
    record.sourceImage = lines.image;
    record.getLineProc = record.getLineSTProc = lines.getLine;
    record.unlockLineProc = record.unlockLineSTProc = lines.unlockLine;
    record.saveText = xmp.c_str();
    entry(IO_SAVE, &record, &result);

    // The record belongs to the caller and outlives this call; saveText would dangle once xmp is
    // destroyed.
    record.sourceImage = nullptr;
    record.saveText = nullptr;
    // Rows are fetched during the save, so the image's error status is read only now, and it
    // overrides the saver's answer.
    if (image.getErrorStatus())
        result = 0;
}

// Passes the same canvas on for each layer, so consume must be done with a layer before it
// returns. The first failure ends the run, though earlier layers have been consumed by then.
bool PanoramaBase::RenderToFiles(const std::function<bool(const _SimpleImage&)>& consume, tPixelType type)
{
    if (!renderedImage)
        return false;

    const _SimpleImage canvas = InitRenderToFiles(type, /*invertAlpha=*/false);
    const auto exit = qScopeGuard([this] { ExitRenderToFiles(); });
    for (int layer = 0; layer < layerCount(); ++layer)
        if (!RenderToFile(layer) || !consume(canvas))
            return false;
    return true;
}

} // namespace vlx

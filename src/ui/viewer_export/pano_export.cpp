/*
 * Exports a panorama as an interactive viewer page through a library that takes commands on one
 * shared record. A Conversation fills that record and owns the path buffers in it, so it has to
 * live through the whole exchange. The order is to construct it, set a rendered or planned image,
 * call prepare(), then write() where a page is wanted, and at last take back what the library has
 * changed. The public functions differ in whether they show the dialog, write the page, and which
 * results they keep.
 */
#include "ui/viewer_export/pano_export.h"

#include "color/internal_cms.h"
#include "core/io/binary_reader.h"
#include "core/stream/stream_image.h"
#include "core/text/file_names.h"
#include "model/engine/panorama_base.h"
#include "model/layers/picture_file.h"
#include "model/project/panorama_project.h"
#include "photo/pano_image.h"
#include "ui/file_dialogs/output_names.h"
#include "ui/projection/view_picker.h"
#include "ui/services/folders.h"
#include "ui/services/messages.h"
#include "ui/services/project_host.h"
#include "ui/widgets/appearance/dpi_scale.h"

#include <QAction>
#include <QImage>
#include <QJsonObject>

#include <bit>
#include <system_error>

namespace {

using vlx::globalConfig;
using vlx::PanoInterface;
using vlx::PanoramaBase;

/// Qt does not read every format that a hotspot may have, WebP for one. Null on failure.
QImage decodeWithOwnReader(const wchar_t* path)
{
    // High depth and float samples are declined because the rows are read as 32-bit pixels below.
    vlx::ImageReader reader(path, nullptr, /*keepHighDepth=*/false, /*keepFloat=*/false, 0);
    const auto picture = reader.identify() ? vlx::readPicture(reader, vlx::InternalCMS::default_sRGB) : nullptr;
    if (!picture)
        return {};

    // This format keeps colours unmultiplied by opacity, so the top byte alone has to be turned
    // round: a stored 0x00, no transparency, becomes 0xFF, fully opaque.
    QImage result(picture->width(), picture->height(), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        constexpr QRgb alphaBits = 0xFF000000; // we store transparency, Qt stores opacity
        std::transform(picture->row<QRgb>(y), picture->row<QRgb>(y) + result.width(),
                       reinterpret_cast<QRgb*>(result.scanLine(y)), [](QRgb pixel) { return pixel ^ alphaBits; });
    }
    return result;
}

bool exportResourceHotspot(const wchar_t* source, const wchar_t* target)
{
    const QImage picture(QString::fromWCharArray(source));
    // If both readers fail, the picture is null, and save() returns false for it. The format of
    // the copy follows from the extension of the target.
    return (picture.isNull() ? decodeWithOwnReader(source) : picture).save(QString::fromWCharArray(target));
}

void getJsonLocationData(PanoramaBase* panorama, QJsonObject* json, bool position, bool heading)
{
    if (!panorama || !json)
        return;
    const vlx::LocationInformation& place = panorama->metadata.location;
    // Each entry pairs the wish of the caller with the flag that says whether the value is known.
    // An unknown value is left out of the object instead of being written as 0, which would be a
    // real coordinate.
    const std::tuple<bool, const char*, double> values[] = {
        {position && place.positionValid, "lat", place.latitude},
        {position && place.positionValid, "lon", place.longitude},
        {position && place.altitudeValid, "alt", place.altitude},
        {position && place.xyValid, "x", place.x},
        {position && place.xyValid, "y", place.y},
        {position && place.zValid, "z", place.z},
        {heading && place.directionValid, "heading", place.heading}};
    for (const auto& [wanted, key, value] : values)
        if (wanted)
            json->insert(key, value);
}

void hasLocationData(PanoramaBase* panorama, bool& position, bool& heading)
{
    // Without a panorama both references keep what the caller put into them.
    if (!panorama)
        return;
    position = panorama->metadata.location.positionValid;
    heading = panorama->metadata.location.directionValid;
}

void setCallbacks(_AppletRecord& record)
{
    record.progress = [](int done, int total) {
        // A total below 1 is passed on as -1, which also avoids a division by zero. Otherwise 30
        // of 120 becomes 0.25.
        PanoInterface->progressProcs.setProgress(total < 1 ? -1 : double(done) / total);
    };
    record.progressShow = [](int type) { PanoInterface->progressProcs.show(type != 0); };
    record.progressClose = [] { PanoInterface->progressProcs.closeProgress(); };
    record.fovPreview = fovPreview;
    record.WriteTiledImageData = vlx::ttiledImageExport::exportTiledImage;
    record.ExportResourceHotspot = exportResourceHotspot;
    record.GetDpiScale = [] { return getDpiScale(); };
    record.ApplyDpiScale = dpiScale;
    record.GetJsonLocationData = getJsonLocationData;
    record.HasLocationData = hasLocationData;
    // Both arguments are ignored; the command of the main window works on the active project by
    // itself.
    record.EditLocationData = [](void*, QWidget*) { projectHost()->action("actionGeotag")->trigger(); };
}

/// Without an extension.
std::wstring proposePath(const PanoramaBase& panorama)
{
    // The sources give the name only if the setting asks for it, the panorama's name has no
    // folder, and there is at least one image.
    const bool fromSources =
        globalConfig.suggestNameFromSrc && extractFilePath(panorama.name).empty() && panorama.images.size() > 0;
    std::wstring folder =
        globalConfig.useImportAsExportDirInteractive ? globalConfig.importDir : globalConfig.appletSaveDir;
    // An empty folder gets no slash, since "/name" would point to the root instead of leaving a
    // bare name.
    if (!folder.empty() && !folder.ends_with(L'/'))
        folder += L'/';
    return folder +
           (fromSources ? suggestNameFromSource(&panorama) : changeFileExtension(ExtractFileName(panorama.name), L""));
}

/// One conversation with the library, and everything that its record points to.
class Conversation {
public:
    Conversation(PanoramaBase& panorama, const std::wstring& proposedPath);
    // The record holds pointers into this object's own buffers, and a copy would go on pointing
    // into the original.
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    void setImage(const vlx::tbaseImageProperties& image);
    void setPlannedImage(int width, int height);

    AppletResult prepare(bool withDialog);
    AppletResult write() { return send(AppletCommand::write); }

    /// Empty if the user has cancelled.
    std::wstring outputPath() const { return outputPath_.data(); }
    /// After a write that failed: the system's reason, where it gave one; else empty.
    std::wstring writeProblem() const
    {
        return record_.systemError == 0
                   ? std::wstring()
                   : QString::fromLocal8Bit(std::generic_category().message(record_.systemError).c_str())
                         .toStdWString();
    }
    std::wstring htmlPath() const { return htmlPath_.data(); }

    void takeSettingsBlocks();
    void takePreferences() const;
    void takeView() const { panorama_.options.config.viewerView = std::bit_cast<std::array<double, 5>>(record_.view); }

private:
    void setSection(const vlx::tFOVSection& section);
    AppletResult send(AppletCommand command);
    void handOver(AppletCommand command, const std::vector<uint8_t>& block);
    std::vector<uint8_t> fetch(AppletCommand get, AppletCommand release);

    PanoramaBase& panorama_;
    // Kept as a member because the record holds a pointer to its characters.
    const std::wstring tempFolder_ = PanoInterface->panoTempPath();
    std::vector<wchar_t> outputPath_;
    std::vector<wchar_t> htmlPath_;
    // False if the proposed path is too long for the buffer; prepare() then refuses.
    bool pathFits_;
    _AppletRecord record_;
};

Conversation::Conversation(PanoramaBase& panorama, const std::wstring& proposedPath)
    : panorama_(panorama), outputPath_(_AppletRecord::pathCapacity), htmlPath_(_AppletRecord::pathCapacity)
{
    const std::wstring path = proposedPath.empty() ? proposePath(panorama) : proposedPath;
    // The comparison is strict to leave room for the closing zero, which the zero-filled buffer
    // already contains. A path that does not fit is not cut short: the buffer stays empty,
    // prepare() answers writeFailed, and the callers see an empty outputPath() and take nothing
    // over.
    pathFits_ = path.size() < outputPath_.size();
    if (pathFits_)
        std::ranges::copy(path, outputPath_.begin());

    setCallbacks(record_);
    record_.outputPath = outputPath_.data();
    record_.htmlPath = htmlPath_.data();
    record_.tempFolder = tempFolder_.c_str();
    record_.programFolder = ExeDir.c_str();
    record_.userFolder = AppDataDir.c_str();
    record_.parent = mainWidget();

    const vlx::_panoconfig& config = panorama.options.config;
    // The record points to the panorama and its parts without owning them, so the panorama has to
    // outlive the conversation.
    record_.panorama = &panorama;
    record_.hotspots = &panorama.hotspots->list();
    record_.colorManagement = panorama.colorManagement.get();
    record_.tonemapper = &panorama.postProcess;
    record_.spherical =
        panorama.isMultiRow() ? config.mrOutputProjection == vlx::OutputProjection::spherical : config.spherical;
    // Five stored doubles are reinterpreted bit by bit, and takeView() does the reverse. Different
    // sizes would not compile, but a changed order of the fields would go unnoticed. setSection()
    // reads the narrowest view from here, so this has to be set before an image is.
    record_.view = std::bit_cast<AppletView>(config.viewerView);

    record_.hiQualityMotion = globalConfig.hiQualityMotion;
    record_.quality = globalConfig.screenSaverQuality;
    record_.winX = globalConfig.winX;
    record_.winY = globalConfig.winY;
    record_.winXPct = globalConfig.winXPct;
    record_.winYPct = globalConfig.winYPct;
    record_.winUnit = globalConfig.winUnit != 0;
    record_.winAdjust = globalConfig.winAdjust;
    record_.jpeg = {globalConfig.appletJpegQuality, globalConfig.appletJpegType};
}

void Conversation::takePreferences() const
{
    // To be called only with a path that is not empty, or the remembered folder would be lost;
    // both callers test that first. The motion and quality settings are handed to the library but
    // not taken back.
    globalConfig.appletSaveDir = extractFilePath(outputPath());
    globalConfig.winX = record_.winX;
    globalConfig.winY = record_.winY;
    globalConfig.winXPct = record_.winXPct;
    globalConfig.winYPct = record_.winYPct;
    globalConfig.winUnit = record_.winUnit;
    globalConfig.winAdjust = record_.winAdjust;
    globalConfig.appletJpegQuality = record_.jpeg.quality;
    globalConfig.appletJpegType = record_.jpeg.encoder;
}

void Conversation::setImage(const vlx::tbaseImageProperties& image)
{
    // The pointer is kept, so the image has to exist until the last command that uses it.
    record_.image = &image;
    record_.imageKind = image.storage() == vlx::tbaseImageProperties::Storage::stream;
    record_.width = image.width();
    record_.height = image.height();
    // The horizontal section starts at 0 and spans the panorama's whole angle, while the vertical
    // limits are those of the actual rendering.
    setSection({0, panorama_.hFov(), panorama_.renderedSection.vStart, panorama_.renderedSection.vEnd});
}

void Conversation::setPlannedImage(int width, int height)
{
    // Nothing has been rendered yet, so the section comes from the plan for the rendering. The
    // record gets no image here, which is enough for prepare(); exportAppletShowDialog(), the one
    // caller, does not go on to write().
    vlx::RenderStats planned;
    panorama_.getRenderStats(planned);
    record_.width = width;
    record_.height = height;
    setSection(planned.section);
}

void Conversation::setSection(const vlx::tFOVSection& section)
{
    record_.hStart = section.hStart;
    record_.hEnd = section.hEnd;
    record_.vTop = section.vStart;
    record_.vBottom = section.vEnd;
    // A multi-row panorama is judged by its angle, with a small tolerance for rounding: 359.995
    // degrees is a full circle, 359.9 is not. For the others the project's own flag decides.
    record_.fullCircle = panorama_.isMultiRow() ? section.hSpan() >= 359.99 : panorama_.options.config.is360;
    // Scans of a flat original span a fraction of a degree, and a picture narrower and lower than the narrowest view
    // cannot be looked round: in the viewer it stood small in the middle of its view. Such a picture is shown whole
    // and flat, as a document is.
    record_.documentMode = panorama_.panoType() == vlx::tPanoramaType::document ||
                           (section.hSpan() < record_.view.minHfov && section.vSpan() < record_.view.minHfov);
}

AppletResult Conversation::prepare(bool withDialog)
{
    if (!pathFits_)
        return AppletResult::writeFailed;
    record_.noDialog = !withDialog;
    // The saved settings go ahead of the prepare command, so that the library has them by the time
    // it shows its dialog or works without one.
    handOver(AppletCommand::setSettings, panorama_.options.interactiveData);
    handOver(AppletCommand::setSettings2, panorama_.options.interactiveData2);
    return send(AppletCommand::prepare);
}

AppletResult Conversation::send(AppletCommand command)
{
    // The slot has room for a library that answers with 64 bits.
    uint64_t result = 0;
    export_applet(command, &record_, &result);
    // Only the lower 32 bits count, read with their sign: if the library fills just that half with
    // 0xFFFFFFFF, the result is -1 and not 4294967295.
    return AppletResult(int32_t(result));
}

void Conversation::handOver(AppletCommand command, const std::vector<uint8_t>& block)
{
    // The block comes from a project file, and the library believes the length that it states.
    const bool sound = !block.empty() && vlx::BinaryReader(block).get<uint32_t>() == block.size();
    // A block whose stated length differs from its real one, say 300 in a block of 200 bytes, is
    // withheld, and the library gets a null pointer in its place.
    const uint8_t* bytes = sound ? block.data() : nullptr;
    export_applet(command, &record_, &bytes);
}

std::vector<uint8_t> Conversation::fetch(AppletCommand get, AppletCommand release)
{
    const uint8_t* bytes = nullptr;
    export_applet(get, &record_, &bytes);
    // The first four bytes state the length of the whole block, themselves included, which is the
    // rule that handOver() checks when the block is used again. The bytes are the library's, so
    // they have to be copied before the release command.
    std::vector<uint8_t> block(bytes, bytes + vlx::BinaryReader({bytes, sizeof(uint32_t)}).get<uint32_t>());
    export_applet(release, &record_, &bytes);
    return block;
}

void Conversation::takeSettingsBlocks()
{
    // Each get command goes with the release command of the same block.
    panorama_.options.interactiveData = fetch(AppletCommand::getSettings, AppletCommand::releaseSettings);
    panorama_.options.interactiveData2 = fetch(AppletCommand::getSettings2, AppletCommand::releaseSettings2);
}

void showFailure(AppletResult result, const std::wstring& problem)
{
    Messages::critical(nullptr, QObject::tr("Fehler"),
                       QString::fromStdWString(PanoExport::failureText(result, problem)));
}

void notePage(vlx::PanoramaProject& project, const std::wstring& page)
{
    // std::exchange() stores the new page and returns the old one, so exporting to the same page
    // again does not mark the project as modified.
    if (std::exchange(project.saveSettings().html5FileName, page) != page)
        project.status().modified = true;
    // A project that has not been saved yet is named after its page: "tour/hall.html" makes it
    // "tour/hall.pap".
    if (!project.status().hasProjectFile)
        project.panorama()->name = changeFileExtension(page, L".pap");
}

} // namespace

std::wstring PanoExport::failureText(AppletResult result, const std::wstring& problem)
{
    // Missing viewer files take precedence over a reason from the system. Without such a reason
    // the general text about the disk is used; otherwise the reason is put into the last text.
    return (result == AppletResult::viewerFilesMissing
                ? QObject::tr("Installation möglicherweise fehlerhaft. Viewer-Dateien nicht gefunden!")
            : problem.empty() ? QObject::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!")
                              : QObject::tr("Das interaktive Panorama konnte nicht gespeichert werden: %1")
                                    .arg(QString::fromStdWString(problem)))
        .toStdWString();
}

AppletResult PanoExport::exportApplet(vlx::PanoramaProject& project)
{
    PanoramaBase& panorama = *project.panorama();
    // Without a rendered image the function returns before it talks to the library, and shows no
    // message; the caller learns it from the result.
    const auto image = panorama.renderedImage;
    if (!image)
        return AppletResult::noImage;

    Conversation library(panorama, {});
    library.setImage(*image);
    AppletResult result = library.prepare(/*withDialog=*/true);
    if (result == AppletResult::success)
        result = library.write();
    if (result != AppletResult::success)
        showFailure(result, library.writeProblem());

    // With a path chosen, the preferences, the view and the page name are kept even if writing
    // failed, so that another attempt starts from them. The settings blocks are fetched only after
    // a success.
    if (!library.outputPath().empty()) {
        if (result == AppletResult::success)
            library.takeSettingsBlocks();
        library.takePreferences();
        library.takeView();
        notePage(project, library.outputPath());
    }
    return result;
}

std::wstring PanoExport::exportAppletShowDialog(PanoramaBase& panorama, int width, int height,
                                                const std::wstring& proposedPath)
{
    Conversation library(panorama, proposedPath);
    library.setPlannedImage(width, height);
    // Failure and cancelling show no message here. The view and the project's page name are not
    // touched either; the caller gets the page's path and can tell from an empty one that the
    // library has set none.
    if (library.prepare(/*withDialog=*/true) == AppletResult::success && !library.outputPath().empty()) {
        library.takeSettingsBlocks();
        library.takePreferences();
    }
    return library.htmlPath();
}

AppletResult PanoExport::exportAppletSaveImage(vlx::PanoramaProject& project, const vlx::tbaseImageProperties& image,
                                               bool quiet, std::wstring* problem)
{
    // The page noted in the project is proposed again. If none is noted, the constructor makes up
    // a path from the panorama's name or its sources.
    Conversation library(*project.panorama(), project.saveSettings().html5FileName);
    library.setImage(image);
    AppletResult result = library.prepare(/*withDialog=*/false);
    if (result == AppletResult::success)
        result = library.write();

    if (result == AppletResult::success) {
        // Just the folder is remembered: no dialog was shown, so there are no changed window or
        // JPEG preferences to take over.
        globalConfig.appletSaveDir = extractFilePath(library.outputPath());
        library.takeSettingsBlocks();
        project.options().interactiveData2.clear();
    } else if (!quiet) {
        showFailure(result, library.writeProblem());
    }
    // The text can be empty after a failure too, when the system gave no reason. Callers therefore
    // have to go by the returned result, and can pass both to failureText().
    if (problem)
        *problem = result == AppletResult::success ? std::wstring() : library.writeProblem();
    return result;
}

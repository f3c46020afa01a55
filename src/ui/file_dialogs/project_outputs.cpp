/*
 * Connects a project with the save-as-image dialog. chooseImageOutputs fills the shared dialog
 * from the project's save settings or, where there are none, from the preferences and the source
 * images, and runs it. On acceptance the choices flow back into the settings and from there into
 * the preferences and the first image's metadata. A non-empty file name in the settings marks an
 * output that was chosen before, and much of the preselection depends on it.
 */
#include "ui/file_dialogs/project_outputs.h"

#include "core/text/file_names.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "ui/file_dialogs/output_names.h"
#include "ui/services/folders.h"
#include "ui/services/project_host.h"
#include "ui/widgets/notices/popup_notification.h"

#include <QCoreApplication>

using namespace vlx;

namespace {

std::wstring proposedName(const PanoramaBase& panorama, const SavePanoramaSettings& settings)
{
    // An earlier LDR output wins, with its folder. The source image is used only for a project
    // without a file and with at least one image, which suggestNameFromSource needs. Otherwise the
    // panorama's own name serves, without its folder.
    if (!settings.ldrFileName.empty())
        return settings.ldrFileName;
    if (!panorama.status.hasProjectFile && globalConfig.suggestNameFromSrc && !panorama.images.empty())
        return suggestNameFromSource(&panorama);
    return ExtractFileName(panorama.name);
}

tPixelType sourcePixelType(const PanoramaBase& panorama)
{
    // Without images there is nothing to ask for a pixel type, so 8 bits are assumed.
    if (panorama.images.empty())
        return tPixelType::rgba8;
    return (panorama.importedPano() ? panorama.images.workImg(0) : panorama.images.fullsize(0))->pixelType();
}

void preselectFormats(SaveAsImageDialog& dialog, const PanoramaBase& panorama, const SavePanoramaSettings& settings,
                      tPixelType type)
{
    // A stored LDR name means that the stored formats, colour spaces and depth were once chosen.
    // Without one no LDR depth is set here, and the dialog derives it from the preference or the
    // source.
    if (!settings.ldrFileName.empty()) {
        dialog.setFilterIndex(settings.ldrFormatID, settings.hdrFormatID);
        dialog.setOutputColorspace(settings.ldrColorspace, settings.hdrColorspace);
        dialog.setLdrColorDepth(settings.ldrColorDepth);
    } else {
        int ldrFormat = 0;
        int hdrFormat = 0;
        panorama.proposeSaveFormatID(type, ldrFormat, hdrFormat);
        dialog.setFilterIndex(ldrFormat, hdrFormat);
        dialog.setOutputColorspace(tColorSpaceType(globalConfig.ldrOutputColorspace),
                                   tColorSpaceType(globalConfig.hdrOutputColorspace));
    }
    if (!settings.ldrFileName.empty() || !settings.hdrFileName.empty())
        dialog.setHdrColorDepth(settings.hdrColorDepth);
}

void rememberChoices(const SavePanoramaSettings& settings, ImgMetadata* metadata)
{
    if (metadata) {
        metadata->resolution = settings.dpi;
        // Without EXIF data the dialog's box is disabled and unticked. Storing that would switch
        // the preference off although the user did not decide it.
        if (metadata->exif)
            globalConfig.keepExif = settings.keepExif;
    }
    if (!settings.hdrFileName.empty()) {
        globalConfig.hdrOutputColorspace = settings.hdrColorspace;
        globalConfig.saveImgDir = extractFilePath(settings.hdrFileName);
    }
    // Comes after the HDR output, so the LDR folder is the one remembered when both are written.
    if (!settings.ldrFileName.empty()) {
        globalConfig.ldrOutputColorspace = settings.ldrColorspace;
        globalConfig.saveImgDir = extractFilePath(settings.ldrFileName);
    }
}

} // namespace

void FormatLimitMessage(const OutputSize& image)
{
    // The box appears only if the preference allows it and a limit applies. A true result from it
    // switches the preference off.
    if (globalConfig.formatsMessage && ImageFormats::checkForLimitedOutputFormats(image) &&
        NotificationBox::show(
            mainWidget(), QCoreApplication::translate("VexloraQT", "Hinweis"),
            QCoreApplication::translate("VexloraQT", "Das Panoramabild überschreitet die Maximalgröße für einige "
                                                     "Bildformate!\nDaher stehen nicht alle Formate für die Ausgabe "
                                                     "zur Verfügung.")))
        globalConfig.formatsMessage = false;
}

bool chooseImageOutputs(PanoramaBase& panorama, SavePanoramaSettings& settings, const std::wstring& proposal,
                        const OutputSize& image, tSaveDialogInitState wanted)
{
    ImgMetadata* metadata = panorama.images.empty() ? nullptr : &panorama.images[0]->metadata;
    const std::wstring& folder = globalConfig.useImportAsExportDir ? globalConfig.importDir : globalConfig.saveImgDir;
    // If the output that was not asked for already has a name, both sections open. With `wanted`
    // as ldr and a stored HDR name, the state becomes both.
    const std::wstring& otherOutput = wanted == tSaveDialogInitState::ldr ? settings.hdrFileName : settings.ldrFileName;

    SaveAsImageDialog& dialog = saveAsImageDialog();
    // Must come first: it clears the names, metadata and planned depth of the previous use, which
    // the calls below set anew.
    dialog.setFileName(QString::fromStdWString(proposal), QString::fromStdWString(folder));
    dialog.setFileNames(QString::fromStdWString(settings.ldrFileName), QString::fromStdWString(settings.hdrFileName));
    dialog.initHdrFiltersMetadata(image, metadata, settings, otherOutput.empty() ? wanted : tSaveDialogInitState::both);
    dialog.setInputColorDepthAndSize(sourcePixelType(panorama), image.width, image.height);
    preselectFormats(dialog, panorama, settings, image.pixelType);
    if (dialog.execute() != QDialog::Accepted)
        return false;

    // Until here `settings` is only read, so cancelling leaves it unchanged. rememberChoices needs
    // the new values and therefore comes second.
    dialog.getSettings(settings);
    rememberChoices(settings, metadata);
    return true;
}

bool chooseImageOutputs(PanoramaProject& project, const OutputSize& image, tSaveDialogInitState wanted)
{
    FormatLimitMessage(image);
    PanoramaBase& panorama = *project.panorama();
    SavePanoramaSettings& settings = project.saveSettings();
    return chooseImageOutputs(panorama, settings, proposedName(panorama, settings), image, wanted);
}

void nameProjectAfterOutput(PanoramaProject& project, const std::wstring& outputName)
{
    // For "pano_hdr.tif" the suffix goes first, giving "pano.tif", and then the extension, giving
    // "pano.pap". A project that has a file keeps its name.
    if (!project.status().hasProjectFile)
        project.panorama()->name =
            changeFileExtension(removeHDR_LDRSuffix(QString::fromStdWString(outputName)).toStdWString(), L".pap");
}

// Rendering the panorama, and writing it as an image, as a viewer page, as layers, in another projection or on paper.

#include "color/icc/color_management.h"
#include "core/stream/stream_image.h"
#include "core/text/file_names.h"
#include "model/engine/export_layers.h"
#include "model/engine/panorama_base.h"
#include "model/project/panorama_project.h"
#include "model/project/project_output.h"
#include "ui/file_dialogs/output_names.h"
#include "ui/file_dialogs/project_outputs.h"
#include "ui/file_dialogs/save_dialog.h"
#include "ui/poster/print_poster_dialog.h"
#include "ui/projection/rectilinear_dialog.h"
#include "ui/services/messages.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"
#include "ui/viewer_export/pano_export.h"

#include <QAction>

using namespace vlx;

namespace {

using LayerWriter = bool (ExportLayers::*)(const std::wstring& path);

/// Whether `pictures` images of the panorama's size, with their overhead, stay within two gigabytes.
bool fitsClassicFile(PanoramaBase& panorama, int pictures, double overhead)
{
    // Two to the power of 31, held as a double so that the estimate can exceed it without
    // overflowing. A file of exactly this size still passes.
    constexpr double twoGigabytes = 2147483648.0;
    return ExportLayers(&panorama).estimatedFileSize(pictures, overhead) <= twoGigabytes;
}

// Shared by the three layer exports, which differ in title, file types, format and the member
// function that writes. The size has to be checked by the caller beforehand.
void exportLayers(MDIChildWin* window, const QString& title, const QString& fileTypes, int format, LayerWriter write)
{
    PanoramaBase* panorama = window->panorama();
    // A name without a folder has not come from a stored file, so a name made from the source
    // images may replace it. A name with a folder is offered as it is.
    const bool suggestName =
        globalConfig.suggestNameFromSrc && extractFilePath(panorama->name).empty() && !panorama->images.empty();

    // The dialog object is shared by the layer exports, so everything that differs between them is
    // set anew before it opens.
    SaveLayerDialog->SetFileName(suggestName ? suggestNameFromSource(panorama) : panorama->name);
    SaveLayerDialog->SetInitialDir(globalConfig.saveLayerDir);
    SaveLayerDialog->SetTitle(title.toStdWString());
    SaveLayerDialog->SetFilter(fileTypes.toStdWString());
    SaveLayerDialog->SetFilterIndex(1);
    SaveLayerDialog->fixedFormat = format;
    if (!SaveLayerDialog->Execute())
        return;

    const std::wstring path = SaveLayerDialog->GetFileName();
    // Remembered before writing, so the folder is kept even if the export fails.
    globalConfig.saveLayerDir = extractFilePath(path);
    if (ExportLayers exporter(panorama); !(exporter.*write)(path))
        Messages::error(VexloraQT::tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt!"));
    window->repaintPano(MDIChildWin::UpdateLevel::everything);
}

} // namespace

// Renders nothing itself but opens the tool for the output, after the user has agreed to give up
// an existing panorama. The import of a finished panorama ends here too.
void VexloraQT::on_actionRender_triggered()
{
    if (MDIChildWin* window = commandTarget(); window && mayDiscardPanorama(window))
        openTool(window, tPanoEditMode::finish, 0);
}

void VexloraQT::on_actionSaveAsImage_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window || !window->panorama()->renderedImage)
        return;

    PanoramaProject& project = *window->project();
    // The reference follows what the user chooses in the dialog, while the copy keeps the state
    // before it. Were both references, the comparison below would never find a difference.
    const SavePanoramaSettings& settings = project.saveSettings();
    const SavePanoramaSettings before = settings;
    if (!chooseImageOutputs(project, window->panorama()->renderedImage.get(), tSaveDialogInitState::ldr))
        return;

    // Both kinds can be written in one go, HDR first. An empty file name means that this kind was
    // not chosen, and a failure of one does not stop the other.
    for (const OutputKind kind : {OutputKind::hdr, OutputKind::ldr}) {
        const std::wstring& path = kind == OutputKind::hdr ? settings.hdrFileName : settings.ldrFileName;
        if (path.empty())
            continue;
        if (saveRenderedImage(project, kind, /*interactive=*/true)) {
            // Changed settings mark the project as modified only once a file was written. The |=
            // keeps a mark that was set earlier.
            project.status().modified |= settings != before;
            nameProjectAfterOutput(project, path);
        } else {
            Messages::error(tr("Fehler beim Speichern! Datenträger voll oder schreibgeschützt?"));
        }
    }
    window->repaintPano();
    window->UpdateTitle();
}

void VexloraQT::on_actionSaveAsFlash_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window || !window->panorama()->renderedImage)
        return;
    PanoExport::exportApplet(*window->project());
    window->repaintPano();
    window->UpdateTitle();
}

void VexloraQT::on_actionPerspectiveProjection_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window || !window->panorama()->renderedImage)
        return;
    // The menu's handler is run by hand to update the state of its actions, as the command can be
    // triggered without the menu having been opened. Only then does isEnabled() below tell whether
    // the projection is possible.
    on_menuPanorama_aboutToShow();
    if (!action("actionPerspectiveProjection")->isEnabled())
        return;
    RectilinearDialog dialog(this);
    // The dialog needs its source before exec(), which blocks until it is closed.
    dialog.setPanorama(ProjectionSource::of(*window->panorama()), window->project());
    dialog.exec();
}

void VexloraQT::on_actionPrintPanorama_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window || !window->panorama()->renderedImage)
        return;
    const PanoramaBase& panorama = *window->panorama();
    const PrintPosterDef poster{*panorama.renderedImage, panorama.postProcess,
                                panorama.colorManagement->getGammaDisplayTransform()};
    // The temporary dialog lives until exec() returns, so the repaint follows after it has closed.
    PrintPosterDialog(this, poster, /*initialColumns=*/2).exec();
    window->repaintPano();
}

void VexloraQT::on_action_exportPSDLayers_triggered()
{
    // Allows a fifth on top of the plain picture data. With five layers, six pictures are
    // estimated with this factor.
    constexpr double overhead = 1.2;
    MDIChildWin* window = activeProject();
    if (!window)
        return;
    // The finished panorama is stored beside the layers.
    if (fitsClassicFile(*window->panorama(), window->panorama()->layerCount() + 1, overhead))
        exportLayers(window, tr("Bilder in Ebenen speichern..."), tr("Adobe Photoshop (*.psd)|*.psd"),
                     Formats->psdFormat, &ExportLayers::exportAsPSD);
    else
        Messages::critical(
            this, tr("Hinweis"),
            tr("Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche "
               "PSD-Dateien!\nGeben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus."));
}

void VexloraQT::on_actionExportTIFFSeries_triggered()
{
    // No size check here, unlike the two exports into a single file: the pictures are spread over
    // a numbered series, which is also what those two recommend when their file would be too
    // large.
    if (MDIChildWin* window = activeProject())
        exportLayers(window, tr("Bilder in nummerierter Folge von TIFFs speichern..."),
                     tr("Multiple TIFFs (*.tif;*.tiff)|*.tif;*.tiff"), Formats->tiffFormat,
                     &ExportLayers::exportAsMultiTIFFs);
}

void VexloraQT::on_actionExportMultipageTIFF_triggered()
{
    // A smaller allowance than for PSD, and just the layers are counted: five layers are estimated
    // as five pictures, with one twentieth on top.
    constexpr double overhead = 1.05;
    MDIChildWin* window = activeProject();
    if (!window)
        return;
    if (fitsClassicFile(*window->panorama(), window->panorama()->layerCount(), overhead))
        exportLayers(window, tr("Bilder in einem Multipage-TIFF speichern..."),
                     tr("Multipage-TIFF (*.tif;*.tiff)|*.tif;*.tiff"), Formats->tiffFormat,
                     &ExportLayers::exportAsMultilayerTIFF);
    else
        Messages::critical(
            this, tr("Hinweis"),
            tr("Die Größe der Datei überschreitet möglicherweise die Maximalgröße von 2 GB für herkömmliche "
               "TIFF-Dateien!\nGeben Sie als Alternative dieses Panorama als Folge von TIFF-Dateien aus."));
}

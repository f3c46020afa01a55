// Bringing pictures into a project: source images, their replacements, a finished panorama, and bitmaps.

#include "core/text/file_names.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/file_dialogs/open_dialog.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/messages.h"
#include "ui/services/shell_events.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_import_dialog.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

using namespace vlx;

namespace {

// What an imported panorama is taken to show until its extent is known.
constexpr double assumedHFov = 180;
constexpr double assumedHorizon = 0.5;

/// Empty when the user cancels. An empty title leaves the dialog its own.
PanoramaBase::Paths chooseImages(const QString& title = {}, bool multiselect = true)
{
    // The dialog object is shared, so its title is saved here and put back after use. Multiple
    // selection is always switched on again at the end, whatever it was before.
    const std::wstring usualTitle = OpenDialog->GetTitle();
    if (!title.isEmpty())
        OpenDialog->SetTitle(title.toStdWString());
    OpenDialog->SetMultiselect(multiselect);
    OpenDialog->SetInitialDir(globalConfig.importDir);

    PanoramaBase::Paths paths;
    // GetFileNames() fills the paths and returns the folder to remember. On Cancel the paths stay
    // empty and the remembered folder is kept.
    if (OpenDialog->Execute())
        globalConfig.importDir = OpenDialog->GetFileNames(paths);

    OpenDialog->SetMultiselect(true);
    OpenDialog->SetTitle(usualTitle);
    return paths;
}

// The folder is both input and output: the dialog starts there, and it becomes the folder of the
// chosen file. On Cancel both references are left as they were and false is returned.
bool chooseFile(const QString& caption, const QString& filter, std::wstring& folder, std::wstring& path)
{
    const QString chosen = TFileDialog::getOpenFileName(DavoRado, caption, QString::fromStdWString(folder), filter);
    if (chosen.isEmpty())
        return false;
    path = chosen.toStdWString();
    folder = extractFilePath(path);
    return true;
}

void showEmptyProject(MDIChildWin* window)
{
    window->showInfoPanel(true);
    window->repaintPano();
}

bool loadPanoImage(singlerow::PanoramaSingleRow& row, const std::wstring& path)
{
    const WaitCursor waitCursor;
    const ProgressScope progress;
    // Marked as imported before loading, so that loadImages() already meets it as such. If loading
    // fails, the mark is taken back below.
    row.setImportedPano(true, assumedHFov, assumedHorizon);
    if (row.loadImages({path}, /*exifAutoRotate=*/false, nullptr, /*singleRowMegapixels=*/-1, /*quiet=*/false))
        return true;
    row.setImportedPano(false, assumedHFov, assumedHorizon);
    return false;
}

/// A finished panorama is to look as its file does.
void keepPixelsAsTheyAre(singlerow::PanoramaSingleRow& row)
{
    // Compares bits per pixel, not pixel types, so another type as deep as rgba16 switches to 16
    // bits too. An image must be loaded, as the first one is read without a check.
    if (getBpp(row.images.workImg(0)->pixelType()) == getBpp(tPixelType::rgba16))
        row.enable16BitMode(true);
    _panoconfig& config = row.options.config;
    config.expMatch = config.expCorr = config.wbMatch = config.wbMatched = false;
}

void discardPanoramaKeepingSelection(MDIChildWin* window)
{
    // Read before the two mode changes, which may alter the selection, and restored after them.
    std::vector<int> selection;
    window->edit()->getSelected(selection);
    window->enterEditMode(tPanoEditMode::exposure, 0);
    window->enterEditMode(tPanoEditMode::none, 0);
    window->edit()->selectImages(selection);
}

// Passes on the result of replaceImages(), which the caller compares with replaceUnreadable and
// replaceSizeDiffers.
int replaceSelectedImages(MDIChildWin* window, PanoramaBase::Paths paths)
{
    const WaitCursor waitCursor;
    const ProgressScope progress;
    // The running preview is stopped before its images are exchanged, and the preview masks are
    // invalidated after that.
    if (PanoramaMultiRow* panorama = window->multiRow())
        panorama->cancelPreview();
    if (window->processingStep() == ProcessingStep::rendered)
        discardPanoramaKeepingSelection(window);
    const int result = window->panorama()->replaceImages(std::move(paths));
    invalidatePreviewMasks(window->panorama());
    return result;
}

} // namespace

void VexloraQT::on_actionImportImages_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window || window->processingStep() > ProcessingStep::imagesLoaded)
        return;
    if (const PanoramaBase::Paths paths = chooseImages(); !paths.empty())
        importImages(window, paths, /*quiet=*/false);
}

// The flag matters only if the chosen file fails to load: it then leads back to the project
// chooser instead of an empty project. Cancelling the file dialog restores the panorama task in
// either case.
void VexloraQT::importPanoImage(bool fromChooser)
{
    MDIChildWin* window = activeProject();
    if (!window || window->processingStep() > ProcessingStep::imagesLoaded || !window->panorama()->images.empty())
        return;
    // Has to come before the cast below, which relies on the project being a single-row one.
    setTask(singleRowTask);
    window->hideImageManager();

    const PanoramaBase::Paths paths = chooseImages(tr("Panoramabild importieren..."), /*multiselect=*/false);
    if (paths.empty()) {
        setTask(panoramaTask);
        showEmptyProject(window);
        return;
    }

    // A cast to a reference throws std::bad_cast if the project is of another kind, so there is no
    // null to test for.
    auto& row = dynamic_cast<singlerow::PanoramaSingleRow&>(*window->panorama());
    if (!loadPanoImage(row, paths.front())) {
        if (fromChooser)
            ShellEvent::post(ShellEvent::showProjectChooser);
        else
            showEmptyProject(window);
        return;
    }
    CheckZoom();
    window->enterEditMode(tPanoEditMode::imageSelection, -1);
    row.setImportedPano(true, assumedHFov, assumedHorizon);
    // Done before stitching, so that exposure and white balance matching are already off when the
    // picture is processed.
    keepPixelsAsTheyAre(row);

    const bool extentKnown = row.readAndApplyXMPProperties(paths.front(), row.images[0]->metadata.text);
    {
        const WaitCursor waitCursor;
        // Closed to a full circle only if the file's own data says so. With an unknown extent the
        // assumed 180 degrees stand, and the argument is false.
        row.Stitch(extentKnown && row.options.config.is360);
    }
    window->enterEditMode(tPanoEditMode::none, 0);
    UpdateControls();
    refreshViews(window);
    // A known extent leaves nothing to ask, so the output tool opens straight away. Otherwise the
    // user sets the extent in the import dialog.
    if (extentKnown)
        return on_actionRender_triggered();

    // This mode lets the user drag the horizon; the import dialog stands in for its tool page.
    window->enterEditMode(tPanoEditMode::focalLength, 0);
    (new PanoImportDialog(window))->show();
}

void VexloraQT::on_actionReplaceImages_triggered()
{
    MDIChildWin* window = commandTarget();
    if (!window)
        return;
    Toolbox->cancelTool();
    // Asked before the file dialog opens, so a user who wants to keep the panorama is not made to
    // choose files first.
    if (!mayDiscardPanorama(window))
        return;

    const int count = window->edit()->selected();
    QString title = count == 1 ? tr("%d Bild ersetzen...") : tr("%d Bilder ersetzen...");
    // The number is put in after translation: three selected images give "3 Bilder ersetzen...".
    const PanoramaBase::Paths paths = chooseImages(title.replace("%d", QString::number(count)));
    if (paths.empty())
        return;

    const int result = replaceSelectedImages(window, paths);
    // The views are brought up to date before any error is reported, so the message appears over
    // the project's present state.
    window->renderer()->setInvalid();
    UpdateControls();
    refreshViews(window, MDIChildWin::UpdateLevel::images);
    window->rearrangeImageManagerItems();

    if (result == replaceUnreadable)
        Messages::critical(this, tr("Fehler"), tr("Mindestens eine Datei konnte nicht als Bild geladen werden."));
    else if (result == replaceSizeDiffers)
        Messages::critical(this, tr("Fehler"),
                           tr("Mindestens ein zu ersetzendes Bild hat eine vom neuen Bild abweichende Größe."));
}

bool VexloraQT::getHotspotBitmapFilename(std::wstring& path)
{
    // The folder is remembered apart from that of the overlay bitmaps, so each kind of file
    // reopens where it was last found.
    return chooseFile(tr("Hotspot-Bitmap öffnen"), tr("Hotspot Bitmaps (*.png *.gif *.jpg *.webp)"),
                      globalConfig.bitmapHotspotsDir, path);
}

bool VexloraQT::getOverlayBitmapFilename(std::wstring& path)
{
    return chooseFile(tr("Bilddatei öffnen"), tr("Bitmaps (*.png *.gif *.jpg *.tif *.webp)"),
                      globalConfig.overlayBitmapDir, path);
}

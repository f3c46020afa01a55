// The commands that open the editing tools, and those that act on the panorama as a whole.

#include "core/stream/stream_image.h"
#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/project/panorama_project.h"
#include "photo/options/global_config.h"
#include "ui/dialogs/size_dialog.h"
#include "ui/effects/filter_host.h"
#include "ui/image_manager/image_manager.h"
#include "ui/services/messages.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/toolboxes/post_processing/toolbox_post_processing.h"

using namespace vlx;

namespace {

/// -1 for none.
int focusedImage(const MDIChildWin* window)
{
    // Callers pass the -1 on to openToolOnImage(), where it means that no image was named: the
    // tool then opens on what is in view and the selection stays as it is.
    return window->imageManager() ? window->imageManager()->getFocus() : -1;
}

/// What the toolboxes call an image: its place among the connected images, or in a single row an overlap beside it.
/// A negative index stands for what is in view.
int toolItemOf(const MDIChildWin* window, int imageIndex)
{
    const InputImages& images = window->panorama()->images;
    // An index past the end is treated like a negative one, so a stale index falls back to the
    // view instead of reading beyond the list.
    if (imageIndex < 0 || imageIndex >= images.size())
        return std::max(window->VisibleOverlap(), 0);
    // An image that is not among the connected ones may have no place there; a negative answer is
    // raised to 0, so that the toolbox gets the first item.
    if (const PanoramaMultiRow* panorama = window->multiRow())
        return std::max(panorama->getConnectedImageIndex(images[imageIndex]), 0);
    // A row of n images has n - 1 overlaps, numbered 0 to n - 2. With four images, index 1 gives
    // overlap 1 and the last image, index 3, gives overlap 2, the one before it. A lone image
    // would give -1, which is raised to 0.
    return std::max(std::min(imageIndex, images.size() - 2), 0);
}

/// Leaves the tool that is open, and tells whether the project can then take another.
bool leaveToolOfAligned(MDIChildWin* window)
{
    // The tool is left before the state is asked for, since the answer has to hold for the project
    // as leaving the tool left it.
    Toolbox->leaveTool();
    return isIdle(window) && window->processingStep() >= ProcessingStep::blended && !window->panorama()->images.empty();
}

// Cancels the open tool and, from the rendered step on, asks whether the finished panorama may be
// thrown away. False means that the user kept the panorama; the tool that was open is cancelled
// even then.
bool makeWayForTool(MDIChildWin* window)
{
    Toolbox->cancelTool();
    return DavoRado->mayDiscardPanorama(window);
}

void openToolOnImage(MDIChildWin* window, tPanoEditMode mode, int imageIndex, tToolControl control = tToolControl::none)
{
    // Worked out before makeWayForTool() cancels the open tool, so that a negative index stands
    // for the overlap in view when the command was given.
    const int item = toolItemOf(window, imageIndex);
    if (!makeWayForTool(window) || !openTool(window, mode, item))
        return;
    // The selection takes the index among all images, but the toolbox takes the item from
    // toolItemOf(). The two numbers differ as soon as an image is left out of the panorama, so
    // they must not be exchanged.
    if (imageIndex >= 0)
        window->edit()->exclusiveSelect(imageIndex);
    Toolbox->SetOverlap(item, /*scroll=*/true, control);
}

void editDetails(MDIChildWin* window)
{
    if (window->panorama()->panoType() != tPanoramaType::document)
        openToolOnImage(window, tPanoEditMode::details, focusedImage(window));
}

void editBlendings(MDIChildWin* window)
{
    openToolOnImage(window, tPanoEditMode::blendTransitions, focusedImage(window));
}

void editExposure(MDIChildWin* window)
{
    // Leaving comes first and decides whether the project is far enough; openToolOnImage() then
    // cancels whatever is still open and asks about a rendered panorama.
    if (leaveToolOfAligned(window))
        openToolOnImage(window, tPanoEditMode::exposure, focusedImage(window));
}

void insertGraphics(MDIChildWin* window)
{
    if (leaveToolOfAligned(window) && makeWayForTool(window))
        openTool(window, tPanoEditMode::graphics, -1);
}

void scalePanorama(MDIChildWin* window)
{
    PanoramaBase& panorama = *window->panorama();
    if (!panorama.renderedImage)
        return;
    // A reference, because the new value is written back through it after scaling. Without images
    // it names the panorama's own field, and the later assignment just sets that field twice.
    double& resolution =
        panorama.images.empty() ? panorama.metadata.resolution : panorama.images[0]->metadata.resolution;
    SizeDialog dialog(DavoRado, {panorama.renderedImage->width(), panorama.renderedImage->height()}, int(resolution));
    if (dialog.exec() != QDialog::Accepted)
        return;
    {
        // The block ends the wait cursor and the progress display before the views are refreshed.
        const WaitCursor waitCursor;
        const ProgressScope progress;
        panorama.resizePanorama(dialog.Width(), dialog.Height(), tInterpolationMode::bicubicNormal);
    }
    // Runs from right to left: the dialog's value becomes the default for later projects, then the
    // resolution of the first image, then that of the panorama.
    panorama.metadata.resolution = resolution = globalConfig.defaultDPI = dialog.dpi();
    refreshViews(window);
}

void resetPanorama(MDIChildWin* window)
{
    // Before the started step there is nothing calculated to lose, so the command does nothing and
    // asks nothing.
    if (window->processingStep() < ProcessingStep::started ||
        !Messages::confirm(
            nullptr, VexloraQT::tr("Achtung"),
            VexloraQT::tr(
                "Beim Zurücksetzen auf Einzelbilder gehen alle Berechnungen am Panorama verloren! Fortfahren ?")))
        return;

    const WaitCursor waitCursor;
    // The project is reset before the mode is set, so that the views are rebuilt from the single
    // images. A panorama returns to its thumbnails without an edit mode, any other project to the
    // image selection.
    window->project()->reset();
    if (window->multiRow()) {
        window->setEditMode(tPanoEditMode::none);
        window->showTab(tDisplayMode::thumbnails);
    } else {
        window->setEditMode(tPanoEditMode::imageSelection);
    }
    refreshViews(window, MDIChildWin::UpdateLevel::everything);
    DavoRado->UpdateControls();
}

} // namespace

void VexloraQT::connectToolCommands()
{
    onProject("actionEditImgAlignment", [this](MDIChildWin* window) { openImageAlign(window, focusedImage(window)); });
    onProject("actionEditDetails", editDetails);
    onProject("actionEditBlendings", editBlendings);
    onProject("actionEditExposure", editExposure);
    onProject("actionInsertGraphics", insertGraphics);
    using Section = ToolboxPostProcessing::tPPMode;
    for (const auto& [action, section] : {std::pair("actionPostProcessingTonemap", Section::toneMapping),
                                          {"actionPostProcessingBasics", Section::basics},
                                          {"actionPostProcessingCurves", Section::curves},
                                          {"actionPostProcessingColors", Section::colors}})
        onProject(action, [section = section](MDIChildWin* window) {
            // The section is copied into the lambda, which runs long after the loop has ended. It
            // is set before the tool opens, so that the toolbox comes up on it.
            Toolbox->postProcessing()->setMode(section);
            openTool(window, tPanoEditMode::postProcessing, 0, MDIChildWin::UpdateLevel::result);
        });
    onProject("actionHotspots", [](MDIChildWin* window) { openTool(window, tPanoEditMode::hotspots, 0); });
    onProject("actionScalePano", scalePanorama);
    onProject("actionResetPano", resetPanorama);
}

void VexloraQT::openImageAlign(ProjectView* view, int imageIndex, tToolControl control)
{
    MDIChildWin* window = projectWindow(view);
    if (!leaveToolOfAligned(window))
        return;
    // A panorama needs at least one connected image to show, a single row two images, as its items
    // are overlaps.
    if (const PanoramaMultiRow* panorama = window->multiRow();
        panorama ? !panorama->connectedImages.empty() : window->panorama()->images.size() >= 2)
        openToolOnImage(window, tPanoEditMode::alignment, imageIndex, control);
}

void VexloraQT::openExposureCorrect(ProjectView* view, int imageIndex, tToolControl control)
{
    MDIChildWin* window = projectWindow(view);
    if (window->multiRow() && !window->panorama()->images.empty())
        openToolOnImage(window, tPanoEditMode::exposure, imageIndex, control);
}

void VexloraQT::on_actionEditMRHorizon_triggered()
{
    MDIChildWin* window = activeProject();
    if (!window || !leaveToolOfAligned(window))
        return;
    PanoramaBase& panorama = *window->panorama();
    if (!(panorama.isMultiRow() || panorama.importedPano()) || !makeWayForTool(window))
        return;
    // Done only after makeWayForTool() has agreed, so that a refusal leaves the orientation alone.
    // The old field of view is read before the assignment; yaw becomes half the panorama's width,
    // 180 for one of 360, and the members not named fall back to their defaults.
    if (panorama.importedPano()) {
        _ImageOrientation& orientation = panorama.images[0]->projection.orientation;
        orientation = {.yaw = panorama.hFov() / 2, .fov = orientation.fov};
    }
    openTool(window, tPanoEditMode::horizon, 0, MDIChildWin::UpdateLevel::images);
}

void VexloraQT::on_actionEditFocal_triggered()
{
    MDIChildWin* window = activeProject();
    if (window && window->panorama()->images.size() >= 2 && window->panorama()->panoType() != tPanoramaType::document &&
        makeWayForTool(window))
        openTool(window, tPanoEditMode::focalLength, 0);
}

void VexloraQT::on_actionHDRTonemapping_triggered()
{
    if (MDIChildWin* window = commandTarget(); window && mayDiscardPanorama(window))
        openTool(window, tPanoEditMode::hdr, 0);
}

void VexloraQT::effect_triggered(int effectId)
{
    MDIChildWin* window = activeProject();
    if (!window || !FX->HasParameters(effectId))
        return;
    PanoramaBase* panorama = window->panorama();
    // This copy of the pointer keeps the image alive while the filter reads it, even if the
    // panorama is given another one meanwhile.
    const auto image = panorama->renderedImage;
    // A dialog that is not accepted ends the command before the history or the modified mark is
    // touched.
    if (!image || FX->Parameters(effectId, {.image = image.get(), .panorama = panorama}) != QDialog::Accepted)
        return;
    {
        const WaitCursor waitCursor;
        const ProgressScope progress;
        Progress::setStatusMsg(tr("Filter anwenden"));
        FX->applyFilter(panorama, *image, &panorama->history, effectId);
    }
    panorama->status.modified = true;
    refreshViews(window);
}

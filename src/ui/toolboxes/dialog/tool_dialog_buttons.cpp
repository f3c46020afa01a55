/*
 * Carries out what the dialog's buttons ask for, whether they are pressed by the user or through
 * confirmTool(), cancelTool() and leaveTool(). The current page reacts first; then the dialog
 * leaves the edit mode, restores the project or starts a stitch, depending on the action or mode.
 * OK and Cancel end by hiding the dialog, which also ends the page's visit, while Reset and
 * stepping keep it open and finish with a form update.
 */
#include "ui/toolboxes/dialog/tool_dialog.h"

#include "ui_tool_dialog.h"

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/mouse/base_mouse_handler.h"
#include "ui/preview/preview_renderer.h"
#include "ui/services/progress.h"
#include "ui/services/project_host.h"
#include "ui/services/project_view.h"
#include "ui/services/shell_events.h"

#include <optional>

using vlx::tPanoEditMode;
using vlx::singlerow::PanoramaSingleRow;
using UpdateLevel = ProjectView::UpdateLevel;

namespace {

/// In the crop mode the engine holds only the image that is being cropped.
void cropSoleImage(PanoramaSingleRow& engine)
{
    const ProgressScope progress;
    vlx::InputImage& image = *engine.images[0];
    // When the crop returns false, the history and thumbnail stay as they were. The thumbnail is
    // made afterwards because it is taken from the cropped image.
    if (!PanoramaSingleRow::SingleCrop(image.workImage.get(), nullptr, engine.cropRect, /*showProgress=*/true))
        return;
    image.history.addSingleCrop(engine.cropRect);
    image.thumbnailImage = vlx::InputImage::createThumbnail(image.workImage.get(), engine.internalCMS());
}

void leaveImageCrop(ProjectView& window, bool crop)
{
    // Read first, because the mode changes below set a new index. The crop also has to happen
    // before them, while the image is still the only one in the engine.
    const int index = window.edit()->currentIndex();
    if (crop)
        cropSoleImage(static_cast<PanoramaSingleRow&>(*window.panorama()));
    window.enterEditMode(tPanoEditMode::none, 0);
    window.enterEditMode(tPanoEditMode::imageSelection, index);
    window.updateImgManagerImage(index);
    window.UpdateTitle();
    ShellEvent::send(ShellEvent::panoramaChanged);
}

void restoreSnapshot(ProjectView& window)
{
    vlx::PanoramaEditorHelper& edit = *window.edit();
    // An optional lets the progress display start only for the three modes below and still last
    // until the end of the function.
    std::optional<ProgressScope> progress;
    if (edit.mode() == tPanoEditMode::graphics || edit.mode() == tPanoEditMode::details ||
        edit.mode() == tPanoEditMode::blendTransitions)
        progress.emplace();

    if (vlx::PanoramaMultiRow* engine = window.multiRow())
        engine->cancelPreview();
    edit.backup.reset();
    if (edit.mode() == tPanoEditMode::graphics)
        edit.setCurrentIndex(-1);
}

void turnToItem(ProjectView& window, int index, bool scroll)
{
    vlx::PanoramaEditorHelper& edit = *window.edit();
    if (window.multiRow()) {
        // EditOV() has to succeed before the view moves, and the target is then read back from the
        // editor instead of using the index passed in.
        if (edit.EditOV(index) && scroll)
            window.renderer()->centerView(window.displayProps(), edit.currentIndex());
        return;
    }
    // In a single-row project graphics have no overlap to turn to; for them the page's own
    // setOverlap() has already handled the index.
    if (edit.mode() == tPanoEditMode::graphics)
        return;

    const ProgressScope progress;
    if (!edit.EditOV(index) || !scroll)
        return;
    if (edit.mode() == tPanoEditMode::exposure)
        window.ScrollToImage(edit.currentIndex());
    else
        window.ScrollToOverlap(edit.currentIndex());
}

} // namespace

void ToolboxDialog::on_OkButton_clicked()
{
    if (ProjectView* window = projectHost()->activeView()) {
        // Copied because okClicked() or leaving the mode may replace action_ before it is tested.
        const toolboxAction action = action_;
        // A page that returns false keeps the dialog open, and the project is not marked as
        // modified.
        if (current_ && !current_->okClicked(window))
            return;

        if (action == toolboxAction::hotspots) {
            vlx::trect unused;
            // Deactivate() needs a rectangle to write to, but its result plays no part here.
            window->mouseHandler()->Deactivate(unused);
            ToolboxBase::leaveEditMode(*window);
        } else if (action == toolboxAction::cropImage) {
            leaveImageCrop(*window, /*crop=*/true);
        }
        window->panorama()->status.modified = true;
    }
    hide();
}

void ToolboxDialog::on_ReadyButton_clicked()
{
    ProjectView* window = projectHost()->activeView();
    if (!window || !current_)
        return;
    current_->readyClicked();
    window->panorama()->status.modified = true;

    // It is the stitch that leaves the edit mode, and with that hides the dialog.
    const toolboxAction action = action_;
    // With stitchAndRender both commands run, the stitch first. The second test must use the
    // copied action, since leaving the edit mode may have changed action_ by then.
    if (action == toolboxAction::stitch || action == toolboxAction::stitchAndRender)
        projectHost()->run(ProjectHost::Command::stitchPartial);
    if (action == toolboxAction::stitchAndRender)
        projectHost()->run(ProjectHost::Command::render);
}

void ToolboxDialog::on_CancelButton_clicked()
{
    if (ProjectView* window = projectHost()->activeView()) {
        const toolboxAction action = action_;
        // The page cancels while the edit mode is still active. After that only rendering and
        // image cropping leave their mode here; for other actions hiding the dialog is enough.
        if (current_)
            current_->cancelClicked(window);

        if (action == toolboxAction::render)
            ToolboxBase::leaveEditMode(*window);
        else if (action == toolboxAction::cropImage)
            leaveImageCrop(*window, /*crop=*/false);
    }
    hide();
}

void ToolboxDialog::on_ResetButton_clicked()
{
    ProjectView* window = projectHost()->activeView();
    if (!window || !current_)
        return;
    current_->resetClicked(window);

    const tPanoEditMode mode = window->edit()->mode();
    // In these two modes Reset is left to the page itself, and only the form update at the end
    // follows.
    if (mode != tPanoEditMode::hdr && mode != tPanoEditMode::postProcessing) {
        // Finishing does not go back to the snapshot, so the repaint below can do without updating
        // the images.
        if (mode != tPanoEditMode::finish)
            restoreSnapshot(*window);
        if (mode == tPanoEditMode::blendTransitions)
            SetOverlap(window->edit()->currentOverlap(), /*scroll=*/true);

        window->panorama()->SizeUpdate();
        window->renderer()->setInvalid();
        window->repaintPano(mode == tPanoEditMode::finish ? UpdateLevel::nothing : UpdateLevel::images);
        ShellEvent::send(ShellEvent::panoramaChanged);
    }
    FormUpdate();
}

void ToolboxDialog::stepThroughItems(int direction)
{
    ProjectView* window = projectHost()->activeView();
    if (!window)
        return;

    const int index = window->edit()->currentIndex();
    // There is no range check here: updatePrevNextButtons() disables the buttons at both ends. In
    // a multi-row project the neighbour follows from the connections between images, so its index
    // need not be one higher or lower.
    int target = index + direction;
    if (const vlx::PanoramaMultiRow* engine = window->multiRow())
        target = engine->getConnectedImageIndex(direction > 0 ? engine->getNextConnected(index)
                                                              : engine->getPrevConnected(index));
    SetOverlap(target, /*scroll=*/true);
}

void ToolboxDialog::SetOverlap(int index, bool scroll, vlx::tToolControl control)
{
    ProjectView* window = projectHost()->activeView();
    if (!window)
        return;

    // The page hears of the new index before the editor turns to it.
    if (current_)
        current_->setOverlap(index, scroll);
    turnToItem(*window, index, scroll);
    window->UpdateScrollBars();
    window->UpdateTitle();
    window->repaintPano();
    // Must follow turnToItem(), as it reads the editor's current index, and precede
    // focusControl(), so that the focus lands in a form that is already up to date.
    FormUpdate();

    if (current_ && control != vlx::tToolControl::none)
        current_->focusControl(control);
    ShellEvent::send(ShellEvent::panoramaChanged);
}

void ToolboxDialog::reject()
{
    // Goes through the Cancel button and not QDialog::reject(), so the page is told and the edit
    // mode is left properly.
    if (mode_ == tPanoEditMode::focalLength || mode_ == tPanoEditMode::finish || action_ == toolboxAction::hotspots)
        cancelTool();
}

void ToolboxDialog::confirmTool()
{
    // A click on a disabled button does nothing, so a page that has disabled OK cannot be
    // confirmed this way either.
    if (isVisible())
        (hasReadyButton() ? ui_->ReadyButton : ui_->OkButton)->click();
}

void ToolboxDialog::cancelTool()
{
    if (isVisible())
        ui_->CancelButton->click();
}

void ToolboxDialog::leaveTool()
{
    if (isCurrent(Page::render))
        cancelTool();
    else
        confirmTool();
}

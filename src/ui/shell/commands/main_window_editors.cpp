// The commands that open the editors for masks and control points.

#include "model/multi_row/panorama_multi_row.h"
#include "model/project/editor_helper.h"
#include "ui/control_points/keypoint_editor_dialog.h"
#include "ui/masks/mask_dialog.h"
#include "ui/preview/preview_renderer.h"
#include "ui/shell/command_steps.h"
#include "ui/shell/main_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"

using namespace vlx;
using UpdateLevel = MDIChildWin::UpdateLevel;

namespace {

/// The project holds a result that was made with the present masks, and that no preview can bring up to date.
bool masksAreBuiltIn(const MDIChildWin* window)
{
    // Counts this step and all later ones. The threshold depends on the project kind: a multi-row
    // project must have been rendered, while any other project counts from the moment it was
    // started.
    return window->processingStep() >= (window->multiRow() ? ProcessingStep::rendered : ProcessingStep::started);
}

// The two kinds end in different modes: a multi-row project in none, any other in image selection
// with the given image.
void discardResult(MDIChildWin* window, int imageIndex)
{
    if (window->multiRow()) {
        // Exposure mode is entered only to be left at once. The passage through it takes the
        // project back, so both calls are needed in this order.
        window->enterEditMode(tPanoEditMode::exposure, imageIndex);
        window->enterEditMode(tPanoEditMode::none, 0);
    } else {
        window->panorama()->restoreStarted();
        window->enterEditMode(tPanoEditMode::imageSelection, imageIndex);
    }
}

void runMaskDialog(MDIChildWin* window, int imageIndex)
{
    // The dialog is modal, so a realignment it asks for runs while it is still open, and the
    // connection has to stand before exec().
    MaskDialog dialog(DavoRado, *window->panorama(), imageIndex);
    QObject::connect(&dialog, &MaskDialog::realignmentRequested,
                     [] { DavoRado->RealignMultirowPano(tOptimizeAlignMode::realign); });
    dialog.exec();
}

void editMasks(MDIChildWin* window)
{
    if (window->panorama()->images.empty() || !isIdle(window))
        return;
    // With five images, an index of -1 becomes 0 and 7 becomes 4. The test for an empty project
    // above must come first, as std::clamp is undefined when its upper bound of -1 lies below 0.
    const int imageIndex = std::clamp(window->edit()->currentIndex(), 0, window->panorama()->images.size() - 1);
    // Read before the result is discarded and kept for the end, since discarding changes the step
    // that the answer comes from.
    const bool restitch = masksAreBuiltIn(window);
    if (restitch) {
        // True means that the user wants to keep the result. Nothing has been changed by then.
        if (DavoRado->discardWarning(window->panorama()))
            return;
        discardResult(window, imageIndex);
        refreshViews(window);
        DavoRado->UpdateControls();
    }

    runMaskDialog(window, imageIndex);

    // Stitched again only if a result was given up above. A project without one just gets its
    // preview and views refreshed.
    if (restitch) {
        window->enterEditMode(tPanoEditMode::none, 0);
        DavoRado->on_actionStitchPartial_triggered();
    }
    window->renderer()->setInvalid();
    window->rearrangeImageManagerItems();
    refreshViews(window, UpdateLevel::images);
    DavoRado->UpdateControls();
}

enum class LinkEditing {
    none,      ///< the panorama is as it was
    realigned, ///< the editor has had it aligned again
    edited     ///< it has to be aligned by edited links
};

/// A rendered result stays until the editor changes something, as Cancel without a change is no change.
LinkEditing runKeypointEditor(MDIChildWin* window, int firstImage, int secondImage)
{
    bool leftResult = false;
    const auto leaveResult = [window, &leftResult] {
        // The exchange lets this run once at most, although it may be called before several
        // alignments and again after the dialog closes.
        if (!std::exchange(leftResult, true))
            returnToAlignment(window);
    };
    KeypointEditorDialog dialog(DavoRado, *window->multiRow(), firstImage, secondImage);
    dialog.beforeAligning = leaveResult;
    QObject::connect(&dialog, &KeypointEditorDialog::panoramaChanged,
                     [window] { window->repaintPano(UpdateLevel::everything); });
    dialog.exec();
    // Tested before leftResult, so links edited after a realignment within the dialog still count
    // as edited and lead to another alignment.
    if (dialog.editsApplied) {
        leaveResult();
        return LinkEditing::edited;
    }
    return leftResult ? LinkEditing::realigned : LinkEditing::none;
}

} // namespace

void VexloraQT::connectEditorCommands()
{
    onProject("actionInputImageMask", editMasks);
    onProject("actionEditMask", [](MDIChildWin* window) {
        Toolbox->leaveTool();
        editMasks(window);
    });
    onProject("actionEditKeyPoints", [this](MDIChildWin* window) {
        Toolbox->leaveTool();
        if (isIdle(window) && window->processingStep() >= ProcessingStep::blended &&
            window->panorama()->images.size() >= 2)
            OpenKeyPointEditor(window, window->edit()->currentIndex(), -1);
    });
}

// Without a change in the editor the processing step stays and nothing is aligned; only the views
// are refreshed.
void VexloraQT::OpenKeyPointEditor(MDIChildWin* window, int firstImage, int secondImage)
{
    Toolbox->cancelTool();
    if (!window->multiRow() || !mayDiscardPanorama(window))
        return;
    const LinkEditing editing = runKeypointEditor(window, firstImage, secondImage);
    if (editing != LinkEditing::none) {
        // The step has to be set before the alignment is called: matched for edited links,
        // exposureCorrected if the editor has already realigned.
        window->panorama()->status.processingStep =
            editing == LinkEditing::edited ? ProcessingStep::matched : ProcessingStep::exposureCorrected;
        AlignMultiRowPano({.quiet = true, .restoreTab = true});
    }
    refreshViews(window);
}

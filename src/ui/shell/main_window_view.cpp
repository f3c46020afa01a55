/*
 * Connects the view commands and keeps the toolbar, the preview type and the project windows in
 * step. A user's choice reaches the active project or, for settings shared by the windows, all of
 * them, which are then repainted. In the other direction, the update methods copy a project's
 * state into the controls, blocking signals where a change would otherwise come back as a choice.
 * Editing modes may override the preview type for a while, so the chosen one is backed up and
 * restored.
 */
#include "model/project/editor_helper.h"
#include "model/single_row/overlap/overlap.h"
#include "model/single_row/panorama_single_row.h"
#include "ui/preview/display_props.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/preview/renderer_3d.h"
#include "ui/preview/thumbnail_renderer.h"
#include "ui/services/shell_events.h"
#include "ui/shell/command_switches.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mdi_area.h"
#include "ui/shell/project_state.h"
#include "ui/shell/project_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui_main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

using vlx::tPanoEditMode;
using vlx::tPanoramaType;
using vlx::tPreviewType;

namespace {

/// The entries of the view box that come before the zoom levels.
enum NamedView { originalSizeView = 0, fullHeightView = 1, wholeView = 2 };

// The values `CheckZoom` compares with the setting `zoomAfterAlignment`. With any other value the
// zoom stays as it is.
enum ZoomAfterAlignment { fitWhole = 1, fitHeight = 2 };

// Returns null both for no project and for one that can't be zoomed now, so the zoom commands need
// a single test.
MDIChildWin* ifZoomable(MDIChildWin* window)
{
    return ProjectState(window).zoomable() ? window : nullptr;
}

void redrawViews(const MyMDIArea& area)
{
    for (MDIChildWin* window : area.projectWindows()) {
        window->renderer()->setInvalid();
        window->repaintPano();
    }
}

/// The tiles that are being fine-tuned show the working area's colour where an image is empty.
void renewTilePreviews(const MDIChildWin& window)
{
    // The cast yields null for a panorama of another kind, which has no such overlaps. The index
    // is tested against both ends because it may be negative or lie past the last overlap.
    auto* row = dynamic_cast<vlx::singlerow::PanoramaSingleRow*>(window.panorama());
    const int index = window.edit()->currentOverlap();
    if (!row || window.editMode() != tPanoEditMode::details || index < 0 || index >= std::ssize(row->overlaps))
        return;
    vlx::singlerow::Overlap& overlap = *row->overlaps[size_t(index)];
    for (int tile = 0; tile < std::ssize(overlap.tiles); ++tile)
        overlap.tile_preview(tile);
}

/// Aligning by hand needs a preview that is fast, and the HDR tool one that merges exposures.
enum class PreviewNeed { any, fast, multiBand };

// Reads the edit mode through `p.window`, so the caller must have ruled out a null window. With
// the grid enabled, setting the focal length counts as aligning by hand.
PreviewNeed previewNeed(const ProjectState& p)
{
    const tPanoEditMode mode = p.window->editMode();
    if (mode == tPanoEditMode::alignment || (mode == tPanoEditMode::focalLength && p.gridEnabled))
        return PreviewNeed::fast;
    return mode == tPanoEditMode::hdr ? PreviewNeed::multiBand : PreviewNeed::any;
}

void meet(PreviewNeed need, MDIChildWin& window)
{
    // The type changes only if it doesn't fit the need. For `fast`, linear and unblended both
    // stay, while multi-band is backed up and replaced by linear. Once switched, a repeated call
    // with the same need finds a fitting type and doesn't overwrite the backup with the forced
    // one.
    if (need == PreviewNeed::any) {
        window.restorePreviewType();
    } else if ((need == PreviewNeed::multiBand) != vlx::isMultiBand(window.previewType())) {
        window.backupPreviewType();
        window.setPreviewType(need == PreviewNeed::fast ? tPreviewType::linear : tPreviewType::multiBand);
    }
}

} // namespace

void VexloraQT::connectViewCommands()
{
    const Ui_VexloraQTClass& ui = *ui_;

    connect(viewBox_, qOverload<int>(&QComboBox::currentIndexChanged), this, &VexloraQT::viewBoxIndexChanged);
    connect(modeBox_, qOverload<int>(&QComboBox::currentIndexChanged), this, &VexloraQT::modeIndexChanged);
    connect(viewSlider, &QSlider::valueChanged, this, &VexloraQT::viewSliderValueChanged);

    // Each command carries its preview type as a number. The handler below and
    // `updateViewToolbarAndPreviewActions` both cast it back, so a new command in the group needs
    // this data too.
    ui.previewNonBlendedImages->setData(int(tPreviewType::unblended));
    ui.previewBlendedImageLinear->setData(int(tPreviewType::linear));
    ui.previewBlendedImagesMB->setData(int(tPreviewType::multiBand));
    connect(previewGroup_, &QActionGroup::triggered, this,
            [this](const QAction* command) { choosePreviewType(tPreviewType(command->data().toInt())); });

    // The flag is captured by reference and written long after this method has returned, so it
    // must outlive the connection. The static members passed below do. They apply to all projects,
    // hence the redraw of every window; the grid further down belongs to a single window.
    const auto connectOverlay = [this](QAction* command, bool& shown) {
        connect(command, &QAction::triggered, this, [this, &shown](bool checked) {
            shown = checked;
            redrawViews(*mdiArea);
        });
    };
    connectOverlay(ui.actionShowImgNumbers, vlx::Renderer3D::showImgNumber);
    connectOverlay(ui.actionShowHotspots, vlx::PreviewRenderer::showHotspotsPermanently);
    connect(ui.actionShowGrid, &QAction::triggered, this, [this](bool checked) {
        if (MDIChildWin* window = activeProject()) {
            window->displayProps()->setShowGrid(checked);
            window->repaintPano();
        }
    });

    // A profile's number is its position in the menu, so reordering or inserting entries there
    // changes which colours a command selects.
    const QList<QAction*> profiles = ui.menuArbeitsfl_che->actions();
    for (int profile = 0; profile < profiles.size(); ++profile)
        connect(profiles[profile], &QAction::triggered, this, [this, profile] { setWorkingAreaColor(profile); });

    for (QAction* command : {ui.actionImgManage, ui.actionImgManage2})
        connect(command, &QAction::triggered, this, &VexloraQT::toggleImageManager);

    connect(mdiArea, &QMdiArea::subWindowActivated, this, &VexloraQT::childWinActivated);
    connect(ui.windowCascadeAction, &QAction::triggered, mdiArea, &QMdiArea::cascadeSubWindows);
    connect(ui.windowTileAction, &QAction::triggered, mdiArea, &QMdiArea::tileSubWindows);
    connect(ui.windowMinimizeAction, &QAction::triggered, this, [this] {
        for (MDIChildWin* window : mdiArea->projectWindows())
            window->showMinimized();
    });
}

void VexloraQT::on_actionZoomIn_triggered()
{
    if (MDIChildWin* window = ifZoomable(activeProject()))
        window->ZoomIn();
}

void VexloraQT::on_actionZoomOut_triggered()
{
    if (MDIChildWin* window = ifZoomable(activeProject()))
        window->ZoomOut();
}

void VexloraQT::on_actionZoomOriginal_triggered()
{
    // Level 0 is the original size, the same value `viewBoxIndexChanged` uses for that entry.
    if (MDIChildWin* window = ifZoomable(activeProject()))
        window->ZoomTo(0);
}

void VexloraQT::on_actionOverview_triggered()
{
    if (MDIChildWin* window = ifZoomable(activeProject()))
        window->ZoomFullView();
}

void VexloraQT::CheckZoom()
{
    MDIChildWin* window = activeProject();
    if (window && vlx::globalConfig.zoomAfterAlignment == fitHeight)
        window->ZoomFullHeight();
    else if (window && vlx::globalConfig.zoomAfterAlignment == fitWhole)
        window->ZoomFullView();
}

// Zoom levels follow the three named views in falling order. If `maxZoomLevel` were 4, level 4
// would select index 3 and level 0 index 7. Without the blocker, the new index would reach
// `viewBoxIndexChanged` and zoom the window again.
void VexloraQT::showZoomLevel(int level)
{
    const QSignalBlocker notAChoice(viewBox_);
    viewBox_->setCurrentIndex(wholeView + 1 + vlx::DisplayProps::maxZoomLevel - level);
}

void VexloraQT::viewBoxIndexChanged(int index)
{
    MDIChildWin* window = activeProject();
    if (!window)
        return;
    if (index == wholeView)
        window->ZoomFullView();
    else if (index == fullHeightView)
        window->ZoomFullHeight();
    else
        window->ZoomTo(index == originalSizeView ? 0 : vlx::DisplayProps::comboBoxIndexToZoom(index));
    ShellEvent::send(ShellEvent::viewMoved);
}

// The thumbnail size is shared, so all project windows are laid out again, not just the active
// one. The renderer takes the new size first, then the scroll bars are adjusted, then the window
// is painted.
void VexloraQT::viewSliderValueChanged(int size)
{
    vlx::ThumbnailRenderer::thumbSize = size;
    for (MDIChildWin* window : mdiArea->projectWindows()) {
        window->renderer()->SizeUpdate(window->displayProps());
        window->UpdateScrollBars();
        window->repaintPano();
    }
    ShellEvent::send(ShellEvent::viewMoved);
}

void VexloraQT::updateViewToolbarAndPreviewActions(const ProjectState& p)
{
    const Ui_VexloraQTClass& ui = *ui_;
    const bool thumbnails = p.showsThumbnails();

    offer({viewSliderAction_}, thumbnails);
    offer({viewBoxAction_, ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview}, !thumbnails);
    viewLabel_->setText((thumbnails ? QObject::tr("Größe Miniaturbilder:") : QObject::tr("Ansicht:")) + ' ');
    ui.actionShowImgNumbers->setChecked(vlx::Renderer3D::showImgNumber);
    {
        // Setting the slider would otherwise run `viewSliderValueChanged` and lay out all windows
        // on every update of the controls.
        const QSignalBlocker notAChoice(viewSlider);
        viewSlider->setValue(vlx::ThumbnailRenderer::thumbSize);
    }

    // Once aligned, a project gets the preview choice if it is multi-row and not yet rendered.
    // Before that, the grid decides. An aligned single row is therefore not offered it, even with
    // the grid enabled.
    const bool previewOffered =
        !thumbnails && (p.reached(vlx::ProcessingStep::aligned) ? p.isMultiRow() && !p.rendered() : p.gridEnabled);
    offer({previewButtonAction_, ui.previewNonBlendedImages, ui.previewBlendedImageLinear, ui.previewBlendedImagesMB},
          previewOffered);
    if (thumbnails || !p.window)
        return;

    // The mode's need is met first, so that the loop below checks the command for the type now in
    // force, which may differ from the user's choice. `setChecked` doesn't emit `triggered`, so
    // this doesn't run `choosePreviewType`.
    const PreviewNeed need = previewNeed(p);
    meet(need, *p.window);
    enable({ui.previewBlendedImagesMB}, need != PreviewNeed::fast);
    enable({ui.previewNonBlendedImages, ui.previewBlendedImageLinear}, need != PreviewNeed::multiBand);
    for (QAction* command : previewGroup_->actions())
        if (tPreviewType(command->data().toInt()) == p.window->previewType())
            command->setChecked(true);
}

void VexloraQT::choosePreviewType(tPreviewType type)
{
    if (MDIChildWin* window = activeProject(); window && window->multiRow())
        window->setPreviewType(type);
    // Runs even if no project took the type: the click has already changed the checked command,
    // and the button has to show that one.
    updatePreviewDropDown();
}

void VexloraQT::updatePreviewDropDown()
{
    const QAction* chosen = previewGroup_->checkedAction();
    const QString tip = chosen ? QObject::tr("Vorschau: ") + chosen->text() : QString();
    previewButton_->setIcon(chosen ? chosen->icon() : QIcon());
    previewButton_->setToolTip(tip);
    previewButton_->setStatusTip(tip);
}

void VexloraQT::setWorkingAreaColor(int profile)
{
    // The profile comes first because the completion colour is read from the colours it sets.
    vlx::EditorColors::setProfile(profile);
    vlx::globalConfig.completionColor = int32_t(vlx::EditorColors::editor_background);
    for (MDIChildWin* window : mdiArea->projectWindows()) {
        window->renderer()->setEditorColors();
        // The tile previews contain the background colour, so they are renewed before the window
        // is marked invalid and repainted.
        renewTilePreviews(*window);
        window->renderer()->setInvalid();
        window->repaintPano(MDIChildWin::UpdateLevel::pyramid);
    }
    on_menuView_aboutToShow();
    ShellEvent::send(ShellEvent::panoramaChanged);
}

void VexloraQT::toggleImageManager()
{
    MDIChildWin* window = activeProject();
    // While a toolbox is showing, the image manager stays as it is.
    if (!window || Toolbox->isVisible())
        return;
    if (window->isImageManagerVisible())
        window->hideImageManager();
    else
        window->showImageManager();
    UpdateControls();
}

void VexloraQT::setTask(Task task)
{
    // A task is passed on as an index of the mode box, so the values of `Task` must match the
    // order of its entries.
    if (MDIChildWin* window = activeProject())
        window->showInfoPanel(true);
    modeIndexChanged(task);
}

void VexloraQT::modeIndexChanged(int index)
{
    MDIChildWin* window = activeProject();
    if (!window)
        return;
    // Every index other than the two named tasks means multi-row. The project is replaced only
    // when the change crosses between multi-row and the other two types; from single row to
    // document, setting the type is enough.
    const tPanoramaType type = index == singleRowTask  ? tPanoramaType::singleRow
                               : index == documentTask ? tPanoramaType::document
                                                       : tPanoramaType::multiRow;

    // Single rows and documents share an engine.
    if ((type == tPanoramaType::multiRow) != window->panorama()->isMultiRow())
        window->replaceProject(type);
    else
        window->panorama()->setPanoType(type);

    UpdateControls();
    window->invalidateInfoPanel();
    window->repaintPano();
}

void VexloraQT::childWinActivated()
{
    // While the main window is closing, the activation is treated as if no project were left, so
    // no window's zoom level is read.
    MDIChildWin* window = closing_ ? nullptr : activeProject();
    if (window && window->displayProps())
        showZoomLevel(window->displayProps()->zoomLevel);
    UpdateControls();
}

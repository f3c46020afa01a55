/*
 * Fits commands, tips, tabs and selectors to the active project. UpdateControls() first deals with
 * a change of the active window, then takes one ProjectState and hands it to the update methods,
 * so that most of them judge by the same facts. DisableAll() and EnableAll() bracket a long
 * operation, with the operationRunning flag of the project windows as the record of the freeze.
 * Thawing ends in UpdateControls(), because it first enables commands without regard to the
 * project.
 */
#include "model/engine/panorama_base.h"
#include "ui/services/shell_events.h"
#include "ui/shell/command_switches.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mdi_area.h"
#include "ui/shell/pano_import_dialog.h"
#include "ui/shell/pano_scroll_canvas.h"
#include "ui/shell/project_state.h"
#include "ui/shell/project_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui_main_window.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

using vlx::ProcessingStep;
using vlx::tDisplayMode;
using vlx::tPanoEditMode;

namespace {

// Only multi-row projects have their tabs switched here. Without alignment and grid, both views
// are hidden. Otherwise 2D is shown, and 3D as well once the images are aligned, but only while
// nothing is edited or images are being selected. In any other edit mode the tabs stay as they
// are.
void updateDisplayTabs(const ProjectState& p)
{
    if (!p.isMultiRow())
        return;
    const bool aligned = p.reached(ProcessingStep::aligned);
    if (!aligned && !p.gridEnabled) {
        p.window->setTabVisible(tDisplayMode::view2D, false);
        p.window->setTabVisible(tDisplayMode::view3D, false);
    } else if (p.editMode == tPanoEditMode::none || p.selecting()) {
        if (aligned)
            p.window->setTabVisible(tDisplayMode::view3D, true);
        p.window->setTabVisible(tDisplayMode::view2D, true);
    }
}

void setTips(QAction* command, const QString& toolTip, const QString& statusTip)
{
    command->setToolTip(toolTip);
    command->setStatusTip(statusTip);
}

} // namespace

void VexloraQT::UpdateControls()
{
    // The steps below may switch windows and confirm a tool, which could lead back here; such a
    // nested call returns at once instead of recursing.
    if (updatingControls_ || closing_)
        return;
    const QScopedValueRollback updating(updatingControls_, true);

    followActiveWindow(activeProject());
    // Taken only after followActiveWindow(), since confirming a tool there can change a project
    // and would leave an earlier state outdated.
    const ProjectState state(activeProject());

    updateViewToolbarAndPreviewActions(state);
    updateHDRIconState();
    updatePreviewDropDown();

    // Shortcuts obey the state that the menus were last given.
    on_menuFile_aboutToShow();
    on_menuInputImages_aboutToShow();
    on_menuPanorama_aboutToShow();
    on_menuBearbeiten_aboutToShow();
    on_menuView_aboutToShow();

    updateProjectCommands(state);
    updateViewControls(state);
    updateTaskControls(state);
    UpdateActionsBarText(state);
    updateDisplayTabs(state);
}

/// The tool dialog and the import dialog belong to one project, so turning to another one ends them.
void VexloraQT::followActiveWindow(MDIChildWin* window)
{
    MDIChildWin* previous = lastActiveChild_;
    if (window == previous)
        return;
    // Recorded before anything is ended, so a repeated call finds the window already followed.
    lastActiveChild_ = window;
    if (PanoImportDialog* import = PanoImportDialog::current())
        import->abandon();

    // The previous window may have been deleted. Its pointer is only compared until the list of
    // project windows proves that it still exists.
    if (previous && mdiArea->projectWindows().contains(previous) && Toolbox->isVisible()) {
        // The tool is confirmed with its own project active, and then the window that the user
        // turned to is activated again.
        mdiArea->setActiveSubWindow(previous);
        Toolbox->confirmTool();
        mdiArea->setActiveSubWindow(window);
    }
    ShellEvent::post(ShellEvent::panoramaChanged);
}

void VexloraQT::updateProjectCommands(const ProjectState& p)
{
    const Ui_VexloraQTClass& ui = *ui_;

    // Without a menu, a press on the button triggers the command itself; only single-row projects
    // get the choice between the two ways of stitching.
    stitchTBAction->setMenu(p.isSingleRow() ? stitchPopup_ : nullptr);
    offer({ui.actionHDRTonemapping}, p.isMultiRow() || p.importedHdr);

    // Before a render the button would lead only to saving the project, which the file menu offers.
    enable({exportAction_}, p.ready && p.rendered());
    enable({ui.actionImgPanoInfo}, p.usable && (p.stitched() || (p.selecting() && p.hasCurrentImage)));
    enable({inputImagesAction_}, p.usable && p.takesImages() && p.images > 0);
    enable({stitchTBAction}, p.usable && !p.stitched() && p.images > 0);
    // Unlike the input image command, dropping does not require images, so an empty project can
    // receive its first ones this way.
    if (p.window)
        p.window->canvas()->setAcceptDrops(p.usable && p.takesImages());

    if (p.isMultiRow()) {
        setTips(inputImagesAction_, QObject::tr("Einzelbilder"),
                QObject::tr("2. Schritt: Einzelbilder kontrollieren, Infos abrufen..."));
        setTips(ui.actionPresets, QObject::tr("Kamerabrennweite vorgeben"),
                QObject::tr("3. Schritt: Angaben über die Kamera und die Brennweite vorgeben"));
    } else {
        setTips(inputImagesAction_, QObject::tr("Einzelbilder bearbeiten"),
                QObject::tr("2. Schritt: Einzelbilder anordnen, drehen, vorbereiten..."));
        setTips(ui.actionPresets, QObject::tr("Kamerabrennweite und Horizont vorgeben"),
                QObject::tr(
                    "3. Schritt: Angaben über die Kamera, die Brennweite und den Horizont in den Bildern vorgeben"));
    }
    // The menu and its toolbar counterpart are separate actions, so the texts have to be given to
    // both.
    setTips(ui.menuInputImages->menuAction(), inputImagesAction_->toolTip(), inputImagesAction_->statusTip());
}

/// These follow the project even while its commands are frozen.
void VexloraQT::updateViewControls(const ProjectState& p)
{
    const Ui_VexloraQTClass& ui = *ui_;

    // The one label serves the zoom box and the thumbnail slider, so it is enabled when either
    // applies.
    viewLabel_->setEnabled(p.zoomable() || p.showsThumbnails());
    enable({viewBoxAction_}, p.zoomable());
    enable({viewSliderAction_}, p.showsThumbnails() && p.images > 0);
    offer({ui.actionShowImgNumbers}, p.isMultiRow());
    enable({ui.actionShowImgNumbers}, !p.rendered() && p.images > 0);
    offer({ui.actionShowHotspots}, p.hasHotspots);
    enable({ui.actionShowHotspots}, p.hasHotspots && p.editMode != tPanoEditMode::hotspots);
}

void VexloraQT::updateTaskControls(const ProjectState& p)
{
    const bool selectable = p.window && p.takesImages();
    modeLabel_->setEnabled(selectable);
    modeBox_->setEnabled(selectable);
    // The bar is offered only while the choice is still open: once the project holds an image, it
    // disappears.
    ui_->taskToolBar->setVisible(p.usable && selectable && p.images == 0 &&
                                 (p.editMode == tPanoEditMode::none || p.selecting()));

    // Without a window the panorama task is shown. The value is at once the index of the box and
    // of the tips below, so the tips must follow the order of the enum.
    const Task task = !p.window || p.isMultiRow() ? panoramaTask : p.isSingleRow() ? singleRowTask : documentTask;
    const QString tips[] = {QObject::tr("Panorama erstellen"),
                            QObject::tr("Bilder eines einreihigen (Teil-)Panoramas ausrichten"),
                            QObject::tr("Eine Reihe von Teilbildern eines Dokuments zusammenfügen")};
    // Setting the index in code would otherwise signal a change, which would be taken for the user
    // choosing a task.
    const QSignalBlocker notAChoice(modeBox_);
    modeBox_->setCurrentIndex(task);
    modeBox_->setToolTip(tips[task]);
    modeBox_->setStatusTip(tips[task]);
}

/// Only the work steps that come next show their texts, or the bar would not fit the window.
void VexloraQT::UpdateActionsBarText(const ProjectState& p)
{
    const Ui_VexloraQTClass& ui = *ui_;

    // Before stitching, import and presets show their texts; afterwards render, optimize, hotspots
    // and print do. While the project is not usable, both groups shrink to icons.
    for (QAction* early : {ui.actionImportImages, ui.actionPresets})
        setTBTextVisible(early, p.usable && !p.stitched());
    for (QAction* late : {ui.actionRender, ui.menuOptimize->menuAction(), ui.actionHotspots, ui.actionPrintPanorama})
        setTBTextVisible(late, p.usable && p.stitched());
    setTBTextVisible(inputImagesAction_, !p.stitched());
    setTBTextVisible(ui.actionPerspectiveProjection, p.usable && p.rendered() && !p.isDocument());
    setTBTextVisible(ui.actionHDRTonemapping, p.usable || p.editMode == tPanoEditMode::hdr);
}

void VexloraQT::updateHDRIconState()
{
    // Works out its own state because it is also called outside UpdateControls(). The options are
    // read only once the project has proved to be multi-row or imported.
    const ProjectState p(activeProject());
    const bool active = (p.isMultiRow() || p.imported) && p.panorama->options.hdrMode != vlx::hdr::hdrOff;
    // The exchange stores the new state and returns the old one, so the icon is replaced only on a
    // change.
    if (active != std::exchange(hdrIconActive_, active))
        ui_->actionHDRTonemapping->setIcon(IconList::get(active ? tIcons::hdrActive : tIcons::hdr));
}

void VexloraQT::UpdateActiveWinTitle()
{
    if (MDIChildWin* window = activeProject())
        window->UpdateTitle();
}

void VexloraQT::setFreezableCommandsEnabled(bool enabled)
{
    const Ui_VexloraQTClass& ui = *ui_;

    for (QMenu* frozen : {ui.menuFile, ui.menuInputImages, ui.menuPanorama, ui.menuExtras, ui.menuWindow})
        frozen->menuAction()->setEnabled(enabled);
    // The entries are switched as well as the menus, because the toolbars share them. In a freeze
    // the command for the manual is the one exception that is left enabled. Enabling takes no
    // account of the project, so UpdateControls() has to follow.
    const QWidget* holders[] = {ui.menuFile,   ui.menuInputImages, ui.menuPanorama,   ui.menuExtras,
                                ui.menuWindow, ui.projectBar,      ui.arrangeToolBar, ui.mainToolBar};
    for (const QWidget* holder : holders)
        for (QAction* command : holder->actions())
            command->setEnabled(enabled || command == ui.actionOpenManual);
}

void VexloraQT::DisableAll()
{
    MDIChildWin* window = activeProject();
    if (!window)
        return;
    // Set before the edit menu is brought up to date below, so that its handler already finds the
    // operation running.
    window->operationRunning = true;
    setFreezableCommandsEnabled(false);
    on_menuBearbeiten_aboutToShow();
}

void VexloraQT::EnableAll()
{
    // The active window may have changed since DisableAll(), so the flag is cleared in every
    // project window. The |= does not short-circuit, and the loop goes on after the first hit.
    // Freezes are not counted: after two calls of DisableAll(), a single EnableAll() ends the
    // freeze, and a second one does nothing.
    bool frozen = false;
    for (MDIChildWin* window : mdiArea->projectWindows())
        frozen |= std::exchange(window->operationRunning, false);
    if (!frozen)
        return;
    setFreezableCommandsEnabled(true);
    UpdateControls();
}

/*
 * Brings the menus into line with the active project just before they open. Each handler takes a
 * fresh ProjectState, then uses offer to decide which commands appear and enable to decide which
 * can be used. Since actions are shared between menus, toolbars and shortcuts, some are switched
 * back when a menu closes. The stitch command is also relabelled to suit the project type, and the
 * window menu is rebuilt at each opening.
 */
#include "model/multi_row/panorama_multi_row.h"
#include "ui/effects/filter_host.h"
#include "ui/preview/display_props.h"
#include "ui/preview/preview_renderer.h"
#include "ui/preview/raster/editor_colors.h"
#include "ui/shell/command_switches.h"
#include "ui/shell/main_window.h"
#include "ui/shell/mdi_area.h"
#include "ui/shell/project_state.h"
#include "ui/shell/project_window.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/toolboxes/post_processing/toolbox_post_processing.h"
#include "ui/widgets/icons/icon_list.h"
#include "ui_main_window.h"

using vlx::ProcessingStep;

void VexloraQT::connectMenus()
{
    // Qt's on_object_signal naming only reaches an object of that very name. These menus are other
    // objects that share the handlers, so they are connected by hand.
    connect(inputImagesAction_->menu(), &QMenu::aboutToShow, this, &VexloraQT::on_menuInputImages_aboutToShow);
    connect(stitchPopup_, &QMenu::aboutToShow, this, &VexloraQT::on_menuPanorama_aboutToShow);
    connect(exportAction_->menu(), &QMenu::aboutToShow, this, &VexloraQT::on_menuFile_aboutToShow);
    connect(ui_->menuExtras, &QMenu::aboutToShow, this,
            [this] { ui_->actionBatchRenderer->setEnabled(activeProject()); });

    // A multi-row project keeps the quarter turns on its toolbar, but its menus of the images leave them out. The
    // actions are shared, so they come back as the menu closes.
    const auto showQuarterTurns = [this](bool shown) { offer({ui_->actionRotate90, ui_->actionRotate270}, shown); };
    for (QMenu* menu : {ui_->menuInputImages, inputImagesAction_->menu()}) {
        // The project is looked up when the menu opens, not when it is connected, because another
        // one may be active by then.
        connect(menu, &QMenu::aboutToShow, this,
                [this, showQuarterTurns] { showQuarterTurns(!ProjectState(activeProject()).isMultiRow()); });
        connect(menu, &QMenu::aboutToHide, this, [showQuarterTurns] { showQuarterTurns(true); });
    }

    // Its shortcut is to work outside the menu; the command checks for itself.
    connect(ui_->menuFile, &QMenu::aboutToHide, this, [this] { ui_->actionCloseProject->setEnabled(true); });
}

// The close command calls this as well, to learn from actionCloseProject whether there is a
// project to close.
void VexloraQT::on_menuFile_aboutToShow()
{
    const Ui_VexloraQTClass& ui = *ui_;
    const ProjectState p(activeProject());

    enable({ui.actionImportImages, ui.actionImportImages2}, p.ready && p.takesImages());
    enable({ui.actionSaveAsImage, ui.actionSaveAsFlash}, p.ready && p.rendered());
    enable(ui.menuExportSingleImages, p.ready && p.rendered());
    enable({ui.actionSaveProject, ui.actionSaveProjectAs},
           p.ready && p.reached(ProcessingStep::imagesLoaded) && p.images > 0);
    enable({ui.actionCloseProject}, p.ready);
    // Without a printer the poster is printed into a PDF file.
    enable({ui.actionPrintPanorama}, p.ready && p.rendered());
    // Stricter than importing single images: a project that already holds one image still takes
    // more of them, but no finished panorama.
    enable({ui.actionImportPanoImage}, p.ready && p.takesImages() && p.images == 0 && !p.isDocument());
}

void VexloraQT::on_menuView_aboutToShow()
{
    const Ui_VexloraQTClass& ui = *ui_;
    const ProjectState p(activeProject());

    enable({ui.actionZoomIn, ui.actionZoomOut, ui.actionZoomOriginal, ui.actionOverview}, p.zoomable());

    // The test of p.window comes first, so that the check mark below can use the window whenever
    // managerOffered is true. A visible toolbox blocks the image manager.
    const bool managerOffered = p.window && !p.imported && !(Toolbox && Toolbox->isVisible());
    ui.actionImgManage->setEnabled(managerOffered);
    ui.actionImgManage->setChecked(managerOffered && p.window->isImageManagerVisible());
    ui.actionShowHotspots->setChecked(vlx::PreviewRenderer::showHotspotsPermanently);

    const bool gridOffered = p.isMultiRow() && !p.rendered() && !p.showsThumbnails() && p.window->displayProps();
    ui.actionShowGrid->setVisible(gridOffered);
    if (gridOffered) {
        // The window's own setting wins over the global one and is copied there first. Changing
        // between projects with different grids therefore leaves no stale check mark.
        vlx::globalConfig.editorGrid = p.window->displayProps()->showGrid();
        ui.actionShowGrid->setChecked(vlx::globalConfig.editorGrid);
        ui.actionShowGrid->setEnabled(p.editMode != vlx::tPanoEditMode::horizon);
    }

    // An action's position in this menu is its profile number. A separator or another entry placed
    // among them would shift the check marks.
    const QList<QAction*> profiles = ui.menuArbeitsfl_che->actions();
    for (int profile = 0; profile < profiles.size(); ++profile)
        profiles[profile]->setChecked(profile == vlx::EditorColors::current_profile);
}

void VexloraQT::on_menuInputImages_aboutToShow()
{
    const Ui_VexloraQTClass& ui = *ui_;
    const ProjectState p(activeProject());
    const bool selecting = p.ready && p.selecting() && p.images > 0;
    // The image manager allows selecting and moving outside the selection mode too, while
    // removing, reversing and rotating need that mode itself.
    const bool arranging = p.ready && (p.selecting() || p.window->isImageManagerVisible());
    const bool hasSelection = arranging && p.selected > 0;

    enable({ui.actionRestoreOriginals}, p.ready && p.step == ProcessingStep::imagesLoaded);
    enable({ui.actionImgSelectAll}, arranging);
    enable({ui.actionDeselectAll, ui.actionReplaceImages}, hasSelection);
    enable({ui.actionRemoveSelectedImages}, selecting && hasSelection);
    // hasSelection is tested first: with at least one image selected the list is not empty, so
    // both indexes are valid. The selection cannot move past an end that it already touches. Of
    // five images with the first two selected, only the move to the right is enabled.
    enable({ui.actionMoveLeft}, hasSelection && !p.panorama->images[0]->selected);
    enable({ui.actionMoveRight}, hasSelection && !p.panorama->images[p.images - 1]->selected);
    // Only a selection of exactly one image rules this out; with none selected the command stays
    // available.
    enable({ui.actionReverseOrder}, selecting && p.selected != 1);
    enable({ui.actionRotate90, ui.actionRotate180, ui.actionRotate270}, selecting);
    enable({ui.actionRotateArb, ui.actionImageCrop, ui.actionInputImageMask}, selecting && p.hasCurrentImage);
    enable({ui.actionImageProperties, ui.actionOpenContainingFolder, ui.actionSelectedAllBracketed},
           arranging && p.hasCurrentImage);

    // Without a window, or for a project that has no multi-row engine, this is null and the
    // bracketing command is left out. It also needs exposure stacks and an HDR mode that is
    // switched on.
    const vlx::PanoramaMultiRow* engine = p.window ? p.window->multiRow() : nullptr;
    offer({ui.actionSelectedAllBracketed},
          engine && engine->hdrProperties.stackCount > 0 && engine->options.hdrMode != vlx::hdr::hdrOff);
    offer({ui.actionReverseOrder, ui.actionRotate180}, !p.isMultiRow());
    offer({ui.actionRotateArb, ui.actionImageCrop, ui.actionRestoreOriginals}, p.ready && !p.isMultiRow());
}

void VexloraQT::labelStitchCommand(vlx::tPanoramaType type)
{
    const auto label = [command = ui_->actionStitchPartial](const QString& text, const QString& tip, tIcons icon) {
        // The text stands for the whole label: if it already matches, tips and icon are taken to
        // match as well. A new tip or icon under an unchanged text would not be applied to a
        // command that is already labelled.
        if (command->text() == text)
            return;
        command->setText(text);
        command->setToolTip(tip);
        command->setStatusTip(tip);
        command->setIcon(IconList::get(icon));
    };
    switch (type) {
    case vlx::tPanoramaType::multiRow:
        return label(QObject::tr("Panorama ausrichten"), QObject::tr("Bilder eines mehrreihigen Panoramas ausrichten"),
                     tIcons::stitch360);
    case vlx::tPanoramaType::document:
        return label(QObject::tr("Dokument zusammenfügen"),
                     QObject::tr("Eine Reihe von Teilbildern eines Dokuments zusammenfügen"), tIcons::align);
    case vlx::tPanoramaType::singleRow:
        return label(QObject::tr("(Teil-)Panorama ausrichten"),
                     QObject::tr("Bilder eines einreihigen (Teil-)Panoramas ausrichten"), tIcons::align);
    }
}

void VexloraQT::on_menuPanorama_aboutToShow()
{
    const Ui_VexloraQTClass& ui = *ui_;
    const ProjectState p(activeProject());

    // With no project open the label stays as it was, and the conditions below, which all ask for
    // p.ready, merely disable the commands.
    if (p.window) {
        labelStitchCommand(p.type);
        offer({ui.actionStitch360}, p.isSingleRow());
    }
    enable({ui.actionPresets}, p.ready && p.takesImages() && p.images >= 2 && !p.isDocument());
    enable({ui.actionStitchPartial, ui.actionStitch360}, p.ready && !p.stitched() && p.images > 0);
    enable(ui.menuBearbeiten, p.ready && p.editable());
    enable({ui.actionHDRTonemapping, ui.actionRender, ui.actionPanoProps, ui.actionGeotag}, p.ready && p.editable());
    enable(ui.menuOptimize, p.ready && p.rendered());
    enable({ui.actionScalePano, ui.actionHotspots}, p.ready && p.rendered());
    // Resetting starts where adding images ends: it is offered only once the project no longer
    // takes any. An imported panorama has no such earlier state to go back to.
    enable({ui.actionResetPano}, p.ready && !p.takesImages() && !p.imported);
    enable({ui.actionPerspectiveProjection}, p.ready && p.rendered() && !p.isDocument());
    enable({ui.actionImgManage2}, p.ready && !p.imported);
}

void VexloraQT::on_menuOptimize_aboutToShow()
{
    const Ui_VexloraQTClass& ui = *ui_;
    const ProjectState p(activeProject());
    // Everything below needs both the effects and a panorama, which is dereferenced for the tone
    // mapping test. Without them the menu keeps its last state.
    if (!FX || !p.window)
        return;

    // Two sets of commands share this menu, and only one is shown at a time: the effects for
    // stitched single-row and document projects, the post-processing tools for multi-row and
    // imported ones.
    const bool postProcessing = p.isMultiRow() || p.imported;
    for (QAction* effect : FX->firstActions())
        effect->setVisible(!postProcessing);
    offer({ui.actionPostProcessingTonemap, ui.actionPostProcessingBasics, ui.actionPostProcessingCurves,
           ui.actionPostProcessingColors},
          postProcessing);

    const bool available = ToolboxPostProcessing::tonemappingAvailable(*p.panorama);
    ui.actionPostProcessingTonemap->setEnabled(available);
    // The text is set in each case because the action keeps it between openings; otherwise a hint
    // from one project would still show for the next. The hint names what is lacking: an HDR image
    // for an import, the HDR mode for other projects.
    if (available)
        ui.actionPostProcessingTonemap->setText(QObject::tr("Tone Mapping"));
    else if (p.imported && !p.importedHdr)
        ui.actionPostProcessingTonemap->setText(QObject::tr("Tone Mapping (erfordert HDR-Bild)"));
    else
        ui.actionPostProcessingTonemap->setText(QObject::tr("Tone Mapping (erfordert aktivierten HDR-Modus)"));
}

void VexloraQT::on_menuBearbeiten_aboutToShow()
{
    const Ui_VexloraQTClass& ui = *ui_;
    const ProjectState p(activeProject());
    const bool editable = p.ready && p.editable();
    // False without a window too, so the menu then shows the multi-row commands, disabled.
    const bool overlaps = p.window && !p.isMultiRow() && !p.imported;

    enable(ui.menuBearbeiten, editable);
    offer({ui.actionEditDetails, ui.actionEditBlendings}, overlaps);
    offer({ui.actionEditKeyPoints, ui.actionEditMRHorizon}, !overlaps);
    offer({ui.actionEditFocal, ui.actionEditImgAlignment, ui.actionEditMask, ui.actionEditExposure,
           ui.actionInsertGraphics},
          true);

    // Focal length, key points and horizon ask for a ready project only, not for an editable one.
    enable({ui.actionEditFocal}, p.ready && p.images >= 2 && !p.isDocument());
    enable({ui.actionEditDetails}, editable && p.images >= 2 && p.isSingleRow());
    // A multi-row project counts connected images, not loaded ones: five images without a
    // connection leave this disabled, while two loaded images are enough for the other types.
    enable({ui.actionEditImgAlignment},
           editable && (p.isMultiRow() ? !p.window->multiRow()->connectedImages.empty() : p.images >= 2));
    enable({ui.actionEditBlendings}, editable && p.images >= 2);
    enable({ui.actionEditMask}, editable && p.images > 0 && !p.imported);
    enable({ui.actionEditExposure, ui.actionInsertGraphics}, editable && p.images > 0);
    enable({ui.actionEditKeyPoints}, p.ready && p.images >= 2);
    enable({ui.actionEditMRHorizon}, p.ready);
}

/// The shortcuts, and the render tool's copy of the menu, are to work while the menu is closed.
void VexloraQT::on_menuBearbeiten_aboutToHide()
{
    const Ui_VexloraQTClass& ui = *ui_;
    const ProjectState p(activeProject());
    enable(ui.menuBearbeiten, p.ready && p.editable());
    // Until the menu opens again, the enabled state of these actions says nothing about the
    // project. A command reached by its shortcut cannot take it as proof that its conditions hold.
    enable({ui.actionEditFocal, ui.actionEditImgAlignment, ui.actionEditMask, ui.actionEditExposure,
            ui.actionEditKeyPoints, ui.actionEditMRHorizon, ui.actionInsertGraphics},
           true);
}

void VexloraQT::on_menuWindow_aboutToShow()
{
    constexpr int lastMnemonic = 9;
    const Ui_VexloraQTClass& ui = *ui_;
    const QList<MDIChildWin*> windows = mdiArea->projectWindows();

    // Clearing deletes the window entries, which the menu owns, along with their connections. The
    // three arranging actions belong elsewhere, survive this and are added again.
    ui.menuWindow->clear();
    ui.menuWindow->addActions({ui.windowCascadeAction, ui.windowTileAction, ui.windowMinimizeAction});
    enable({ui.windowCascadeAction, ui.windowTileAction, ui.windowMinimizeAction}, !windows.empty());
    if (!windows.empty())
        ui.menuWindow->addSeparator();

    int number = 0;
    for (MDIChildWin* window : windows) {
        // Only the numbers 1 to 9 get a mnemonic; the tenth window is listed as a plain "10"
        // followed by its name.
        const QString pattern = ++number <= lastMnemonic ? QObject::tr("&%1 %2") : QObject::tr("%1 %2");
        // A single ampersand would be read as a mnemonic, so "A&B" becomes "A&&B" and is displayed
        // as "A&B".
        const QString name = QString::fromStdWString(window->shownName()).replace('&', "&&");
        // Both values go into one arg call, which replaces them in a single pass. A project name
        // that contains "%1" thus stays as it is.
        QAction* entry = ui.menuWindow->addAction(pattern.arg(QString::number(number), name));
        entry->setCheckable(true);
        entry->setChecked(window == activeProject());
        // The window is the context object, so the connection ends with it and an entry cannot
        // activate a deleted window. The queued call waits until the menu has finished with the
        // click.
        connect(
            entry, &QAction::triggered, window, [this, window] { mdiArea->setActiveSubWindow(window); },
            Qt::QueuedConnection);
    }
}

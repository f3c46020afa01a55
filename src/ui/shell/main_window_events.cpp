/*
 * Receives the shell's custom events and turns them into calls on the main window. Opening a file
 * takes two events: openProject ends the start-up phase and dismisses an open chooser, then posts
 * loadProject, which does the loading. Start-up ends in the project chooser, and changes of the
 * view or the panorama are passed on to the overviews.
 */
#include "model/engine/panorama_status.h"
#include "ui/services/messages.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"
#include "ui/shell/pano_preview_thumb.h"
#include "ui/shell/project_type_dialog.h"
#include "ui/toolboxes/dialog/tool_dialog.h"
#include "ui/toolboxes/focal/toolbox_focal.h"

#include <QCoreApplication>

void VexloraQT::customEvent(QEvent* event)
{
    // Once closing has begun, an event still in the queue must not create or load a project.
    if (closing_)
        return;

    switch (int(event->type())) {
    case ShellEvent::chooseSingleRow:
        return setTask(singleRowTask);
    case ShellEvent::chooseDocument:
        return setTask(documentTask);
    case ShellEvent::choosePanorama:
        return setTask(panoramaTask);
    case ShellEvent::chooseImportPanoImage:
        UpdateControls();
        return importPanoImage(/*fromChooser=*/true);
    case ShellEvent::chooseOpenProject:
        UpdateControls();
        return openProject(/*fromChooser=*/true);

    case ShellEvent::viewMoved:
        return updateOverviews(&PanoPreviewThumb::ScrollUpdate);
    case ShellEvent::panoramaChanged:
        return updateOverviews(&PanoPreviewThumb::Update);

    case ShellEvent::showProjectChooser:
        return runProjectChooser();
    case ShellEvent::startUp:
        return finishStartUp();
    case ShellEvent::commandLineDone:
        return checkForUpdatesSilently();

    case ShellEvent::openProject:
        startupPending = false;
        // The chooser runs in exec(), so this handler may be inside its loop. Posting the load
        // lets the handler return before the loading starts.
        if (auto* chooser = findChild<ProjectTypeDialog*>())
            chooser->reject();
        return QCoreApplication::postEvent(
            this, new LoadProjectEvent(static_cast<OpenProjectEvent*>(event)->path, /*noRender=*/false));
    case ShellEvent::loadProject: {
        const auto* request = static_cast<LoadProjectEvent*>(event);
        loadProject(request->path, /*fromChooser=*/false, request->noRender);
        return;
    }

    case ShellEvent::editGridSettings:
        on_actionEditFocal_triggered();
        // The command can leave the toolbox closed, and then there is no grid button to press.
        if (Toolbox->isVisible())
            Toolbox->focal()->gridAlignButtonClicked();
    }
}

/// The one in the toolbar and, while it is open, that of the pop-up overview.
void VexloraQT::updateOverviews(void (PanoPreviewThumb::*update)())
{
    // findChildren searches the whole tree below the window, so hidden overviews turn up too and
    // have to be skipped.
    for (PanoPreviewThumb* overview : findChildren<PanoPreviewThumb*>())
        if (overview == thumbnail || overview->isVisible())
            (overview->*update)();
}

void VexloraQT::finishStartUp()
{
    // Must come before startupPending is cleared: createMDIChild runs the chooser itself once the
    // flag is off, and the user would then meet it twice.
    if (!activeProject())
        createMDIChild(nextProjectName(), vlx::tPanoramaType::multiRow);
    startupPending = false;
    checkForUpdatesSilently();
    runProjectChooser();
}

void VexloraQT::runProjectChooser()
{
    if (vlx::globalConfig.showProjectDialog && !Messages::unattended)
        ProjectTypeDialog(this).exec();
}

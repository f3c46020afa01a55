/*
 * Copies the facts that decide which commands are available out of a project window; the copy does
 * not follow later changes, so build a new one for each check.
 */
#include "ui/shell/project_state.h"

#include "model/engine/panorama_base.h"
#include "model/hotspots/hotspots.h"
#include "model/project/editor_helper.h"
#include "ui/services/progress.h"
#include "ui/shell/project_window.h"

ProjectState::ProjectState(MDIChildWin* window) : window(window)
{
    // The member defaults already describe the state without a project.
    if (!window)
        return;
    panorama = window->panorama();
    usable = !window->operationRunning;
    ready = usable && !Progress::isVisible();

    const vlx::PanoramaEditorHelper& edit = *window->edit();
    step = panorama->status.processingStep;
    type = panorama->panoType();
    editMode = edit.mode();
    displayMode = edit.displayMode();
    images = panorama->images.size();
    selected = edit.selected();
    // With three images, 0 to 2 count as current; -1 and 3 do not.
    hasCurrentImage = edit.currentIndex() >= 0 && edit.currentIndex() < images;
    imported = panorama->importedPano();
    // The count is tested first because image 0 is read.
    importedHdr = imported && images > 0 && vlx::isFloat(panorama->images.workImg(0)->pixelType());
    hasHotspots = panorama->renderedImage && panorama->hotspots->size() > 0;
    gridEnabled = panorama->gridAlign.gridEnabled();
}

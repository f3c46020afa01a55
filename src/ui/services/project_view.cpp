/*
 * Updates one project window first, then has the overviews drawn before it returns.
 */
#include "ui/services/project_view.h"

#include "ui/services/shell_events.h"

void refreshViews(ProjectView* window, ProjectView::UpdateLevel level)
{
    window->UpdateScrollBars();
    window->UpdateTitle();
    window->repaintPano(level);
    ShellEvent::send(ShellEvent::panoramaChanged);
}

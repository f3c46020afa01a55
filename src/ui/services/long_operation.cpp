/*
 * Brackets a long operation: the constructor freezes the user interface and the destructor
 * restores it, just before progress_ closes the dialog.
 */
#include "ui/services/long_operation.h"

#include "ui/services/project_host.h"
#include "ui/services/project_view.h"

LongOperation::LongOperation(ProjectView* window, bool cancelAllowed)
    : progress_(cancelAllowed), window_(window), infoPanelWasShown_(window->infoPanelShown())
{
    projectHost()->DisableAll();
    window->showInfoPanel(false);
    window->repaintPano();
}

LongOperation::~LongOperation()
{
    // Brings back the panel only if it was open before.
    window_->showInfoPanel(infoPanelWasShown_);
    projectHost()->EnableAll();
}

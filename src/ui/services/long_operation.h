#pragma once

#include "ui/services/progress.h"

class ProjectView;

/// For its lifetime the progress dialog is open, the main window's commands are frozen and the window's info panel
/// is hidden. The window must outlive it. GUI thread only.
class LongOperation {
public:
    explicit LongOperation(ProjectView* window, bool cancelAllowed = false);
    ~LongOperation();

private:
    ProgressScope progress_;
    ProjectView* window_;
    bool infoPanelWasShown_;
};

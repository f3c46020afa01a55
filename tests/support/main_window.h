#pragma once

#include "core/interface/pano_interface.h"
#include "model/engine/panorama_status.h"
#include "support/scene.h"
#include "support/scratch_folder.h"
#include "support/settle.h"
#include "ui/shell/application.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_window.h"

#include <functional>
#include <optional>

namespace vlx::test {

/// The real main window, started as the program starts it and showing one empty multi-row project. It has fresh
/// settings, and neither asks for a project type nor looks for updates. Only one can exist at a time.
class MainWindow {
public:
    MainWindow();
    ~MainWindow();

    VexloraQT* operator->() { return &*window_; }
    VexloraQT& operator*() { return *window_; }

    /// The active project window. Throws if there is none.
    MDIChildWin& project();

    /// Triggers a command by its object name. The test fails if the command is disabled.
    void trigger(const char* action);

    /// Drops photographs of the generated scene, by default smallRow(), onto the active project, and confirms its
    /// presets.
    void import(const std::vector<Camera>& cameras = {});

    /// Imports if there are no images yet, and takes a multi-row project on to `exposureCorrected` or `rendered`
    /// without any dialog.
    void advanceTo(ProcessingStep step);

    /// What the active project's canvas shows now.
    QImage view();

    /// Drops all projects, closes the window, which writes the settings, and starts another that reads them.
    /// `between` runs while there is none.
    void restart(const std::function<void()>& between = {});

    /// Holds the photographs, and whatever the test likes.
    const ScratchFolder folder;

private:
    void start();

    InterfaceOverride callbacks_;
    std::optional<ProgramServices> services_;
    std::optional<VexloraQT> window_;
};

} // namespace vlx::test

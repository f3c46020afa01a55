#pragma once

#include "support/scratch_folder.h"

#include <memory>

namespace vlx {
class CamDB;
}

namespace vlx::test {

/// What the dialogs and editors stand on, started as the program starts it but without the main window: the
/// program's folders, a fresh settings file, colour management, the camera database, German texts and the icons.
/// Nobody is there to parent message boxes, and the engine's callback table keeps its filling without windows.
/// Only one can exist at a time, and never beside a MainWindow.
class WindowServices {
public:
    WindowServices();
    ~WindowServices();
    WindowServices(const WindowServices&) = delete;
    WindowServices& operator=(const WindowServices&) = delete;

    /// Holds whatever the test likes.
    const ScratchFolder folder;

private:
    std::unique_ptr<CamDB> cameras_;
};

} // namespace vlx::test

#pragma once

#include "app/start_up_fonts.h"
#include "app/start_up_preload.h"
#include "ui/shell/application.h"

#include <memory>
#include <optional>

class VexloraQT;

/// The objects that live as long as the program, built by `main` in the order in which they depend on each other and
/// destroyed in the reverse order: the application object, the thread pools, the services that the windows stand on,
/// then the main window. So the main window and its projects go before anything that they use, the swap files of the
/// stream images are given up while the pools still run, and the application object goes last. The globals that name
/// these objects (`DavoRado`, `vlx::Digicams` and those of the main window's shared dialogs) point into them and are
/// null outside their lifetime. `vlx::PanoInterface` is never null: the services fill the engine's callback table with
/// the windows' entries, which stay after them and look the main window up on every call.
///
/// Needs the processor probe and the high-DPI setting of the application object done; one instance, on the
/// user-interface thread.
class Program {
public:
    Program(int& argc, char** argv);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Shows the main window, then runs the command line or the event loop. Returns the exit code.
    int run();

private:
    /// Starts the pools; at its end shuts the stream images' manager down, which the main window started, and stops
    /// the pools.
    struct EngineThreads {
        EngineThreads();
        ~EngineThreads();
        EngineThreads(const EngineThreads&) = delete;
        EngineThreads& operator=(const EngineThreads&) = delete;
    };

    StartUpFonts fonts_;
    PanoApplication application_;
    /// Started by run() once the environment is settled.
    std::optional<StartUpPreload> preload_;
    EngineThreads threads_;
    ProgramServices services_;
    std::unique_ptr<VexloraQT> window_;
};

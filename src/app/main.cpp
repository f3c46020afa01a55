#include "core/platform/cpuid.h"
#include "core/platform/memory_limits.h"
#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"
#include "ui/command_line/command_line.h"
#include "ui/services/messages.h"
#include "ui/services/shell_events.h"
#include "ui/shell/application.h"
#include "ui/shell/developer_console.h"
#include "ui/shell/main_window.h"

#include <QLoggingCategory>

namespace {

/// A job that nobody watches must not depend on a display.
void prepareUnattendedRun()
{
    Messages::unattended = true;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Standard error is for what went wrong with the job, not for the toolkit's remarks on the missing desktop.
    QLoggingCategory::setFilterRules("*.warning=false");
}

/// Qt loads the OpenGL drivers for its first window, which doubles the time to start; nothing here uses them.
/// The variable is taken back, so that the programs that open documents and web pages do not inherit it.
void declineOpenGl()
{
    constexpr char variable[] = "QT_XCB_GL_INTEGRATION";
    if (qEnvironmentVariableIsSet(variable))
        return;
    qputenv(variable, "none");
    QWidget().winId();
    qunsetenv(variable);
}

int runMainWindow()
{
    VexloraQT window;
    makeMainWindow(&window);
    dconsole = new DConsoleDialog(&window);
    window.setUpdatesEnabled(!Messages::unattended);
    window.show();
    if (window.startFailed())
        return EXIT_FAILURE;

    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1) {
        const CmdLineProcessor::Outcome job = CmdLineProcessor::process(arguments);
        if (job.quit || Messages::unattended) {
            window.discardProjects();
            window.close();
            return job.failed ? EXIT_FAILURE : EXIT_SUCCESS;
        }
    }
    if (window.startupPending)
        ShellEvent::post(ShellEvent::startUp);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    if (CmdLineProcessor::isUnattended(arguments))
        prepareUnattendedRun();

    vlx::fitAllocatorIntoAddressSpace();
    vlx::fitAllocatorIntoMemoryLimit(vlx::VxRenderer::DiskStreamImgManager::limitBelowMemory());
    CPUID::init();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    PanoApplication application(argc, argv);
    declineOpenGl();
    const ProgramServices services;
    vlx::initMultiThreading();

    // The window and its projects go before anything that they use.
    const int exitCode = runMainWindow();

    vlx::VxRenderer::DiskStreamImgManager::global_exit();
    vlx::exitMultiThreading();
    return exitCode;
}

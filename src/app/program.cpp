#include "app/program.h"

#include "core/stream/stream_manager.h"
#include "core/threads/thread_pool.h"
#include "ui/command_line/command_line.h"
#include "ui/services/messages.h"
#include "ui/services/shell_events.h"
#include "ui/shell/main_window.h"

#include <QFile>

namespace {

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

} // namespace

Program::EngineThreads::EngineThreads()
{
    vlx::initMultiThreading();
}

Program::EngineThreads::~EngineThreads()
{
    vlx::VxRenderer::DiskStreamImgManager::global_exit();
    vlx::exitMultiThreading();
}

Program::Program(int& argc, char** argv) : application_(argc, argv) {}

Program::~Program()
{
    // The window and its projects go before anything that they use.
    window_.reset();
}

int Program::run()
{
    // The first widget asks for a font.
    fonts_.wait();
    declineOpenGl();
    // Only now: the set-up of the codec libraries that the preload opens reads the environment, and reading it while
    // declineOpenGl() changes it may read freed memory and end the program without a word.
    preload_.emplace(QFile::encodeName(QCoreApplication::applicationDirPath() + "/").toStdString());
    window_ = std::make_unique<VexloraQT>();
    VexloraQT& window = *window_;
    makeMainWindow(&window);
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

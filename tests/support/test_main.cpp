#include "support/running_engine.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef VEXLORA_TEST_WINDOWS
#include <QApplication>
using Application = QApplication;
#else
#include <QCoreApplication>
using Application = QCoreApplication;
#endif

namespace {

/// Points every per-user and temporary folder below `root`, so that no test touches the user's own.
void redirectUserFolders(const QDir& root)
{
    for (const char* variable :
         {"HOME", "TMPDIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString name = QString(variable).toLower();
        root.mkdir(name);
        QFile::setPermissions(root.filePath(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(root.filePath(name)));
    }
}

/// Removes `folder` once this process and the forks that share its memory have ended, also where no destructor runs:
/// a test killed at a time-out or with its run, or stopped by a crash. A grandchild of its own session, which a
/// signal to the test's process group spares and no process of the test waits for, waits for the end of a pipe that
/// only those processes hold open; programs that they start do not inherit it. Call it before any thread starts.
void removeWhenEnded(const std::string& folder)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        if (fork() != 0)
            _exit(0);
        setsid();
        close(ends[1]);
        // The output goes to whoever runs the test, who would otherwise wait for it to close.
        const int nowhere = open("/dev/null", O_RDWR);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            dup2(nowhere, stream);
        char byte = 0;
        while (read(ends[0], &byte, 1) < 0 && errno == EINTR) {
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        _exit(0);
    }
    close(ends[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    // The writing end stays open for as long as the process lives.
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir sandbox(QDir::temp().filePath("vexlora-test-XXXXXX"));
    removeWhenEnded(QFile::encodeName(sandbox.path()).toStdString());
    redirectUserFolders(sandbox.path());
    qputenv("LC_ALL", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    testing::InitGoogleTest(&argc, argv);
    const Application application(argc, argv);
    const vlx::test::RunningEngine engine;
    return RUN_ALL_TESTS();
}

#include "support/running_engine.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir sandbox(QDir::temp().filePath("vexlora-test-XXXXXX"));
    redirectUserFolders(sandbox.path());
    qputenv("LC_ALL", "C.UTF-8");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    testing::InitGoogleTest(&argc, argv);
    const Application application(argc, argv);
    const vlx::test::RunningEngine engine;
    return RUN_ALL_TESTS();
}

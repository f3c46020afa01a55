#include "app/program.h"
#include "core/platform/cpuid.h"
#include "core/platform/memory_limits.h"
#include "core/stream/stream_manager.h"
#include "ui/command_line/command_line.h"
#include "ui/services/messages.h"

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

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromUtf8(argv[i]));
    if (CmdLineProcessor::isUnattended(arguments))
        prepareUnattendedRun();

    // What the process may use, and what the processor can do, before any object exists.
    vlx::fitAllocatorIntoAddressSpace();
    vlx::fitAllocatorIntoMemoryLimit(vlx::VxRenderer::DiskStreamImgManager::limitBelowMemory());
    CPUID::init();
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);

    Program program(argc, argv);
    return program.run();
}

/*
 * Checks that SIGINT in the middle of an export removes the unfinished files and still ends the
 * process by that signal. A forked child opens a PageFolder, writes a tile and raises the signal;
 * the parent then reads the child's exit status and looks at what is left in the folder.
 */
#include "core/io/atomic_file.h"
#include "core/platform/swap_folders.h"
#include "support/scratch_folder.h"
#include "viewer/page_folder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace vlx::test {
namespace {

TEST(PageFolder, AnInterruptedExportLeavesNothingBehindAndEndsTheProgramAsTheSignalSays)
{
    // Alone, and in front of the handler that removes the program's swap files, as in the program.
    for (const bool swaps : {false, true}) {
        SCOPED_TRACE(swaps ? "with swap files" : "alone");
        const ScratchFolder folder;
        const pid_t child = fork();
        if (child == 0) {
            if (swaps) {
                claimSwapFolder(folder.path());
                // Taken in the child, so that the file name carries the identifier of the process
                // about to be interrupted.
                const QString self = QString::number(runIdentifier(), 16);
                // _exit() skips destructors, so the child does not destroy its copy of the
                // parent's folder object. Code 1 means that the setup failed, 2 that the signal
                // did not end the process.
                if (!replaceFile(folder.file("pan" + self + "_0_1_oi_0.bmp"), "swapped"))
                    _exit(1);
            }
            quorfx::PageFolder page(QFileInfo(folder.qfile("viewer.html")));
            const QDir level(page.gatheredTiles().filePath("1"));
            if (!page.open() || !level.mkpath(level.path()) ||
                !replaceFile(level.filePath("0_0.jpg").toStdWString(), "tile"))
                _exit(1);
            std::raise(SIGINT);
            _exit(2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
        // Hidden entries count as leftovers too.
        const QStringList left =
            QDir(folder.qfile("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(left.join(' ').toStdString(), "");
    }
}

} // namespace
} // namespace vlx::test

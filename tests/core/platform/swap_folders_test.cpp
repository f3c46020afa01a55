/*
 * Forks real processes over a scratch folder to check which swap files there may be deleted and by
 * whom. File names carry their program's ID in hexadecimal, and an flock on the hidden lock file
 * of that ID shows that the program still runs. Children claim the folder, write files and end by
 * exit code or signal; the parent reads that result with waitpid and compares the sorted folder
 * listing with the full list it expects. A child leaves through _exit or a signal, since returning
 * would let it run the remaining tests a second time.
 */
#include "core/platform/swap_folders.h"

#include "core/io/atomic_file.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vlx {
namespace {

/// The ID of a process that has ended.
QString endedProgram()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is reaped, an ended child stays a zombie whose ID still counts as existing, so the
    // wait must come before the ID is used.
    waitpid(child, nullptr, 0);
    return QString::number(child, 16);
}

class SwapFolders : public testing::Test {
protected:
    void create(const QString& name) { ASSERT_TRUE(replaceFile(folder.file(name), "swapped")); }
    QStringList names() const
    {
        // Lock files begin with a dot, and QDir lists such files on Unix only with the Hidden
        // filter.
        QStringList names = QDir(folder.qfile("")).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
        names.sort();
        return names;
    }

    test::ScratchFolder folder;
};

TEST_F(SwapFolders, LeftOverFilesGoOnlyWhenTheProgramThatMadeThemHasEnded)
{
    const QString endedWithoutLock = endedProgram();
    const QString endedWithLock = endedProgram();
    const QString runningElsewhere = endedProgram(); // its ID means nothing here, its lock does
    // No lock file is made for this ID, so its file must be kept because the parent process itself
    // is running.
    const QString running = QString::number(getppid(), 16);
    const QStringList kept = {"." + runningElsewhere + ".lock",
                              running + "_c_0",
                              runningElsewhere + "_b_0",
                              "pan" + runningElsewhere + "_0_1_oi_0.bmp",
                              "notes.txt",
                              endedWithoutLock + "_a.jpg",
                              "panorama.jpg"};
    for (const QString& name : kept)
        create(name);
    for (const QString& name : {endedWithoutLock + "_a_0", endedWithoutLock + "_a_1", "." + endedWithLock + ".lock",
                                endedWithLock + "_f00_3", "pan" + endedWithLock + "_0_1_oi_0.bmp",
                                "pan" + endedWithoutLock + "_0_1_oi_1.bmp", "." + endedProgram() + ".lock"})
        create(name);
    // flock belongs to the open file description, so this lock conflicts with one tried through
    // another open() even in the same process.
    const int held = open(folder.qfile("." + runningElsewhere + ".lock").toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    // Seven files go, but two of them are lock files, which the count leaves out: 7 - 2 = 5.
    EXPECT_EQ(removeLeftOverSwapFiles(folder.path()), 5);
    close(held);
    QStringList expected = kept;
    expected.sort();
    EXPECT_EQ(names(), expected);
}

TEST_F(SwapFolders, AProgramTakesOverTheFolderOfAnEndedProgramThatHadItsIDAndDeletesWhatThatOneLeft)
{
    const pid_t child = fork();
    if (child == 0) {
        const QString self = QString::number(getpid(), 16);
        // Names that merely begin with the ID are the user's, as they are for any other ended program.
        QStringList kept = {"." + self + ".lock", "1_2_3", self + "_notes.txt", self + "_1_0.tif", self + "_1"};
        // The lock file is written too, unlocked, as an ended program would leave it; the last
        // three names are the ones that must go.
        for (const QString& name : kept + QStringList{self + "_1_0", self + "_ab_12", "pan" + self + "_0_1_oi_0.bmp"})
            if (!replaceFile(folder.file(name), "left"))
                _exit(1);
        claimSwapFolder(folder.path());
        const int lock = open(folder.qfile("." + self + ".lock").toUtf8().constData(), O_RDONLY | O_CLOEXEC);
        // A second description cannot get the lock while the claim holds it. LOCK_NB makes that a
        // failure at once; without it the child would wait for itself forever.
        const bool held = lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0;
        kept.sort();
        _exit(names() == kept && held ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SwapFolders, AProgramWhoseIDIsTakenInTheFolderNamesItsFilesByAnotherThatOthersKeepWhileItRuns)
{
    // The parent learns the child's ID from fork(), so the child waits on `go` until the files
    // under that ID exist and are locked; `ready` tells the parent that the child has claimed and
    // written.
    int go[2], ready[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    char signal = 0;
    const pid_t child = fork();
    if (child == 0) {
        if (read(go[0], &signal, 1) != 1)
            _exit(1);
        claimSwapFolder(folder.path());
        const uint64_t id = runIdentifier();
        const QString self = QString::number(id, 16);
        for (const QString& name : {self + "_1_0", "pan" + self + "_0_1_oi_0.bmp"})
            if (!replaceFile(folder.file(name), "swapped"))
                _exit(1);
        // The low 32 bits stay the process ID and higher ones are set: for process 0x1234,
        // 0x500001234 passes and 0x1234 does not.
        const bool ownID = id != uint64_t(getpid()) && uint32_t(id) == uint32_t(getpid());
        if (write(ready[1], &signal, 1) != 1 || read(go[0], &signal, 1) != 1)
            _exit(1);
        _exit(ownID ? 0 : 2);
    }
    // The other program with the child's process ID, in a namespace of its own.
    const QString other = QString::number(child, 16);
    create("." + other + ".lock");
    create(other + "_1_0");
    const int held = open(folder.qfile("." + other + ".lock").toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    ASSERT_EQ(write(go[1], &signal, 1), 1);
    ASSERT_EQ(read(ready[0], &signal, 1), 1);

    const QStringList whileRunning = names();
    // Two files of the other program, two the child wrote and one that claiming added.
    EXPECT_EQ(whileRunning.size(), 5) << whileRunning.join(' ').toStdString();
    EXPECT_EQ(removeLeftOverSwapFiles(folder.path()), 0);
    EXPECT_EQ(names(), whileRunning);

    ASSERT_EQ(write(go[1], &signal, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The child has ended, so its own two files go. The files under its bare process ID stay,
    // though no such process runs now, because `held` still has their lock.
    EXPECT_EQ(removeLeftOverSwapFiles(folder.path()), 2);
    QStringList expected = {"." + other + ".lock", other + "_1_0"};
    expected.sort();
    EXPECT_EQ(names(), expected);
    close(held);
    for (const int end : {go[0], go[1], ready[0], ready[1]})
        close(end);
}

TEST_F(SwapFolders, InterruptingOrTerminatingTheProgramDeletesItsFilesAndEndsItAsTheSignalSays)
{
#if defined(__SANITIZE_THREAD__)
    // The thread checker never hands a signal to a process forked while other threads ran, nor lets it end the process.
    GTEST_SKIP() << "the thread checker swallows the signals of a child forked from several threads";
#endif
    create("1_2_3");
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const pid_t child = fork();
        if (child == 0) {
            claimSwapFolder(folder.path());
            const QString self = QString::number(getpid(), 16);
            for (const QString& name :
                 {self + "_1_0", self + "_1_1", self + "_2_0", "pan" + self + "_0_1_oi_0.bmp", self + "_notes.txt"})
                if (!replaceFile(folder.file(name), "swapped"))
                    _exit(1);
            raise(signal);
            _exit(2);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal);
        const QString usersFile = QString::number(child, 16) + "_notes.txt";
        QStringList expected = {"1_2_3", usersFile};
        expected.sort();
        EXPECT_EQ(names(), expected);
        // The next round's child has another ID and expects just its own user file, so this one
        // must go first.
        QFile::remove(folder.qfile(usersFile));
    }
}

TEST_F(SwapFolders, AProgramStartedByOneWithALongerIDTakesOverAndCleansUpUnderItsOwn)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the thread checker swallows the signals of a child forked from several threads";
#endif
    create("1_2_3");
    test::ScratchFolder startersFolder;
    const pid_t starter = fork();
    if (starter == 0) {
        // Its process ID being taken in its folder, the starter gets an ID longer than any process ID.
        const QString pid = QString::number(getpid(), 16);
        const int taken = open(startersFolder.qfile("." + pid + ".lock").toUtf8().constData(),
                               O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (taken < 0 || flock(taken, LOCK_EX) != 0)
            _exit(1);
        claimSwapFolder(startersFolder.path());
        if (runIdentifier() == uint64_t(getpid()))
            _exit(1);
        // fork() copies the starter's identifier and lock descriptors, so the child must replace
        // what it inherited when it claims its own folder.
        const pid_t child = fork();
        if (child == 0) {
            const QString self = QString::number(getpid(), 16);
            if (!replaceFile(folder.file(self + "_1_0"), "left"))
                _exit(1);
            claimSwapFolder(folder.path());
            if (runIdentifier() != uint64_t(getpid()) || QFile::exists(folder.qfile(self + "_1_0")))
                _exit(2);
            for (const QString& name : {self + "_1_1", "pan" + self + "_0_1_oi_0.bmp"})
                if (!replaceFile(folder.file(name), "swapped"))
                    _exit(1);
            raise(SIGTERM);
            _exit(1);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            _exit(1);
        // Passes on how the inner child ended: 0 for SIGTERM, its own exit code if it exited, 3
        // for another signal.
        _exit(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM ? 0 : WIFEXITED(status) ? WEXITSTATUS(status) : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(starter, &status, 0), starter);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(names(), QStringList{"1_2_3"});
}

} // namespace
} // namespace vlx

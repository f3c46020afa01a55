/*
 * Exercises path and file helpers on real files in scratch folders: replacing a file type, copying
 * without losing the source, and probing a folder for access, also from two threads at once.
 */
#include "core/io/atomic_file.h"
#include "core/io/file_operations.h"
#include "core/io/file_paths.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace vlx {
namespace {

TEST(FilePaths, OnlyAShortTypeOfTheFileItselfIsReplaced)
{
    EXPECT_EQ(changeFileType(L"/a/img.jpeg", L".bmp"), L"/a/img.bmp");
    // Six letters after the dot count as part of the name, so the new type is appended, whereas
    // the four of "jpeg" are replaced. A dot in a folder name does not count.
    EXPECT_EQ(changeFileType(L"/a/img.backup", L".bmp"), L"/a/img.backup.bmp");
    EXPECT_EQ(changeFileType(L"/a.b/c", L".bmp"), L"/a.b/c.bmp");
}

TEST(FileOperations, CopyingNeverDestroysTheOnlyCopy)
{
    const test::ScratchFolder folder;
    ASSERT_TRUE(replaceFile(folder.file("a"), "new") && replaceFile(folder.file("b"), "older"));
    // Both paths name one file in different spellings, so comparing the strings would not reveal
    // it, and opening the target for writing first would empty the source.
    EXPECT_TRUE(tCopyFileW(folder.file("a"), folder.file("./a")));
    EXPECT_FALSE(tCopyFileW(folder.file("missing"), folder.file("a")));
    EXPECT_TRUE(tCopyFileW(folder.file("a"), folder.file("b")));
    // Three bytes are the length of "new", against five of "older": a survived both the copy onto
    // itself and the failed one.
    EXPECT_EQ(readFile(folder.file("b"))->size(), 3u);
}

TEST(FileOperations, TheFolderProbeLeavesNothingBehind)
{
    const test::ScratchFolder folder;
    EXPECT_EQ(fileIO::testFolderReadWriteAccess(folder.path()), fileIO::FolderAccess::ok);
    EXPECT_TRUE(QDir(folder.qfile("")).isEmpty());
    EXPECT_EQ(fileIO::testFolderReadWriteAccess(folder.file("missing")), fileIO::FolderAccess::cannotCreate);
}

TEST(FileOperations, ProbesOfOneFolderAtOnceAllFindItUsable)
{
    const test::ScratchFolder folder;
    constexpr int probes = 300;
    // Both threads add to this count, hence the atomic. It is read only after the join.
    std::atomic<int> failed = 0;
    const auto probeRepeatedly = [&] {
        for (int i = 0; i < probes; ++i)
            failed += fileIO::testFolderReadWriteAccess(folder.path()) != fileIO::FolderAccess::ok;
    };
    // The two loops overlap, so a probe that tripped over the other's leftovers or removed its
    // file would count as failed.
    std::thread other(probeRepeatedly);
    probeRepeatedly();
    other.join();
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(QDir(folder.qfile("")).isEmpty());
}

} // namespace
} // namespace vlx

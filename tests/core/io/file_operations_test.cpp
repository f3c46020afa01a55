#include "core/io/atomic_file.h"
#include "core/io/file_operations.h"
#include "core/io/file_paths.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(FilePaths, OnlyAShortTypeOfTheFileItselfIsReplaced)
{
    EXPECT_EQ(changeFileType(L"/a/img.jpeg", L".bmp"), L"/a/img.bmp");
    EXPECT_EQ(changeFileType(L"/a/img.backup", L".bmp"), L"/a/img.backup.bmp");
    EXPECT_EQ(changeFileType(L"/a.b/c", L".bmp"), L"/a.b/c.bmp");
}

TEST(FileOperations, CopyingNeverDestroysTheOnlyCopy)
{
    const test::ScratchFolder folder;
    ASSERT_TRUE(replaceFile(folder.file("a"), "new") && replaceFile(folder.file("b"), "older"));
    EXPECT_TRUE(tCopyFileW(folder.file("a"), folder.file("./a")));
    EXPECT_FALSE(tCopyFileW(folder.file("missing"), folder.file("a")));
    EXPECT_TRUE(tCopyFileW(folder.file("a"), folder.file("b")));
    EXPECT_EQ(readFile(folder.file("b"))->size(), 3u);
}

TEST(FileOperations, TheFolderProbeLeavesNothingBehind)
{
    const test::ScratchFolder folder;
    EXPECT_EQ(fileIO::testFolderReadWriteAccess(folder.path()), fileIO::FolderAccess::ok);
    EXPECT_TRUE(QDir(folder.qfile("")).isEmpty());
    EXPECT_EQ(fileIO::testFolderReadWriteAccess(folder.file("missing")), fileIO::FolderAccess::cannotCreate);
}

} // namespace
} // namespace vlx

/*
 * Checks how memory limits are found and obeyed. Control group trees are imitated with small files
 * in a scratch folder, so the lookup runs without real groups, and the last test measures the
 * resident memory of this process before, during and after a few large allocations.
 */
#include "core/image/allocation.h"
#include "core/platform/memory_limits.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace vlx {
namespace {

// One file of the imitated tree, its path relative to the mount root.
struct LimitFile {
    const char* path;
    const char* content;
};

struct Case {
    const char* what;
    std::vector<LimitFile> files;
    // Lines of the form number:controllers:path, as in /proc/self/cgroup. Version 2 has the number
    // 0 and no controllers.
    const char* membership;
    // In bytes, or -1 where nothing limits the group.
    int64_t limit;
};

TEST(MemoryLimits, ControlGroupLimitIsTheLeastAlongTheGroupAndItsAncestors)
{
    // In the second case a/b itself says "max", but its parent allows 1000, which binds the child
    // too. In the fifth, the lower value 1 belongs to the cpu controller and must not count.
    const Case cases[] = {
        {"version 2, own group", {{"a/b/memory.max", "2147483648\n"}}, "0::/a/b\n", 2147483648},
        {"version 2, a parent is lower", {{"a/memory.max", "1000\n"}, {"a/b/memory.max", "max\n"}}, "0::/a/b\n", 1000},
        {"version 2 in a hybrid tree", {{"unified/a/memory.max", "5000\n"}}, "1:cpu:/\n0::/a\n", 5000},
        {"version 2, no limit", {{"a/memory.max", "max\n"}}, "0::/a\n", -1},
        {"version 1, the memory controller",
         {{"memory/job/memory.limit_in_bytes", "4294967296\n"}, {"cpu/job/memory.limit_in_bytes", "1\n"}},
         "4:memory:/job\n3:cpu:/job\n",
         4294967296},
        {"version 1, shared with another controller",
         {{"memory/j/memory.limit_in_bytes", "777"}},
         "5:cpuset,memory:/j",
         777},
        {"version 1, unlimited", {{"memory/memory.limit_in_bytes", "9223372036854771712\n"}}, "4:memory:/\n", -1},
        {"a group not seen from here counts its visible ancestor",
         {{"memory/memory.limit_in_bytes", "3000\n"}},
         "4:memory:/docker/abc\n",
         3000},
        {"both versions",
         {{"memory/x/memory.limit_in_bytes", "900"}, {"x/memory.max", "800"}},
         "4:memory:/x\n0::/x\n",
         800},
        {"damaged files and lines", {{"a/memory.max", "12ab\n"}}, "garbage\n0::/a\n:\n", -1},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the files of one from lowering the limit of the next.
        const test::ScratchFolder root;
        for (const LimitFile& file : c.files) {
            const QString path = root.qfile(file.path);
            // The stream below creates a file but no folders, so these must exist first.
            QDir().mkpath(QFileInfo(path).path());
            // The temporary stream closes at the end of the statement, so the content is on file
            // before the lookup reads it.
            std::ofstream(path.toStdString()) << file.content;
        }
        const std::string mountRoot = QString::fromStdWString(root.path()).chopped(1).toStdString();
        EXPECT_EQ(controlGroupLimit(c.membership, mountRoot), c.limit) << c.what;
    }
}

TEST(MemoryLimits, TheSmallestIgnoresWhatIsNotLimited)
{
    // -1 means not limited, so a plain minimum would wrongly pick it. It is the result only when
    // no field holds a limit, as in the default object below.
    EXPECT_EQ((MemoryLimits{16000, -1, 9000, -1}.smallest()), 9000);
    EXPECT_EQ((MemoryLimits{16000, 4000, -1, 5000}.smallest()), 4000);
    EXPECT_EQ(MemoryLimits{}.smallest(), -1);
}

// The sanitized builds bring allocators of their own, which keep freed memory as they see fit.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(MemoryLimits, UnderALimitFreedBlocksStopCountingAsResident)
{
    // This acts on the allocator of the whole process, so it has to precede the allocations
    // measured below.
    fitAllocatorIntoMemoryLimit(int64_t(1) << 30);
    const auto touched = [](size_t bytes) {
        PixelBuffer block = allocatePixels(bytes);
        // Untouched pages need not be resident; writing to each byte makes the block count.
        std::memset(block.get(), 1, bytes);
        return block;
    };
    // Left to itself, the allocator would keep blocks up to the size of one freed before in its heap.
    touched(30 << 20).reset();
    // Taken after the 30 MiB block is freed, so the comparisons below cover only the four blocks.
    const int64_t before = memoryUse().resident;
    {
        std::vector<PixelBuffer> blocks;
        for (int i = 0; i < 4; ++i)
            blocks.push_back(touched(6 << 20));
        // Four blocks of 6 MiB add 24; the 4 MiB of slack absorb other changes in the process.
        EXPECT_GT(memoryUse().resident, before + (20 << 20));
    }
    // The blocks were freed with the vector at the end of the scope. Keeping even two of them, 12
    // MiB, would exceed the margin of 8.
    EXPECT_LT(memoryUse().resident, before + (8 << 20));
}
#endif

} // namespace
} // namespace vlx

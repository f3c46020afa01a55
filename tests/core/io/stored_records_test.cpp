/*
 * Checks the byte layout that the writer produces, how the reader behaves once data runs out or a
 * count is implausible, and that a failed replacement keeps the old file. The last test provokes a
 * genuine write error through a process limit.
 */
#include "core/io/atomic_file.h"
#include "core/io/binary_writer.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace vlx {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(StoredRecords, FieldsAreLittleEndianAndUnpadded)
{
    BinaryWriter writer;
    writer.write(true, int32_t(0x01020304), 1.0f);
    writer.writeAs<int16_t>(-2);
    // In order: the bool, the integer from its lowest byte, 1.0f as 0x3F800000, and -2 as 0xFFFE.
    EXPECT_EQ(writer.bytes(), (Bytes{1, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 0xFE, 0xFF}));
}

TEST(StoredRecords, ReadingPastTheEndKeepsTargetsUntilASeek)
{
    const Bytes bytes{7, 1, 2};
    BinaryReader reader(bytes);
    bool flag = false;
    int32_t number = 42;
    uint8_t later = 43;
    // The flag takes the 7, then two bytes remain for a number of four. The failure sticks: the
    // next read fails too, although a single byte would still fit.
    EXPECT_FALSE(reader.read(flag, number));
    EXPECT_FALSE(reader.read(later));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, 42);
    EXPECT_EQ(later, 43);

    EXPECT_TRUE(reader.seek(1));
    EXPECT_EQ(reader.get<uint16_t>(), 0x0201);
}

TEST(StoredRecords, CountsAreCheckedAgainstWhatRemains)
{
    // Twenty bytes follow the count. At 8 bytes per element, 2 need 16 and fit, while 3 need 24.
    // INT32_MAX * 8 would overflow 32 bits.
    for (const auto& [stored, accepted] : {std::pair{2, true}, {3, false}, {-1, false}, {INT32_MAX, false}}) {
        BinaryWriter writer;
        writer.write(stored);
        writer.writeZeros(20);
        BinaryReader reader(writer.bytes());
        EXPECT_EQ(reader.getCount(8), accepted ? 2u : 0u) << stored;
        EXPECT_EQ(reader.ok(), accepted) << stored;
    }
}

TEST(StoredRecords, AFullDiskLeavesTheOldFileAndNothingElse)
{
    const test::ScratchFolder folder;
    const std::wstring path = folder.file("Größe 100%.bin");
    ASSERT_TRUE(replaceFile(path, Bytes{1, 2, 3}));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, to 16 bytes; keeping the hard one lets the usual limit be
    // restored without privileges.
    const rlimit tiny{16, usual.rlim_max};
    // Exceeding the limit raises this signal, which ends the process by default. When it is
    // ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const bool saved = replaceFile(path, Bytes(100, 9));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(readFile(path), (Bytes{1, 2, 3}));
    // Hidden files are listed too, so that a temporary file left behind would be counted.
    EXPECT_EQ(QDir(folder.qfile("")).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

} // namespace
} // namespace vlx

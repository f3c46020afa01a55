#include "core/platform/system_file.h"

#include <QDir>
#include <QStorageInfo>
#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(FreeSpace, IsWhatOrdinaryProgramsMayWriteNotWhatTheVolumeKeepsBack)
{
    const QString folder = QDir::tempPath();
    const QStorageInfo volume(folder);
    ASSERT_TRUE(volume.isValid());
    // Other programs write meanwhile, and a volume that keeps blocks back keeps far more than this.
    constexpr double slack = 64.0 * (1 << 20);
    EXPECT_NEAR(double(freeSpaceOnDrive(folder.toStdWString())), double(volume.bytesAvailable()), slack);
    EXPECT_EQ(freeSpaceOnDrive(L"/no/such/folder"), ~uint64_t(0));
}

} // namespace
} // namespace vlx

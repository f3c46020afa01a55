#include "core/stream/stream_image.h"
#include "files/tiles/tile_jpeg.h"
#include "support/scratch_folder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>

namespace vlx {
namespace {

TEST(TileJpeg, ATileThatCannotBeOpenedGivesTheSystemsReasonToTheCallerAndPrintsNothing)
{
    const test::ScratchFolder folder;
    const VxRenderer::StreamImage image(16, 8, tPixelType::rgba8);
    const std::wstring written = folder.file("tile.jpg");
    int reason = -1;
    ASSERT_TRUE(writeJpeg(written, image, image.bounds(), {}, &reason));
    EXPECT_GT(QFileInfo(QString::fromStdWString(written)).size(), 0);

    // As when the export is interrupted and its folder removed while tiles are still being written.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeJpeg(folder.file("gone/tile.jpg"), image, image.bounds(), {}, &reason));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(reason, ENOENT);
}

} // namespace
} // namespace vlx

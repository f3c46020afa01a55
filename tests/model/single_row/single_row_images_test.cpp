#include "core/stream/stream_manager.h"
#include "model/engine/focal_length_groups.h"
#include "support/camera_tags.h"
#include "support/heap_peak.h"
#include "support/row_project.h"
#include "support/test_images.h"

#include <QScopeGuard>

namespace vlx::test {
namespace {

/// Photographs of a few megapixels, so that work images of one megapixel are smaller than they.
const std::vector<Camera> largeViews = row({.width = 1500, .height = 1000, .hfov = 39.598}, 2, 26);
constexpr int workMegapixels = 1;

int largestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

TEST(SingleRowImages, ALargeSourceIsReadInBandsToTheWorkSizeWithThePixelsOfAWholeRead)
{
    using VxRenderer::DiskStreamImgManager;
    RowProject whole(largeViews);
    ASSERT_TRUE(whole.engine.loadImages(whole.paths, /*exifAutoRotate=*/true, nullptr, workMegapixels, true));

    // So small that every source is only identified and its work image read from the file in bands.
    const auto restoreBudget = qScopeGuard([] { DiskStreamImgManager::updateAllowedMemoryBlocks(); });
    DiskStreamImgManager::setBudget(1);
    RowProject banded(std::vector<Camera>{});
    banded.config = whole.config;
    ASSERT_TRUE(banded.engine.loadImages(whole.paths, /*exifAutoRotate=*/true, nullptr, workMegapixels, true));
    ASSERT_EQ(banded.engine.images.size(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const InputImage& image = *banded.engine.images[i];
        const InputImage& truth = *whole.engine.images[i];
        EXPECT_EQ(image.fullImage->bounds(), truth.fullImage->bounds());
        ASSERT_LT(image.workImage->width(), image.fullImage->width());
        EXPECT_TRUE(samePixels(*image.workImage, *truth.workImage));
        EXPECT_TRUE(samePixels(*image.thumbnailImage, *truth.thumbnailImage));
    }
    DiskStreamImgManager::updateAllowedMemoryBlocks();
    ASSERT_TRUE(whole.engine.Stitch(false) && whole.engine.restoreCropped());
    ASSERT_TRUE(banded.engine.Stitch(false) && banded.engine.restoreCropped());
    // Two renders of one row may differ by a level here and there, so a render is held to that.
    const QImage rendered = banded.render();
    const QImage truth = whole.render();
    ASSERT_EQ(rendered.size(), truth.size());
    EXPECT_LE(largestDifference(rendered, truth), 1);
}

TEST(SingleRowImages, TheClosingCopyOfARingReadsALargeFirstSourceInBandsAsLoadingDid)
{
    using VxRenderer::DiskStreamImgManager;
    // Large enough that a whole read stands out from the few bands of rows that a read in bands holds.
    RowProject project(std::vector<Camera>{});
    QImage picture(8000, 6000, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            pixels[x] = qRgb(x % 251, y % 241, (x + y) % 239);
    }
    project.add(picture);
    const auto restoreBudget = qScopeGuard([] { DiskStreamImgManager::updateAllowedMemoryBlocks(); });
    DiskStreamImgManager::setBudget(1);
    // Under a limit, so that the decoders read the file in parts too.
    qputenv("VEXLORA_MEMORY_LIMIT", "256M");
    const auto restoreLimit = qScopeGuard([] { qunsetenv("VEXLORA_MEMORY_LIMIT"); });
    ASSERT_TRUE(project.engine.loadImages(project.paths, /*exifAutoRotate=*/true, nullptr, workMegapixels, true));
    const InputImages& images = project.engine.images;
    const int64_t decodedBytes = images[0]->fullImage->reader().decodedBytes();

    // Counted on the heap, which the pages of the program's own files that a busy machine drops and reads back do not
    // move.
    const HeapPeak peak;
    ASSERT_TRUE(project.engine.appendClosingCopy());
    ASSERT_EQ(images.size(), 2);
    EXPECT_FALSE(images[1]->fullImage->hasMemory());
    EXPECT_TRUE(samePixels(*images.workImg(1), *images.workImg(0)));
    EXPECT_TRUE(samePixels(*images[1]->thumbnailImage, *images[0]->thumbnailImage));
    if (HeapPeak::measures()) {
        EXPECT_LT(peak.growth(), decodedBytes / 2);
    }
}

TEST(SingleRowImages, AClosedRingIsCheckedForFocalLengthsByItsPhotographsWithoutTheClosingCopy)
{
    RowProject project;
    ASSERT_TRUE(project.load());
    InputImages& images = project.engine.images;
    ASSERT_EQ(images.size(), 3);
    for (int i = 0; i < images.size(); ++i)
        images[i]->metadata.exif = std::make_unique<ExifInfo>(i % 2 == 0 ? cameraTags("Test", "Test", 280, 28)
                                                                         : cameraTags("Test", "Test", 450, 45));
    // As a full circle read back from its project stands: the copy that closes it, which has no tags of its own.
    ASSERT_TRUE(project.engine.appendClosingCopy());
    project.config.is360 = true;
    ASSERT_EQ(images.size(), 4);
    ASSERT_EQ(project.engine.photographs().size(), 3U);

    EXPECT_FALSE(project.engine.checkForEqualFocalLengths());
    const std::vector<FocalLengthGroup> groups = focalLengthGroups(project.engine.photographs());
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0].images, (std::vector<int>{0, 2}));
    EXPECT_EQ(groups[1].images, (std::vector<int>{1}));
}

} // namespace
} // namespace vlx::test

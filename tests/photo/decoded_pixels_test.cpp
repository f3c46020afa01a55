/*
 * Checks when decoded pixels are kept and how the total of kept bytes is counted. Source writes a
 * small picture to disk, and each load decodes it and offers its pixels to DecodedPixels::keep.
 * The outcome hangs on state shared by the whole process: the limit and budget of
 * DiskStreamImgManager and the running total of kept bytes. Both tests therefore reset the manager
 * when they end and count on destroyed images leaving the total.
 */
#include "color/icc/color_management.h"
#include "core/stream/stream_manager.h"
#include "photo/input_image.h"
#include "support/format_host.h"
#include "support/scratch_folder.h"

#include <QImage>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace vlx {
namespace {

using VxRenderer::DiskStreamImgManager;

// 64 * 48 pixels at four bytes each make 12288 bytes, which is what keptBytes() has to report for
// one image.
constexpr int64_t bytes = 64 * 48 * 4;

/// A source file of `bytes` once decoded, and what loading it makes.
struct Source {
    Source()
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(qRgb(40, 80, 120));
        EXPECT_TRUE(picture.save(folder.qfile("source.png")));
    }

    std::unique_ptr<InputImage> loaded(int64_t smallest = 0)
    {
        auto input = std::make_unique<InputImage>(folder.file("source.png"), nullptr, /*keepFloat=*/false, 0,
                                                  colour.internalCMS);
        EXPECT_TRUE(input->fullImage);
        input->decodedPixels = DecodedPixels::keep(*input->fullImage, colour, smallest);
        return input;
    }

    const test::FormatHost formats;
    const test::ScratchFolder folder;
    ColorManagement colour;
};

TEST(DecodedPixels, AreKeptOnlyWhenLargeWithoutALimitAndWithinTheirShareOfTheBudget)
{
    if (DiskStreamImgManager::limitBelowMemory() >= 0)
        GTEST_SKIP() << "runs under a memory limit";
    Source source;
    const auto restore = qScopeGuard([] {
        DiskStreamImgManager::setMemoryLimit(0);
        DiskStreamImgManager::updateAllowedMemoryBlocks();
    });

    struct Case {
        int64_t limit;
        int64_t budget;
        int64_t smallest;
        bool kept;
    };
    // The smallest budget that admits one image: with share its 12288 bytes just fit, with share -
    // 1 they no longer do.
    constexpr int64_t share = DecodedPixels::budgetShare * bytes;
    for (const auto [limit, budget, smallest, kept] :
         {Case{0, 1 << 30, 0, true}, Case{int64_t(1) << 40, 1 << 30, 0, false}, Case{0, share, 0, true},
          Case{0, share - 1, 0, false}, Case{0, 1 << 30, bytes, true}, Case{0, 1 << 30, bytes + 1, false},
          Case{0, int64_t(1) << 40, DecodedPixels::smallestKept, false}}) {
        DiskStreamImgManager::setMemoryLimit(limit);
        DiskStreamImgManager::setBudget(budget);
        // The image is destroyed at the end of each round, so a refused case that follows a kept
        // one finds a total of 0.
        const std::unique_ptr<InputImage> input = source.loaded(smallest);
        EXPECT_EQ(bool(input->decodedPixels), kept) << limit << " " << budget << " " << smallest;
        // Keeping takes the pixels out of the full image, while a refusal leaves them there.
        EXPECT_EQ(input->fullImage->hasMemory(), !kept);
        EXPECT_EQ(DecodedPixels::keptBytes(), kept ? bytes : 0);
    }
}

TEST(DecodedPixels, AllKeptTogetherStayWithinTheirShare)
{
    if (DiskStreamImgManager::limitBelowMemory() >= 0)
        GTEST_SKIP() << "runs under a memory limit";
    Source source;
    const auto restore = qScopeGuard([] { DiskStreamImgManager::updateAllowedMemoryBlocks(); });
    // The share of this budget is 2 * 12288 = 24576 bytes, so the third image is refused although
    // it would fit alone.
    DiskStreamImgManager::setBudget(DecodedPixels::budgetShare * bytes * 2);

    std::vector<std::unique_ptr<InputImage>> images;
    for (int i = 0; i < 3; ++i)
        images.push_back(source.loaded());
    EXPECT_TRUE(images[0]->decodedPixels && images[1]->decodedPixels);
    EXPECT_FALSE(images[2]->decodedPixels);
    EXPECT_EQ(DecodedPixels::keptBytes(), 2 * bytes);
    images[0].reset();
    EXPECT_EQ(DecodedPixels::keptBytes(), bytes);
}

} // namespace
} // namespace vlx

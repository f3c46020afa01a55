/*
 * Tests how a render gets the pixels of a source, either straight from memory or through a disk
 * stream that its record loads. Small helpers build a record for the first placed photo and render
 * it pixel for pixel, so that two ways of reading can be compared as whole images. Other tests
 * follow ownership and failure: a record gives up the stream it loaded itself but not one handed
 * in, and copies report failures to their original. The last tests read PNG files in another
 * colour space, with pixels kept from loading and with a file that changes in between.
 */
#include "color/icc/color_management.h"
#include "render/rows/render_path.h"
#include "support/format_host.h"
#include "support/placed_photos.h"
#include "support/test_images.h"

#include <QColorSpace>
#include <QImage>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace vlx {
namespace {

constexpr int side = 96;

/// Renders record 0 pixel for pixel, with all threads starting at once.
tbaseImageData rendered(std::vector<RenderImage>& records)
{
    tbaseImageData image(side, side, tPixelType::rgba8);
    image.fill(tDefaultPixel::opaqueBlack);
    RenderInImgData target(&image);
    const tmapLineRecord settings;
    const RenderPath path(records, &target, tmapLineType::plainWithBackground, tstripeAction::none, &settings);
    // Each row has its own line of positions, so the threads share only the path, its records and
    // the target. Nothing here swaps the records in beforehand, which leaves loading a streamed
    // source to the path.
    parallelFor(0, side, [&](int y) {
        std::vector<_t2DR> line;
        for (int x = 0; x < side; ++x)
            line.push_back({double(x), double(y), 0});
        path.renderLine(0, y, 0, side, line.data());
    });
    return image;
}

// The record refers to the photo by pointer, so the photos must outlive it and its copies.
RenderImage recordOf(const test::PlacedPhotos& photos, bool streamed)
{
    return {photos.images[0], tInputSize::full, /*alphaBlendChannel=*/false, tInterpolationMode::nn, nullptr, streamed};
}

TEST(RenderImage, ThreadsThatRaceForAStreamSourceAllSeeItMasked)
{
    const test::PlacedPhotos photos({{.width = side, .height = side}});
    InputImage& input = *photos.images[0];
    auto bits = std::make_unique<BinaryImage>(4, 4);
    // One mask pixel covers 24 x 24 image pixels here, so (1, 1) stands for columns and rows 24 to
    // 47.
    bits->setPixel(1, 1, true);
    input.mask.set(std::move(bits));

    std::vector streamed{recordOf(photos, true)};
    const tbaseImageData fromDisk = rendered(streamed);
    // This masks the full image in place and so must follow the streamed render. Done earlier, it
    // would let that render pass even if the stream itself were never masked.
    input.mask.apply(input.fullImage.get());
    std::vector inMemory{recordOf(photos, false)};

    // 96 * 3 / 8 is 36, the middle of the masked square, while (0, 0) lies outside it.
    EXPECT_TRUE(fromDisk.row<Pixel8>(side * 3 / 8)[side * 3 / 8].isEmpty());
    EXPECT_FALSE(fromDisk.row<Pixel8>(0)[0].isEmpty());
    EXPECT_TRUE(test::samePixels(fromDisk, rendered(inMemory)));
}

TEST(RenderImage, OnlyItsOwnStreamIsReleasedOrWithheldFromCopies)
{
    const test::PlacedPhotos photos({{.width = side, .height = side}});
    VxRenderer::StreamImage handedIn(side, side, tPixelType::rgba8);
    // Record 0 has to load a stream of its own; record 1 is given one that belongs to the test.
    std::vector<RenderImage> records{recordOf(photos, true), {&handedIn, tInterpolationMode::nn, false}};
    ASSERT_TRUE(records[0].swapInImgData());
    // A copy starts without the stream that its original loaded, so two records never release the
    // same one. A stream handed in is passed on, as no record owns it.
    EXPECT_EQ(RenderImage(records[0]).streamSource(), nullptr);
    EXPECT_EQ(RenderImage(records[1]).streamSource(), &handedIn);

    RenderInStreamImage target(&handedIn);
    const tmapLineRecord settings;
    RenderPath path(records, &target, tmapLineType::plain, tstripeAction::multiBandBlender, &settings);
    // Both records are finished alike, and the path works on the caller's vector, so the
    // difference shows in the records themselves.
    path.imageFinished(0, 0);
    path.imageFinished(0, 1);
    EXPECT_EQ(records[0].streamSource(), nullptr);
    EXPECT_EQ(records[1].streamSource(), &handedIn);
}

TEST(RenderImage, UnreadablePixelsAreVoidAndReportedThroughCopies)
{
    for (const bool streamed : {false, true}) {
        const test::PlacedPhotos photos({{.width = side, .height = side}});
        const RenderImage original = recordOf(photos, streamed);
        photos.images[0]->fullImage->freeMemory();

        // Only the copies are rendered. The original must still learn of the failure, which takes
        // state that is common to a record and its copies.
        std::vector copies{original};
        EXPECT_EQ(rendered(copies).row<Pixel8>(9)[9], Pixel8::invalid());
        EXPECT_TRUE(original.loadFailed());
        EXPECT_FALSE(original.lostInSwap());
    }
}

TEST(RenderImage, AStreamThatLostBlocksInItsSwapFilesBlamesTheSwapAndNotThePhotograph)
{
    const test::PlacedPhotos photos({{.width = side, .height = side}});
    const RenderImage original = recordOf(photos, true);
    RenderImage copy = original;
    ASSERT_TRUE(copy.swapInImgData());
    EXPECT_FALSE(original.loadFailed());

    // The error comes after a successful swap-in, so the pixels were read properly and went
    // missing only later. The original never had a stream and hears of this through its copy.
    copy.streamSource()->setErrorStatus();
    copy.releaseOwnedStream();
    EXPECT_TRUE(original.loadFailed());
    EXPECT_TRUE(original.lostInSwap());
    EXPECT_TRUE(RenderImage::anyLostInSwap({original}));
}

TEST(RenderImage, ASourceDecodedRowByRowIntoItsStreamMatchesOneReadWhole)
{
    using VxRenderer::DiskStreamImgManager;
    const test::FormatHost formats;
    const test::ScratchFolder folder;
    ColorManagement colour;
    QImage picture(side, side / 2, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 2, y * 5, 90));
    // Its colours must be converted on the way in.
    picture.setColorSpace(QColorSpace::AdobeRgb);
    ASSERT_TRUE(picture.save(folder.qfile("source.png")));

    // In the working colours, as the first stage leaves a source; a render copies the pixels that it finds in memory.
    InputImage input(folder.file("source.png"), nullptr, /*keepFloat=*/false, 0, colour.internalCMS);
    ASSERT_TRUE(input.fullImage);
    PanoImage& full = *input.fullImage;
    colour.convertToLDRProfile(full.profile, &full);
    // The same call takes its pixels from memory or from the file, depending on whether the full
    // image has its memory at that moment. The order of the three reads around freeMemory()
    // therefore matters.
    const auto read = [&] { return RenderImage::streamImageFromPanoImage(&full, nullptr, false, &colour); };
    const std::unique_ptr<VxRenderer::StreamImage> whole = read();

    // Pixels given up until a render reads them again are decoded into the stream, small or large.
    full.freeMemory();
    const std::unique_ptr<VxRenderer::StreamImage> inRows = read();
    // The budget is global to the process. The guard puts it back even when a failing ASSERT
    // leaves the test early, so later tests don't run with a budget of 1.
    const auto restore = qScopeGuard([] { DiskStreamImgManager::updateAllowedMemoryBlocks(); });
    DiskStreamImgManager::setBudget(1);
    const std::unique_ptr<VxRenderer::StreamImage> inRowsOfALargeOne = read();

    ASSERT_TRUE(whole && inRows && inRowsOfALargeOne);
    EXPECT_TRUE(test::samePixels(*whole, *inRows));
    EXPECT_TRUE(test::samePixels(*whole, *inRowsOfALargeOne));
    EXPECT_NE(LockedRow<const Pixel8>(*inRows, 4)[4], (Pixel8{90, 20, 8, 255}));
    // Decoding into a stream must not bring the pixels back into the full image as well.
    EXPECT_FALSE(full.hasMemory());
}

/// A source file in other colours than the working ones, and its full image as loading leaves it: in the working
/// colours, with the pixels in memory.
class LoadedSource {
public:
    explicit LoadedSource(int shade)
    {
        QImage picture(side, side / 2, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 2, y * 5, shade));
        picture.setColorSpace(QColorSpace::AdobeRgb);
        // EXPECT is used since the ASSERT macros return from the function, which a constructor
        // doesn't allow.
        EXPECT_TRUE(picture.save(folder.qfile("source.png")));
        input = std::make_unique<InputImage>(folder.file("source.png"), nullptr, /*keepFloat=*/false, 0,
                                             colour.internalCMS);
        EXPECT_TRUE(input->fullImage);
        colour.convertToLDRProfile(input->fullImage->profile, input->fullImage.get());
    }

    /// What a render at full size reads, with its mask as a soft alpha channel.
    std::unique_ptr<VxRenderer::StreamImage> rendered()
    {
        RenderImage record(input.get(), tInputSize::full, /*alphaBlendChannel=*/true, tInterpolationMode::nn, &colour,
                           /*streamed=*/true);
        EXPECT_TRUE(record.swapInImgData());
        // The record ends with this function and takes its own stream along, so the caller gets a
        // new stream image built from it.
        return std::make_unique<VxRenderer::StreamImage>(record.streamSource());
    }

    const test::FormatHost formats;
    const test::ScratchFolder folder;
    ColorManagement colour;
    // Declared last and so destroyed first, while the folder with its file and the colour
    // management it was loaded with still exist.
    std::unique_ptr<InputImage> input;
};

TEST(RenderImage, PixelsKeptFromLoadingAreReadOnceAsDecodingTheFileAgainWouldGiveThem)
{
    if (VxRenderer::DiskStreamImgManager::limitBelowMemory() >= 0)
        GTEST_SKIP() << "runs under a memory limit";
    LoadedSource source(90);
    auto bits = std::make_unique<BinaryImage>(4, 4);
    bits->setPixel(1, 1, true);
    source.input->mask.set(std::move(bits));
    // Keeping moves the pixels out of the full image, which is left without memory. The smallest
    // size of 0 lets a picture as small as this one qualify.
    source.input->decodedPixels = DecodedPixels::keep(*source.input->fullImage, source.colour, /*smallest=*/0);
    ASSERT_TRUE(source.input->decodedPixels);
    EXPECT_FALSE(source.input->fullImage->hasMemory());

    // The first render uses up the kept pixels, so the second can only decode the file. Swapping
    // in without kept pixels is thus compared with the same record setup and the same mask.
    const std::unique_ptr<VxRenderer::StreamImage> kept = source.rendered();
    EXPECT_FALSE(source.input->decodedPixels);
    EXPECT_EQ(DecodedPixels::keptBytes(), 0);
    const std::unique_ptr<VxRenderer::StreamImage> decoded = source.rendered();
    EXPECT_TRUE(test::samePixels(*kept, *decoded));
    // On a picture of 96 x 48, mask pixel (1, 1) covers columns 24 to 47 and rows 12 to 23; column
    // 36 in row 18 is its middle.
    EXPECT_TRUE(LockedRow<const Pixel8>(*kept, side * 3 / 16)[side * 3 / 8].isEmpty());
}

TEST(RenderImage, NeitherPixelsKeptFromLoadingNorTheFileAreReadOnceTheFileHasChanged)
{
    if (VxRenderer::DiskStreamImgManager::limitBelowMemory() >= 0)
        GTEST_SKIP() << "runs under a memory limit";
    LoadedSource source(90);
    source.input->decodedPixels = DecodedPixels::keep(*source.input->fullImage, source.colour, /*smallest=*/0);
    ASSERT_TRUE(source.input->decodedPixels);
    QImage picture(side, side / 2, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    // The kept pixels now describe the old picture and the file holds a new one of the same size.
    // Neither matches what was loaded, so the swap-in must fail instead of mixing them.
    ASSERT_TRUE(picture.save(source.folder.qfile("source.png")));

    RenderImage record(source.input.get(), tInputSize::full, /*alphaBlendChannel=*/true, tInterpolationMode::nn,
                       &source.colour, /*streamed=*/true);
    EXPECT_FALSE(record.swapInImgData());
    EXPECT_TRUE(record.loadFailed());
    EXPECT_FALSE(source.input->decodedPixels);
    // The general failure passed in comes back as the more precise reason, that the file changed.
    EXPECT_EQ(source.input->fullImage->reader().fileFailure(tImageIOResult::loadFailed), tImageIOResult::changed);
}

} // namespace
} // namespace vlx

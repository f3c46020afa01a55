#include "render/rows/render_path.h"
#include "support/placed_photos.h"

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
    parallelFor(0, side, [&](int y) {
        std::vector<_t2DR> line;
        for (int x = 0; x < side; ++x)
            line.push_back({double(x), double(y), 0});
        path.renderLine(0, y, 0, side, line.data());
    });
    return image;
}

RenderImage recordOf(const test::PlacedPhotos& photos, bool streamed)
{
    return {photos.images[0], tInputSize::full, /*alphaBlendChannel=*/false, tInterpolationMode::nn, nullptr, streamed};
}

TEST(RenderImage, ThreadsThatRaceForAStreamSourceAllSeeItMasked)
{
    const test::PlacedPhotos photos({{.width = side, .height = side}});
    InputImage& input = *photos.images[0];
    auto bits = std::make_unique<BinaryImage>(4, 4);
    bits->setPixel(1, 1, true);
    input.mask.set(std::move(bits));

    std::vector streamed{recordOf(photos, true)};
    const tbaseImageData fromDisk = rendered(streamed);
    input.mask.apply(input.fullImage.get());
    std::vector inMemory{recordOf(photos, false)};

    EXPECT_TRUE(fromDisk.row<Pixel8>(side * 3 / 8)[side * 3 / 8].isEmpty());
    EXPECT_FALSE(fromDisk.row<Pixel8>(0)[0].isEmpty());
    EXPECT_TRUE(test::samePixels(fromDisk, rendered(inMemory)));
}

TEST(RenderImage, OnlyItsOwnStreamIsReleasedOrWithheldFromCopies)
{
    const test::PlacedPhotos photos({{.width = side, .height = side}});
    VxRenderer::StreamImage handedIn(side, side, tPixelType::rgba8);
    std::vector<RenderImage> records{recordOf(photos, true), {&handedIn, tInterpolationMode::nn, false}};
    ASSERT_TRUE(records[0].swapInImgData());
    EXPECT_EQ(RenderImage(records[0]).streamSource(), nullptr);
    EXPECT_EQ(RenderImage(records[1]).streamSource(), &handedIn);

    RenderInStreamImage target(&handedIn);
    const tmapLineRecord settings;
    RenderPath path(records, &target, tmapLineType::plain, tstripeAction::multiBandBlender, &settings);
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

        std::vector copies{original};
        EXPECT_EQ(rendered(copies).row<Pixel8>(9)[9], Pixel8::invalid());
        EXPECT_TRUE(original.loadFailed());
    }
}

} // namespace
} // namespace vlx

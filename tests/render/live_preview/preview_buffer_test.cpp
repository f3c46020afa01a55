/*
 * Runs a preview buffer against a small scene of two images and checks the frames it hands out:
 * their level, view and centre pixel. A test requests a frame, directly or in the background, then
 * takes it, which waits for background work, copies the pixels and gives the buffer its image
 * back. Whether that return asks for more decides if a finer frame follows. The scene, options and
 * buffer are shared within a test, so changing an option or an image affects the next production.
 */
#include "render/live_preview/preview_buffer.h"
#include "support/blend_rig.h"

#include <gtest/gtest.h>

#include <latch>

namespace vlx::VxRenderer {
namespace {

using namespace test;
using enum previewUpdateLevel;
using enum previewFinishStatus;
constexpr int automatic = ProductionParameters::automaticLevel;

class LivePreviewTest : public testing::Test, public BlendRig {
protected:
    static constexpr int width = 320;
    static constexpr int height = 256;

    LivePreviewTest()
    {
        add(160, 0, 70, texture);
        add(200, 5, 70, texture);
    }

    static tImageSection viewAt(double yaw) { return tImageSection::ofView({yaw, 0, 0, 90}); }

    previewFinishStatus produce(previewUpdateLevel level, double yaw, int renderLevel,
                                tPreviewType type = tPreviewType::multiBand)
    {
        return buffer.instantProduce(level, width, height, viewAt(yaw), type, nullptr, renderLevel);
    }

    /// Copies the ready frame to `frame` once the background work has ended.
    ProductionParameters take(bool produceMore)
    {
        // Without this wait, the frame consumed would depend on how far the background thread had
        // got.
        ThreadPool::controlThread.waitForAll();
        ProductionParameters parameters;
        tbaseImageData* image = buffer.consume(parameters);
        frame = std::make_unique<tbaseImageData>(width, height, tPixelType::rgba8);
        // With no frame ready the pointer is null; nothing is painted, and the null still goes to
        // the release below.
        if (image)
            paint(*frame, [&](int x, int y) { return image->row<Pixel8>(y)[x]; });
        buffer.releaseConsumed(image, produceMore);
        return parameters;
    }

    Pixel8 centre() const { return pixelOf<Pixel8>(*frame, width / 2, height / 2); }

    // The buffer's initialiser uses this flag, the counter and the tone mapper, so they are
    // declared before it and destroyed after it.
    std::atomic<bool> engineBusy = false;
    std::atomic<int> backgroundFrames = 0;
    hdr::PostProcessTonemap toneMapper{panoramaOptions.hdrOptions, panoramaOptions.hdrMode, InternalCMS::default_sRGB};
    PreviewBuffer buffer{{panoramaOptions, hdrProperties, engineBusy, toneMapper, project, images, layers, [] {}},
                         [this](previewFinishStatus status) { backgroundFrames += status == finished; }};
    std::unique_ptr<tbaseImageData> frame;
};

// The direct request yields level 3 and each release with produceMore triggers the next finer one,
// so the background finishes three frames: 2, 1 and 0. The fifth take gets level 0 again, as
// nothing finer is left.
TEST_F(LivePreviewTest, AQuickFrameIsRefinedLevelByLevelIntoTheFullOne)
{
    for (const tPreviewType type : {tPreviewType::multiBand, tPreviewType::linear, tPreviewType::averaged}) {
        ASSERT_EQ(produce(pyramid, 180, automatic, type), finished);
        for (const int level : {3, 2, 1, 0, 0}) {
            EXPECT_EQ(take(/*produceMore=*/true).renderLevel, level);
            EXPECT_TRUE(centre()[channel::green] > 60 && centre()[channel::alpha] == 0) << level;
        }
        EXPECT_EQ(backgroundFrames.exchange(0), 3);
        // Moved aside because the next take replaces the frame; the refined result must equal one
        // produced at level 0 in a single step.
        const auto refined = std::move(frame);
        produce(everything, 180, 0, type);
        take(false);
        EXPECT_TRUE(samePixels(*refined, *frame));
    }
}

TEST_F(LivePreviewTest, AViewWithoutImagesShowsTheBackground)
{
    for (const int level : {2, 0}) {
        ASSERT_EQ(produce(pyramid, 0, level), finished);
        take(false);
        EXPECT_NEAR(centre()[channel::red], 0x44, 1);
    }
    // Checks the level 0 frame, the last of the loop: the background has a colour and still counts
    // as empty.
    EXPECT_TRUE(centre().isEmpty());
}

TEST_F(LivePreviewTest, PostProcessingAloneKeepsTheBlendUnlessThatIsOutOfDate)
{
    produce(pyramid, 180, 0);
    take(false);
    const Pixel8 colourful = centre();
    panoramaOptions.hdrOptions.saturation = 0;
    toneMapper.update();
    // A new blend would leave the centre at 180 empty, so a filled centre proves that the old
    // blend was reused.
    images[0]->projection.orientation.yaw = images[1]->projection.orientation.yaw = 0; // shows only in a new blend

    ASSERT_EQ(produce(result, 180, automatic), finished);
    EXPECT_EQ(take(false).renderLevel, 0);
    EXPECT_TRUE(centre() != colourful && !centre().isEmpty());
    EXPECT_NEAR(centre()[channel::red], centre()[channel::blue], 1);

    // The same request now has to blend again, and the moved images no longer reach the centre.
    buffer.invalidateMasks();
    ASSERT_EQ(produce(result, 180, 0), finished);
    take(false);
    EXPECT_TRUE(centre().isEmpty());
}

// The fallback is written into the shared options themselves, where the test reads it back.
TEST_F(LivePreviewTest, FusionWithoutStacksFallsBackToSingleImageFusion)
{
    panoramaOptions.hdrMode = hdr::hdrExposureFusion;
    ASSERT_EQ(produce(pyramid, 180, 0), finished);
    take(false);
    EXPECT_EQ(panoramaOptions.hdrMode, hdr::hdrSingleImageFusion);
    EXPECT_EQ(hdrProperties.maxStackSize, 3);
    EXPECT_GT(centre()[channel::green], 60);
}

TEST_F(LivePreviewTest, AnImageThatLeftTheProjectStopsTheUpdate)
{
    InputImage stranger;
    images.push_back(&stranger);
    EXPECT_EQ(produce(pyramid, 180, 0), notDone);
    EXPECT_TRUE(take(false).empty);
}

TEST_F(LivePreviewTest, ADroppedProductionDoesNotFreezeThePreview)
{
    // Holds up the control thread so that the first production is still waiting when it is
    // cancelled. The latch must open before the take, which waits for that thread.
    std::latch blocked(1);
    ThreadPool::controlThread.addTask([&] { blocked.wait(); });
    EXPECT_TRUE(buffer.backgroundProduce(pyramid, width, height, viewAt(170), tPreviewType::multiBand, nullptr, 1));
    buffer.livePreview.cancelAllTasks();
    EXPECT_TRUE(buffer.backgroundProduce(pyramid, width, height, viewAt(190), tPreviewType::multiBand, nullptr, 1));
    blocked.count_down();
    EXPECT_EQ(take(false).section, viewAt(190));
}

TEST_F(LivePreviewTest, RapidRequestsAndCancelsEndWithTheLastView)
{
    engineBusy = true;
    EXPECT_EQ(produce(pyramid, 100, automatic), notDone);
    engineBusy = false;
    // The last view is 100 + 300 / 4.0 = 175. The last cancel comes at i = 295, so the final
    // request is not dropped.
    for (int i = 0; i <= 300; ++i) {
        if (i % 7 == 1)
            buffer.livePreview.cancelAllTasks();
        if (i % 31 == 1)
            produce(projections, 150, automatic);
        buffer.backgroundProduce(pyramid, width, height, viewAt(100 + i / 4.0), tPreviewType::multiBand, nullptr,
                                 automatic);
    }
    for (int i = 0; i < 5; ++i)
        take(true);
    const ProductionParameters last = take(true);
    EXPECT_EQ(last.section, viewAt(175));
    EXPECT_EQ(last.renderLevel, 0);
}

// Eleven slow frames raise the level by one, from 1 to 2, not once per frame; twenty quick ones
// bring it down to 0.
TEST(PreviewFrameRate, SlowFramesRaiseTheLevelAtMostOncePerWindow)
{
    PreviewBuffer::FPS fps;
    int level = 1;
    for (int frame = 0; frame < 11; ++frame)
        fps.update(150, level);
    EXPECT_EQ(level, 2);
    for (int frame = 0; frame < 20; ++frame)
        fps.update(10, level);
    EXPECT_EQ(level, 0);
}

} // namespace
} // namespace vlx::VxRenderer

/*
 * Checks the numbers a blend is planned with: pyramid depth, softness per level, stripe height,
 * the grouping of images into steps and the memory needed. The grouping tests place flat images by
 * yaw, call layers.update and compare nested lists: steps, then the layers of a step, then image
 * indices. The memory test writes its steps by hand, so it does not depend on the grouping. The
 * last test covers the other end of a blend, the conversion of its result.
 */
#include "core/stream/stream_manager.h"
#include "support/blend_rig.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using namespace test;

TEST(BlendPlanning, LevelCountsFollowTheShorterSideAndAreCappedForSmallImages)
{
    // Sides round up when halved: 63 gives 32 and 16, so three levels of at least 16, while 17
    // gives 9 and stays at one. A side of 15 still gets one level. A field of view of -1 leaves
    // the count uncapped.
    const struct {
        int width, height;
        bool wrap;
        double fov;
        int levels, capped;
    } cases[] = {{15, 400, false, -1, 1, 1}, {33, 17, false, -1, 1, 1},        {63, 64, false, -1, 3, 3},
                 {63, 64, true, -1, 2, 2},   {40000, 20000, true, 30, 11, 10}, {40000, 20000, true, 300, 11, 11},
                 {400, 200, true, 1, 4, 2}};
    for (const auto& c : cases) {
        int levels = 0, capped = 0;
        FmbBlendHelpers::calcLevels(levels, capped, c.width, c.height, c.wrap, 16, 360, 180, c.fov);
        EXPECT_EQ(std::pair(levels, capped), std::pair(c.levels, c.capped)) << c.width;
    }
}

TEST(BlendPlanning, SeamsSoftenFromLevelToLevel)
{
    // Each level divides by about 2.785, the fifth root of 50.3 / 0.3, until level 5 reaches 0.3;
    // level 6 stays there.
    const float expected[] = {50.3f, 18.08f, 6.50f, 2.33f, 0.84f, 0.3f, 0.3f};
    const auto table = Blender::getStretchLevels(5, BlendTuning{}.featherStatic);
    for (size_t level = 0; level < std::size(expected); ++level)
        EXPECT_NEAR(table[level], expected[level], 0.01);
}

TEST(BlendPlanning, StripesShrinkWithWidthAndStackSize)
{
    // As without a limit, whatever this machine's memory.
    DiskStreamImgManager::setBudget(int64_t{1} << 40);
    const BlenderOptions options;
    // EXPECT carries on after a failure, so the last call still runs and the static budget set
    // above does not linger.
    EXPECT_EQ(stripeHeight(options, 16000, 9000, 1), 2048);
    EXPECT_EQ(stripeHeight(options, 136000, 9000, 1), 1088);
    EXPECT_EQ(stripeHeight(options, 16000, 9000, 3), 1024);
    EXPECT_EQ(stripeHeight(options, 300000, 9000, 9), 16);
    EXPECT_EQ(stripeHeight(options, 1000, 500, 1), 506);
    DiskStreamImgManager::updateAllowedMemoryBlocks();
}

TEST(BlendPlanning, ImagesThatDoNotOverlapShareAStepAndAnotherPurposeRegroups)
{
    BlendRig rig;
    rig.layers.update(tPreviewType::multiBand, -1);
    EXPECT_TRUE(rig.layers.steps.empty());
    // The images span 70 to 130, 115 to 175 and 160 to 220 degrees, so only the first and last are
    // free of overlap.
    for (const double yaw : {100, 145, 190})
        rig.addFlat(yaw, 60, 0.5f);

    rig.layers.update(tPreviewType::linear, -1);
    EXPECT_EQ(rig.layers.steps, (ProjectionSteps{{{0, 1, 2}}}));
    rig.layers.update(tPreviewType::multiBand, -1);
    EXPECT_EQ(rig.layers.steps, (ProjectionSteps{{{0, 2}}, {{1}}}));
    rig.layers.update(tPreviewType::adaptiveMultiBand, /*budget=*/0);
    EXPECT_EQ(rig.layers.steps, (ProjectionSteps{{{0}}, {{1}}, {{2}}}));
}

TEST(BlendPlanning, StacksStayTogetherWithOneLayerPerExposure)
{
    BlendRig rig;
    rig.panoramaOptions.hdrMode = hdr::hdrExposureFusion;
    for (int i = 0; i < 4; ++i) {
        InputImage& image = rig.addFlat(i < 2 ? 90 : 270, 60, 0.5f);
        image.stackIndex = i / 2;
        // The order runs against the index: images 1 and 3 get order 0 and so form the first
        // layer.
        image.stackOrder = 1 - i % 2;
    }
    rig.layers.update(tPreviewType::multiBand, -1);
    EXPECT_EQ(rig.layers.steps, (ProjectionSteps{{{1, 3}, {0, 2}}}));
}

TEST(BlendPlanning, BracketsBesideSingleFramesTakeStepsOfTheirOwnAfterThem)
{
    BlendRig rig;
    rig.panoramaOptions.hdrMode = hdr::hdrExposureFusion;
    // A bracket at 90 degrees, a frame beside it and one far from both; a stack of one image counts as a frame.
    for (const double yaw : {90.0, 90.0, 120.0, 270.0, 200.0})
        rig.addFlat(yaw, 60, 0.5f);
    rig.images[0]->stackIndex = rig.images[1]->stackIndex = 0;
    rig.images[1]->stackOrder = 1;
    rig.images[4]->stackIndex = 1;
    rig.layers.update(tPreviewType::multiBand, -1);
    EXPECT_EQ(rig.layers.steps, (ProjectionSteps{{{2, 3, 4}}, {{0}, {1}}}));
}

TEST(BlendPlanning, TheMemoryEstimateCountsPyramidsAndEverySourceOnce)
{
    // Every stripe blends every step, so that the sources of all steps are held at once; one in two steps is one.
    BlendRig rig;
    for (const double yaw : {100, 145, 190})
        rig.addFlat(yaw, 60, 0.5f);
    rig.layers.steps = {{{0, 2}}, {{1}}, {{2}}};
    // Two levels, 40 and 20 columns wide, at 8 bytes a pixel: 8 * (2800 + 760) = 28480 bytes.
    const uint64_t pyramids = 8 * (40 * (32 + 38) + 20 * (16 + 22));
    const uint64_t sources = 3 * BlendRig::imageWidth * BlendRig::imageHeight * sizeof(PixelFloat);
    EXPECT_EQ(FmbBlendHDR::memoryNeeded(40, 32, rig.options, band(100, 160, 40, 32), rig.layers, rig.records, 1),
              pyramids + sources);
}

TEST(BlendResult, ConversionRollsColumnsRightReadsSignedAsUnsignedAndKeepsADiskFailure)
{
    StreamImage source(3, 1, tPixelType::rgbaSigned16);
    // Alpha holds transparency, so 0xFFFF marks column 1 as empty. As a signed number 0xF000 would
    // be negative.
    paint(source, [](int x, int) {
        return Pixel16{uint16_t(0xF000 + 0x100 * x), 0xF000, 0xF000, uint16_t(x == 1 ? 0xFFFF : 0)};
    });
    const auto bytes = Blender::convertResult(&source, tPixelType::rgba8, InternalCMS::default_sRGB, 1, false);
    // Rolled by one, column 0 shows source column 2 and column 2 the empty source column 1.
    EXPECT_EQ(pixelOf<Pixel8>(*bytes, 0, 0), (Pixel8{0xF2, 0xF0, 0xF0, 0}));
    EXPECT_EQ(pixelOf<Pixel8>(*bytes, 2, 0), (Pixel8{0xF1, 0xF0, 0xF0, 255}));
    EXPECT_FALSE(bytes->getErrorStatus());

    source.setErrorStatus();
    const auto linear = Blender::convertResult(&source, tPixelType::rgbaFloat, InternalCMS::default_sRGB, 0, false);
    // 0xF000 is about 0.94 of full scale, which the sRGB curve makes 0.87 in linear light.
    EXPECT_NEAR(pixelOf<PixelFloat>(*linear, 0, 0)[channel::blue], 0.87, 0.01);
    EXPECT_EQ(pixelOf<PixelFloat>(*linear, 1, 0).opacity(), 0);
    EXPECT_TRUE(linear->getErrorStatus());
}

} // namespace
} // namespace vlx::VxRenderer

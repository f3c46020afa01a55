/*
 * Checks the containers behind multi-level blending: the sizes, reuse and ownership of
 * StreamPyramid levels, a stack of input pyramids with weight maps, and lookups in a BlendMask. A
 * pyramid may start at a coarser level than 0, and its index 0 is then that level. Levels can be
 * borrowed, moved or handed out, and the tests follow what remains afterwards.
 */
#include "render/pyramid/blend_mask.h"
#include "render/pyramid/input_pyramid.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using namespace test;
constexpr auto empty = tDefaultPixel::transparentBlack;

TEST(LaplacePyramid, LevelSizesRoundUpExceptAWrappingWidthAndStripesKeepSpareRows)
{
    // Sizes are divided by two to the power of the level and rounded up, 750 / 8 to 94, but a
    // wrapping width is rounded down, 1001 / 2 to 500, and not below 1. With stripes the height
    // comes from the stripe plus five rows: 64 / 4 + 5 = 21, whatever the full 999.
    const struct {
        int width, height;
        bool wrap;
        int level, stripeRows, levelWidth, levelHeight;
    } cases[] = {{1000, 750, false, 3, 0, 125, 94}, {1001, 9, true, 1, 0, 500, 5},   {1001, 9, false, 1, 0, 501, 5},
                 {1, 1, true, 4, 0, 1, 1},          {64, 999, false, 2, 64, 16, 21}, {64, 999, false, 4, 1, 4, 6}};
    for (const auto& c : cases) {
        int width = 0, height = 0;
        StreamPyramid::sizeOfLevel(c.width, c.height, width, height, c.wrap, c.level, c.stripeRows);
        EXPECT_EQ(std::pair(width, height), std::pair(c.levelWidth, c.levelHeight));
    }
}

TEST(LaplacePyramid, KeepsLevelsThatFitAndReplacesThoseOfAnotherType)
{
    StreamPyramid pyramid;
    // Five levels starting at level 2 leave three, the first of them 64 / 4 by 40 / 4.
    pyramid.alloc(5, 64, 40, tPixelType::gray8, 2, 0, false, empty);
    ASSERT_EQ(pyramid.size(), 3);
    EXPECT_EQ(pyramid[0]->bounds(), (trect{0, 0, 16, 10}));
    pyramid[0]->setPixel8bit({1, 1}, 7);
    // An equal request keeps the pixels too; it does not fill them with empty again.
    pyramid.alloc(5, 64, 40, tPixelType::gray8, 2, 0, false, empty);
    EXPECT_EQ(pyramid[0]->getPixel8bit({1, 1}), 7);
    pyramid.alloc(5, 64, 40, tPixelType::rgbaHalf, 2, 0, false, empty);
    EXPECT_EQ(pyramid[2]->pixelType(), tPixelType::rgbaHalf);
}

TEST(LaplacePyramid, CopiesTheCoarsestLevelsAndLeavesABorrowedOneAlive)
{
    StreamImage level0(16, 16, tPixelType::gray8, true);
    StreamPyramid source, top;
    source.alloc(3, &level0, false, tDefaultPixel::opaqueWhite);
    top.alloc(3, 16, 16, tPixelType::gray8, 1, 0, false, empty);
    top.copy(source, {});
    // top starts at level 1, so its index 0 receives source's index 1, which alloc filled with
    // white.
    EXPECT_EQ(top[0]->getPixel8bit({7, 7}), 255);
    EXPECT_FALSE(source.free());
    // The borrowed image was neither filled by alloc nor released by free().
    EXPECT_EQ(level0.getPixel8bit({0, 0}), 0);
}

TEST(LaplacePyramid, HandsOverItsOwnLevel0OnceAndBuildsAgainAfterwards)
{
    StreamPyramid pyramid;
    pyramid.alloc(3, 8, 8, tPixelType::gray8, 0, 0, false, empty);
    pyramid[0]->setPixel8bit({1, 1}, 5);
    StreamPyramid moved(std::move(pyramid));
    const std::unique_ptr<StreamImage> level0 = moved.takeLevel0();
    ASSERT_TRUE(level0);
    EXPECT_EQ(level0->getPixel8bit({1, 1}), 5);
    EXPECT_EQ(moved[0], nullptr);
    EXPECT_FALSE(moved.takeLevel0());
    EXPECT_TRUE(pyramid.empty()); // NOLINT(bugprone-use-after-move): what the move leaves behind
    // The same dimensions as before, yet the level that was handed out has to be made anew.
    moved.alloc(3, 8, 8, tPixelType::gray8, 0, 0, false, empty);
    ASSERT_EQ(moved.size(), 3);
    EXPECT_NE(moved[0], nullptr);
}

TEST(LaplacePyramid, StopsAtALevelItDoesNotHold)
{
    // This style runs the death test in a freshly started process instead of a mere fork, which is
    // sturdier when threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const StreamPyramid pyramid;
    for (const int level : {-1, 0})
        EXPECT_DEATH(pyramid[level], "precondition broken") << level;
}

TEST(InputPyramid, ForgetsItsContentAndReportsDiskFailures)
{
    FmbInputPyramid stack;
    stack.setStackSize(2);
    stack.alloc(2, 8, 8, tPixelType::gray8, 0, 0, false, empty, true, tPixelType::grayFloat);
    (*stack.get(1))[1]->setPixel8bit({0, 0}, 9);
    stack.invalidateAll();
    EXPECT_EQ((*stack.get(1))[1]->getPixel8bit({0, 0}), 0);
    (*stack.getWeightMap(1))[0]->setErrorStatus();
    // One failed weight map is enough for free() to report a failure for the whole stack.
    EXPECT_TRUE(stack.free());
}

template <class ValueAt>
BlendMask maskOf(ValueAt valueAt, bool wrap, int levels)
{
    auto image = std::make_unique<StreamImage>(16, 8, tPixelType::gray8);
    paint(*image, [&](int x, int) { return static_cast<uint8_t>(valueAt(x)); });
    BlendMask mask(std::move(image), {}, wrap, /*levelOffset=*/2);
    mask.buildPyramid(levels);
    return mask;
}

TEST(BlendMask, AFullMaskIsOneEverywhereEvenInAVeryFlatPyramid)
{
    for (const int levels : {1, 6}) {
        const BlendMask mask = maskOf([](int) { return 255; }, false, levels);
        // The requested levels run from 0 to 8, beyond those built, and the positions stay below
        // 1. Rounding in any reduction would break the exact 1.0f.
        for (int i = 0; i < 997; ++i)
            ASSERT_EQ(mask.interpolatedMaskPixel(i / 997.0f, (i * 7 % 997) / 997.0f, i % 9), 1.0f);
    }
}

TEST(BlendMask, TheLastColumnLeansOnTheFirstOnlyWhenWrappingAndCoarseLevelsAreSofter)
{
    const auto step = [](int x) { return x < 8 ? 200 : 0; };
    EXPECT_EQ(maskOf(step, false, 5).interpolatedMaskPixel(15.5f / 16, 0.99f, 0), 0.0f);
    // Position 15.5 lies halfway between column 15 with 0 and, when wrapping, column 0 with 200,
    // which gives 100. Without wrapping the last column is repeated and the result is 0.
    EXPECT_FLOAT_EQ(maskOf(step, true, 5).interpolatedMaskPixel(15.5f / 16, 0.99f, 3), 100 / 255.0f);
    // Level 4 is the first reduction: 5/16 of the kernel lies left of the step.
    EXPECT_FLOAT_EQ(maskOf(step, false, 5).interpolatedMaskPixel(0.5f, 0, 4), 63 / 255.0f);
}

} // namespace
} // namespace vlx::VxRenderer

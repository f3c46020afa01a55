/*
 * Checks how the mask between two overlapping layers comes about, from the distance transform up
 * to the finished seam. The fixture paints two layers; place() derives a mask and the overlap from
 * them and then turns that same mask into the split between the two sides. The tests vary what
 * guides the split: nothing, the layers themselves, a given energy image, or coarse copies from
 * which the energy is worked out. The last test feeds pyramids straight into the energy
 * calculation.
 */
#include "gray_images.h"
#include "render/seams/energy_image.h"
#include "render/seams/nft.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using test::seamColumn;

TEST(DistanceTransform, EqualsBruteForceAlsoAcrossTheBorder)
{
    const std::vector<tpoint> features{{1, 2}, {17, 14}, {5, 19}, {36, 9}};
    for (const bool wrap : {false, true}) {
        StreamImage distances(41, 20, tPixelType::grayFloat);
        // 100 means not reached yet; it exceeds the greatest distance possible here, 40 + 19 = 59.
        test::paint(distances, [&](int x, int y) { return std::ranges::count(features, tpoint{x, y}) ? 0.f : 100.f; });
        grassfireDistanceTransformTopBottom(distances, wrap);
        grassfireDistanceTransformBottomTop(distances, wrap);
        for (int i = 0; i < 41 * 20; ++i) {
            int nearest = 100;
            for (const tpoint feature : features) {
                // With wrap, pixel (40, 2) is 41 - 39 = 2 columns from the feature (1, 2). Without
                // it the nearest feature is (36, 9), at 4 + 7 = 11.
                const int dx = std::abs(feature.x - i % 41);
                nearest = std::min(nearest, (wrap ? std::min(dx, 41 - dx) : dx) + std::abs(feature.y - i / 41));
            }
            ASSERT_EQ(test::pixelOf<float>(distances, i % 41, i / 41), nearest) << i;
        }
    }
}

/// Two full-height layers on a canvas of 120 x 80 that overlap in the columns 30 .. 89.
class NftTest : public testing::Test {
protected:
    /// Grey, and less opaque towards the inner edge.
    static void paintLayer(StreamImage& image, int left, int right, auto grayAt)
    {
        test::paint(image, [&](int x, int y) {
            const auto gray = int16_t(grayAt(x, y));
            // Depth counts from 1 at the inner edge, so alpha runs from 64024 there down to 5024
            // from depth 60 on, and 0xFFFF marks pixels outside the layer. The cast wraps large
            // values: 64024 is stored as -1512. In the overlap the two depths, 90 - x and x - 29,
            // meet between columns 59 and 60.
            const int depth = left == 0 ? right - x : x - left + 1;
            return PixelSigned16{gray, gray, gray,
                                 int16_t(x < left || x >= right ? 0xFFFF : 0xFE00 - std::min(depth, 60) * 1000)};
        });
    }

    NftTest()
    {
        paintLayer(accumulated, 0, 90, [](int, int) { return 9000; });
        paintLayer(layer, 30, 120, [](int, int) { return 9000; });
    }

    // Rebuilds the mask and the overlap on each call, so a test may repaint a layer or change the
    // guides in between.
    void place(bool optimise, const SeamGuides& guides)
    {
        const NFT tool(120, 80, optimise);
        tool.createImageMasks(&accumulated, &layer, &mask, overlap);
        EXPECT_TRUE(tool.nearestFeatureTransform(&mask, overlap, /*wrap=*/false, guides));
    }

    StreamImage accumulated{120, 80, tPixelType::rgbaSigned16};
    StreamImage layer{120, 80, tPixelType::rgbaSigned16};
    StreamImage mask{120, 80, tPixelType::gray8};
    trect overlap;
};

TEST_F(NftTest, DistancesAndAlphasBothSplitTheOverlapInItsMiddle)
{
    for (const SeamGuides& guides : {SeamGuides{}, SeamGuides{&accumulated, &layer}}) {
        place(/*optimise=*/false, guides);
        EXPECT_EQ(overlap, (trect{29, 0, 91, 80}));
        for (const int y : {0, 40, 79})
            EXPECT_NEAR(seamColumn(mask, y, 29), 60, 3);
    }
}

TEST_F(NftTest, WithoutOverlapTheMaskIsCleared)
{
    // This repaints the whole image, so nothing is left of the layer from the constructor, and
    // columns 90 .. 99 belong to neither layer.
    paintLayer(layer, 100, 120, [](int, int) { return 0; });
    place(/*optimise=*/true, {});
    EXPECT_TRUE(test::samePixels(mask, *test::grayImage(120, 80, [](int, int) { return 0; })));
}

TEST_F(NftTest, TheSeamFollowsAWindingValley)
{
    // Swings between columns 42 and 78, so the free lane, three pixels wide, stays clear of the
    // impassable columns on both sides.
    const auto valley = [](int y) { return int(60 + 18 * std::sin(y / 25.0 * 2)); };
    const auto energy = test::grayImage(120, 80, [&](int x, int y) {
        return x < 30 || x >= 90 ? impassable : std::abs(x - valley(y)) <= 1 ? 0 : 200;
    });
    for (const bool singleRow : {false, true}) {
        place(/*optimise=*/true,
              {.accumulated = &accumulated, .layer = &layer, .energy = energy.get(), .singleRowOverlap = singleRow});
        for (int y = 5; y < 75; ++y) {
            EXPECT_NEAR(seamColumn(mask, y, 29), valley(y) + 1, 2) << y;
            EXPECT_EQ(mask.getPixel8bit({90, y}), side::layer);
        }
    }
}

TEST_F(NftTest, ItsOwnEnergyIgnoresBrightnessAndSteersAroundAnObject)
{
    const trect object{50, 30, 70, 50};
    // A quarter of the canvas in each direction. Outside the object each layer equals its coarse
    // copy, so 9000 against 12000 costs nothing; the object stands 18000 above its copy.
    StreamImage coarseA(30, 20, tPixelType::rgbaSigned16), coarseB(30, 20, tPixelType::rgbaSigned16);
    paintLayer(coarseA, 0, 30, [](int, int) { return 9000; });
    paintLayer(coarseB, 0, 30, [](int, int) { return 12000; });
    paintLayer(layer, 30, 120, [&](int x, int y) { return object.contains({x, y}) ? 30000 : 12000; });
    const SeamGuides guides{&accumulated, &layer, &coarseA, &coarseB};

    // The energy is read from the mask as createImageMasks() leaves it, before any split. place()
    // below makes that mask afresh.
    NFT(120, 80, true).createImageMasks(&accumulated, &layer, &mask, overlap);
    const auto energy = createEnergyImage(mask, guides, /*wrap=*/false);
    EXPECT_EQ(energy->getPixel8bit({40, 10}), 0);
    EXPECT_EQ(energy->getPixel8bit({60, 40}), 167); // (140 / 254)^0.7 * 254
    EXPECT_EQ(energy->getPixel8bit({29, 10}), impassable);

    place(/*optimise=*/true, guides);
    const int column = seamColumn(mask, 40, 29);
    // Up to 50 the layer keeps the whole object, above 70 the accumulated side covers it all; a
    // column between them would cut it.
    EXPECT_TRUE(column <= object.left || column > object.right) << column;
}

TEST(EnergyImage, PyramidsThatAgreeCostNothingAndDifferencesAddUpOverTheLevels)
{
    StreamPyramid a, b, delta;
    for (StreamPyramid* pyramid : {&a, &b, &delta})
        pyramid->alloc(3, 16, 16, tPixelType::rgbaHalf, 0, 0, /*wrap=*/false, tDefaultPixel::opaqueBlack);
    const auto covered = test::grayImage(16, 16, [](int x, int) { return x > 3 ? coverage::both : coverage::layer; });
    // Holds the pyramids by reference, so the calls after the repainting of `a` see its new
    // levels.
    const auto energyAt = [&](tpoint p, int depth) {
        return createEnergyImageFromLp(*covered, a, b, delta, depth, /*wrap=*/false, {})->getPixel8bit(p);
    };
    EXPECT_EQ(energyAt({8, 8}, 3), 0);
    EXPECT_EQ(energyAt({3, 8}, 3), impassable);

    for (StreamImage* level : a)
        test::paint(*level, [](int, int) { return PixelHalf{1 / 16.f, 1 / 16.f, 1 / 16.f, 1.f}; });
    // From here only the depth changes: the same difference of 1/16 on each level costs more the
    // deeper the calculation goes.
    EXPECT_EQ(energyAt({8, 8}, 1), 46); // 186 * 0.5^2
    EXPECT_NEAR(energyAt({8, 8}, 3), 186, 1);
    EXPECT_EQ(energyAt({8, 8}, 4), 254);
}

} // namespace
} // namespace vlx::VxRenderer

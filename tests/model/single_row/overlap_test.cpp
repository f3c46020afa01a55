#include "model/single_row/overlap/overlap.h"

#include "model/single_row/alignment/image_compare.h"
#include "model/single_row/blend/mask_levels.h"
#include "model/single_row/exposure/exposure_tables.h"
#include "model/single_row/overlap/overlap_weights.h"
#include "photo/options/global_config.h"
#include "photo/options/pano_config.h"
#include "support/pano_images.h"
#include "support/scene.h"

#include <gtest/gtest.h>

namespace vlx::singlerow {
namespace {

using namespace test;
using VxRenderer::StreamImage;

std::unique_ptr<PanoImage> scanAt(int left, int top)
{
    const QImage scan = Scene().scan({left, top, 400, 300}, /*noise=*/0);
    return painted(scan.width(), scan.height(),
                   [&](int x, int y) { return std::bit_cast<Pixel8>(scan.pixel(x, y) & 0xFFFFFF); });
}

double misfit(const Overlap& overlap)
{
    return ImageCompare::compare(*overlap.left, *overlap.right, {overlap.left->width() - overlap.width, 0});
}

TEST(Overlap, FineTuningFindsADisplacementAndWarpingRemovesIt)
{
    const auto left = scanAt(0, 0), right = scanAt(200 + 3, -2);
    right->info.overlapWidth = 200;
    Overlap overlap(left.get(), right.get(), /*adaptive=*/true);
    overlap.FineTune(/*progress=*/false);

    ASSERT_EQ(overlap.tiles.size(), 64u);
    const auto isRight = [](const _tileoffset& t) {
        return std::abs(t.offset.x - 3) <= 1 && std::abs(t.offset.y + 2) <= 1;
    };
    EXPECT_GE(std::ranges::count_if(overlap.tiles, isRight), 60);
    const double before = misfit(overlap);
    overlap.Warp();
    EXPECT_LT(misfit(overlap), before / 3);
}

TEST(Overlap, BlendsAcrossItsBandAndCutsTheImagesOffBeyondIt)
{
    const auto left = plain(300, 100, Pixel16{20000, 20000, 20000, 0}),
               right = plain(300, 100, Pixel16{30000, 30000, 30000, 0});
    right->info.overlapWidth = 150;
    right->info.offsetY = 10;
    Overlap overlap(left.get(), right.get(), /*adaptive=*/false);
    overlap.FineTune(/*progress=*/false);
    EXPECT_TRUE(std::ranges::all_of(overlap.tiles, [](const _tileoffset& t) { return t.offset == tpoint{}; }));

    overlap.SetRawTiles({overlap.tiles, 20, 120});
    overlap.WarpNBlend();
    const auto inRight = [&](int x) { return pixelOf<Pixel16>(*right, x, 40); };
    EXPECT_NEAR(inRight(20)[0], 20000, 1000);
    EXPECT_NEAR(inRight(70)[0], 25000, 1000);
    EXPECT_NEAR(inRight(119)[0], 30000, 1000);
    EXPECT_TRUE(inRight(19).isEmpty());
    EXPECT_FALSE(pixelOf<Pixel16>(*right, 19, 95).isEmpty()); // below the left image
    EXPECT_FALSE(pixelOf<Pixel16>(*left, 150 + 119, 50).isEmpty());
    EXPECT_TRUE(pixelOf<Pixel16>(*left, 150 + 120, 50).isEmpty());
}

TEST(Overlap, SurvivesEveryOperationWithLittleOrNoArea)
{
    for (const tpoint shift : {tpoint{0, 0}, {-5, 0}, {20, 60}, {20, -50}, {70, 0}, {1, 0}, {2, 49}, {30, 48}}) {
        const auto left = coordinateChart(60, 50), right = coordinateChart(60, 50);
        right->info.overlapWidth = shift.x;
        right->info.offsetY = shift.y;
        Overlap overlap(left.get(), right.get(), /*adaptive=*/true);
        overlap.enter_manual_finetune();
        overlap.tile_preview(0);
        overlap.exit_manual_finetune();
        overlap.enter_manual_blend();
        overlap.manual_overlap_blend();
        overlap.WarpNBlend();
        EXPECT_TRUE(!overlap.isEmpty() || samePixels(*left, *coordinateChart(60, 50))) << shift.x << ' ' << shift.y;
    }
}

TEST(Overlap, PreviewsATileAtItsOffset)
{
    const auto left = coordinateChart(100, 50), right = coordinateChart(100, 50);
    right->info.overlapWidth = 40;
    Overlap overlap(left.get(), right.get(), /*adaptive=*/false);
    overlap.tiles = {{{0, 0, 40, 50}, {0, 0}}};
    overlap.enter_manual_finetune();
    EXPECT_EQ(pixelOf<Pixel8>(*right, 10, 20), (Pixel8{(70 + 10) / 2, 20, 200, 0}));

    overlap.tiles[0].offset = {0, 8}; // half of it for each image
    globalConfig.tileDifferenceView = true;
    overlap.tile_preview(0);
    globalConfig.tileDifferenceView = false;
    EXPECT_EQ(pixelOf<Pixel8>(*right, 10, 20), (Pixel8{(70 - 10 + 255) / 2, (24 - 16 + 255) / 2, 127, 0}));
}

TEST(Overlap, DividesWeightsAndOffsetsBetweenItsImages)
{
    const auto left = coordinateChart(200, 50), right = coordinateChart(200, 50);
    right->info.overlapWidth = 100;
    Overlap overlap(left.get(), right.get(), /*adaptive=*/false);
    overlap.SetRawTiles({{}, 20, 60});
    for (const auto& [column, weight, weight16] :
         {std::array{19, 0, 0}, {30, 31, 8160}, {40, 127, 32640}, {50, 223, 57375}, {60, 255, 65535}})
        EXPECT_EQ(std::pair(get_blendtrans(overlap, column), get_blendtrans_16(overlap, column)),
                  std::pair(weight, weight16));
    EXPECT_EQ(split_offset(overlap, {50, 25}, {8, -9}), std::pair(tpoint{-4, 2}, tpoint{12, -11}));
}

TEST(LevelsTables, AgreeAtEveryPrecision)
{
    EXPECT_EQ(fill_levels_lut({50, 200}, {}, 1)[20], 0);
    EXPECT_EQ(fill_levels_lut({50, 200}, {}, 1)[200], 255);
    EXPECT_EQ(fill_levels_lut({}, {}, 2)[64], 128);
    EXPECT_NEAR(fill_levels_lut_d({}, {}, 2)[64], 128.25, 0.001);
    EXPECT_EQ(fill_levels_lut_16({0, 40000}, {1000, 21000}, 2)[10000], 11000);
}

TEST(LevelsWindow, TakesAShareBeyondAnyPercentageAsTheGreatest)
{
    _panoconfig config;
    config.blackLevel = 20;
    config.whiteLevel = 200;
    for (const double greatest : {1000.0, -1000.0}) {
        config.expCorrAmount = greatest;
        const LevelsWindow expected = LevelsWindow::of(config);
        config.expCorrAmount = greatest * 1e300;
        EXPECT_EQ(LevelsWindow::of(config).black, expected.black) << greatest;
        EXPECT_EQ(LevelsWindow::of(config).white, expected.white) << greatest;
    }
}

TEST(ImageCompare, ReadsDeepImagesByTheirHighBytes)
{
    const auto a = plain(20, 20, Pixel8{0, 10, 10, 0}), b = plain(20, 20, Pixel16{0x01FF, 0x0A00, 0x0AFF, 0});
    EXPECT_EQ(ImageCompare::compare(*a, *b, {5, 0}), 1);
    const auto [mean, count] = ImageCompare::differenz(*b, *a, {0, 0, 10, 10}, {15, 0}, /*dark=*/true);
    EXPECT_EQ(std::pair(mean, int(count)), std::pair(12.0, 50));
    EXPECT_EQ(ImageCompare::differenz(*a, *b, {}, {}, /*dark=*/false).mean, ImageCompare::nothingCompared);
}

TEST(ImageCompare, ATileIsChargedForItsDistance)
{
    const auto a = plain(40, 40, Pixel8{10, 10, 10, 0}), b = plain(40, 40, Pixel8{17, 10, 10, 0});
    EXPECT_DOUBLE_EQ(ImageCompare::tile_compare(*a, *b, {0, 0}, {3, 4}, {10, 10}, 0, /*dark=*/false),
                     10 + 5 * 9 * 10 / std::sqrt(200));
    EXPECT_EQ(ImageCompare::compare(*a, *b, {0, 40}), ImageCompare::worstScore);
    const auto& gamma = ImageCompare::Gamma18();
    EXPECT_EQ((std::array<int, 4>{gamma[1], gamma[16], gamma[64], gamma[128]}), (std::array{12, 55, 118, 174}));
}

TEST(MaskLevels, GiveTheHandWorkedValues)
{
    StreamImage mask(7, 3, tPixelType::gray8);
    linearAlpha(mask);
    for (int x = 0; const int value : {255, 255, 223, 128, 32, 0, 0})
        EXPECT_EQ(mask.getPixel8bit({x++, 2}), value);

    // The second spot has no weight beside, above or below it.
    paint(mask, [](int x, int y) { return uint8_t(y == 1 && x % 4 == 1 ? 100 : x > 3 && (x + y) % 2 == 1 ? 255 : 0); });
    maskBlur(mask);
    EXPECT_EQ(mask.getPixel8bit({1, 1}), 25);
    EXPECT_EQ(mask.getPixel8bit({5, 1}), 50);
    EXPECT_EQ(mask.getPixel8bit({5, 0}), 255);
}

TEST(MaskLevels, AnInvalidEdgeComesBackWithItsCorners)
{
    StreamImage level(9, 4, tPixelType::rgbaSigned16);
    paint(level, [](int x, int y) { return PixelSigned16{1, 2, 3, int16_t(x + y)}; });
    const StreamImage before(&level);
    {
        const InvalidEdge edge(level, /*rightSide=*/true);
        EXPECT_EQ(pixelOf<PixelSigned16>(level, 5, 0)[channel::alpha], -1);
        EXPECT_EQ(pixelOf<PixelSigned16>(level, 7, 1)[channel::alpha], 8);
    }
    EXPECT_TRUE(samePixels(level, before));
}

} // namespace
} // namespace vlx::singlerow

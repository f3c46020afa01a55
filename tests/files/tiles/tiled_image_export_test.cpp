/*
 * Exports pictures as folders of JPEG tiles with a JSON description, then reads the files back and
 * compares them with the source or with photographs of the same scene. The fixture's run does the
 * export, and joined puts a level together from the file pattern and sizes in the description.
 * Settings in job and entries in json last from one run to the next within a test, and a second
 * run writes into the same folder.
 */
#include "color/icc/color_management.h"
#include "files/tiles/tile_levels.h"
#include "files/tiles/tiled_image_export.h"
#include "support/full_disk.h"
#include "support/pictures.h"
#include "support/scene.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <gtest/gtest.h>

namespace vlx {
namespace {

using test::meanDifference;

class TiledExport : public testing::Test {
protected:
    // job.image points to a local image and is good only during this call. The size is taken from
    // the picture only while job.size.width is 0, so a test may set its own, and must reset it
    // before a run with a picture of another size.
    bool run(const QImage& picture)
    {
        const tbaseImageData image = test::imageOf(picture);
        job.image = &image;
        job.folder = folder.path();
        job.name = L"Tal 100%";
        job.quality.quality = 92;
        if (job.size.width == 0)
            job.size = {picture.width(), picture.height()};
        return ttiledImageExport::exportTiledImage(job, json);
    }

    QStringList files(const QString& pattern) const
    {
        return QDir(folder.qfile("Tal 100%_tiles")).entryList({pattern});
    }
    QImage picture(const QString& suffix) const { return QImage(folder.qfile("Tal 100%_tiles/Tal 100%" + suffix)); }
    QJsonObject level(int index) const { return json["image"]["bitmap"][index].toObject(); }

    /// Joins the tiles that the description names.
    QImage joined(const QJsonObject& level, const QString& pattern) const
    {
        QImage whole(level["width"].toInt(), level["height"].toInt(), QImage::Format_RGB32);
        QPainter painter(&whole);
        const int side = level["tilesize"].toInt();
        for (int y = 0; y < whole.height(); y += side)
            for (int x = 0; x < whole.width(); x += side) {
                // Rows come first and both count from 1: with a side of 512, the tile at x 512, y
                // 0 is "_1_2.". The numbers have no leading zeros, which suits levels whose
                // numbers have one digit.
                const QString numbers = QString("_%1_%2.").arg(y / side + 1).arg(x / side + 1);
                const QImage tile(folder.qfile(QString(pattern).replace("_%y_%x.", numbers)));
                // A missing tile is reported by name and the loop goes on, so one run lists all
                // that are missing.
                EXPECT_FALSE(tile.isNull()) << qPrintable(pattern + numbers);
                painter.drawImage(x, y, tile);
            }
        return whole;
    }

    const test::ScratchFolder folder;
    const test::Scene scene;
    TiledImageJob job;
    QJsonObject json;
};

TEST(TileLevels, HalveUntilTheShorterSideIsBelow1024)
{
    // For 10000 by 5000 the shorter side goes 5000, 2500, 1250, 625, which is 4 levels. Tiles of
    // 625 then number 128 + 32 + 8 + 2 = 170. The sides 2046 and 2047 lie on either side of the
    // limit: one halves to 1023 and stops, the other rounds up to 1024 and is halved again.
    const struct {
        int width, height;
        bool cubic;
        int levels, tileSize, tiles, digits;
    } cases[] = {{10000, 5000, false, 4, 625, 170, 2}, {3000, 400, false, 1, 512, 6, 1},
                 {2046, 2046, false, 2, 1023, 5, 1},   {2047, 2047, false, 3, 512, 21, 1},
                 {51201, 10, false, 1, 512, 101, 4},   {4096, 2048, true, 2, 652, 5, 1}};
    for (const auto& c : cases) {
        const std::vector<TileLevel> levels = createLevels(c.width, c.height, c.cubic, 360);
        int tiles = 0;
        for (const TileLevel& level : levels)
            tiles += level.cols * level.rows;
        EXPECT_EQ(std::tuple(int(levels.size()), levels[0].tileSize, tiles, tileNumberDigits(levels[0])),
                  std::tuple(c.levels, c.tileSize, c.tiles, c.digits));
    }
}

TEST_F(TiledExport, FlatTilesJoinToTheSource)
{
    const QImage source = scene.scan({0, 0, 1301, 1100}, /*noise=*/0);
    job.tiling = Tiling::planar;
    ASSERT_TRUE(run(source));
    EXPECT_LT(meanDifference(joined(level(0), level(0)["src"].toString()), source), 2);
    // Half of 1301 is rounded up to 651. The preview is 1280 wide, and 1100 × 1280 / 1301 gives
    // its height of 1082.
    EXPECT_EQ(joined(level(1), level(1)["src"].toString()).size(), QSize(651, 550));
    EXPECT_EQ(picture("_preview.jpg").size(), QSize(1280, 1082));
}

TEST_F(TiledExport, CubeFacesShowWhatACameraSeesInTheirDirections)
{
    job.planetSize = 100;
    job.viewSizes[1] = {320, 200};
    // json is input as well as output: the view to render is put there before the export.
    json["view"] = QJsonObject{{"pan", 200}, {"tilt", 20}, {"hfov", 60}};
    ASSERT_TRUE(run(scene.sphere(4096)));
    // Six faces with 4 tiles at full size and 1 at half size make 30.
    EXPECT_EQ(files("*_t_*").size(), 30);
    EXPECT_EQ(level(1)["width"], 652);
    EXPECT_EQ(picture("_preview.jpg").size(), QSize(1200, 200));
    EXPECT_EQ(picture("_planet.jpg").size(), QSize(100, 100));

    // The scene's yaw is 0 in the middle of the panorama, the export's at its left edge.
    const std::tuple<const char*, double, double> faces[] = {{"front", 180, 0}, {"right", 270, 0}, {"back", 0, 0},
                                                             {"left", 90, 0},   {"up", 180, 90},   {"down", 180, -90}};
    for (const auto& [name, yaw, pitch] : faces) {
        const QImage truth =
            scene.photograph({.width = 1303, .height = 1303, .yaw = yaw, .pitch = pitch, .hfov = 90, .noise = 0});
        EXPECT_LT(meanDifference(joined(level(0), level(0)[name].toObject()["src"].toString()), truth), 3) << name;
    }
    // Pan 200 counts from the left edge, so it is yaw 200 - 180 = 20 in the scene, and tilt has
    // the opposite sign to pitch. The second entry of viewSizes belongs to "_rect2".
    EXPECT_LT(meanDifference(picture("_rect2.jpg"),
                             scene.photograph({.width = 320, .height = 200, .yaw = 20, .pitch = -20, .noise = 0})),
              8);
}

TEST_F(TiledExport, ABandReplacesOldTilesByThoseThatItReaches)
{
    ASSERT_TRUE(run(scene.sphere(400)));
    // Without this the size of the sphere from the first run would be kept.
    job.size = {};
    job.hfov = 100;
    job.vTop = -30;
    job.vBottom = 30;
    ASSERT_TRUE(run(scene.scan({0, 0, 500, 300})));
    // The band runs from 0 to 100 degrees. The front face ends at 45 and the right one at 135, so
    // no other side is reached. The up and down faces begin beyond 35 degrees, outside the band's
    // 30. The other tiles of the first run must be gone.
    EXPECT_EQ(files("*_t_*"), (QStringList{"Tal 100%_t_1f_1_1.jpg", "Tal 100%_t_1r_1_1.jpg"}));
}

TEST_F(TiledExport, WideGamutColoursBecomeSrgbAlsoWhenScaled)
{
    ColorManagement colours;
    colours.setAsLDRProfile(gammaProfileICC(tColorSpaceType(6)));
    QImage red(400, 2, QImage::Format_RGB32);
    red.fill(qRgb(219, 0, 0));
    job.colours = &colours;
    job.tiling = Tiling::flat;
    // The first size equals the source and needs no scaling, the second does. At a height of 1
    // only row 0 can be sampled.
    for (const tSize size : {tSize{400, 2}, tSize{2000, 1}}) {
        job.size = size;
        ASSERT_TRUE(run(red));
        EXPECT_NEAR(qRed(picture("_t_1_1_1.jpg").pixel(5, 0)), 255, 2);
        // The export must leave the caller's profile as it was, or the second pass would start
        // from another one.
        EXPECT_EQ(colours.internalCMS.ldrColorSpace(), 6);
    }
}

TEST_F(TiledExport, ATileThatCannotBeWrittenFailsTheExport)
{
    // A directory that bears the name of a tile keeps the file from being created.
    QDir(folder.qfile("")).mkpath("Tal 100%_tiles/Tal 100%_t_1b_1_1.jpg");
    EXPECT_FALSE(run(scene.sphere(400)));
    EXPECT_FALSE(json.contains("image"));
}

TEST_F(TiledExport, AFullDiskLeavesTheFolderAsItWas)
{
    const QImage sphere = scene.sphere(400);
    // The full disk lasts only for the call, so the folder is looked at after it has ended.
    const auto runOnFullDisk = [&] {
        const test::FullDisk disk(100);
        return run(sphere);
    };
    EXPECT_FALSE(runOnFullDisk());
    EXPECT_TRUE(QDir(folder.qfile("")).isEmpty());

    ASSERT_TRUE(run(sphere));
    const QStringList before = files("*");
    EXPECT_FALSE(runOnFullDisk());
    // Compares names only, which shows that no tile was removed and no partial file left behind.
    EXPECT_EQ(files("*"), before);
}

} // namespace
} // namespace vlx

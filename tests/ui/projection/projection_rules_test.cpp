/*
 * Checks the rules behind the projection tools without opening a dialog: the list of recent
 * settings, the wrapping of captions, the turning of the view, the layout of the overview grid and
 * the fitting of a map's height. The tests are independent of each other, but the first works on
 * the global configuration and therefore empties the list before and after.
 */
#include "photo/options/global_config.h"
#include "ui/projection/output_size.h"
#include "ui/projection/overview_strip.h"
#include "ui/projection/projection_catalog.h"
#include "ui/projection/view_motion.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace vlx;

namespace {

TEST(LastUsedProjections, KeepsTheLastFourDifferentOnesNewestFirst)
{
    auto& list = globalConfig.lastUsedProjections = {};
    // A set entry behind two empty slots: adding one has to close the gap, which moves this entry
    // from slot 2 to slot 1.
    list[2] = {.pan = 7, .isSet = true};
    addSettingToLastUsed({}); // equal to what the empty slots hold
    EXPECT_TRUE(list[0].isSet && list[1].isSet && !list[2].isSet);
    EXPECT_EQ(list[1].pan, 7);

    // After 5 the list reads 5, 4, 3, 2. The repeated 3 is already there and keeps its place
    // instead of moving to the front.
    for (const double pan : {1, 2, 3, 4, 5, 3})
        addSettingToLastUsed({.pan = pan});
    EXPECT_EQ((std::array{list[0].pan, list[1].pan, list[2].pan, list[3].pan}), (std::array{5.0, 4.0, 3.0, 2.0}));
    list = {};
}

TEST(OverviewCaptions, ALongNameTakesASecondLineAndOnlyWhatFitsInNeitherIsCut)
{
    QFont font;
    font.setPixelSize(14);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QString name = "Transverse spherical (Cassini)";
    // Widths are measured with the font at hand, so the expectations hold whatever font the system
    // supplies.
    const int whole = metrics.horizontalAdvance(name);
    const int twoWords = metrics.horizontalAdvance("Transverse spherical");

    EXPECT_EQ(captionLines(name, metrics, whole), QStringList{name});
    EXPECT_EQ(captionLines(name, metrics, twoWords), (QStringList{"Transverse spherical", "(Cassini)"}));
    const QStringList narrow = captionLines(name, metrics, metrics.horizontalAdvance("Transverse"));
    ASSERT_EQ(narrow.size(), 2);
    EXPECT_EQ(narrow[0], "Transverse");
    // U+2026 is the ellipsis that marks a cut line.
    EXPECT_TRUE(narrow[1].endsWith(QChar(0x2026))) << narrow[1].toStdString();
    // A single word has no place to break, so it stays on one line even when 5 pixels cannot hold
    // it.
    EXPECT_EQ(captionLines("Pannini", metrics, 5).size(), 1);
}

TEST(ViewMotion, AHeldPointerTurnsTheViewInProportionToItsDistance)
{
    ProjectionSettings view{.pan = 340, .hfov = 90};
    turnView(view, {100, 0}, 1);
    // 100 pixels for one unit of time turn a 90 degree view by 45 degrees: 340 + 45 = 385, which
    // wraps to 25.
    EXPECT_DOUBLE_EQ(view.pan, 25);
    turnView(view, {-900, 150}, 2);
    // Plain proportion would turn by -810 degrees and end at 295, so the distance that counts is
    // limited.
    EXPECT_DOUBLE_EQ(view.pan, 205);
    // 150 pixels for two units would give 135 degrees; the tilt stops at the zenith.
    EXPECT_EQ(view.tilt, 90);
    EXPECT_EQ(directionCursor({-50, 10}), CursorShape::left);
    // The smaller component is ignored at a fifth of the larger one, as in the lines around this,
    // but makes the direction diagonal at two fifths.
    EXPECT_EQ(directionCursor({20, -50}), CursorShape::rightUp);
    EXPECT_EQ(directionCursor({10, 50}), CursorShape::down);
}

TEST(OverviewGrid, AddsColumnsWithTheWidthAndScrollsWithinItsContent)
{
    OverviewGrid grid(15);
    // Each pair sits at a threshold, one pixel apart; at 5000 the count stays at its limit of
    // five.
    for (const auto& [width, columns] : {std::pair{283, 1}, {284, 2}, {1069, 4}, {1070, 5}, {5000, 5}}) {
        grid.setViewSize({width, 600});
        EXPECT_EQ(grid.columns(), columns) << width;
    }
    EXPECT_EQ(grid.frameRect(6), QRect(706, 706, 640, 640));

    grid.setViewSize({1500, 600});
    grid.scrollTo({50, 9999});
    // Fifteen cells in five columns make three rows, 900 pixels high here, so a 600 pixel view
    // scrolls by at most 300. Nothing is left to scroll sideways.
    EXPECT_EQ(grid.scrollPosition(), QPoint(0, 300));
    // With the scroll offset this is content row 750, in the third row and second column: 2 * 5 +
    // 1 = 11.
    EXPECT_EQ(grid.cellAt({450, 450}), 11);
    // The point falls into the gap between two columns.
    EXPECT_EQ(grid.cellAt({300, 450}), -1);
}

TEST(OutputSize, TheValidBandLiesWhereThePanoramaDoes)
{
    ProjectionSettings map{.type = tTransformType::spherical, .mapFov = 120, .width = 1200};
    fitToValidBand(map, {0, 120, -50, 10});
    // 1200 pixels for 120 degrees are 10 per degree, so the 60 degree band needs 600.
    EXPECT_EQ(map.height, 600);
    // The whole map would be 1800 high, which leaves 1200 to scroll; the band begins 40 degrees or
    // 400 pixels from the edge.
    EXPECT_NEAR(map.mapVert, 400.0 / 1200, 1e-9);
    fitToValidBand(map, {0, 120, -90, 90});
    EXPECT_EQ(map.height, 1800);
    // The output takes up the full height and nothing is left to scroll, so the position rests in
    // the middle.
    EXPECT_EQ(map.mapVert, 0.5);
}

} // namespace

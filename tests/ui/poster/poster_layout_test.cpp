/*
 * Checks the arithmetic that spreads an image over printed pages, without a printer or window. A
 * layout gets its page first, then a size and a position, and from these it derives the grid, the
 * image part of a page, the glue strips and the cut marks. The last test covers the stored page
 * settings.
 */
#include "ui/poster/poster_layout.h"

#include "ui/services/settings_file.h"

#include "support/window_services.h"

#include <gtest/gtest.h>

namespace {

/// Ten pixels to the millimetre; the default borders leave 2000 x 2800.
PosterLayout layoutOf(QSize image, const PageSetup& setup = {})
{
    PosterLayout layout(image);
    // The default borders take 8 mm or 80 pixels on each side, so the printable area starts at 80.
    layout.setPage({{2160, 2960}, {216, 296}}, setup);
    return layout;
}

TEST(PosterLayout, StartsTwoPagesWideUnlessThatTakesSeveralRows)
{
    // Two pages of 2000 make the wide image 4000 x 1333, which fits one row. The tall one would be
    // 12000 high, so it is fitted to the height of one page instead: 2800 x 933.
    PosterLayout wide = layoutOf({3000, 1000}), tall = layoutOf({1000, 3000});
    wide.setInitialSize(2);
    tall.setInitialSize(2);
    EXPECT_EQ(wide.size(), QSize(4000, 1333));
    EXPECT_EQ(wide.grid(), QSize(2, 1));
    EXPECT_EQ(tall.size(), QSize(933, 2800));
    EXPECT_EQ(tall.grid(), QSize(1, 1));
}

TEST(PosterLayout, ThePagesCoverTheImageWithoutGapsAtEveryPosition)
{
    // Covers images that are enlarged, printed at about their own size and strongly reduced.
    for (const QSize image : {QSize(300, 200), QSize(3000, 2000), QSize(900000, 600000)})
        for (const int width : {4000, 4001, 5311})
            for (int position = 0; position < 9; ++position) {
                SCOPED_TRACE(testing::Message() << image.width() << ' ' << width << ' ' << position);
                PosterLayout layout = layoutOf(image);
                layout.setWidth(width);
                layout.setPosition(position);
                const auto part = [&](QPoint page) { return layout.GetImgRect(page, /*overlapping=*/false); };
                QSize printed(0, 0);
                for (const QPoint& page : layout.pages()) {
                    const auto [source, destination] = part(page);
                    // A part may share a pixel with its neighbour when enlarged, but must not
                    // start more than one past its end, or a strip would be missing.
                    EXPECT_LE(source.left, page.x() ? part(page - QPoint(1, 0)).source.right + 1 : 0);
                    EXPECT_LE(source.top, page.y() ? part(page - QPoint(0, 1)).source.bottom + 1 : 0);
                    // Adds widths along the first row and heights down the first column, so that
                    // no page is counted twice in one direction.
                    printed += QSize(page.y() ? 0 : destination.width(), page.x() ? 0 : destination.height());
                }
                const vlx::trect last = part(layout.pages().back()).source;
                EXPECT_EQ(QSize(last.right + 1, last.bottom + 1), image);
                EXPECT_EQ(printed, layout.size());
            }
}

TEST(PosterLayout, PositionsCountDownTheColumns)
{
    PosterLayout layout = layoutOf({100, 100});
    layout.setWidth(999);
    layout.setPosition(1);
    // Position 1 is the middle of the left column, with half of the free 1800 above it. Position 8
    // is the lower right, with the full 1000 and 1800 before it.
    EXPECT_EQ(layout.placement(), (vlx::trect{0, 900, 999, 1899}));
    layout.setPosition(8);
    EXPECT_EQ(layout.placement(), (vlx::trect{1000, 1800, 1999, 2799}));
}

TEST(PosterLayout, TheOverlapReachesNoFurtherThanTheBorder)
{
    PosterLayout layout = layoutOf({4000, 4000}, {.borders = {1, 8, 15, 8}, .overlap = 2});
    layout.setWidth(4000);
    const auto [source, destination] = layout.GetImgRect({1, 1}, /*overlapping=*/true);
    // The overlap is 2 mm or 20 pixels. At the top the border has room, so 2800 becomes 2780; on
    // the left the border is 1 mm, so 2000 goes back by just 10.
    EXPECT_EQ(QPoint(source.left, source.top), QPoint(1990, 2780));
    EXPECT_EQ(QPoint(destination.left, destination.top), QPoint(0, 60));
}

TEST(PosterLayout, InnerEdgesAreGluedAndOuterEdgesAreCut)
{
    PosterLayout layout = layoutOf({4000, 5600});
    layout.setWidth(4000);
    // In these cases an edge carries either a glue strip or two cut marks: page (0, 0) has two
    // strips and four marks, page (1, 1) no strip and eight marks.
    EXPECT_EQ(layout.glueStrips({0, 0}).size(), 2u);
    EXPECT_EQ(layout.glueStrips({0, 1}), std::vector{QRect(QPoint(2086, 86), QPoint(2152, 2873))});
    EXPECT_EQ(layout.glueStrips({1, 0}), std::vector{QRect(QPoint(86, 2886), QPoint(2073, 2952))});
    EXPECT_TRUE(layout.glueStrips({1, 1}).empty());
    EXPECT_EQ(layout.cutMarks({0, 0}),
              (std::vector<QLine>{{60, 80, 0, 80}, {2099, 80, 2160, 80}, {80, 60, 80, 0}, {80, 2899, 80, 2960}}));
    EXPECT_EQ(layout.cutMarks({1, 1}).size(), 8u);
}

TEST(PosterLayout, StaysSaneWithAbsurdSizesAndPrinters)
{
    PosterLayout layout = layoutOf({3000, 1000});
    layout.setWidth(4000);
    // A refused size returns false and leaves the previous one in force.
    EXPECT_FALSE(layout.setWidth(5e6));
    EXPECT_FALSE(layout.setHeight(1e12));
    EXPECT_EQ(layout.size(), QSize(4000, 1333));
    layout.setWidth(0);
    EXPECT_EQ(layout.size(), QSize(8, 8));

    ASSERT_TRUE(layout.setWidth(400000));
    layout.setPage(layout.page(), {.borders = {900, 900, 900, 900}});
    // Borders are limited to a third of the paper, 2160 / 3 = 720. The smaller area needs more
    // pages for the same width, so the page limit is checked again.
    EXPECT_EQ(layout.printableArea().left, 720);
    EXPECT_LE(layout.pages().size(), size_t(PosterLayout::maxPages));

    // A page without dimensions must still give a grid of one page and not a division by zero.
    layout.setPage({}, {});
    layout.setInitialSize(2);
    EXPECT_EQ(layout.grid(), QSize(1, 1));
}

TEST(PageSetup, CorrectsStoredValuesThatAreOutOfRange)
{
    const vlx::test::WindowServices withSettingsFile;
    PageSetup{.borders = {-2, 1500, 3.5, 8}, .overlap = 3}.save();
    // Written directly to the file, after save(), to store a unit number that the type does not
    // have.
    iniWriteInteger(L"Print", L"BorderUnit", 5, settingsFile());
    const PageSetup setup = PageSetup::load();
    EXPECT_EQ(setup.borderUnit, LengthUnit::millimetres);
    EXPECT_EQ(setup.borders, (std::array{0.0, 1000.0, 3.5, 8.0}));
    EXPECT_EQ(setup.overlap, 2);
}

} // namespace

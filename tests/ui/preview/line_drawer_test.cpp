/*
 * Draws with LineDrawer into a small in-memory sheet and reads the pixels back. The sheet supplies
 * the rows and counts how often they are locked and released, while the drawing code under test
 * comes from the base class. Fixed shapes pin down blending and end points; random ones check
 * clipping and the balance of locks.
 */
#include "ui/preview/raster/line_drawer.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vlx {
namespace {

constexpr uint32_t white = 0xFFFFFF;

/// A white target with a spare pixel on either side of each row, which counts its locks.
class Sheet : public LineDrawer {
public:
    static constexpr int side = 16;
    explicit Sheet(bool subPixel = true) : LineDrawer(subPixel) {}

    int width() const override { return side; }
    int height() const override { return side; }
    uint32_t* scanLine(int y) override
    {
        ++locks;
        // Index 0 of the returned row is the second stored pixel, so a write one pixel too far on
        // either side lands in a spare pixel, where a test can see it, and not outside the vector.
        return &rows.at(y)[1];
    }
    void unlockLine(int) override { --locks; }

    /// '#' for every pixel of the row that is not white.
    std::string marks(int y)
    {
        std::string text;
        for (int x = 0; x < side; ++x)
            text += getPixel(x, y) == white ? '.' : '#';
        return text;
    }

    std::vector<std::vector<uint32_t>> rows{side, std::vector<uint32_t>(side + 2, white)};
    // Zero again once each scanLine has been matched by an unlockLine.
    int locks = 0;
};

TEST(LineDrawer, TopByteIsTransparency)
{
    Sheet sheet;
    sheet.drawRect({0, 0, 1, 1}, 0x80FF0000);
    sheet.drawRect({1, 0, 2, 1}, 0xFF000000);
    // A position of 2.5 shares the black equally between columns 2 and 3, hence half grey in both.
    sheet.setPixel(2.5, 3, 0x000000);
    EXPECT_EQ(sheet.getPixel(0, 0), 0xFF8080u);
    EXPECT_EQ(sheet.getPixel(1, 0), white);
    EXPECT_EQ(sheet.getPixel(2, 3), 0x7F7F7Fu);
    EXPECT_EQ(sheet.getPixel(3, 3), 0x7F7F7Fu);
}

TEST(LineDrawer, LinesStopBeforeTheirEnd)
{
    Sheet sheet;
    sheet.drawLine({0, 0}, {5, 0}, 0);
    // Drawn backwards, the line still leaves out its end, which is now column 0.
    sheet.drawLine({5, 1}, {0, 1}, 0);
    sheet.drawDashedLine({0, 6}, {12, 6}, 0);
    sheet.drawFocusLine({0, 3}, {4, 3});
    sheet.drawFilledRoundRect4({0, 10, 10, 16}, 0, 3, 0, 0, 0);
    EXPECT_EQ(sheet.marks(0), "#####...........");
    EXPECT_EQ(sheet.marks(1), ".#####..........");
    // Dashes are four pixels long with gaps of two.
    EXPECT_EQ(sheet.marks(6), "####..####......");
    EXPECT_EQ(sheet.marks(3), ".#.#............");
    // Only the corner with radius 3 is cut, by three pixels here and one in the next row. The
    // right side stays square and ends before column 10.
    EXPECT_EQ(sheet.marks(10), "...#######......");
    EXPECT_EQ(sheet.marks(11), ".#########......");
}

TEST(LineDrawer, EllipseWithoutRadiusIsItsCentre)
{
    Sheet sheet;
    sheet.drawEllipse(4, 2, 0, 0, 0);
    sheet.drawEllipse(8, 10, 5, 2, 0);
    EXPECT_EQ(sheet.marks(2), "....#...........");
    // Just the outline is drawn, so the middle row has marks at 8 - 5 and 8 + 5 only.
    EXPECT_EQ(sheet.marks(10), "...#.........#..");
}

TEST(LineDrawer, RandomShapesStayInsideTheScissorAndInversionsUndoThemselves)
{
    // A fixed seed gives the same shapes in each run, so a failure can be repeated.
    std::mt19937 random(1);
    // Yields -20 to 39, on both sides of the sheet's 0 to 15. Rectangles may also come out with
    // left beyond right.
    const auto any = [&] { return int(random() % 60) - 20; };
    for (const trect scissor : {trect{-5, -5, 99, 99}, trect{3, 4, 11, 9}}) {
        Sheet sheet;
        sheet.scissorStart(scissor);
        for (int i = 0; i < 300; ++i) {
            const trect r{any(), any(), any(), any()};
            const _tpointd a{r.left + 0.3, r.top + 0.7}, b{r.right + 0.6, r.bottom + 0.1};
            const float radius = float(random() % 20), x = float(a.x), y = float(a.y);
            sheet.drawLine2(a, b, 0);
            sheet.drawDashedLine2(a, b, 0);
            sheet.drawRectVerticalGradient(r, 0, 0xFF000000);
            sheet.drawRoundRect2(r, 0, radius);
            sheet.drawFilledRoundRect(r, 0x40000000, radius);
            sheet.drawCircle(r.left, r.top, int(radius), 0);
            sheet.drawCircleAA(x, y, radius, 0);
            sheet.drawCircle2(a, radius, 0);
            sheet.drawCircleOutlineSegmentAA(x, y, radius, 2, 0, i % 5);
            sheet.drawEllipse(r.left, r.top, r.right, r.bottom, 0);
            // The second round of inversions has to restore the first. All other shapes are black
            // of some transparency, so nothing turns a marked pixel white again.
            for (int twice = 0; twice < 2; ++twice) {
                sheet.invertLine(a, b);
                sheet.invertRectangle(r);
                sheet.invertCircle(a, radius);
            }
        }
        EXPECT_EQ(sheet.locks, 0);
        // Checks both directions: nothing outside the clip rectangle has changed, and each pixel
        // inside it was reached. Columns -1 and 16 are the spare pixels.
        for (int y = 0; y < Sheet::side; ++y)
            for (int x = -1; x <= Sheet::side; ++x)
                ASSERT_EQ(sheet.rows[y][x + 1] != white, sheet.clipRect().contains({x, y})) << x << ", " << y;
    }
}

} // namespace
} // namespace vlx

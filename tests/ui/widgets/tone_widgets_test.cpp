/*
 * Checks the widgets for tone curves, gradients, histograms and low and high limits by sending
 * them mouse events and reading their data or grabbed pixels. Their sizes are chosen so that
 * pixels and values map onto each other by a plain offset.
 */
#include "support/mouse.h"
#include "ui/widgets/tone/curve_edit.h"
#include "ui/widgets/tone/gradient_bar.h"
#include "ui/widgets/tone/hi_lo_bar.h"
#include "ui/widgets/tone/histogram_view.h"

#include <gtest/gtest.h>

namespace {

using vlx::test::Mouse;

class CurveEditor : public testing::Test {
protected:
    CurveEditor()
    {
        editor.resize(257, 257);
        editor.setChannel(&channel);
    }

    // Turns curve coordinates from 0 to 1 into a pixel, with v growing upwards: at(0, 0) is (1,
    // 255) and at(1, 1) is (256, 0).
    static QPoint at(double u, double v) { return {qRound(u * 255) + 1, qRound(255 - v * 255)}; }

    CurveChannel channel;
    TCurveEdit editor;
    Mouse mouse{&editor};
};

TEST_F(CurveEditor, APointDraggedPastItsNeighbourVanishesAndReturns)
{
    channel.points = {{0, 0}, {0.3f, 0.3f}, {0.6f, 0.6f}, {1, 1}};
    mouse.press(at(0.3, 0.3));
    mouse.move(at(0.7, 0.2));
    EXPECT_EQ(channel.points.size(), 3u);

    // The button is still down, so the point that was dropped beyond 0.6 comes back within the
    // same drag.
    mouse.move(at(0.4, 0.2));
    ASSERT_EQ(channel.points.size(), 4u);
    EXPECT_NEAR(channel.points[1].x, 0.4, 0.005);
    // Entry 102 is 0.4 * 255, the place of the moved point.
    EXPECT_NEAR(channel.curve[102], 0.2, 0.01);
}

TEST_F(CurveEditor, RefusesATwentyFirstPoint)
{
    // Nineteen clicks on top of the two end points ask for 21 points.
    for (int i = 1; i <= 19; ++i)
        mouse.click(at(i * 0.05, 0.5));
    EXPECT_EQ(channel.points.size(), 20u);
}

TEST_F(CurveEditor, AStrokeWritesTheEntriesAfterItsStart)
{
    editor.setMode(vlx::tCurveMode::freeHand);
    mouse.press(at(0.1, 0.9));
    // Wipes out what the press itself wrote, so only the move can raise entries. It runs from
    // entry 26 (0.1 * 255, rounded) to 51 and must write 27 to 51; the diagonal stays below 0.5 in
    // the half that is checked.
    channel.curve = CurveChannel::diagonal();
    mouse.move(at(0.2, 0.9));
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(channel.curve[i] > 0.8f, i >= 27 && i <= 51) << i;
}

TEST(GradientBar, ShowsOneColourPerColumn)
{
    TGradientBar bar;
    bar.resize(258, 12);
    const QImage shown = bar.grab().toImage();
    for (int x = 1; x <= 256; ++x)
        ASSERT_EQ(shown.pixel(x, 5), qRgb(x - 1, x - 1, x - 1));
}

TEST(HistogramView, ScalesHugeCountsAndSurvivesNone)
{
    THistogram view;
    view.resize(258, 102);
    EXPECT_EQ(view.grab().toImage().pixel(100, 100), qRgb(128, 128, 128));

    // 50,000,000 times the 100 rows inside the frame exceeds 32 bits. At half the peak in entry 0,
    // a bar fills rows 51 to 100 and leaves row 50 grey.
    view.counts[0].fill(50'000'000);
    view.counts[0][0] = 100'000'000;
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixel(201, 51), qRgb(200, 0, 0));
    EXPECT_EQ(shown.pixel(201, 50), qRgb(128, 128, 128));
}

TEST(HiLoBar, DragsThePointerInReachAndIgnoresAScaleWithoutLength)
{
    THiLoBar bar;
    bar.resize(266, 12);
    // 130 is far from both pointers, so this drag moves nothing.
    Mouse(&bar).drag({130, 5}, {140, 5});
    // The press at 258 catches the upper pointer. The scale starts 5 pixels in, so 105 means 100.
    Mouse(&bar).drag({258, 5}, {105, 5});
    EXPECT_EQ(std::pair(bar.lo(), bar.hi()), std::pair(0, 100));

    // With 5 pixels of margin on either side, one position is left, and a scale of length 0 must
    // not be divided by.
    bar.resize(11, 12);
    Mouse(&bar).drag({5, 5}, {9, 5});
    EXPECT_EQ(bar.lo(), 0);
}

} // namespace

/*
 * Checks in which order CallbackPreview asks its callbacks for rows, with a render thread and
 * without one, and that it can be started, stopped and destroyed at odd moments. The callbacks
 * note the row numbers, and the rendered signal tells when passes are over.
 */
#include "ui/widgets/canvas/callback_preview.h"

#include "core/threads/thread_start.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <latch>

namespace {

TEST(CallbackPreview, AnInterruptedPassResumesAtItsRowAndWraps)
{
    CallbackPreview preview;
    preview.resize(4, 5);
    std::vector<int> rows;
    std::latch reachedRow(1), requested(1);
    preview.rowCallback = [&](int row, uint8_t*) {
        rows.push_back(row);
        // The fourth call is for row 2. The thread is held there until Render() has been called,
        // so the interruption falls on a known row.
        if (rows.size() == 4) {
            reachedRow.count_down();
            requested.wait();
        }
    };
    const QSignalSpy passes(&preview, &CallbackPreview::rendered);

    preview.Start();
    reachedRow.wait();
    preview.Render();
    requested.count_down();
    ASSERT_TRUE(QTest::qWaitFor([&] { return passes.size() == 2; }));
    preview.Stop();
    // Both passes open with an extra call for row 0. The first is cut off at row 2; the second
    // starts there and wraps round to 0 and 1, so it covers all five rows.
    EXPECT_EQ(rows, (std::vector{0, 0, 1, 2, /* interrupted */ 0, 2, 3, 4, 0, 1}));
}

TEST(CallbackPreview, StopsAndGoesAtAnyMoment)
{
    for (int round = 0; round < 2000; ++round) {
        CallbackPreview preview;
        // Heights run from 0 to 6, so every seventh round has no rows at all.
        preview.resize(8, round % 7);
        preview.rowCallback = [](int, uint8_t* line) { std::fill_n(line, 8 * 4, 0x40); };
        preview.Start();
        preview.Render({1, 1, 3, 3});
        if (round % 2)
            preview.Stop();
        // Odd multiples of 3 stay stopped; even rounds that are no multiple of 3 get a second
        // Start() while running.
        if (round % 3)
            preview.Start();
        if (round % 50 == 0)
            preview.grab();
    }
}

TEST(CallbackPreview, WithoutAThreadRendersEachRequestAtOnce)
{
    CallbackPreview preview;
    preview.resize(4, 3);
    std::vector<int> rows;
    preview.rowCallback = [&](int row, uint8_t*) { rows.push_back(row); };
    preview.regionCallback = [&](int, int, int row, uint8_t*) { rows.push_back(10 + row); };
    const QSignalSpy passes(&preview, &CallbackPreview::rendered);

    // With no thread left to start, Start() has to render in the calling thread, so the rows can
    // be compared right after it.
    vlx::threadsLeftForTesting = 0;
    preview.Start();
    vlx::threadsLeftForTesting = -1;
    EXPECT_EQ(rows, (std::vector{0, 0, 1, 2}));
    // The rectangle covers row 1 only, noted as 10 + 1. It appears twice because a region pass,
    // too, opens with an extra call.
    preview.Render({0, 1, 2, 1});
    EXPECT_EQ(rows, (std::vector{0, 0, 1, 2, 11, 11}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return passes.size() == 2; }));
    preview.Stop();
    preview.Render();
    EXPECT_EQ(rows.size(), 6u);
}

} // namespace

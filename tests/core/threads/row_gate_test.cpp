/*
 * Checks the gate through which one thread hands finished rows to another. The producer raises the
 * number of released rows, a reader blocks until its row is among them, and the last row is held
 * back until the producer calls complete or abandon.
 */
#include "core/threads/row_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

namespace vlx {
namespace {

TEST(RowGate, AReaderGetsEveryRowInOrderOnlyOnceItIsFinal)
{
    constexpr int height = 50;
    RowGate gate(height);
    std::vector<std::atomic<int>> rows(height);
    std::vector<int> seen;
    std::thread reader([&] {
        for (int y = 0; y < height; ++y)
            EXPECT_TRUE(gate.read(y, [&] { seen.push_back(rows[y]); }));
    });
    // The producer goes in steps of 7, so it releases 7, 14 and so on up to 49 and then 50. Rows
    // are written before they are released, so a reader let in too early would see a 0.
    for (int end = 0; end < height;) {
        const int next = std::min(end + 7, height);
        for (; end < next; ++end)
            rows[end] = end + 1;
        gate.release(end);
        gate.release(end - 3); // fewer rows than before change nothing
    }
    gate.complete();
    EXPECT_EQ(gate.releasedRows(), height);
    reader.join();
    ASSERT_EQ(seen.size(), size_t(height));
    for (int y = 0; y < height; ++y)
        EXPECT_EQ(seen[y], y + 1) << y;
    EXPECT_EQ(gate.rowsRead(), height);
}

TEST(RowGate, TheLastRowWaitsForTheVerdictAndAnAbandonedGateGivesNoRow)
{
    RowGate gate(10);
    gate.release(10);
    // All ten rows are released, but row 9 waits for the verdict and is not counted.
    EXPECT_EQ(gate.releasedRows(), 9);
    EXPECT_TRUE(gate.read(8, [] {}));
    bool used = false;
    // Whether the reader is already blocked on row 9 or arrives after the abandonment, it must get
    // false.
    std::thread reader([&] { EXPECT_FALSE(gate.read(9, [&] { used = true; })); });
    gate.abandon();
    reader.join();
    EXPECT_FALSE(used);
    // Row 0 had been released, yet an abandoned gate refuses it too.
    EXPECT_FALSE(gate.read(0, [&] { used = true; }));
    EXPECT_FALSE(used);
    gate.abandon();
}

TEST(RowGate, AbandonWaitsForAReaderThatIsInside)
{
    RowGate gate(4);
    gate.release(2);
    std::latch inside(1);
    std::latch leave(1);
    std::atomic<bool> done = false;
    std::thread reader([&] {
        gate.read(0, [&] {
            inside.count_down();
            leave.wait();
            done = true;
        });
    });
    inside.wait();
    bool doneWhenAbandoned = false;
    std::thread producer([&] {
        gate.abandon();
        // The reader sets the flag as its last act inside the gate, so an abandon that returned
        // while the reader was still inside could leave false here.
        doneWhenAbandoned = done;
    });
    leave.count_down();
    producer.join();
    reader.join();
    EXPECT_TRUE(doneWhenAbandoned);
}

} // namespace
} // namespace vlx

/*
 * Checks the thread pool: loops split over its workers, single tasks, shared and capped loops,
 * progress reports and failures. A loop returns to its caller once its items are done, and an
 * exception from an item is thrown again there. Workers may use the pool they belong to, and a
 * pool whose workers are busy or could not be made leaves the work to the caller. Latches and
 * flags force the interleavings that matter, so a wrong distribution of the work often shows as a
 * test that hangs.
 */
#include "core/threads/thread_pool.h"

#include "core/threads/thread_start.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <set>
#include <thread>

namespace vlx {
namespace {

class ThreadPoolTest : public testing::Test {
protected:
    static constexpr int threads = 4;
    // Each test gets a fresh pool of four workers that is also set up to report progress.
    ThreadPoolTest() { pool.init(threads, ThreadPool::numGlobalSlots(), /*progress=*/true); }
    ThreadPool pool;
};

TEST_F(ThreadPoolTest, EveryStrategyRunsEachItemOnceWithAllWorkersAtTheSameTime)
{
    for (const auto strategy : {tLoopStrategy::blocks, tLoopStrategy::interleaved, tLoopStrategy::perItem}) {
        std::vector<int> runs(1003);
        std::array<bool, threads> arrived{};
        // The first item of each worker waits here until all four workers have one. A strategy
        // that gave the whole range to fewer workers would never get past this point.
        std::latch everyWorker(threads);
        pool.loop(
            -3, 1000,
            [&](int i) {
                // The exchange gives the old flag, so a worker waits only at its first item; a
                // second arrival would upset the latch. Each worker touches only the element of
                // its own slot, which needs no lock.
                if (!std::exchange(arrived.at(ThreadPool::localThreadPoolSlot), true))
                    everyWorker.arrive_and_wait();
                ++runs[i + 3];
            },
            strategy);
        EXPECT_EQ(runs, std::vector<int>(1003, 1));
    }
}

TEST_F(ThreadPoolTest, BlockSizes)
{
    struct Case {
        int count, blockSize, threads, size, blocks;
    };
    // A zero leaves the choice to the pool. Ten items over its 4 workers give blocks of 10 / 4 =
    // 2; three items for 8 threads give only 3 blocks of one item; ten items in blocks of 3 need 4
    // blocks, the last with a single item.
    for (const Case c : {Case{10, 0, 0, 2, 4}, {3, 0, 8, 1, 3}, {10, 3, 0, 3, 4}}) {
        int blocks = 0;
        EXPECT_EQ(pool.getBlockSize(c.count, blocks, c.blockSize, c.threads), c.size);
        EXPECT_EQ(blocks, c.blocks);
    }
}

TEST_F(ThreadPoolTest, WorkersMayLoopAndWaitOnTheirOwnPool)
{
    std::atomic<int> runs = 0;
    pool.loop(0, 8, [&](int) {
        pool.loop(0, 10, [&](int) { ++runs; });
        pool.addTask([&] { ++runs; });
        // The wait comes from inside an item of the outer loop, so it must not wait for that item
        // itself.
        pool.waitForAll();
    });
    pool.waitForAll();
    // Each of the 8 outer items counts 10 inner items and one task: 8 * 11 = 88.
    EXPECT_EQ(runs, 88);
}

TEST_F(ThreadPoolTest, AWorkersLoopIsSharedWithIdleWorkersAndPassesOnWhatItThrows)
{
    std::set<int> workers;
    std::mutex mutex;
    std::atomic<bool> thrown = false;
    std::latch done(1);
    // The loops below start inside a task, and so on a worker instead of on the main thread.
    pool.addTask([&] {
        // Each item waits a little, which gives idle workers time to join in. The workers of a pool that has only
        // just started may not all be waiting yet, but they are after one such loop.
        for (int attempt = 0; attempt < 5 && workers.size() < 2; ++attempt) {
            // Cleared for each attempt, so that the two workers asked for must have shared one and
            // the same loop.
            workers.clear();
            pool.loop(0, 4 * threads, [&](int) {
                {
                    const std::lock_guard lock(mutex);
                    workers.insert(ThreadPool::localThreadPoolSlot);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
        }
        try {
            pool.loop(0, 100, [](int i) {
                if (i == 37)
                    throw std::bad_alloc();
            });
        } catch (const std::bad_alloc&) {
            thrown = true;
        }
        done.count_down();
    });
    // The task refers to locals of this test, which must not end before the task has finished with
    // them.
    done.wait();
    pool.waitForAll();
    EXPECT_GT(workers.size(), 1u);
    EXPECT_TRUE(thrown);
}

TEST_F(ThreadPoolTest, ASharedLoopRunsEachItemOnceOnTheCallerAndAtMostTheHelpersAskedFor)
{
    // With no helpers the caller does all the work; with two, at most three threads may appear,
    // the caller among them.
    for (const int helpers : {0, 2}) {
        std::vector<int> runs(60);
        std::set<std::thread::id> threadsSeen;
        std::mutex mutex;
        pool.share(
            0, int(runs.size()),
            [&](int i) {
                {
                    const std::lock_guard lock(mutex);
                    threadsSeen.insert(std::this_thread::get_id());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++runs[i];
            },
            helpers);
        EXPECT_EQ(runs, std::vector<int>(runs.size(), 1)) << helpers;
        EXPECT_LE(threadsSeen.size(), size_t(1 + helpers)) << helpers;
        if (helpers == 0) {
            EXPECT_EQ(threadsSeen, std::set{std::this_thread::get_id()});
        }
    }
    EXPECT_THROW(pool.share(
                     0, 100,
                     [](int i) {
                         if (i == 37)
                             throw std::bad_alloc();
                     },
                     threads),
                 std::bad_alloc);
    // After the exception the pool must still run a whole loop, so no helper may be left behind in
    // the failed one.
    std::atomic<int> afterwards = 0;
    pool.loop(0, 10, [&](int) { ++afterwards; });
    EXPECT_EQ(afterwards, 10);
}

TEST_F(ThreadPoolTest, ProgressComesOnTheMainThreadAndMayUseThePool)
{
    std::atomic<bool> reported = false;
    std::vector<double> fractions;
    // Each of the four items blocks its worker until a first report has come, so the loop can end
    // only if the caller reports while the items are still running.
    pool.loop(
        0, threads, [&](int) { reported.wait(false); }, tLoopStrategy::blocks,
        [&](double fraction) {
            EXPECT_TRUE(ThreadPool::mainThread);
            fractions.push_back(fraction);
            // Set before the pool is used again below, since until then all four workers may be
            // held in their items.
            reported = true;
            reported.notify_all();
            pool.loop(0, 5, [](int) {});
            pool.addTask([] {});
            pool.waitForAll();
        });
    EXPECT_EQ(fractions.front(), 0);
    EXPECT_EQ(fractions.back(), 1);
}

TEST_F(ThreadPoolTest, AReportThatRunsOutOfMemoryIsDroppedAndTheLoopRunsOn)
{
    // Taking the receiver for a report copies it, which takes memory: where a worker had just used up the last of it,
    // the copy failed on the waiting caller, which left the loop with its workers still running on its frame, and the
    // worker's own failure, which is what the caller is to hear of, never reached it.
    struct Refusal {
        std::atomic<bool> refusing = false;
        std::atomic<int> refused = 0;
    } refusal;
    struct RefusedWhenCopied {
        Refusal* refusal;
        explicit RefusedWhenCopied(Refusal* refusal) : refusal(refusal) {}
        RefusedWhenCopied(const RefusedWhenCopied& other) : refusal(other.refusal)
        {
            if (refusal->refusing) {
                ++refusal->refused;
                refusal->refused.notify_all();
                throw std::bad_alloc();
            }
        }
        void operator()(double) const {}
    };
    std::atomic<int> ran = 0;
    EXPECT_NO_THROW(pool.loop(
        0, 2,
        [&](int) {
            // Only the item that comes first switches the refusal on and waits; the other one just
            // counts. The limit of 10 seconds turns a missing report into a failed check instead
            // of a hang.
            if (!refusal.refusing.exchange(true)) {
                // Long enough for a report, which comes about every 50 ms.
                for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                     refusal.refused == 0 && std::chrono::steady_clock::now() < until;)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // Switched off before the item ends, so that copies made after this one work
                // again.
                refusal.refusing = false;
            }
            ++ran;
        },
        tLoopStrategy::perItem, RefusedWhenCopied(&refusal)));
    EXPECT_GT(refusal.refused, 0) << "no report was taken while the loop ran";
    EXPECT_EQ(ran, 2);
}

TEST_F(ThreadPoolTest, ACappedLoopHandsOutItemsOneByOneAndRunsNoMoreAtOnceThanTheCap)
{
    // One item waits until all the others have run, as a slow photograph among those being decoded should let the
    // others pass it; items given to that one's worker in advance would never come.
    struct Case {
        int count, atOnce, waitingItem;
    };
    // In the first case item 0 holds one of the two places while the other six items pass through
    // the second. In the other case the cap of 7 exceeds the 4 workers, so the bound checked is 4.
    for (const Case c : {Case{7, 2, 0}, {9, threads + 3, 6}}) {
        SCOPED_TRACE(c.atOnce);
        std::atomic<int> running = 0;
        std::atomic<int> mostAtOnce = 0;
        std::mutex mutex;
        std::condition_variable otherDone;
        int othersDone = 0;
        bool othersPassed = false;
        pool.loopAtMost(
            0, c.count,
            [&](int i) {
                const int now = ++running;
                // Keeps the highest count seen: a failed exchange loads the current value into
                // `seen`, and the loop ends as soon as that is no longer below `now`.
                for (int seen = mostAtOnce; now > seen && !mostAtOnce.compare_exchange_weak(seen, now);) {
                }
                std::unique_lock lock(mutex);
                if (i == c.waitingItem) {
                    // Waiting gives the mutex up, so the other items can count themselves. If one
                    // of them was queued behind this item, the wait runs out after 20 seconds and
                    // the result is false.
                    othersPassed =
                        otherDone.wait_for(lock, std::chrono::seconds(20), [&] { return othersDone == c.count - 1; });
                } else {
                    ++othersDone;
                    otherDone.notify_all();
                }
                --running;
            },
            c.atOnce);
        EXPECT_TRUE(othersPassed);
        EXPECT_EQ(othersDone, c.count - 1);
        EXPECT_LE(mostAtOnce, std::min(c.atOnce, threads));
    }
}

TEST_F(ThreadPoolTest, ASingleItemRunsOnTheCallerUnlessItsProgressIsToBeReported)
{
    bool onCaller = false;
    // The flag belongs to the thread that reads it, so it tells whether the item ran on the caller
    // or on a worker.
    pool.loop(0, 1, [&](int) { onCaller = ThreadPool::mainThread; });
    EXPECT_TRUE(onCaller);
    // With a receiver for progress the item goes to a worker, which leaves the caller free to
    // report.
    pool.loop(
        0, 1, [&](int) { onCaller = ThreadPool::mainThread; }, tLoopStrategy::blocks, [](double) {});
    EXPECT_FALSE(onCaller);
}

TEST_F(ThreadPoolTest, AnExceptionReachesTheCallerAndLeavesThePoolUsable)
{
    EXPECT_THROW(pool.loop(0, 100,
                           [](int i) {
                               if (i == 37)
                                   throw std::bad_alloc();
                           }),
                 std::bad_alloc);
    // After the failure the pool must still give the items to its workers and not fall back on the
    // caller.
    pool.loop(0, 100, [](int) { EXPECT_FALSE(ThreadPool::mainThread); });
}

TEST_F(ThreadPoolTest, ABusyPoolLeavesLoopsToTheCallerAndDropsQueuedTasksOnRequest)
{
    pool.exit();
    // With a single worker, one blocked task is enough to make the whole pool busy.
    pool.init(1, ThreadPool::numGlobalSlots(), /*progress=*/false);
    std::latch started(1);
    std::latch release(1);
    pool.addTask([&] {
        EXPECT_EQ(ThreadPool::localThreadPoolSlot, 0);
        started.count_down();
        release.wait();
    });
    pool.addTask([] { ADD_FAILURE() << "a dropped task ran"; });
    // Only once the first task is running is the worker surely taken and the second task surely
    // still in the queue.
    started.wait();
    pool.loop(0, 5, [](int) { EXPECT_TRUE(ThreadPool::mainThread); });
    pool.removeRemainingTasks();
    // The running task still counts; only the queued one was dropped.
    EXPECT_EQ(pool.remainingTasks(), 1);
    release.count_down();
    pool.waitForAll();
}

TEST(ThreadPoolWithRefusedThreads, DoesWithTheWorkersItCouldMakeAndWithoutAnyWorksOnTheCaller)
{
    struct Case {
        int threadsLeft;
        int workers;
    };
    // Four workers are asked for. With two threads allowed the pool works with two; with none it
    // still gives its size as 1, for the caller that does the work.
    for (const Case c : {Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.threadsLeft);
        ThreadPool pool;
        threadsLeftForTesting = c.threadsLeft;
        pool.init(4, ThreadPool::numGlobalSlots(), /*progress=*/false);
        threadsLeftForTesting = -1;
        EXPECT_EQ(pool.poolThreads_(), std::max(c.workers, 1));

        std::vector<int> runs(1000);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        pool.loop(0, 1000, [&](int i) {
            ++runs[i];
            const std::lock_guard lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        EXPECT_EQ(runs, std::vector<int>(1000, 1));
        if (c.workers == 0)
            EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
        else
            EXPECT_LE(int(threads.size()), c.workers);

        std::atomic<bool> ran = false;
        pool.addTask([&] { ran = true; });
        // Without workers too, the task must have run by the time this returns.
        pool.waitForAll();
        EXPECT_TRUE(ran);
    }
}

} // namespace
} // namespace vlx

/*
 * Checks a group of threads that run queued tasks and report through futures. A task that finds no
 * idle thread causes a new one to be made up to the given maximum; beyond that, tasks queue.
 * Leaving the scope of the group runs what is still queued and joins the threads, so results are
 * looked at after the inner blocks.
 */
#include "core/threads/task_threads.h"
#include "core/threads/thread_start.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace vlx {
namespace {

TEST(TaskThreads, RunsTasksInTheOrderQueuedAndHandsOnWhatTheyThrow)
{
    std::vector<int> order;
    std::vector<std::future<void>> done;
    {
        // With a single thread the tasks cannot overlap, so the vector needs no lock and shows the
        // order of the queue.
        TaskThreads thread(1);
        for (int i = 0; i < 50; ++i)
            done.push_back(thread.run([&order, i] { order.push_back(i); }));
        EXPECT_EQ(thread.size(), 1);
        auto failed = thread.run([] { throw std::runtime_error("disk full"); });
        EXPECT_THROW(failed.get(), std::runtime_error);
        done.push_back(thread.run([&order] { order.push_back(50); })); // still at work after a task threw
    }                                                                  // queued tasks run before the threads are joined
    for (std::future<void>& task : done)
        EXPECT_NO_THROW(task.get());
    ASSERT_EQ(order.size(), 51u);
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(TaskThreads, MakesAThreadForATaskThatFindsNoneIdleAndKeepsThoseItCouldMake)
{
    struct Case {
        int threadsLeft;
        int made;
    };
    constexpr int most = 3;
    // Five tasks meet a maximum of three threads. Without a limit (-1) three are made, with two
    // allowed only two are, and those still run all five tasks.
    for (const Case& c : {Case{-1, most}, Case{2, 2}, Case{0, 0}}) {
        SCOPED_TRACE(c.threadsLeft);
        threadsLeftForTesting = c.threadsLeft;
        std::promise<void> go;
        const std::shared_future<void> started = go.get_future().share();
        std::atomic<int> ran = 0;
        std::vector<std::future<void>> done;
        {
            TaskThreads threads(most);
            for (int i = 0; i < most + 2; ++i) // each waits, so that the next one finds no thread idle
                done.push_back(threads.run([&] {
                    started.wait();
                    ++ran;
                }));
            // The limit is a global and is lifted before the tasks are let go.
            threadsLeftForTesting = -1;
            EXPECT_EQ(threads.size(), c.made);
            go.set_value();
        }
        for (std::future<void>& task : done)
            EXPECT_EQ(task.valid(), c.made > 0);
        EXPECT_EQ(ran, c.made > 0 ? most + 2 : 0);
    }
}

} // namespace
} // namespace vlx

#pragma once

#include "core/threads/progress.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace vlx {

/// How ThreadPool::loop() splits its range.
enum class tLoopStrategy {
    blocks = 0,      ///< contiguous blocks, one per thread unless told otherwise
    interleaved = 1, ///< of c tasks, task k takes items k, k + c, k + 2c, ...
    perItem = 2,     ///< the next free worker takes the next item
};

/// A fixed set of worker threads with a first-in, first-out queue.
class ThreadPool {
public:
    /// How far the running loop has come. Only pools started with progress keep count.
    class Progress {
    public:
        /// Hands the fraction to the installed callback; does nothing off the main thread. Throws nothing: a report
        /// that fails, as where copying the callback finds no memory, is dropped.
        void update();
        /// False while there is nothing to measure.
        bool getProgress(double& fraction) const;
        /// Lets one long task report its own advance to the loop that waits for it.
        void setProgress(int done, int total);

    private:
        friend class ThreadPool;
        explicit Progress(ThreadPool& owner) : owner_(owner) {}
        ThreadPool& owner_;
    };

    static ThreadPool pool;              ///< for almost every parallel loop; reports progress
    static ThreadPool helperPool;        ///< for work started from inside other work
    static ThreadPool controlThread;     ///< one thread, for the requests of the live preview
    static ThreadPool maintenanceThread; ///< one thread

    /// The calling thread's index in its pool; 0 outside pools, like the first worker's.
    static inline thread_local int localThreadPoolSlot = 0;
    /// Below numGlobalSlots() and distinct for the workers of all pools; 0 on every thread that no pool created.
    static inline thread_local int globalThreadPoolSlot = 0;
    /// True on threads that have started a pool. Progress is reported only there.
    static inline thread_local bool mainThread = false;
    static int numGlobalSlots();

    ThreadPool();
    ~ThreadPool();

    /// Starts the workers, with the global slots from `firstGlobalSlot` on. Does nothing on a running pool. Where the
    /// system refuses threads, the pool does with the workers it could make; with none it stays stopped, and its loops
    /// and tasks run on their callers.
    void init(int threads, int firstGlobalSlot, bool progress);
    /// Joins the workers and abandons the queued tasks. The pool can be started again.
    void exit();

    /// Queues a task, which must not throw. A pool that is not running runs it at once.
    void addTask(std::function<void()> task);
    /// Returns when no task is queued or running, except tasks that are themselves waiting here.
    void waitForAll();
    /// Drops the queued tasks; running tasks and loops finish.
    void removeRemainingTasks();

    /// Calls body(i) for every i in [begin, end) and returns when all have run.
    ///
    /// The calling thread does the work itself while the pool is busy or stopped, and whenever it is one of the
    /// pool's workers, so loops nest freely; such a worker's loop is shared with the workers that are idle meanwhile.
    /// `progress` is called on the main thread only, about every 50 ms, with no lock held; what it throws is dropped.
    /// The first exception of `body` ends the loop and is rethrown here.
    ///
    /// `threads` caps the parallelism (1: all on the calling thread); `blocks` or `blockSize` shape the blocks.
    template <class Body>
    void loop(int begin, int end, Body&& body, tLoopStrategy strategy = tLoopStrategy::blocks,
              const ProgressCallback& progress = {}, int threads = 0, int blocks = 0, int blockSize = 0)
    {
        auto call = [&body](int i) { body(i); };
        runLoop(begin, end, std::ref(call), {strategy, threads, blocks, blockSize}, progress);
    }

    /// As loop() with tLoopStrategy::perItem, but with at most `atOnce` items running at a time; 0 or less is no cap.
    /// For items that each hold much memory. A cap given to loop() itself makes as many contiguous blocks of the items,
    /// and the last block, which takes the rest, then runs its items one after the other once the others are done.
    template <class Body>
    void loopAtMost(int begin, int end, Body&& body, int atOnce, const ProgressCallback& progress = {})
    {
        auto call = [&body](int i) { body(i); };
        runLoop(begin, end, std::ref(call), {tLoopStrategy::perItem, std::max(atOnce, 0), 0, 0, /*itemByItem=*/true},
                progress);
    }

    /// Calls body(i) for every i in [begin, end), item by item, on the calling thread and on at most `helpers` of
    /// the workers that are idle now, and returns when all have run. Meant for loops of well under a millisecond:
    /// the calling thread starts at once and never waits for a worker to wake, only for the items that workers have
    /// taken, so a worker that comes late costs the loop nothing. No progress; the first exception is rethrown.
    template <class Body>
    void share(int begin, int end, Body&& body, int helpers)
    {
        auto call = [&body](int i) { body(i); };
        shareWithIdleWorkers(begin, end, std::ref(call), {tLoopStrategy::perItem, 0, 0, 0}, helpers);
    }

    /// The size of the blocks into which `count` items are split; sets `blocks` to their number.
    int getBlockSize(int count, int& blocks, int blockSize, int threads) const;

    /// Installs what waitForAll() reports to. Main thread only; ignored elsewhere.
    void setProgressCallback(ProgressCallback callback, int total);
    Progress progress() { return Progress(*this); }

    /// The number of workers; 1 before init().
    int poolThreads_() const;
    /// The size of a table indexed by localThreadPoolSlot inside this pool's loops.
    int numLocalSlots() const;
    /// Tasks queued or running.
    int remainingTasks() const;
    /// True while a loop() is spread over the workers.
    bool inLoop() const;

private:
    struct State;
    struct Split {
        tLoopStrategy strategy;
        int threads;
        int blocks;
        int blockSize;
        /// The items are handed out one by one even where `threads` caps the tasks.
        bool itemByItem = false;
    };

    void runLoop(int begin, int end, const std::function<void(int)>& body, Split split,
                 const ProgressCallback& progress);
    void runOnWorkers(int begin, int end, const std::function<void(int)>& body, Split split);
    /// For a loop that one of the workers starts while others are idle.
    void shareWithIdleWorkers(int begin, int end, const std::function<void(int)>& body, Split split,
                              int maxHelpers = std::numeric_limits<int>::max());
    struct Shares;
    struct SharedLoop;
    Shares sharesOf(int begin, int end, Split split) const;

    std::unique_ptr<State> state_;
};

/// Starts the four pools and makes the calling thread the main thread. Before that, loops run serially.
void initMultiThreading();
void exitMultiThreading();

/// The everyday loop: body(i) for every i in [begin, end) on the main pool, evenly loaded whatever the items cost.
template <class Body>
void parallelFor(int begin, int end, Body&& body, const ProgressCallback& progress = {})
{
    constexpr int blocksPerThread = 8;
    const int blockSize = (end - begin) / (blocksPerThread * ThreadPool::pool.poolThreads_()) + 1;
    ThreadPool::pool.loop(begin, end, body, tLoopStrategy::blocks, progress, /*threads=*/0, /*blocks=*/0, blockSize);
}

/// Calls body(first, last) on the main pool for consecutive ranges [first, last) of at most `rangeSize` items, for
/// work that needs a scratch buffer or carries state from row to row.
template <class Body>
void parallelRanges(int begin, int end, int rangeSize, Body&& body, const ProgressCallback& progress = {})
{
    const auto runRange = [&](int index) {
        const int first = begin + index * rangeSize;
        body(first, end - first > rangeSize ? first + rangeSize : end);
    };
    ThreadPool::pool.loop(0, (end - begin + rangeSize - 1) / rangeSize, runRange, tLoopStrategy::perItem, progress);
}

} // namespace vlx

#include "core/threads/thread_pool.h"

#include "core/threads/critical_section.h"
#include "core/threads/thread_start.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <new>
#include <thread>
#include <vector>

namespace vlx {
namespace {

constexpr std::chrono::milliseconds progressPeriod{50};

std::atomic<int> globalSlotCounter = 1;

/// The pool whose worker this thread is.
thread_local const void* homePool = nullptr;

/// What one worker has finished, on a cache line of its own.
struct alignas(64) ItemCounter {
    std::atomic<int> done = 0;
};

} // namespace

struct ThreadPool::State {
    struct Task {
        std::function<void()> run;
        int* openLoopTasks = nullptr; ///< the counter of the loop that the task belongs to
    };

    std::mutex mutex; ///< guards the queue, the loops' counters and all changes of the next four members
    std::atomic<bool> running = false;
    std::atomic<bool> inLoop = false;
    std::atomic<int> remaining = 0;
    int waitingTasks = 0;
    std::atomic<int> idleWorkers = 0; ///< waiting for a task; changed under the mutex
    std::deque<Task> queue;
    std::condition_variable taskQueued;
    std::condition_variable taskFinished;
    std::vector<std::thread> workers;
    std::atomic<int> threadCount = 1;

    std::mutex progressMutex; ///< guards the callback; never held while it runs
    ProgressCallback callback;
    std::atomic<bool> reportsProgress = false;
    std::atomic<bool> hasCallback = false;
    std::atomic<bool> insideCallback = false;
    std::atomic<int> total = 0;
    std::vector<ItemCounter> counters;

    bool isIdle() const { return running && !inLoop && remaining == 0; }

    bool tryClaim()
    {
        if (!isIdle())
            return false;
        const std::lock_guard lock(mutex);
        return isIdle() && !inLoop.exchange(true);
    }

    void work()
    {
        std::unique_lock lock(mutex);
        while (true) {
            // A loop's tasks run even in a stopping pool, because its caller waits for them.
            while (running && queue.empty()) {
                ++idleWorkers;
                taskQueued.wait(lock);
                --idleWorkers;
            }
            if (queue.empty())
                return;
            Task task = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            if (task.run)
                task.run();
            task.run = nullptr;
            lock.lock();
            const bool loopEnded = task.openLoopTasks && --*task.openLoopTasks == 0;
            if (--remaining <= waitingTasks || loopEnded)
                taskFinished.notify_all();
        }
    }

    /// The callback pumps the event loop, and a repaint may use this pool, so no lock is held around it.
    template <class Condition>
    void waitUntil(std::unique_lock<std::mutex>& lock, Progress progress, Condition done)
    {
        while (!taskFinished.wait_for(lock, progressPeriod, done)) {
            lock.unlock();
            progress.update();
            lock.lock();
        }
    }

    void report(const ProgressCallback& receiver, double fraction)
    {
        if (!receiver || !mainThread || !reportsProgress || insideCallback.exchange(true))
            return;
        try {
            receiver(fraction);
        } catch (...) {
            // Unwinding now would pull the loop's data from under its workers.
        }
        insideCallback = false;
    }
};

/// How a loop's items are dealt out: share k starts at begin + k * size, and the last runs to the end; interleaved
/// shares take every count-th item instead.
struct ThreadPool::Shares {
    int begin;
    int end;
    int count;
    int size;
    bool interleaved;

    template <class Body>
    void run(int share, const Body& body, const std::atomic<bool>& failed) const
    {
        const int64_t first = begin + int64_t(share) * size;
        const int64_t last = interleaved || share == count - 1 ? end : first + size;
        for (int64_t i = first; i < last && !failed; i += interleaved ? count : 1)
            body(int(i));
    }
};

/// A loop that a worker started on its own pool. The worker takes its shares itself, and idle workers of the pool
/// join in; a worker that comes once all shares are taken only leaves again, so the loop need not wait for it.
struct ThreadPool::SharedLoop {
    Shares shares;
    const std::function<void(int)>* body;
    std::atomic<int> nextShare = 0;
    std::atomic<int> active = 0; ///< threads that may still take a share
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    std::mutex mutex;
    std::condition_variable finished;

    void takeShares()
    {
        ++active;
        try {
            for (int share; !failed && (share = nextShare++) < shares.count;)
                shares.run(share, *body, failed);
        } catch (...) {
            if (!failed.exchange(true))
                failure = std::current_exception();
        }
        if (--active == 0) {
            const std::lock_guard lock(mutex);
            finished.notify_all();
        }
    }

    void waitForHelpers()
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return active == 0; });
    }
};

ThreadPool ThreadPool::pool;
ThreadPool ThreadPool::helperPool;
ThreadPool ThreadPool::maintenanceThread;
ThreadPool ThreadPool::controlThread;

ThreadPool::ThreadPool() : state_(std::make_unique<State>()) {}

ThreadPool::~ThreadPool()
{
    exit();
}

int ThreadPool::numGlobalSlots()
{
    return globalSlotCounter;
}
int ThreadPool::poolThreads_() const
{
    return state_->threadCount;
}
int ThreadPool::numLocalSlots() const
{
    return state_->threadCount;
}
int ThreadPool::remainingTasks() const
{
    return state_->remaining;
}

bool ThreadPool::inLoop() const
{
    return state_->inLoop;
}

void ThreadPool::init(int threads, int firstGlobalSlot, bool progress)
{
    State& state = *state_;
    const std::lock_guard lock(state.mutex);
    if (state.running)
        return;
    threads = std::max(threads, 1);
    mainThread = true;
    globalSlotCounter = std::max(numGlobalSlots(), firstGlobalSlot + threads);
    state.reportsProgress = progress;
    state.counters = std::vector<ItemCounter>(threads);
    for (int slot = 0; slot < threads; ++slot) {
        // The workers start work once the lock is released, and so see the pool running.
        std::thread worker = tryStartThread([&state, slot, firstGlobalSlot] {
            localThreadPoolSlot = slot;
            globalThreadPoolSlot = firstGlobalSlot + slot;
            homePool = &state;
            state.work();
        });
        if (!worker.joinable())
            break; // the system makes no more: the pool does with those it has
        state.workers.push_back(std::move(worker));
    }
    state.threadCount = std::max(int(state.workers.size()), 1);
    // A pool without workers stays stopped, so that its loops and tasks run on their callers.
    state.running = !state.workers.empty();
}

void ThreadPool::exit()
{
    State& state = *state_;
    {
        const std::lock_guard lock(state.mutex);
        state.running = false;
    }
    removeRemainingTasks();
    state.taskQueued.notify_all();
    for (std::thread& worker : state.workers)
        worker.join();
    state.workers.clear();
    state.threadCount = 1;
}

void ThreadPool::addTask(std::function<void()> task)
{
    State& state = *state_;
    std::unique_lock lock(state.mutex);
    if (!state.running) {
        lock.unlock();
        // A task that queues its successor must not keep a stopping pool alive.
        if (task && homePool != &state)
            task();
        return;
    }
    state.queue.push_back({std::move(task)});
    ++state.remaining;
    lock.unlock();
    state.taskQueued.notify_one();
}

void ThreadPool::waitForAll()
{
    State& state = *state_;
    std::unique_lock lock(state.mutex);
    if (homePool != &state) {
        state.waitUntil(lock, progress(), [&] { return state.remaining == 0; });
        return;
    }
    // A worker cannot wait for its own task, nor for queued ones when no other worker is left to run them.
    ++state.waitingTasks;
    state.waitUntil(lock, progress(),
                    [&] { return state.waitingTasks >= std::min<int>(state.remaining, state.threadCount); });
    --state.waitingTasks;
}

void ThreadPool::removeRemainingTasks()
{
    State& state = *state_;
    std::vector<State::Task> dropped; // destroyed after the lock is released
    const std::lock_guard lock(state.mutex);
    const auto firstDropped = std::stable_partition(state.queue.begin(), state.queue.end(),
                                                    [](const State::Task& task) { return task.openLoopTasks; });
    std::move(firstDropped, state.queue.end(), std::back_inserter(dropped));
    state.queue.erase(firstDropped, state.queue.end());
    state.remaining -= int(dropped.size());
    state.taskFinished.notify_all();
}

int ThreadPool::getBlockSize(int count, int& blocks, int blockSize, int threads) const
{
    if (blocks <= 0 && blockSize > 0) {
        blocks = count / blockSize + (count % blockSize != 0);
        return blockSize;
    }
    if (blocks <= 0)
        blocks = threads > 0 ? threads : poolThreads_();
    blocks = std::clamp(count, 1, blocks);
    return std::max(count / blocks, 1);
}

void ThreadPool::runLoop(int begin, int end, const std::function<void(int)>& body, Split split,
                         const ProgressCallback& progress)
{
    State& state = *state_;
    if (homePool == &state && split.threads != 1 && end - begin >= 2 && state.idleWorkers > 0)
        return shareWithIdleWorkers(begin, end, body, split);
    const bool mayClaim = split.threads != 1 && homePool != &state;
    int next = begin;
    // A busy pool may become free, and then takes the rest. A single item is worth the hand-over only where the
    // calling thread is to report progress while it runs.
    const bool handsOverOne = bool(progress);
    for (; next < end; ++next) {
        if (mayClaim && (end - next >= 2 || (next == begin && handsOverOne)) && state.tryClaim())
            break;
        if (!state.hasCallback)
            state.report(progress, double(next - begin + 1) / (end - begin));
        body(next);
    }
    if (next >= end)
        return;

    struct Claim {
        ThreadPool& pool;
        ~Claim()
        {
            pool.setProgressCallback({}, 0);
            pool.state_->inLoop = false;
        }
    } const claim{*this};
    setProgressCallback(subProgress(progress, double(next - begin) / (end - begin), 1), end - next);
    runOnWorkers(next, end, body, split);
    this->progress().update();
}

void ThreadPool::runOnWorkers(int begin, int end, const std::function<void(int)>& body, Split split)
{
    State& state = *state_;
    const int maxTasks = split.threads > 0 ? std::min(split.threads, poolThreads_()) : poolThreads_();
    const Shares shares = sharesOf(begin, end, split);

    // The tasks take shares until none is left.
    std::atomic<int> nextShare = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    const auto counted = [&](int i) {
        body(i);
        if (state.hasCallback)
            ++state.counters[localThreadPoolSlot].done;
    };
    const auto takeShares = [&] {
        try {
            for (int share = nextShare++; share < shares.count && !failed; share = nextShare++)
                shares.run(share, counted, failed);
        } catch (...) {
            if (!failed.exchange(true))
                failure = std::current_exception();
        }
    };

    int openTasks = 0;
    std::unique_lock lock(state.mutex);
    if (state.running) {
        // At the front, so that the loop never waits behind tasks that were queued since its claim.
        openTasks = std::min(shares.count, maxTasks);
        state.queue.insert(state.queue.begin(), openTasks, {std::ref(takeShares), &openTasks});
        state.remaining += openTasks;
        // Waking more workers than there are tasks would only send the others back to sleep, a system call each.
        for (int task = 0; task < openTasks; ++task)
            state.taskQueued.notify_one();
        state.waitUntil(lock, progress(), [&] { return openTasks == 0; });
    } else {
        lock.unlock();
        takeShares();
    }
    if (failure)
        std::rethrow_exception(failure);
}

ThreadPool::Shares ThreadPool::sharesOf(int begin, int end, Split split) const
{
    const int count = end - begin;
    const int maxTasks = split.threads > 0 ? std::min(split.threads, poolThreads_()) : poolThreads_();
    Shares shares{begin, end, count, 1, split.strategy == tLoopStrategy::interleaved};
    if (shares.interleaved) {
        shares.count = std::min(count, maxTasks);
    } else if (split.strategy == tLoopStrategy::blocks || (split.threads > 0 && !split.itemByItem)) {
        shares.count = split.blocks;
        shares.size = getBlockSize(count, shares.count, split.blockSize, split.threads);
    }
    return shares;
}

void ThreadPool::shareWithIdleWorkers(int begin, int end, const std::function<void(int)>& body, Split split,
                                      int maxHelpers)
{
    State& state = *state_;
    const auto loop = std::make_shared<SharedLoop>();
    loop->shares = sharesOf(begin, end, split);
    loop->body = &body;
    {
        const std::lock_guard lock(state.mutex);
        const int maxTasks = split.threads > 0 ? std::min(split.threads, poolThreads_()) : poolThreads_();
        const int helpers = std::min({state.idleWorkers.load(), loop->shares.count - 1, maxTasks - 1, maxHelpers});
        for (int helper = 0; helper < helpers && state.running; ++helper) {
            // The helpers queued so far are waited for below, where they may still be calling `body`; one that
            // cannot be queued for want of memory is left out, where its failure would leave them to call it once
            // this frame and `body` are gone.
            try {
                state.queue.push_front({[loop] { loop->takeShares(); }});
            } catch (const std::bad_alloc&) {
                break;
            }
            ++state.remaining;
            state.taskQueued.notify_one();
        }
    }
    loop->takeShares();
    loop->waitForHelpers();
    if (loop->failure)
        std::rethrow_exception(loop->failure);
}

void ThreadPool::setProgressCallback(ProgressCallback callback, int total)
{
    State& state = *state_;
    if (!mainThread || !state.reportsProgress)
        return;
    const std::lock_guard lock(state.progressMutex);
    for (ItemCounter& counter : state.counters)
        counter.done = 0;
    state.total = total;
    state.hasCallback = bool(callback);
    state.callback = std::move(callback);
}

void ThreadPool::Progress::update()
{
    State& state = *owner_.state_;
    double fraction = 0;
    if (!mainThread || !getProgress(fraction))
        return;
    ProgressCallback callback;
    try {
        const std::lock_guard lock(state.progressMutex);
        callback = state.callback;
    } catch (...) {
        // The copy takes memory, which a worker may just have used up. The caller waits here while the workers run
        // on its loop's data, and that worker's own failure is the one to reach it.
        return;
    }
    state.report(callback, fraction);
}

bool ThreadPool::Progress::getProgress(double& fraction) const
{
    const State& state = *owner_.state_;
    if (!state.reportsProgress) {
        fraction = 0;
        return false;
    }
    const int total = state.total;
    if (total <= 0)
        return false;
    double done = 0;
    for (const ItemCounter& counter : state.counters)
        done += counter.done;
    fraction = std::min(done / total, 1.0);
    return true;
}

void ThreadPool::Progress::setProgress(int done, int total)
{
    State& state = *owner_.state_;
    const std::lock_guard lock(state.progressMutex);
    if (state.callback && total > 0) {
        state.counters.front().done = done;
        state.total = total;
    }
}

void initMultiThreading()
{
    const int threads = Multithreading::recommendedThreads();
    ThreadPool::pool.init(threads, 1, /*progress=*/true);
    ThreadPool::helperPool.init(threads, threads + 1, /*progress=*/false);
    ThreadPool::controlThread.init(1, 2 * threads + 1, /*progress=*/false);
    ThreadPool::maintenanceThread.init(1, 2 * threads + 2, /*progress=*/false);
}

void exitMultiThreading()
{
    for (ThreadPool* pool :
         {&ThreadPool::pool, &ThreadPool::helperPool, &ThreadPool::controlThread, &ThreadPool::maintenanceThread})
        pool->exit();
}

} // namespace vlx

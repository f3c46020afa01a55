#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace vlx {

/// A few threads of one's own, fed from one first-in, first-out queue, for work that runs beside the pools: a task
/// here holds none of their workers, so the loops it starts on them are shared out as usual. A thread is made when a
/// task finds none idle, up to the number given, and kept until the end.
///
/// Threads that the system refuses to make (a limit on processes or threads) are left out, and none is asked for
/// after a refusal; with no thread, run() queues nothing, and the caller does the work itself or not at all.
class TaskThreads {
public:
    explicit TaskThreads(int mostThreads) : mostThreads_(mostThreads) {}
    TaskThreads(const TaskThreads&) = delete;
    TaskThreads& operator=(const TaskThreads&) = delete;
    /// Runs what is still queued, then joins the threads.
    ~TaskThreads();

    /// The threads made so far.
    int size() const;

    /// Queues `task`; its future holds what it throws. Without a thread, an invalid future, and the task is not run.
    std::future<void> run(std::function<void()> task);

private:
    void work();
    /// With the lock held.
    void makeThread();

    const int mostThreads_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<void()>> queue_;
    int idle_ = 0; ///< threads waiting for a task
    bool refused_ = false;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace vlx

/*
 * Tasks enter a queue under one mutex, and run() adds threads on demand until the limit or a
 * refusal. Workers take tasks from the front; the destructor raises the stop flag, but a worker
 * leaves only once the queue is empty.
 */
#include "core/threads/task_threads.h"

#include "core/threads/thread_start.h"

namespace vlx {

TaskThreads::~TaskThreads()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

int TaskThreads::size() const
{
    const std::lock_guard lock(mutex_);
    return int(threads_.size());
}

std::future<void> TaskThreads::run(std::function<void()> task)
{
    std::packaged_task<void()> queued(std::move(task));
    std::future<void> done = queued.get_future();
    {
        const std::lock_guard lock(mutex_);
        // Queued tasks already claim the idle threads: with one idle and one queued, the next task
        // needs a new thread.
        if (idle_ <= std::ssize(queue_) && std::ssize(threads_) < mostThreads_ && !refused_)
            makeThread();
        if (threads_.empty())
            return {};
        queue_.push_back(std::move(queued));
    }
    wake_.notify_one();
    return done;
}

void TaskThreads::makeThread()
{
    std::thread thread = tryStartThread([this] { work(); });
    if (!thread.joinable()) {
        refused_ = true; // the threads made so far do the work
        return;
    }
    threads_.push_back(std::move(thread));
    ++idle_; // until it takes its first task
}

void TaskThreads::work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        if (queue_.empty())
            return;
        std::packaged_task<void()> task = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        // Runs unlocked, so other threads can queue and take tasks meanwhile; the packaged task
        // stores an exception in its future.
        task();
        lock.lock();
        ++idle_;
    }
}

} // namespace vlx

/*
 * Runs each preview update on the calling thread or as a task on the shared control thread, and
 * reports its outcome through one callback. A new update first cancels the earlier ones, so at
 * most one job waits and one runs. A waiting job sits in a slot shared with its task, and whoever
 * empties that slot under the mutex, worker or canceller, has to report the job.
 */
#include "render/live_preview/live_preview.h"

#include "render/blend/hdr/fmb_blend_hdr.h"

#include <utility>

namespace vlx::VxRenderer {

LivePreview::LivePreview(PreviewSources sources) : sources(std::move(sources)) {}

LivePreview::~LivePreview()
{
    cancelAllTasks();
    exit();
}

bool LivePreview::update(const ProductionParameters& request, tbaseImageData* out, bool synchronous)
{
    const Job job{request, out};
    // A refusal comes before the cancel, so earlier work goes on undisturbed.
    if (sources.engineBusy) {
        reportNotDone(job, synchronous);
        return false;
    }
    cancelAllTasks();
    if (synchronous)
        run(job, /*synchronous=*/true);
    else
        startInBackground(job);
    return true;
}

void LivePreview::startInBackground(const Job& job)
{
    {
        const std::lock_guard lock(queue->mutex);
        queue->waiting = job;
    }
    // The control thread serves the previews of all projects, so a job is dropped by taking it from our own queue and
    // not by emptying the thread's. While it finds a job, `this` is alive.
    ThreadPool::controlThread.addTask([this, shared = queue] {
        std::unique_lock lock(shared->mutex);
        const std::optional<Job> next = std::exchange(shared->waiting, std::nullopt);
        if (!next)
            return;
        // Set under the same lock that took the job, so a canceller finds either the job waiting
        // or the worker running, with no gap between.
        shared->workerRunning = true;
        lock.unlock();
        run(*next, /*synchronous=*/false);
        lock.lock();
        shared->workerRunning = false;
        shared->idle.notify_all();
    });
}

void LivePreview::removeRemainingTasks()
{
    std::unique_lock lock(queue->mutex);
    const std::optional<Job> dropped = std::exchange(queue->waiting, std::nullopt);
    // The callback runs unlocked, so it may call back into the queue without a deadlock.
    lock.unlock();
    if (dropped)
        reportNotDone(*dropped, /*synchronous=*/false);
}

void LivePreview::cancelAllTasks()
{
    // A count rather than a flag, so overlapping calls do not end each other's request. Never call
    // this from a background update's callback: `workerRunning` stays true until run() returns.
    ++cancelRequest;
    removeRemainingTasks();
    std::unique_lock lock(queue->mutex);
    queue->idle.wait(lock, [this] { return !queue->workerRunning; });
    --cancelRequest;
}

void LivePreview::run(const Job& job, bool synchronous)
{
    double duration = -1;
    previewFinishStatus outcome = previewFinishStatus::failed;
    try {
        outcome = updateWorker(job, duration);
    } catch (const std::bad_alloc&) {
        exit();
    }
    if (onFinished)
        onFinished(outcome, options.renderLevel, duration, synchronous);
}

void LivePreview::reportNotDone(const Job& job, bool synchronous) const
{
    if (onFinished)
        onFinished(previewFinishStatus::notDone, job.request.renderLevel, -1, synchronous);
}

void LivePreview::invalidateMasks()
{
    cancelAllTasks();
    imagesCollected = false;
}

void LivePreview::updateMasks()
{
    cancelAllTasks();
    parallelFor(0, static_cast<int>(sources.images.size()), [this](int i) {
        InputImage& image = *sources.images[i];
        if (image.workImage && image.workImage->hasMemory())
            image.mask.createAlphaBlendChannel(image.workImage.get());
    });
    imagesCollected = true;
    // The stored blend was made with the old alpha channels.
    pyramidComplete = false;
}

} // namespace vlx::VxRenderer

/*
 * Sums the progress of image loads on several threads and shows it as a share of the batch.
 */
#include "formats/host/io_progress.h"

#include "core/interface/pano_interface.h"
#include "core/threads/thread_pool.h"

using namespace vlx;

void IOProgress::reset(int work)
{
    totalWork = static_cast<float>(work);
    done = 0;
}

void IOProgress::increment(float amount)
{
    constexpr float kStepsPerImage = 100;
    const int steps = static_cast<int>((done += amount) * kStepsPerImage);
    const int totalSteps = static_cast<int>(totalWork * kStepsPerImage);
    if (ThreadPool::pool.inLoop())
        ThreadPool::pool.progress().setProgress(steps, totalSteps);
    else if (ThreadPool::mainThread)
        PanoInterface->progressProcs.setProgress(totalSteps < 1 ? unknownProgress : double(steps) / totalSteps);
}

void IOProgress::setTaskProgress(float fraction)
{
    // Callers report positions, but done needs differences: 0.25 and then 0.75 adds 0.5. After
    // 1.0, a 0.25 belongs to the next image and counts in full.
    increment(fraction >= imageProgress ? fraction - imageProgress : fraction);
    if (fraction > 0)
        imageProgress = fraction;
}

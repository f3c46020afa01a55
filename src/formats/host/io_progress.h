#pragma once

#include <atomic>

/// The progress of a batch of loads, which may run on several threads at once.
class IOProgress {
public:
    /// Starts a batch; the unit of work is one image.
    static void reset(int work);
    /// Adds to the work done and reports it through the running pool loop, or directly on the main thread.
    static void increment(float amount);
    /// Says how far the load on the calling thread has come, 0..1. A step back means that the next image began.
    static void setTaskProgress(float fraction);

    static inline std::atomic<float> totalWork = 0;
    static inline std::atomic<float> done = 0;

private:
    static inline thread_local float imageProgress = 0;
};

#pragma once

#include "core/threads/thread_pool.h"

namespace vlx::VxDetection {

/// Calls body(first, last) for consecutive ranges [first, last) of at most `rangeSize` items of [begin, end), and
/// returns when all have run. The engines detect one photograph per worker of the main pool; called on a pool's
/// thread, the ranges are shared with the workers of the main pool that are idle meanwhile, as when fewer photographs
/// than workers are left. Called on any other thread, they all run there, one after the other, so that the calling
/// thread alone takes and gives back memory. `progress` is called as by ThreadPool::loop(), on the main thread only.
///
/// The body must allocate nothing and write only to memory that the caller allocated beforehand, so that what a
/// photograph's detection holds stays what its calling thread allocated, however many helpers take part.
template <class Body>
void withIdleWorkers(int begin, int end, int rangeSize, Body&& body, const ProgressCallback& progress = {})
{
    const bool onPoolThread = ThreadPool::globalThreadPoolSlot != 0;
    const auto runRange = [&](int index) {
        const int first = begin + index * rangeSize;
        body(first, end - first > rangeSize ? first + rangeSize : end);
    };
    ThreadPool::pool.loop(0, (end - begin + rangeSize - 1) / rangeSize, runRange, tLoopStrategy::perItem, progress,
                          /*threads=*/onPoolThread ? 0 : 1);
}

} // namespace vlx::VxDetection

#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace vlx {

/// Milliseconds of a monotonic clock that may lag by a few of them, for telling apart uses of memory blocks; cheap
/// enough to read on every row an image hands out.
inline uint64_t coarseMilliseconds()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1'000'000;
#else
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return uint64_t(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
#endif
}

} // namespace vlx

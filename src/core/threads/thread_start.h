#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace vlx {

/// Starts `body` on a thread of its own. Where the system refuses to make one, as it does under a limit on the
/// processes or threads of a container or a job, the answer is a thread that is not joinable and `body` never runs;
/// the caller then does the work itself or not at all.
std::thread tryStartThread(std::function<void()> body);

/// When not negative, the number of threads that tryStartThread() can still make before it refuses them as the
/// system does.
inline std::atomic<int> threadsLeftForTesting{-1};

} // namespace vlx

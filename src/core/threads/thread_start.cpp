/*
 * Turns a failed thread start into an empty thread, with an optional countdown that forces such
 * failures.
 */
#include "core/threads/thread_start.h"

#include <system_error>

namespace vlx {

std::thread tryStartThread(std::function<void()> body)
{
    for (int left = threadsLeftForTesting; left >= 0;) {
        if (left == 0)
            return {};
        // A failed exchange reloads `left`, so zero is checked again.
        if (threadsLeftForTesting.compare_exchange_weak(left, left - 1))
            break;
    }
    try {
        return std::thread(std::move(body));
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace vlx

#pragma once

#include <atomic>
#include <thread>
#include <vector>

/// Runs `work(0)` to `work(count - 1)` on eight threads, and waits for them.
template <class Work>
void onThreads(int count, Work work)
{
    constexpr int threadCount = 8;
    std::atomic<int> next = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([&] {
            for (int job = next++; job < count; job = next++)
                work(job);
        });
}

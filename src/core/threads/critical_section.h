#pragma once

#include <array>
#include <mutex>

namespace vlx {

/// The process-wide critical sections, none of them recursive, and the number of processors.
struct Multithreading {
    static inline std::mutex cs;
    static inline std::array<std::mutex, 4> csn;

    static int cores();
    /// cores(), but at most 64.
    static int recommendedThreads();
    static bool isMulticore() { return cores() >= 2; }
};

/// Holds the general critical section, or a numbered one, for as long as it lives.
class CriticalSection {
public:
    CriticalSection() : lock_(Multithreading::cs) {}
    explicit CriticalSection(int index) : lock_(Multithreading::csn.at(index)) {}

private:
    std::lock_guard<std::mutex> lock_;
};

} // namespace vlx

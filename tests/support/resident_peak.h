#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vlx::test {

/// Whether a sanitizer keeps memory of its own, freed memory among it, so that what the process holds tells little of
/// what it uses.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool sanitized = true;
#else
inline constexpr bool sanitized = false;
#endif

/// The most that this process holds in physical memory from the creation of this object on, as Linux tells it.
/// Freed heap memory goes back to the system first, so that reusing it cannot hide what is allocated meanwhile.
/// Sanitized builds measure nothing.
class ResidentPeak {
public:
    ResidentPeak()
    {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = field("VmRSS:");
        reset_ = start_ > 0 && field("VmHWM:") <= start_ + resetSlack;
    }

    /// Whether the system tells the peak from here on; false under a sanitizer.
    bool measures() const
    {
        return reset_ && !sanitized;
    }

    /// Resident bytes when the object was made.
    int64_t start() const
    {
        return start_;
    }
    /// The most resident since then, in bytes.
    int64_t peak() const
    {
        return field("VmHWM:");
    }
    /// How far the peak rose above the start, in bytes.
    int64_t growth() const
    {
        return peak() - start_;
    }

private:
    /// A field of /proc/self/status in bytes; -1 without it.
    static int64_t field(const std::string& name)
    {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(name))
                return std::stoll(line.substr(name.size())) * 1024;
        return -1;
    }

    /// What may come to be resident between the reset and reading the start.
    static constexpr int64_t resetSlack = 1 << 20;

    int64_t start_ = -1;
    bool reset_ = false;
};

/// The most memory that no file backs (the heap, stacks, anonymous maps) that this process holds in physical memory
/// from the creation of this object on, above what it held then, as a thread of its own that reads /proc/self/statm
/// every millisecond sees it. Unlike ResidentPeak's, it does not fall where the system drops pages of the program's
/// files, as it does when memory is short; a peak that lasts only a millisecond or so may be missed. Freed heap memory
/// goes back to the system first, as for ResidentPeak. Sanitized builds measure nothing.
class AnonymousResidentPeak {
public:
    AnonymousResidentPeak()
    {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        start_ = anonymous();
        most_ = start_;
        if (measures())
            sampler_ = std::thread([this] {
                while (!stop_) {
                    most_ = std::max(most_.load(), anonymous());
                    std::this_thread::sleep_for(interval);
                }
            });
    }
    ~AnonymousResidentPeak()
    {
        stop_ = true;
        if (sampler_.joinable())
            sampler_.join();
    }
    AnonymousResidentPeak(const AnonymousResidentPeak&) = delete;
    AnonymousResidentPeak& operator=(const AnonymousResidentPeak&) = delete;

    /// Whether the system tells what is resident; false under a sanitizer.
    bool measures() const
    {
        return start_ > 0 && !sanitized;
    }

    /// How far the most held up to now rose above the start, in bytes.
    int64_t growth() const
    {
        return std::max(most_.load(), anonymous()) - start_;
    }

private:
    static constexpr std::chrono::milliseconds interval{1};

    /// The resident pages that no file backs, in bytes; -1 where the system does not tell. Reads without the heap,
    /// whose use it measures.
    static int64_t anonymous()
    {
        const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return -1;
        char text[128] = {};
        const ssize_t length = ::read(file, text, sizeof text - 1);
        ::close(file);
        long long size = 0, resident = 0, shared = 0;
        if (length <= 0 || std::sscanf(text, "%lld %lld %lld", &size, &resident, &shared) != 3)
            return -1;
        return (resident - shared) * ::sysconf(_SC_PAGESIZE);
    }

    int64_t start_ = -1;
    std::atomic<int64_t> most_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread sampler_;
};

} // namespace vlx::test

#pragma once

#include <cstdint>
#include <fstream>
#include <string>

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

} // namespace vlx::test

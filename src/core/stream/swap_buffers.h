#pragma once

#include <cstddef>
#include <cstdint>

namespace vlx::VxRenderer {

/// Room for the compressed form of swapped blocks, shared by all threads and bounded in total: however many threads
/// swap, at most limitFor() buffers exist, and a thread that finds them all in use waits. A buffer is kept once made,
/// since touching fresh pages costs more than the compression; the bytes held count against the stream budget.
class SwapBuffers {
public:
    /// One buffer, given back when the lease ends. Release it on the thread that took it.
    class Lease {
    public:
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

        /// At least the bytes asked for; null when memory is exhausted.
        uint8_t* data() const { return data_; }

    private:
        friend class SwapBuffers;
        Lease(uint8_t* data, size_t bytes) : data_(data), bytes_(bytes) {}

        uint8_t* data_;
        size_t bytes_;
    };

    /// Waits until a buffer of `bytes` may be had. Never call it while holding a lease.
    static Lease take(size_t bytes);
    /// How many buffers of `bytes` may exist with a budget of `budget` bytes: those of a quarter of it, 1 to 4.
    static int limitFor(size_t bytes, int64_t budget);
    /// The most buffers that existed at once since the last call.
    static int takePeakCount();
    /// Frees the buffers that are not in use.
    static void trim();
};

} // namespace vlx::VxRenderer

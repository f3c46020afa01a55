#pragma once

#include <chrono>

namespace vlx {

/// A stopwatch on the monotonic clock, running from its construction. All readings are whole numbers.
class nTimer {
public:
    void reset() { start_ = Clock::now(); }

    /// Milliseconds.
    double elapsed() const { return count<std::chrono::milliseconds>(Clock::now() - start_); }
    double elapsedMicros() const { return count<std::chrono::microseconds>(Clock::now() - start_); }
    double elapsedNanos() const { return count<std::chrono::nanoseconds>(Clock::now() - start_); }
    static double currentMillis() { return count<std::chrono::milliseconds>(Clock::now().time_since_epoch()); }

private:
    using Clock = std::chrono::steady_clock;

    template <class Unit>
    static double count(Clock::duration time)
    {
        return double(std::chrono::duration_cast<Unit>(time).count());
    }

    Clock::time_point start_ = Clock::now();
};

} // namespace vlx

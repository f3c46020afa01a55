#pragma once

namespace vlx {

/// The next pseudo-random number in 0..2^31 - 1. The sequence is the same on every platform, which keeps descriptor
/// patterns and RANSAC runs reproducible. Call it as `vlx::rand_r`: the C library has a function of this name too.
constexpr int rand_r(unsigned* seed)
{
    const auto nextBits = [seed](int count) {
        *seed = *seed * 1103515245u + 12345u;
        return int(*seed >> 16) & ((1 << count) - 1);
    };
    const int high = nextBits(11);
    const int middle = nextBits(10);
    return high << 20 | middle << 10 | nextBits(10);
}

} // namespace vlx

#pragma once

#include <cstdint>

namespace vlx::VxRenderer {

/// Uniform noise in -1 .. 1. Every thread has a sequence of its own, so dithered results are not repeatable.
inline float ditherNoise()
{
    thread_local uint32_t g_seed = 12345678;
    constexpr uint32_t largest = 0x7FFF;
    g_seed = g_seed * 214013 + 2531011;
    return 2.0f * static_cast<float>(g_seed >> 16 & largest) / largest - 1.0f;
}

} // namespace vlx::VxRenderer

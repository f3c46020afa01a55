#pragma once

#include <cstdint>

/// What the processor can do and how much memory the machine has. Constant after init().
struct CPUID {
    static void init();
    /// In bytes, also before init(). The available memory is never known and reported as -1.
    static bool getMemoryInfo(long long& total, long long& available);

    static inline bool initialized = false;
    static inline bool SSESupport = false;
    static inline bool SSE2Support = false;
    static inline bool SSE3Support = false;
    static inline bool SSSE3Support = false;
    static inline bool FMASupport = false;
    static inline bool SSE4_1Support = false;
    static inline bool SSE4_2Support = false;
    static inline bool AVXSupport = false;
    /// AVX2 instructions, with the operating system saving their registers. Samplers chosen while it is false stay
    /// with SSE2, whose results are the same; tests clear it to compare the two.
    static inline bool AVX2Support = false;
    static inline bool F16CSupport = false;
    static inline int64_t totalPhysical = 0;
    static constexpr int64_t totalVirtual = -1;
};

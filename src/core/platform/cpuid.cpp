/*
 * Fills the static processor flags and the memory size once; later calls of init() return at the
 * first test.
 */
#include "core/platform/cpuid.h"

#include <unistd.h>

#ifdef __x86_64__
#include <cpuid.h>
#endif

namespace {

#ifdef __x86_64__
/// Whether the operating system saves the full vector registers on a task switch.
bool systemSavesWideRegisters(unsigned cpuidEcx)
{
    // Without this bit the xgetbv instruction below faults.
    if (!(cpuidEcx & bit_OSXSAVE))
        return false;
    unsigned low = 0, high = 0;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    // Bits 1 and 2 stand for the SSE and AVX register state; both must be set, so a value of 0x3
    // fails.
    constexpr unsigned sseAndAvxState = 0x6;
    return (low & sseAndAvxState) == sseAndAvxState;
}
#endif

int64_t physicalMemory()
{
    return int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

} // namespace

void CPUID::init()
{
    if (initialized)
        return;
#ifdef __x86_64__
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    __get_cpuid(1, &eax, &ebx, &ecx, &edx);
    SSESupport = edx & bit_SSE;
    SSE2Support = edx & bit_SSE2;
    SSE3Support = ecx & bit_SSE3;
    SSSE3Support = ecx & bit_SSSE3;
    FMASupport = ecx & bit_FMA;
    SSE4_1Support = ecx & bit_SSE4_1;
    SSE4_2Support = ecx & bit_SSE4_2;
    AVXSupport = ecx & bit_AVX;
    F16CSupport = ecx & bit_F16C;
    // Has to come before the next query, which overwrites ecx.
    const bool wideRegisters = systemSavesWideRegisters(ecx);
    // Gives 0 where the processor lacks leaf 7, and AVX2Support then keeps its value.
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        AVX2Support = wideRegisters && AVXSupport && (ebx & bit_AVX2);
#endif
    totalPhysical = physicalMemory();
    initialized = true;
}

bool CPUID::getMemoryInfo(long long& total, long long& available)
{
    // Before init() the stored total is still 0, so the system is asked directly.
    total = initialized ? totalPhysical : physicalMemory();
    available = totalVirtual;
    return true;
}

// Puts counting allocation functions in place of the standard ones for the test program that links this file.

#include "support/heap_peak.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <thread>

// GCC names the sanitizers with macros, Clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VEXLORA_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VEXLORA_SANITIZED_HEAP 1
#endif
#endif

#if defined(__GLIBC__) && !defined(VEXLORA_SANITIZED_HEAP)
#include <malloc.h>
#define VEXLORA_COUNTED_HEAP 1
#else
#define VEXLORA_COUNTED_HEAP 0
#endif

namespace vlx::test {
namespace {

std::atomic<int64_t> heldBytes = 0;
std::atomic<int64_t> mostBytes = 0;
constexpr int64_t noCeiling = std::numeric_limits<int64_t>::max();
std::atomic<int64_t> ceilingBytes = noCeiling;
std::atomic<int> refusedElsewhere = 0;
std::thread::id ceilingThread;

#if VEXLORA_COUNTED_HEAP
/// Takes `block` into the count, or gives it back and throws where the ceiling refuses it.
void countOrRefuse(void* block)
{
    const auto size = int64_t(malloc_usable_size(block));
    const auto held = heldBytes += size;
    if (held > ceilingBytes) {
        heldBytes -= size;
        std::free(block);
        if (std::this_thread::get_id() != ceilingThread)
            ++refusedElsewhere;
        throw std::bad_alloc();
    }
    for (int64_t most = mostBytes; held > most && !mostBytes.compare_exchange_weak(most, held);) {
    }
}
#endif

} // namespace

HeapPeak::HeapPeak() : start_(heldBytes)
{
    mostBytes = start_;
}

bool HeapPeak::measures()
{
    return VEXLORA_COUNTED_HEAP;
}

int64_t HeapPeak::growth() const
{
    return mostBytes - start_;
}

HeapCeiling::HeapCeiling(int64_t bytes)
{
    refusedElsewhere = 0;
    ceilingThread = std::this_thread::get_id();
    ceilingBytes = heldBytes + bytes;
}

HeapCeiling::~HeapCeiling()
{
    ceilingBytes = noCeiling;
}

int HeapCeiling::refusedOnOtherThreads() const
{
    return refusedElsewhere;
}

} // namespace vlx::test

#if VEXLORA_COUNTED_HEAP

// The nothrow and array forms of the standard library call these. Aligned allocations keep the standard pair and go
// uncounted.
void* operator new(std::size_t size)
{
    using namespace vlx::test;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    countOrRefuse(block);
    return block;
}

void operator delete(void* block) noexcept
{
    if (!block)
        return;
    vlx::test::heldBytes -= int64_t(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete[](void* block) noexcept
{
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    operator delete(block);
}

#endif

// Puts counting allocation functions in place of the standard ones for the test program that links this file.

#include "support/heap_peak.h"

#include <atomic>
#include <cstdlib>
#include <new>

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
    const auto held = heldBytes += int64_t(malloc_usable_size(block));
    for (int64_t most = mostBytes; held > most && !mostBytes.compare_exchange_weak(most, held);) {
    }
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

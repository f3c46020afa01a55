// Puts counting allocation functions in place of the standard ones for the test program that links this file: the
// C++ ones and the C library's malloc family, which the pixel buffers and the libraries that decode files use.

#include "support/heap_peak.h"

#include <atomic>
#include <cerrno>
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

// The C library's own allocator underneath, which glibc exports for allocators that wrap it.
extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* block);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}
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
/// Keeps `held`, what is held now, as the most where it is more.
void reach(int64_t held)
{
    for (int64_t most = mostBytes; held > most && !mostBytes.compare_exchange_weak(most, held);) {
    }
}

/// Adds `bytes`, which may be negative, to what is held.
void hold(int64_t bytes)
{
    reach(heldBytes += bytes);
}

/// Takes `block`, which may be null, into the count and returns it.
void* counted(void* block)
{
    if (block)
        hold(int64_t(malloc_usable_size(block)));
    return block;
}

/// Takes `block` into the count, or gives it back and throws where the ceiling refuses it.
void countOrRefuse(void* block)
{
    const auto size = int64_t(malloc_usable_size(block));
    const auto held = heldBytes += size;
    if (held > ceilingBytes) {
        heldBytes -= size;
        __libc_free(block);
        if (std::this_thread::get_id() != ceilingThread)
            ++refusedElsewhere;
        throw std::bad_alloc();
    }
    reach(held);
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

// Every block from these is counted at its usable size and given back in free(), whichever of them made it. The
// ceiling refuses only operator new, since C code seldom survives a null pointer.
extern "C" {

void* malloc(std::size_t size) noexcept
{
    return vlx::test::counted(__libc_malloc(size));
}

void free(void* block) noexcept
{
    if (!block)
        return;
    vlx::test::heldBytes -= int64_t(malloc_usable_size(block));
    __libc_free(block);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    return vlx::test::counted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) noexcept
{
    const auto before = int64_t(malloc_usable_size(block));
    void* moved = __libc_realloc(block, size);
    // Null with a size keeps the block as it was; with none, the block is freed.
    if (moved || size == 0)
        vlx::test::hold(int64_t(malloc_usable_size(moved)) - before);
    return moved;
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept
{
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    return vlx::test::counted(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    return memalign(alignment, size);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0 || alignment == 0)
        return EINVAL;
    void* made = memalign(alignment, size);
    if (!made)
        return ENOMEM;
    *block = made;
    return 0;
}

void* valloc(std::size_t size) noexcept
{
    return vlx::test::counted(__libc_valloc(size));
}

void* pvalloc(std::size_t size) noexcept
{
    return vlx::test::counted(__libc_pvalloc(size));
}

} // extern "C"

// The nothrow and array forms of the standard library call these; the aligned forms call aligned_alloc() and free().
void* operator new(std::size_t size)
{
    using namespace vlx::test;
    void* block = __libc_malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    countOrRefuse(block);
    return block;
}

void operator delete(void* block) noexcept
{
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

#pragma once

#include <cstdint>

namespace vlx::test {

/// The most that this process holds on the heap (through operator new and the malloc family, on every thread and in
/// every library) from the creation of this object on, in bytes, as the allocation functions of counted_heap.cpp count
/// it. Unlike the resident memory that the system tells, it does not move when the system drops pages of the program's
/// files or reads them back, as it does all the time when memory is short, nor with what the allocator keeps of freed
/// blocks, so that a bound on it holds on a busy machine as on an idle one. Only a test program that links
/// counted_heap.cpp counts; sanitized builds keep the sanitizer's allocator and measure nothing.
class HeapPeak {
public:
    HeapPeak();

    /// Whether this program counts its heap.
    static bool measures();

    /// How far the most held rose above what was held when the object was made, in bytes.
    int64_t growth() const;

private:
    int64_t start_ = 0;
};

/// While it lives, operator new refuses with std::bad_alloc, on every thread, what would take the heap more than
/// `bytes` above what was held when the object was made, as the system refuses memory beyond an address-space limit.
/// The malloc family is counted but never refused. Only one at a time, and only where HeapPeak::measures().
class HeapCeiling {
public:
    explicit HeapCeiling(int64_t bytes);
    ~HeapCeiling();
    HeapCeiling(const HeapCeiling&) = delete;
    HeapCeiling& operator=(const HeapCeiling&) = delete;

    /// How many allocations were refused on threads other than the one that made the object.
    int refusedOnOtherThreads() const;
};

} // namespace vlx::test

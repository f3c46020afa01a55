#pragma once

#include <cstdint>

namespace vlx::test {

/// The most that this process holds on the heap (through operator new) from the creation of this object on, in bytes,
/// as the allocation functions of counted_heap.cpp count it. Unlike the resident memory that the system tells, it does
/// not move when the system drops pages of the program's files or reads them back, as it does all the time when
/// memory is short, so that a bound on it holds on a busy machine as on an idle one. Only a test program that links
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

} // namespace vlx::test

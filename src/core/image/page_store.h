#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace vlx {

/// Memory for large pixel buffers, in whole large pages, that keeps the pages of freed buffers and hands them to the
/// buffers asked for next. The system clears every page that it gives a process, and takes back what a process frees:
/// a render that frees its sources' blocks while it makes its pyramid's would otherwise pay for clearing the same
/// amount of memory twice. Pages are moved from freed buffers into new ones of any size, so the sizes need not match.
///
/// Fresh pages are taken from the system only once none are kept, so that what is kept never adds to the most that
/// the process holds; kept pages go back to the system on release() and trimKept(), and once they have been kept for
/// a few seconds without a buffer taking them. Pages are kept only once
/// keepFreedPages() has been told so: under a memory limit, and in the libraries that carry a copy of this store,
/// freed pages go back at once. Where the system cannot move pages, every buffer is fresh. Any thread may call.
class PageStore {
public:
    /// Buffers smaller than this are better served by the allocator's heaps.
    static constexpr size_t smallest = size_t(4) << 20;
    /// Buffers begin on a large page of the system, of this size, and take whole small pages.
    static constexpr size_t largePageBytes = size_t(2) << 20;
    static constexpr size_t smallPageBytes = size_t(4) << 10;

    /// A buffer of at least `bytes`, aligned to largePageBytes, with undefined content; null when the system has no
    /// memory for it.
    static uint8_t* take(size_t bytes);
    /// Takes back a buffer that take() gave, keeping its pages; false, and nothing done, for any other pointer.
    static bool give(void* buffer);
    /// The bytes that `buffer`, one of take()'s, can hold; 0 for any other pointer.
    static size_t capacity(const void* buffer);

    /// Whether the pages of buffers freed from now on are kept; when not, those kept go back at once.
    static void keepFreedPages(bool keep);

    /// The bytes of the pages kept now, which count as held by the process until they are reused or released.
    static int64_t keptBytes() { return kept_.load(std::memory_order_relaxed); }
    /// Gives kept pages back to the system until at most `bytes` remain.
    static void trimKept(int64_t bytes);
    /// Gives all kept pages back, for a point after which no large buffers are made for a while.
    static void release() { trimKept(0); }

private:
    static inline std::atomic<int64_t> kept_ = 0;
    static inline std::atomic<bool> keeping_ = false;
};

} // namespace vlx

#include "core/image/page_store.h"

#include "core/platform/coarse_clock.h"

#include <sys/mman.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace vlx {
namespace {

/// Pages that lie within one mapping of the system, which is what a move needs.
struct Segment {
    uintptr_t start = 0;
    size_t bytes = 0;
    uint64_t keptSince = 0; ///< coarseMilliseconds() when its buffer was freed
};

/// Pages that no buffer has taken for so long are not likely to be taken soon: a render makes its blocks within a
/// stripe or two of freeing others. Kept longer, they would add to the memory that the process holds while it makes
/// things of other kinds, such as the saver's rows.
constexpr uint64_t keptMilliseconds = 2000;

struct Buffer {
    size_t bytes = 0;
    std::vector<Segment> segments;
};

std::mutex storeMutex;
std::unordered_map<uintptr_t, Buffer> buffersOut;
std::vector<Segment> keptSegments;

constexpr size_t roundedUp(size_t bytes, size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

void unmap(uintptr_t start, size_t bytes)
{
    if (bytes > 0)
        munmap(reinterpret_cast<void*>(start), bytes);
}

/// Moves the pages at `from` to `to`, replacing what was mapped there.
bool movePages([[maybe_unused]] uintptr_t from, [[maybe_unused]] size_t bytes, [[maybe_unused]] uintptr_t to)
{
#ifdef MREMAP_FIXED
    return mremap(reinterpret_cast<void*>(from), bytes, bytes, MREMAP_MAYMOVE | MREMAP_FIXED,
                  reinterpret_cast<void*>(to)) != MAP_FAILED;
#else
    return false;
#endif
}

/// Fresh pages on a large page, so that the system can back the buffer with such pages and move them whole.
uintptr_t mapFresh(size_t bytes)
{
    const size_t reach = bytes + PageStore::largePageBytes;
    void* mapped = mmap(nullptr, reach, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return 0;
    const uintptr_t first = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t start = roundedUp(first, PageStore::largePageBytes);
    unmap(first, start - first);
    unmap(start + bytes, first + reach - start - bytes);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(start), bytes, MADV_HUGEPAGE);
#endif
    return start;
}

/// Takes the first `bytes` of a kept segment away. What remains begins on the next large page; the small pages
/// before it go back to the system.
void dropFront(Segment& segment, size_t bytes, std::atomic<int64_t>& kept)
{
    const uintptr_t end = segment.start + segment.bytes;
    const uintptr_t rest = std::min<uintptr_t>(roundedUp(segment.start + bytes, PageStore::largePageBytes), end);
    unmap(segment.start + bytes, rest - segment.start - bytes);
    kept -= int64_t(rest - segment.start);
    segment = {rest, end - rest, segment.keptSince};
}

/// Gives back the segments kept for too long, and answers the time now.
uint64_t dropKeptTooLong(std::atomic<int64_t>& kept)
{
    const uint64_t now = coarseMilliseconds();
    const uint64_t oldest = now - std::min(now, keptMilliseconds);
    std::erase_if(keptSegments, [&](const Segment& segment) {
        if (segment.keptSince >= oldest)
            return false;
        unmap(segment.start, segment.bytes);
        kept -= int64_t(segment.bytes);
        return true;
    });
    return now;
}

} // namespace

uint8_t* PageStore::take(size_t bytes)
{
    const size_t size = roundedUp(std::max<size_t>(bytes, 1), smallPageBytes);
    const std::lock_guard lock(storeMutex);
    dropKeptTooLong(kept_);
    Buffer buffer{size, {}};

    // One kept segment that holds the whole buffer serves it, the tightest first; the rest of it stays kept.
    const auto fits = std::ranges::min_element(
        keptSegments, {}, [size](const Segment& segment) { return segment.bytes >= size ? segment.bytes : SIZE_MAX; });
    uintptr_t start = 0;
    if (fits != keptSegments.end() && fits->bytes >= size) {
        start = fits->start;
        buffer.segments.push_back({start, size});
        dropFront(*fits, size, kept_);
        if (fits->bytes == 0)
            keptSegments.erase(fits);
    } else {
        // Otherwise the kept pages move into a fresh range, the largest segments first and each onto a large page,
        // and fresh pages make up the rest: where pages must be fresh, nothing stays kept beside them.
        start = mapFresh(size);
        if (start == 0)
            return nullptr;
        std::ranges::sort(keptSegments, std::greater{}, &Segment::bytes);
        size_t filled = 0;
        while (filled < size && !keptSegments.empty()) {
            Segment& segment = keptSegments.front();
            const size_t needed = size - filled;
            const size_t moved = segment.bytes >= needed ? needed : segment.bytes / largePageBytes * largePageBytes;
            if (moved > 0 && movePages(segment.start, moved, start + filled)) {
                buffer.segments.push_back({start + filled, moved});
                filled += moved;
                dropFront(segment, moved, kept_);
            } else {
                // Pages that cannot move, or not onto a large page, are of no use here; fresh ones take their place.
                unmap(segment.start, segment.bytes);
                kept_ -= int64_t(segment.bytes);
                segment.bytes = 0;
            }
            if (segment.bytes == 0)
                keptSegments.erase(keptSegments.begin());
        }
        if (filled < size)
            buffer.segments.push_back({start + filled, size - filled});
    }
    buffersOut.emplace(start, std::move(buffer));
    return reinterpret_cast<uint8_t*>(start);
}

bool PageStore::give(void* pointer)
{
    const uintptr_t start = reinterpret_cast<uintptr_t>(pointer);
    // Hardly an allocation of the heaps is aligned like this; the lock is taken only for those that are.
    if (start == 0 || start % largePageBytes != 0)
        return false;
    const std::lock_guard lock(storeMutex);
    const auto found = buffersOut.find(start);
    if (found == buffersOut.end())
        return false;
    if (keeping_) {
        const uint64_t now = dropKeptTooLong(kept_);
        for (const Segment& segment : found->second.segments)
            keptSegments.push_back({segment.start, segment.bytes, now});
        kept_ += int64_t(found->second.bytes);
    } else {
        for (const Segment& segment : found->second.segments)
            unmap(segment.start, segment.bytes);
    }
    buffersOut.erase(found);
    return true;
}

void PageStore::keepFreedPages(bool keep)
{
    keeping_ = keep;
    if (!keep)
        release();
}

size_t PageStore::capacity(const void* pointer)
{
    const uintptr_t start = reinterpret_cast<uintptr_t>(pointer);
    if (start == 0 || start % largePageBytes != 0)
        return 0;
    const std::lock_guard lock(storeMutex);
    const auto found = buffersOut.find(start);
    return found == buffersOut.end() ? 0 : found->second.bytes;
}

void PageStore::trimKept(int64_t bytes)
{
    if (keptBytes() <= bytes)
        return;
    const std::lock_guard lock(storeMutex);
    // The smallest go first: the large ones serve more buffers whole.
    std::ranges::sort(keptSegments, std::greater{}, &Segment::bytes);
    while (kept_ > bytes && !keptSegments.empty()) {
        Segment& segment = keptSegments.back();
        const size_t cut = roundedUp(size_t(kept_ - std::max<int64_t>(bytes, 0)), smallPageBytes);
        if (cut < segment.bytes) {
            // The end of the segment goes.
            segment.bytes -= cut;
            unmap(segment.start + segment.bytes, cut);
            kept_ -= int64_t(cut);
            break;
        }
        unmap(segment.start, segment.bytes);
        kept_ -= int64_t(segment.bytes);
        keptSegments.pop_back();
    }
}

} // namespace vlx

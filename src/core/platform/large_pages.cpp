#include "core/platform/large_pages.h"

#include <sys/mman.h>

#include <memory>

namespace vlx {

void preferLargePages([[maybe_unused]] void* buffer, [[maybe_unused]] size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr size_t largePage = 2 << 20;
    if (std::align(largePage, largePage, buffer, size))
        madvise(buffer, size / largePage * largePage, MADV_HUGEPAGE);
#endif
}

void mapForWriting([[maybe_unused]] void* buffer, [[maybe_unused]] size_t size)
{
#ifdef MADV_POPULATE_WRITE
    constexpr size_t page = 4096;
    if (std::align(page, page, buffer, size))
        madvise(buffer, size / page * page, MADV_POPULATE_WRITE);
#endif
}

} // namespace vlx

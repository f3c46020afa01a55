/*
 * Advises the kernel about the whole 2 MiB pages inside a buffer.
 */
#include "core/platform/large_pages.h"

#include <sys/mman.h>

#include <memory>

namespace vlx {

void preferLargePages([[maybe_unused]] void* buffer, [[maybe_unused]] size_t size)
{
#ifdef MADV_HUGEPAGE
    constexpr size_t largePage = 2 << 20;
    // std::align moves buffer up to a boundary and shrinks size accordingly.
    if (std::align(largePage, largePage, buffer, size))
        madvise(buffer, size / largePage * largePage, MADV_HUGEPAGE);
#endif
}

} // namespace vlx

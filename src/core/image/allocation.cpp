/*
 * Routes allocation through realloc() and release through free(), so a buffer from any of these
 * functions may be released by any of the releasing ones.
 */
#include "core/image/allocation.h"

#include "core/platform/large_pages.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace vlx {

uint8_t* talloc(size_t size)
{
    return trealloc(nullptr, size);
}

// Asking for at least one byte keeps null unambiguous.
uint8_t* trealloc(uint8_t* buffer, size_t size)
{
    return static_cast<uint8_t*>(std::realloc(buffer, std::max<size_t>(size, 1)));
}

void tfree(void* buffer)
{
    std::free(buffer);
}

uint8_t* palloc(int size)
{
    return prealloc(nullptr, size);
}
uint8_t* prealloc(uint8_t* buffer, int size)
{
    // A negative size would turn into a huge size_t; on null the old buffer stays allocated and
    // remains the caller's.
    return size < 0 ? nullptr : trealloc(buffer, size_t(size));
}
void pfree(uint8_t* buffer)
{
    tfree(buffer);
}

PixelBuffer allocatePixels(size_t size)
{
    PixelBuffer buffer(talloc(size));
    if (!buffer)
        throw std::bad_alloc();
    preferLargePages(buffer.get(), size);
    return buffer;
}

} // namespace vlx

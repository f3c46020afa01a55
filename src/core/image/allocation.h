#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vlx {

// All pixel memory comes from here. A failure gives null; reallocation keeps the old bytes; null may be freed.
uint8_t* talloc(size_t size);
uint8_t* trealloc(uint8_t* buffer, size_t size);
void tfree(void* buffer);

// The same, with the signatures that the format plug-ins are handed.
uint8_t* palloc(int size);
uint8_t* prealloc(uint8_t* buffer, int size);
void pfree(uint8_t* buffer);

struct PixelBufferDeleter {
    void operator()(uint8_t* buffer) const { tfree(buffer); }
};
using PixelBuffer = std::unique_ptr<uint8_t[], PixelBufferDeleter>;

/// Uninitialised bytes, aligned to 16. Throws std::bad_alloc.
PixelBuffer allocatePixels(size_t size);

} // namespace vlx

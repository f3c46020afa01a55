#pragma once

#include <cstddef>

namespace vlx {

/// Asks the system to back a fresh buffer that will be written throughout with large pages, which saves most of the
/// page faults of its first use. Only a hint; does nothing for small buffers or where there are no such pages.
void preferLargePages(void* buffer, size_t size);

} // namespace vlx

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vlx {

/// What the system lets this process keep in memory, in bytes; -1 where nothing limits it.
struct MemoryLimits {
    int64_t physical = -1;
    int64_t controlGroup = -1; ///< of the process's control group or one of its ancestors, cgroup v1 or v2
    int64_t addressSpace = -1; ///< RLIMIT_AS
    int64_t data = -1;         ///< RLIMIT_DATA

    /// The least of them, or -1.
    int64_t smallest() const;
};

/// Asks the system; cheap enough to call before every large render.
MemoryLimits memoryLimits();

/// What this process holds now, in bytes, as each limit counts it; -1 where the system does not say.
struct MemoryUse {
    int64_t resident = -1;     ///< in physical memory: what control groups and physical memory count
    int64_t addressSpace = -1; ///< all mappings, reserved or not: what RLIMIT_AS counts
    int64_t data = -1;         ///< private writable mappings: what RLIMIT_DATA counts
};

MemoryUse memoryUse();

/// Under an address-space limit (RLIMIT_AS), keeps the allocator to a few heaps instead of reserving one for every
/// thread: the reservations count against the limit although they are hardly used, and take gigabytes with many
/// threads. Does nothing without such a limit or where the allocator has no such choice. Call it once, early.
void fitAllocatorIntoAddressSpace();

/// Under a memory limit below physical memory (`limit` > 0: of a control group, a resource limit or the user), has
/// the allocator give large blocks back to the system as soon as they are freed. Left to itself it keeps them for
/// reuse in the heap of the thread that freed them, where they count as resident against the limit although nothing
/// uses them: after loading a few dozen photographs, most of a gigabyte that the stream images then lack. Does
/// nothing without such a limit, where reusing blocks saves clearing fresh pages, or where the allocator has no such
/// choice. Call it once, early.
void fitAllocatorIntoMemoryLimit(int64_t limit);

/// The smallest memory limit of the control groups that `membership` (the text of /proc/self/cgroup) names and of
/// their ancestors, where the hierarchies are mounted below `mountRoot` as on a Linux system ("memory" for v1;
/// the root itself or "unified" for v2); -1 when none. A group whose files cannot be read does not count.
int64_t controlGroupLimit(std::string_view membership, const std::string& mountRoot);

} // namespace vlx

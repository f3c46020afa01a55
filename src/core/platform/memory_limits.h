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

/// The bytes of this process now in physical memory; -1 when the system does not say.
int64_t residentBytes();

/// The smallest memory limit of the control groups that `membership` (the text of /proc/self/cgroup) names and of
/// their ancestors, where the hierarchies are mounted below `mountRoot` as on a Linux system ("memory" for v1;
/// the root itself or "unified" for v2); -1 when none. A group whose files cannot be read does not count.
int64_t controlGroupLimit(std::string_view membership, const std::string& mountRoot);

} // namespace vlx

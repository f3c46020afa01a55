#include "core/platform/memory_limits.h"

#include <sys/resource.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>

namespace vlx {
namespace {

/// Version 1 writes a limit of all bits but the page offset for "none"; no real limit comes near.
constexpr int64_t unlimitedFrom = int64_t(1) << 62;

/// Keeps the smaller of two limits, where -1 is none.
int64_t least(int64_t a, int64_t b)
{
    if (a < 0)
        return b;
    return b < 0 ? a : std::min(a, b);
}

/// The number in a limit file; -1 for "max", a missing file or anything else.
int64_t limitIn(const std::string& path)
{
    std::ifstream file(path);
    std::string text;
    if (!(file >> text))
        return -1;
    int64_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value >= unlimitedFrom)
        return -1;
    return value;
}

/// The limit of the group at `group` (such as "/a/b") and of all its ancestors below `hierarchy`.
int64_t limitAlong(const std::string& hierarchy, std::string group, const char* fileName)
{
    int64_t limit = -1;
    while (true) {
        while (!group.empty() && group.back() == '/')
            group.pop_back();
        limit = least(limit, limitIn(hierarchy + group + '/' + fileName));
        const size_t parent = group.rfind('/');
        if (group.empty() || parent == std::string::npos)
            return limit;
        group.resize(parent);
    }
}

bool listsController(std::string_view controllers, std::string_view name)
{
    while (!controllers.empty()) {
        const size_t comma = controllers.find(',');
        if (controllers.substr(0, comma) == name)
            return true;
        if (comma == std::string_view::npos)
            break;
        controllers.remove_prefix(comma + 1);
    }
    return false;
}

int64_t resourceLimit(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return -1;
    return int64_t(std::min<rlim_t>(limit.rlim_cur, rlim_t(unlimitedFrom)));
}

std::string fileText(const char* path)
{
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

int64_t MemoryLimits::smallest() const
{
    return least(least(physical, controlGroup), least(addressSpace, data));
}

int64_t controlGroupLimit(std::string_view membership, const std::string& mountRoot)
{
    int64_t limit = -1;
    while (!membership.empty()) {
        const size_t end = std::min(membership.find('\n'), membership.size());
        const std::string_view line = membership.substr(0, end);
        membership.remove_prefix(std::min(end + 1, membership.size()));

        // Each line reads "hierarchy:controllers:group"; version 2 has hierarchy 0 and no controllers.
        const size_t first = line.find(':');
        const size_t second = first == std::string_view::npos ? first : line.find(':', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string_view controllers = line.substr(first + 1, second - first - 1);
        const std::string group(line.substr(second + 1));
        if (controllers.empty() && line.substr(0, first) == "0") {
            for (const char* mount : {"", "/unified"})
                limit = least(limit, limitAlong(mountRoot + mount, group, "memory.max"));
        } else if (listsController(controllers, "memory")) {
            limit = least(limit, limitAlong(mountRoot + "/memory", group, "memory.limit_in_bytes"));
        }
    }
    return limit;
}

MemoryLimits memoryLimits()
{
    MemoryLimits limits;
    limits.physical = int64_t(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE);
    if (limits.physical <= 0)
        limits.physical = -1;
    limits.controlGroup = controlGroupLimit(fileText("/proc/self/cgroup"), "/sys/fs/cgroup");
    limits.addressSpace = resourceLimit(RLIMIT_AS);
    limits.data = resourceLimit(RLIMIT_DATA);
    return limits;
}

MemoryUse memoryUse()
{
    // In pages: all mappings, resident, shared, code, libraries (unused) and data with the stack.
    std::ifstream file("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    int64_t shared = 0;
    int64_t code = 0;
    int64_t libraries = 0;
    int64_t data = 0;
    if (!(file >> size >> resident >> shared >> code >> libraries >> data))
        return {};
    const int64_t page = sysconf(_SC_PAGESIZE);
    return {resident * page, size * page, data * page};
}

void fitAllocatorIntoAddressSpace()
{
#ifdef __GLIBC__
    // Two heaps hold a large render's reservations to little; the price is that threads wait for the allocator
    // now and then.
    constexpr int heaps = 2;
    // The program calls this at its start, before any thread that could allocate.
    if (resourceLimit(RLIMIT_AS) > 0)
        mallopt(M_ARENA_MAX, heaps); // NOLINT(concurrency-mt-unsafe)
#endif
}

void fitAllocatorIntoMemoryLimit(int64_t limit)
{
#ifdef __GLIBC__
    // A fixed threshold also keeps the allocator from raising its trim threshold, so that the free tops of the heaps
    // go back too. Rows and pixel blocks lie far above it.
    constexpr int largeBlock = 4 << 20;
    // glibc sets the threshold under the main heap's lock; a thread that allocates meanwhile with the old one only
    // takes one block from the heap instead of the system, or the other way round.
    if (limit > 0)
        mallopt(M_MMAP_THRESHOLD, largeBlock); // NOLINT(concurrency-mt-unsafe)
#else
    (void)limit;
#endif
}

} // namespace vlx

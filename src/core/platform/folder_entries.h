#pragma once

#include <cstdint>
#include <sys/syscall.h>
#include <unistd.h>

namespace vlx {

/// Calls `visit(const char* name)` for each entry of the open folder `folder` but "." and "..", and answers whether
/// it removed the entry. Names that go during a pass may hide others from it, so passes follow while one removed
/// anything, at most four. System calls only: a signal handler may call it.
template <class Visit>
void removeEntriesOf(int folder, Visit visit)
{
    struct Entry {
        uint64_t inode;
        int64_t offset;
        unsigned short length;
        unsigned char type;
        char name[1];
    };
    constexpr int kMostPasses = 4;
    for (int pass = 0, removed = 1; pass < kMostPasses && removed > 0; ++pass) {
        removed = 0;
        ::lseek(folder, 0, SEEK_SET);
        alignas(8) char buffer[4096];
        for (long bytes; (bytes = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer)) > 0;) {
            for (long at = 0; at < bytes;) {
                const auto* entry = reinterpret_cast<const Entry*>(buffer + at);
                at += entry->length;
                const char* name = entry->name;
                const bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
                if (!dots && visit(name))
                    ++removed;
            }
        }
    }
}

} // namespace vlx

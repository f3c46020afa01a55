/*
 * Reads and writes files at explicit offsets through POSIX calls, so no shared file position is
 * involved. The single-buffer reads and writes all pass through one loop that resumes after short
 * transfers and signals, while the write of several parts keeps its own loop over an iovec list.
 * The remaining functions query a file's size and time, punch holes and measure free space without
 * keeping any state.
 */
#include "core/platform/system_file.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace vlx {
namespace {

template <class Byte, class Call>
bool transferAll(int descriptor, int64_t offset, std::span<Byte> bytes, Call call)
{
    while (!bytes.empty()) {
        const ssize_t done = call(descriptor, bytes.data(), bytes.size(), offset);
        if (done < 0 && errno == EINTR)
            continue;
        // Zero from pread means the end of the file, so a range reaching past it fails, although
        // the bytes before the end are already in the buffer.
        if (done <= 0)
            return false;
        bytes = bytes.subspan(done);
        offset += done;
    }
    return true;
}

FileVersion versionOf(const struct stat& status)
{
    constexpr int64_t nanosecondsPerSecond = 1'000'000'000;
    // Widened before multiplying, so that a 32-bit time_t cannot overflow; 2 s and 5 ns give
    // 2000000005.
    return {status.st_size, int64_t(status.st_mtim.tv_sec) * nanosecondsPerSecond + status.st_mtim.tv_nsec};
}

} // namespace

// A failed open, also when the last path component is a symbolic link, leaves -1 here; pread and
// pwrite then fail with EBADF.
RandomAccessFile::RandomAccessFile(const std::wstring& path)
    : descriptor_(::open(toUtf8(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR))
{
}

RandomAccessFile::~RandomAccessFile()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool RandomAccessFile::readAt(int64_t offset, std::span<uint8_t> bytes) const
{
    return readFileAt(descriptor_, offset, bytes);
}

bool readFileAt(int descriptor, int64_t offset, std::span<uint8_t> bytes)
{
    return transferAll(descriptor, offset, bytes, ::pread);
}

bool RandomAccessFile::writeAt(int64_t offset, std::span<const uint8_t> bytes) const
{
    return transferAll(descriptor_, offset, bytes, ::pwrite);
}

bool RandomAccessFile::writeAt(int64_t offset, std::span<const std::span<const uint8_t>> parts) const
{
    std::vector<iovec> vectors;
    // Empty parts are left out because a call with nothing but those would return 0, which counts
    // as failure below.
    for (const std::span<const uint8_t> part : parts)
        if (!part.empty())
            vectors.push_back({const_cast<uint8_t*>(part.data()), part.size()});
    std::span<iovec> left(vectors);
    while (!left.empty()) {
        // The system rejects more than IOV_MAX entries in one call, so longer lists take several
        // rounds.
        const ssize_t done = ::pwritev(descriptor_, left.data(), int(std::min<size_t>(left.size(), IOV_MAX)), offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return false;
        offset += done;
        // Drop the parts written whole, and the written beginning of a part written in part.
        for (size_t written = size_t(done); written > 0;) {
            // With parts of 10 and 20 bytes and 15 written, the first is dropped and the second
            // goes on at its byte 5 with 15 left.
            const size_t taken = std::min(written, left.front().iov_len);
            left.front().iov_base = static_cast<uint8_t*>(left.front().iov_base) + taken;
            left.front().iov_len -= taken;
            written -= taken;
            if (left.front().iov_len == 0)
                left = left.subspan(1);
        }
    }
    return true;
}

// Two failed queries compare equal, so check the size for -1 before taking equal versions as an
// unchanged file.
FileVersion fileVersion(int descriptor)
{
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 ? versionOf(status) : FileVersion{};
}

FileVersion fileVersion(const std::wstring& path)
{
    struct stat status {};
    return ::stat(toUtf8(path).c_str(), &status) == 0 ? versionOf(status) : FileVersion{};
}

bool releaseFileRange(const std::wstring& path, int64_t offset, int64_t bytes)
{
#ifdef __linux__
    const int descriptor = ::open(toUtf8(path).c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return false;
    int result = -1;
    do
        result = ::fallocate(descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, bytes);
    while (result != 0 && errno == EINTR);
    ::close(descriptor);
    return result == 0;
#else
    (void)path, (void)offset, (void)bytes;
    return false;
#endif
}

uint64_t freeSpaceOnDrive(const std::wstring& path)
{
    // Blocks are counted in units of f_frsize: 1000 available at 4096 bytes give 4096000.
    struct statvfs volume {};
    if (::statvfs(toUtf8(path).c_str(), &volume) != 0)
        return ~uint64_t(0);
    // Not f_bfree, which also counts the blocks that the volume keeps back from ordinary programs.
    return uint64_t(volume.f_bavail) * volume.f_frsize;
}

} // namespace vlx

#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vlx {

/// An unbuffered file of the user's own, read and written at offsets. It is created when missing and keeps its content.
class RandomAccessFile {
public:
    explicit RandomAccessFile(const std::wstring& path);
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;
    ~RandomAccessFile();

    // True only when the file is open and every byte was transferred.
    [[nodiscard]] bool readAt(int64_t offset, std::span<uint8_t> bytes) const;
    [[nodiscard]] bool writeAt(int64_t offset, std::span<const uint8_t> bytes) const;
    /// Writes the parts one after the other from `offset` on, in as few system calls as the system allows.
    [[nodiscard]] bool writeAt(int64_t offset, std::span<const std::span<const uint8_t>> parts) const;

private:
    int descriptor_;
};

/// One state of an open file. Writing to it, cutting it short or copying another file onto it gives another.
struct FileVersion {
    int64_t size = -1; ///< -1 when the file cannot be asked
    int64_t modifiedNanoseconds = 0;
    bool operator==(const FileVersion&) const = default;
};

/// Reads the bytes from `offset` on of the file open as `descriptor`, without moving its position. True only when
/// every byte was read.
[[nodiscard]] bool readFileAt(int descriptor, int64_t offset, std::span<uint8_t> bytes);

/// Of the file open as `descriptor`, which is read at this moment.
FileVersion fileVersion(int descriptor);
/// Of the file at `path`, following links; a size of -1 when there is none or it cannot be asked.
FileVersion fileVersion(const std::wstring& path);

/// Gives the room on disk of the bytes `offset` .. `offset` + `bytes` - 1 of the existing file at `path` back to its
/// volume, for content that nobody will read again: they read as zeros afterwards, and the file keeps its size. A
/// missing file is not created. False where nothing was given back, as on a volume or a system that cannot do so.
/// It may take as long as deleting that much of the file would.
bool releaseFileRange(const std::wstring& path, int64_t offset, int64_t bytes);

/// The bytes that a program may still write to the volume that holds `path`, as `df` shows them; all bits set when it
/// cannot be asked.
uint64_t freeSpaceOnDrive(const std::wstring& path);

} // namespace vlx

#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace vlx::VxRenderer {

/// The files that hold the evicted blocks of one stream image, 16 fixed slots to a file. They are created on the first
/// write and deleted with this object. Any thread may call; a block must not be read or written while it is written.
class SwapFiles {
public:
    SwapFiles(int blockCount, size_t largestBlockBytes, int bytesPerPixel, bool compressed);
    SwapFiles(const SwapFiles&) = delete;
    SwapFiles& operator=(const SwapFiles&) = delete;
    ~SwapFiles();

    // True only when the whole block was transferred.
    [[nodiscard]] bool writeBlock(int block, std::span<const uint8_t> data);
    [[nodiscard]] bool readBlock(int block, std::span<uint8_t> data) const;

private:
    int64_t slotOffset(int block) const;
    std::wstring createTmpFilename(int file) const;
    /// The name of the file that holds `block`, made on the first call.
    std::wstring fileFor(int block);
    std::wstring existingFileFor(int block) const;

    size_t slotBytes_;
    int elementBytes_;
    bool compressed_;
    mutable std::mutex namesMutex_;
    std::vector<std::wstring> names_; ///< under namesMutex_
};

} // namespace vlx::VxRenderer

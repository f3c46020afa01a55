#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vlx::VxRenderer {

/// The files that hold the evicted blocks of one stream image, 16 fixed slots to a file. They are created on the first
/// write and deleted with this object. Writes must not overlap one another; a read may overlap anything but the write
/// of its own block.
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

    size_t slotBytes_;
    int elementBytes_;
    bool compressed_;
    std::vector<std::wstring> names_;
};

} // namespace vlx::VxRenderer

#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace vlx::VxRenderer {

/// The files that hold the evicted blocks of one stream image, 16 fixed slots to a file. They are created on the first
/// write and deleted with this object. Any thread may call; a block must not be read or written while it is written.
/// A compressed block is coded and read in pieces, side by side on the helper pool, so that a thread whose block
/// another thread is bringing in does not wait for one thread's work on all of it.
class SwapFiles {
public:
    SwapFiles(int blockCount, size_t largestBlockBytes, int bytesPerPixel, bool compressed);
    SwapFiles(const SwapFiles&) = delete;
    SwapFiles& operator=(const SwapFiles&) = delete;
    ~SwapFiles();

    // True only when the whole block was transferred; a compressed block read back from a damaged file gives false.
    [[nodiscard]] bool writeBlock(int block, std::span<const uint8_t> data);
    [[nodiscard]] bool readBlock(int block, std::span<uint8_t> data) const;

private:
    int64_t slotOffset(int block) const;
    /// How many pieces a block of `blockBytes` is coded in.
    size_t pieceCount(size_t blockBytes) const;
    std::wstring createTmpFilename(int file) const;
    /// The name of the file that holds `block`, made on the first call.
    std::wstring fileFor(int block);
    std::wstring existingFileFor(int block) const;

    int elementBytes_;
    size_t pieceBytes_;
    size_t packetRoom_; ///< the most bytes that the packets of one piece take
    bool compressed_;
    size_t slotBytes_;
    mutable std::mutex namesMutex_;
    std::vector<std::wstring> names_; ///< under namesMutex_
};

} // namespace vlx::VxRenderer

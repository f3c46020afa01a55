#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace vlx::VxRenderer {

/// The files that hold the evicted blocks of one stream image, 16 fixed slots to a file. They are created on the first
/// write; this object's destruction has them deleted on the maintenance thread while the manager runs (see
/// DiskStreamImgManager::awaitSwapFileDeletions()), and at once otherwise. Any thread may call; a block must not be
/// read or written while it is written. A compressed block is coded and read in pieces, side by side on the helper
/// pool, so that a thread whose block another thread is bringing in does not wait for one thread's work on all of it.
/// Each piece has a check sum: in the file for a compressed block, in memory for a raw one, whose slots hold nothing
/// but its bytes.
class SwapFiles {
public:
    SwapFiles(int blockCount, size_t largestBlockBytes, int bytesPerPixel, bool compressed);
    SwapFiles(const SwapFiles&) = delete;
    SwapFiles& operator=(const SwapFiles&) = delete;
    ~SwapFiles();

    /// Deletes the files that destroyed images left for the maintenance thread, side by side on the helper pool, gives
    /// back the room of the slots still waiting for it (see releaseBlock()), and returns once that is done; a file that
    /// the maintenance thread has begun to delete may still exist. For a program that is about to end, where the pool
    /// has nothing else to do.
    static void deleteWaitingFiles();

    // True only when the whole block was transferred; a block read back from a damaged file gives false.
    [[nodiscard]] bool writeBlock(int block, std::span<const uint8_t> data);
    [[nodiscard]] bool readBlock(int block, std::span<uint8_t> data) const;
    /// Gives the room of the block's slot back to the disk, for a block that will not be read again, on the threads of
    /// the deletions while the manager runs and not at all otherwise: a large result's files then have less to free
    /// when they are deleted, which can take the disk as long as writing them. The slot reads as zeros afterwards,
    /// which fails a read, and a later write of the block may be lost to it. Any thread may call, but not with the
    /// manager's lock held.
    void releaseBlock(int block);

private:
    int64_t slotOffset(int block) const;
    /// How many pieces a block of `blockBytes` is coded in, and piece `i` of one.
    size_t pieceCount(size_t blockBytes) const;
    template <class Byte>
    std::span<Byte> piece(std::span<Byte> block, size_t i) const
    {
        return block.subspan(i * pieceBytes_, std::min(pieceBytes_, block.size() - i * pieceBytes_));
    }
    std::wstring createTmpFilename(int file) const;
    /// The name of the file that holds `block`, made on the first call.
    std::wstring fileFor(int block);
    std::wstring existingFileFor(int block) const;

    uint64_t serial_; ///< in the names, unique in this process, so that no file waiting for deletion is opened again
    int elementBytes_;
    size_t pieceBytes_;
    size_t packetRoom_; ///< the most bytes that the packets of one piece take
    bool compressed_;
    size_t slotBytes_;
    size_t piecesPerBlock_;
    std::vector<uint32_t> rawCheckSums_; ///< of each piece of each block as last written, for raw files
    mutable std::mutex namesMutex_;
    std::vector<std::wstring> names_; ///< under namesMutex_
};

} // namespace vlx::VxRenderer

#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace vlx {

/// Packs codes of varying width, least significant bit first, into blocks of a count byte and up to 255 data bytes.
/// A failed write shows in the state of the stream, which is borrowed.
class bitpacker {
public:
    explicit bitpacker(std::ostream& out) : out_(out) {}

    /// Packs the low `bits` bits of `code`, at most 32, and writes the blocks that are full. A negative count skips to
    /// the next byte instead.
    void submit(uint32_t code, int bits);
    /// The same without writing.
    void addcodetobuffer(uint32_t code, int bits);
    /// Completes the current byte and writes what is left. The last block is never a full one, and may be empty.
    void writeflush();

    /// Count bytes included.
    int64_t bytesWritten() const { return bytesWritten_; }

private:
    void writeFullBlocks();
    void writeBlock(size_t size);

    std::ostream& out_;
    std::vector<char> completeBytes_;
    uint64_t pending_ = 0;
    int pendingBits_ = 0;
    int64_t bytesWritten_ = 0;
};

} // namespace vlx

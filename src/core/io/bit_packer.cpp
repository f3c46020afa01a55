/*
 * Gathers codes in a 64-bit accumulator, moves each complete byte to completeBytes_ and sends
 * those to the stream in counted blocks.
 */
#include "core/io/bit_packer.h"

#include <ostream>

namespace vlx {
namespace {

constexpr size_t fullBlock = 255;
constexpr int toNextByte = -1;

} // namespace

void bitpacker::submit(uint32_t code, int bits)
{
    addcodetobuffer(code, bits);
    writeFullBlocks();
}

void bitpacker::addcodetobuffer(uint32_t code, int bits)
{
    if (bits < 0) {
        code = 0;
        // With 3 bits pending this adds 5 zero bits; with none pending it adds nothing.
        bits = (8 - pendingBits_) % 8;
    }
    // The 64-bit mask allows a width of 32; with at most 7 bits pending, no more than 39 are in
    // use.
    pending_ |= (code & ((uint64_t(1) << bits) - 1)) << pendingBits_;
    for (pendingBits_ += bits; pendingBits_ >= 8; pendingBits_ -= 8) {
        completeBytes_.push_back(char(pending_));
        pending_ >>= 8;
    }
}

void bitpacker::writeflush()
{
    submit(0, toNextByte);
    // submit() has already written the full blocks, so 0 to 254 bytes remain.
    writeBlock(completeBytes_.size());
}

void bitpacker::writeFullBlocks()
{
    while (completeBytes_.size() >= fullBlock)
        writeBlock(fullBlock);
}

void bitpacker::writeBlock(size_t size)
{
    out_.put(char(size)).write(completeBytes_.data(), std::streamsize(size));
    completeBytes_.erase(completeBytes_.begin(), completeBytes_.begin() + ptrdiff_t(size));
    bytesWritten_ += int64_t(size) + 1;
}

} // namespace vlx

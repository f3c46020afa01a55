#pragma once

#include <cstdint>
#include <span>

// The run-length coding of swapped blocks. A block is a sequence of elements of 1, 2, 4 or 6 bytes. A packet is the
// byte 0x80 + n - 1 and one element that is repeated n times, or the byte n - 1 and n elements; n is at most 128.
namespace vlx::VxRenderer {

int elementBytesFor(int bytesPerPixel);

constexpr size_t maxEncodedSize(size_t blockBytes)
{
    return blockBytes + (blockBytes + 127) / 128;
}

/// `packets` must hold maxEncodedSize() bytes. Returns how many were used.
size_t encodeBlock(std::span<const uint8_t> block, int elementBytes, uint8_t* packets);

/// Whether coding `block` saves about an eighth of its bytes or more, judged from the places where three equal
/// elements begin, which is far quicker than coding it. Photographs in half floats barely have such runs; empty
/// areas and flat colours do.
bool codingPays(std::span<const uint8_t> block, int elementBytes);

/// True when the packets fill the block exactly.
[[nodiscard]] bool decodeBlock(std::span<const uint8_t> packets, int elementBytes, std::span<uint8_t> block);

} // namespace vlx::VxRenderer

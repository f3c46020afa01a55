/*
 * Packs codes of varying width into bytes and compares the stream, including the length byte
 * before each block, with bytes worked out by hand.
 */
#include "core/io/bit_packer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vlx {
namespace {

TEST(BitPacker, CodesCrossBytesAndBlocksLowBitsFirst)
{
    using Codes = std::vector<std::pair<uint32_t, int>>;
    // Three bits of 0xFD leave 5; with 0x1FF above them that is 0xFFD, stored as FD 0F after the
    // length 2. A width of -1 pads to a whole byte, and repeating it adds nothing. 256 bytes make
    // blocks of 255 and 1.
    const std::pair<Codes, std::string> cases[] = {
        {{{0xFD, 3}, {0x1FF, 9}}, "\x02\xFD\x0F"},
        {{{1, 1}, {0xFF, -1}, {0xFF, -1}, {3, 2}}, "\x02\x01\x03"},
        {Codes(64, {0x41414141, 32}), '\xFF' + std::string(255, 'A') + '\x01' + 'A'},
    };
    for (const auto& [codes, expected] : cases) {
        std::ostringstream out;
        bitpacker packer(out);
        for (const auto& [code, bits] : codes)
            packer.submit(code, bits);
        packer.writeflush();
        EXPECT_EQ(out.str(), expected);
        EXPECT_EQ(packer.bytesWritten(), std::ssize(expected));
    }
}

} // namespace
} // namespace vlx

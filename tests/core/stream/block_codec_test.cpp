#include "core/stream/block_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace vlx::VxRenderer {
namespace {

using Bytes = std::vector<uint8_t>;
/// First elements and lengths of runs.
using Runs = std::vector<std::pair<size_t, size_t>>;

/// The packets as the format describes them, one element at a time: a run where three or more equal elements begin,
/// else the elements up to the next such place, at most 128 in a packet.
Bytes packetsByTheRule(const Bytes& block, size_t size)
{
    const size_t count = block.size() / size;
    const auto same = [&](size_t a, size_t b) { return std::memcmp(&block[a * size], &block[b * size], size) == 0; };
    const auto runAt = [&](size_t i) { return i + 2 < count && same(i, i + 1) && same(i, i + 2); };
    Bytes packets;
    size_t i = 0;
    while (i < count) {
        size_t n = 1;
        if (runAt(i)) {
            while (n < 128 && i + n < count && same(i, i + n))
                ++n;
            packets.push_back(uint8_t(0x80 + n - 1));
            packets.insert(packets.end(), &block[i * size], &block[(i + 1) * size]);
        } else {
            while (n < 128 && i + n < count && !runAt(i + n))
                ++n;
            packets.push_back(uint8_t(n - 1));
            packets.insert(packets.end(), &block[i * size], &block[(i + n) * size]);
        }
        i += n;
    }
    return packets;
}

/// `count` elements of noise, with each run of the list written over it: first element and length.
Bytes noiseWithRuns(size_t count, size_t size, const Runs& runs)
{
    std::mt19937 random(count * 31 + size);
    Bytes block(count * size);
    for (uint8_t& byte : block)
        byte = uint8_t(random());
    for (const auto& [first, length] : runs)
        for (size_t i = first + 1; i < first + length && i < count; ++i)
            std::memcpy(&block[i * size], &block[first * size], size);
    return block;
}

TEST(BlockCodec, PacketsFollowTheRuleWhereverRunsBeginAndEnd)
{
    // Runs of two, which stay literal, and of three, which do not, beside the places where a scan could go wrong: the
    // groups of sixteen elements, the longest packet, and the last elements of the block.
    const std::vector<std::pair<size_t, Runs>> cases = {
        {1, {}},
        {2, {{0, 2}}},
        {3, {{0, 3}}},
        {17, {{14, 3}}},
        {40, {{1, 3}}},
        {40, {{15, 2}, {16, 3}, {31, 3}}},
        {80, {{17, 3}}},
        {80, {{49, 4}}},
        {300, {{126, 3}, {127, 3}, {200, 2}, {297, 3}}},
        {300, {{0, 129}, {129, 2}, {140, 130}}},
        {1000, {{13, 3}, {45, 17}, {62, 33}, {95, 2}, {255, 200}, {455, 3}, {990, 10}}},
        {1000, {{0, 1000}}},
    };
    for (const size_t size : {1, 2, 4, 6}) {
        for (const auto& [count, runs] : cases) {
            const Bytes block = noiseWithRuns(count, size, runs);
            const Bytes expected = packetsByTheRule(block, size);
            Bytes packets(maxEncodedSize(block.size()));
            packets.resize(encodeBlock(block, int(size), packets.data()));
            EXPECT_EQ(packets, expected) << size << "-byte elements, " << count << " of them";

            Bytes decoded(block.size(), 0xA5);
            EXPECT_TRUE(decodeBlock(packets, int(size), decoded));
            EXPECT_EQ(decoded, block) << size << "-byte elements, " << count << " of them";
        }
    }
}

TEST(BlockCodec, CodingPaysWhereRunsOfThreeCoverAnEighthOrMore)
{
    // Runs of three or more, laid over noise, cover the share of the elements given; pairs of equal elements, however
    // many, save nothing.
    const auto runsOver = [](size_t count, size_t size, size_t runLength, size_t everyNth) {
        Runs runs;
        for (size_t first = 0; first + runLength <= count; first += runLength * everyNth)
            runs.emplace_back(first, runLength);
        return noiseWithRuns(count, size, runs);
    };
    const size_t count = 1 << 16;
    for (const size_t size : {1, 2, 4, 6}) {
        const std::pair<Bytes, bool> cases[] = {
            {noiseWithRuns(count, size, {}), false},
            {runsOver(count, size, 2, 1), false},
            {runsOver(count, size, 200, 20), false}, // a twentieth
            {runsOver(count, size, 200, 4), true},   // a quarter
            {runsOver(count, size, 5000, 2), true},  // half, in a few long runs
            {noiseWithRuns(count, size, {{0, count}}), true},
            {noiseWithRuns(2, size, {{0, 2}}), false},
        };
        for (size_t c = 0; c < std::size(cases); ++c) {
            const auto& [block, pays] = cases[c];
            EXPECT_EQ(codingPays(block, int(size)), pays) << size << "-byte elements, case " << c;
            if (pays) {
                Bytes packets(maxEncodedSize(block.size()));
                EXPECT_LE(encodeBlock(block, int(size), packets.data()) * 8, block.size() * 7);
            }
        }
    }
}

} // namespace
} // namespace vlx::VxRenderer

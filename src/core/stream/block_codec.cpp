#include "core/stream/block_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

namespace vlx::VxRenderer {
namespace {

constexpr size_t longestPacket = 128;
constexpr uint8_t runFlag = 0x80;

/// An element, or two, as a value that compares in one instruction; six bytes and more compare as an array.
template <size_t size>
using ElementValue = std::conditional_t<
    size == 1, uint8_t,
    std::conditional_t<
        size == 2, uint16_t,
        std::conditional_t<size == 4, uint32_t, std::conditional_t<size == 8, uint64_t, std::array<uint8_t, size>>>>>;

template <size_t size>
ElementValue<size> valueAt(const uint8_t* bytes)
{
    ElementValue<size> value;
    std::memcpy(&value, bytes, size);
    return value;
}

/// The elements of one block, read in place, with a bit for each that tells whether the next one equals it. Runs and
/// their ends are then found a word of bits at a time: blocks of photographs hold many short packets, and a test for
/// each element of each of them cost a mispredicted branch or two.
template <size_t size>
class Elements {
public:
    using Value = ElementValue<size>;

    explicit Elements(std::span<const uint8_t> block)
        : bytes_(block.data()), count_(block.size() / size), sameAsNext_(count_ / wordBits + 2),
          runStarts_(count_ / wordBits + 2)
    {
        for (size_t word = 0; word * wordBits < count_; ++word) {
            const size_t first = word * wordBits;
            const size_t compared = std::min(wordBits, count_ - 1 - first); // the last element has no next one
            uint64_t bits = 0;
            if (compared == wordBits) {
                // Compared into bytes, which the compiler does a vector at a time, and then packed eight to a byte.
                std::array<uint8_t, wordBits> same;
                for (size_t k = 0; k < wordBits; ++k)
                    same[k] = at(first + k) == at(first + k + 1);
                for (size_t k = 0; k < wordBits; k += 8) {
                    uint64_t eight;
                    std::memcpy(&eight, &same[k], 8);
                    bits |= (eight * 0x0102040810204080u >> 56) << k;
                }
            } else {
                for (size_t k = 0; k < compared; ++k)
                    bits |= uint64_t(at(first + k) == at(first + k + 1)) << k;
            }
            sameAsNext_[word] = bits;
        }
        for (size_t word = 0; word * wordBits < count_; ++word)
            runStarts_[word] = sameAsNext_[word] & (sameAsNext_[word] >> 1 | sameAsNext_[word + 1] << (wordBits - 1));
    }

    size_t count() const { return count_; }
    const uint8_t* address(size_t i) const { return bytes_ + i * size; }

    bool runStartsAt(size_t i) const { return runStarts_[i / wordBits] >> i % wordBits & 1; }

    /// The first position from `from` on, before `limit`, where three equal elements begin; `limit` if there is none.
    size_t nextRunStart(size_t from, size_t limit) const { return firstSet(runStarts_.data(), 0, from, limit); }

    /// The end of the run of elements equal to the one at `first`, at most `limit`.
    size_t runEnd(size_t first, size_t limit) const
    {
        return std::min(firstSet(sameAsNext_.data(), ~uint64_t(0), first, limit) + 1, limit);
    }

private:
    static constexpr size_t wordBits = 64;

    Value at(size_t i) const { return valueAt<size>(bytes_ + i * size); }

    /// The first position from `from` on, before `limit`, whose bit differs from `flip`'s; `limit` if there is none.
    static size_t firstSet(const uint64_t* words, uint64_t flip, size_t from, size_t limit)
    {
        size_t word = from / wordBits;
        uint64_t bits = (words[word] ^ flip) & ~uint64_t(0) << from % wordBits;
        while (!bits) {
            if (++word * wordBits >= limit)
                return limit;
            bits = words[word] ^ flip;
        }
        return std::min(word * wordBits + size_t(std::countr_zero(bits)), limit);
    }

    const uint8_t* bytes_;
    size_t count_;
    std::vector<uint64_t> sameAsNext_; ///< bit i % 64 of word i / 64 for element i; clear for the last element
    std::vector<uint64_t> runStarts_;  ///< likewise, set where three equal elements begin
};

/// Makes the element size a constant, so that comparing and copying an element are single instructions.
template <class Action>
auto withElementSize(int bytes, Action action)
{
    switch (bytes) {
    case 2:
        return action(std::integral_constant<size_t, 2>());
    case 4:
        return action(std::integral_constant<size_t, 4>());
    case 6:
        return action(std::integral_constant<size_t, 6>());
    default:
        return action(std::integral_constant<size_t, 1>());
    }
}

} // namespace

int elementBytesFor(int bytesPerPixel)
{
    if (bytesPerPixel == 8)
        return 4;
    return bytesPerPixel == 2 || bytesPerPixel == 4 || bytesPerPixel == 6 ? bytesPerPixel : 1;
}

bool codingPays(std::span<const uint8_t> block, int elementBytes)
{
    return withElementSize(elementBytes, [&](auto size) {
        const size_t count = block.size() / size;
        if (count < 3)
            return false;
        // Each place where three equal elements begin saves about one element. Runs lie in areas of many rows, so
        // that every sixteenth place tells them well enough, without reading each element; and photographs are told
        // from empty areas long before the end, where the runs are.
        constexpr size_t step = 16;
        const size_t places = (count - 2 + step - 1) / step;
        const size_t wanted = std::max<size_t>(places / 8, 1);
        const uint8_t* const bytes = block.data();
        size_t found = 0;
        for (size_t i = 0; i < count - 2; i += step) {
            // Three equal elements begin where the two elements from there on equal the two after the first.
            found += valueAt<2 * size>(bytes + i * size) == valueAt<2 * size>(bytes + (i + 1) * size);
            if (found >= wanted)
                return true;
        }
        return false;
    });
}

size_t encodeBlock(std::span<const uint8_t> block, int elementBytes, uint8_t* packets)
{
    return withElementSize(elementBytes, [&](auto size) {
        const Elements<size> elements(block);
        const size_t count = elements.count();
        uint8_t* out = packets;
        uint8_t* const outEnd = packets + maxEncodedSize(block.size());
        const uint8_t* const inEnd = block.data() + count * size;
        constexpr size_t chunk = 64;
        for (size_t first = 0, end = 0; first < count; first = end) {
            const size_t limit = std::min(count, first + longestPacket);
            const uint8_t* const in = elements.address(first);
            // Both ends are found and one is chosen, since whether a packet is a run or not is hard to foretell.
            const bool isRun = elements.runStartsAt(first);
            const size_t runEnd = elements.runEnd(first, limit);
            const size_t literalEnd = elements.nextRunStart(first + 1, limit);
            end = isRun ? runEnd : literalEnd;
            *out++ = uint8_t((isRun ? runFlag : 0) | (end - first - 1));
            const size_t bytes = isRun ? size : (end - first) * size;
            // A chunk at a time, past the packet's end where both sides have room: the next packet writes over it.
            if (size_t(inEnd - in) >= bytes + chunk && size_t(outEnd - out) >= bytes + chunk) {
                std::memcpy(out, in, chunk);
                for (size_t k = chunk; k < bytes; k += chunk)
                    std::memcpy(out + k, in + k, chunk);
            } else {
                std::memcpy(out, in, bytes);
            }
            out += bytes;
        }
        return size_t(out - packets);
    });
}

bool decodeBlock(std::span<const uint8_t> packets, int elementBytes, std::span<uint8_t> block)
{
    return withElementSize(elementBytes, [&](auto size) {
        constexpr size_t shortPacket = 16 * size;
        const uint8_t* in = packets.data();
        const uint8_t* const inEnd = in + packets.size();
        uint8_t* out = block.data();
        uint8_t* const outEnd = out + block.size();
        while (in != inEnd) {
            const bool isRun = *in & runFlag;
            const size_t produced = ((*in & ~runFlag) + 1) * size;
            const size_t payload = isRun ? size : produced;
            if (payload >= size_t(inEnd - in) || produced > size_t(outEnd - out))
                return false;
            // Most packets are short: those are copied a fixed number of bytes at a time, which needs no loop, where
            // the room on both sides allows; the bytes beyond the packet are overwritten by the next ones.
            const bool roomForShort = size_t(inEnd - in) > shortPacket && size_t(outEnd - out) >= shortPacket;
            ElementValue<size> value;
            std::memcpy(&value, in + 1, size);
            if (roomForShort && produced <= shortPacket) {
                // Copied from the packet or from copies of its element, whichever it is: which one is hard to foretell.
                std::array<ElementValue<size>, shortPacket / size> copies;
                copies.fill(value);
                std::memcpy(out, isRun ? reinterpret_cast<const uint8_t*>(copies.data()) : in + 1, shortPacket);
            } else if (isRun) {
                for (uint8_t* const end = out + produced; out != end; out += size)
                    std::memcpy(out, &value, size);
                out -= produced;
            } else {
                std::memcpy(out, in + 1, payload);
            }
            out += produced;
            in += 1 + payload;
        }
        return out == outEnd;
    });
}

} // namespace vlx::VxRenderer

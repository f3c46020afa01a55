#include "core/stream/block_codec.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace vlx::VxRenderer {
namespace {

constexpr size_t longestPacket = 128;
constexpr uint8_t runFlag = 0x80;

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

size_t encodeBlock(std::span<const uint8_t> block, int elementBytes, uint8_t* packets)
{
    return withElementSize(elementBytes, [&](auto size) {
        const uint8_t* elements = block.data();
        const size_t count = block.size() / size;
        const auto equal = [=](size_t a, size_t b) {
            return std::memcmp(elements + a * size, elements + b * size, size) == 0;
        };
        const auto runStartsAt = [=](size_t i) { return i + 2 < count && equal(i, i + 1) && equal(i, i + 2); };

        uint8_t* out = packets;
        for (size_t first = 0, end = 0; first < count; first = end) {
            const size_t limit = std::min(count, first + longestPacket);
            const bool isRun = runStartsAt(first);
            end = first + 1;
            while (end < limit && (isRun ? equal(first, end) : !runStartsAt(end)))
                ++end;
            *out++ = uint8_t((isRun ? runFlag : 0) | (end - first - 1));
            out = std::copy_n(elements + first * size, (isRun ? 1 : end - first) * size, out);
        }
        return size_t(out - packets);
    });
}

bool decodeBlock(std::span<const uint8_t> packets, int elementBytes, std::span<uint8_t> block)
{
    return withElementSize(elementBytes, [&](auto size) {
        while (!packets.empty()) {
            const bool isRun = packets[0] & runFlag;
            const size_t produced = ((packets[0] & ~runFlag) + 1) * size;
            const size_t payload = isRun ? size : produced;
            if (payload >= packets.size() || produced > block.size())
                return false;
            if (isRun) {
                for (size_t offset = 0; offset < produced; offset += size)
                    std::memcpy(&block[offset], &packets[1], size);
            } else {
                std::memcpy(block.data(), &packets[1], payload);
            }
            packets = packets.subspan(1 + payload);
            block = block.subspan(produced);
        }
        return block.empty();
    });
}

} // namespace vlx::VxRenderer

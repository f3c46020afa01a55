#include "render/pyramid/level_pixel.h"

#include <array>

namespace vlx::VxRenderer {
namespace {

const std::array<float, 0x10000>& companderTable()
{
    // Filled by the formula itself, so that looking up a half gives exactly what computing it would.
    static const std::array<float, 0x10000> table = [] {
        std::array<float, 0x10000> values{};
        for (int bits = 0; bits < 0x10000; ++bits) {
            const half value = half::fromBits(static_cast<uint16_t>(bits));
            values[bits] = GammaConversions::compand(loadLevelPixel(PixelHalf{value, value, value, value}))[0];
        }
        return values;
    }();
    return table;
}

} // namespace

ColourCompander::ColourCompander() : halves_(companderTable().data()) {}

} // namespace vlx::VxRenderer

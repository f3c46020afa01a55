#pragma once

#include <array>
#include <cstdint>

namespace vlx::VxRenderer {

/// The noise that rounds blend weights along one row of a level, uniform in -1 .. 1 in steps of 2 / 32767. It follows
/// from the level, the row and the column alone, never from the order of drawing, so that a dithered blend comes out
/// the same whichever thread reaches a row first, and from one run to the next.
class DitherRow {
public:
    /// `level` is any number that tells apart the levels and the kinds of use that dither the same rows.
    DitherRow(uint32_t level, int y) : row_(mixed(mixed(level + golden) ^ static_cast<uint32_t>(y))) {}

    /// Two independent draws for column `x`.
    std::array<float, 2> at(int x) const
    {
        const uint32_t bits = mixed(row_ ^ static_cast<uint32_t>(x));
        return {noise(bits >> 16), noise(bits)};
    }

private:
    static constexpr uint32_t golden = 0x9E3779B9;

    /// A bijection whose every output bit depends on every input bit.
    static constexpr uint32_t mixed(uint32_t value)
    {
        value ^= value >> 16;
        value *= 0x85EBCA6B;
        value ^= value >> 13;
        value *= 0xC2B2AE35;
        return value ^ value >> 16;
    }

    static float noise(uint32_t bits)
    {
        constexpr uint32_t largest = 0x7FFF;
        return 2.0f * static_cast<float>(bits & largest) / largest - 1.0f;
    }

    uint32_t row_;
};

} // namespace vlx::VxRenderer

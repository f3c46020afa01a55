#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace vlx {

/// How the floats of one sign and exponent become a half: `base | (mantissa >> shift)`.
struct HalfBaseShift {
    uint16_t base;
    uint8_t shift;
};

// Constant data, usable at any time. The two large tables are indexed by a half's bit pattern.
extern const std::array<HalfBaseShift, 512> tHalfBaseShift;
extern const std::array<float, 65536> thalfToFloatTable;
extern const std::array<float, 65536> thalfToSqrtFloatTable;

/// An IEEE 754 binary16 number. Conversions go through tables, so every processor gives the same bits.
/// It converts to and from float implicitly; arithmetic happens in float.
struct half {
    uint16_t bits;

    half() = default;

    /// Truncates toward zero; what is too large becomes infinity.
    half(float value)
    {
        const auto pattern = std::bit_cast<uint32_t>(value);
        const HalfBaseShift rule = tHalfBaseShift[pattern >> 23];
        bits = static_cast<uint16_t>(rule.base | ((pattern & 0x7FFFFF) >> rule.shift));
    }

    static constexpr half fromBits(uint16_t pattern) { return std::bit_cast<half>(pattern); }

    operator float() const { return thalfToFloatTable[bits]; }

    /// The square root; negative values come back unchanged.
    static float sqrt(half value) { return thalfToSqrtFloatTable[value.bits]; }

    /// Converts the three colour channels of a pixel and leaves `target[3]` alone.
    static void floatToHalfVec3of4(const float* source, half* target) { convert<3>(source, target); }
    static void floatToHalfVec4(const float* source, half* target) { convert<4>(source, target); }
    static void halfToFloatVec3(const half* source, float* target) { convert<3>(source, target); }
    static void halfToFloatVec4(const half* source, float* target) { convert<4>(source, target); }

private:
    template <int count, class From, class To>
    static void convert(const From* source, To* target)
    {
        for (int i = 0; i < count; ++i)
            target[i] = source[i];
    }
};

} // namespace vlx

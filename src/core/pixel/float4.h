#pragma once

#include "core/pixel/pixel.h"

#include <array>
#include <cstring>

namespace vlx {

/// The four channels of a pixel in one vector register, with element-wise operators and `[]`. The compiler turns it
/// into SSE2 or NEON, or into scalar code with equal results where there is neither.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));

inline Float4 splat(float value)
{
    return Float4{value, value, value, value};
}

/// The stored values, unscaled.
template <class P>
Float4 toFloat4(const P& pixel)
{
    if constexpr (P::isFloating) {
        return Float4{pixel[0], pixel[1], pixel[2], pixel[3]};
    } else if constexpr (P::minValue < 0) {
        return __builtin_convertvector(Int4{pixel[0], pixel[1], pixel[2], pixel[3]}, Float4);
    } else {
        // Widening by interleaving with zeros is what compiles to unpack instructions.
        using Bytes = uint8_t __attribute__((vector_size(16)));
        using Words = uint16_t __attribute__((vector_size(16)));
        using Quads = uint64_t __attribute__((vector_size(16)));
        Words words;
        if constexpr (P::bytes == 4)
            words = Words(__builtin_shufflevector(Bytes(Int4{std::bit_cast<int32_t>(pixel)}), Bytes{}, 0, 16, 1, 17, 2,
                                                  18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        else
            words = Words(Quads{std::bit_cast<uint64_t>(pixel)});
        return __builtin_convertvector(Int4(__builtin_shufflevector(words, Words{}, 0, 8, 1, 9, 2, 10, 3, 11)), Float4);
    }
}

/// Four 8-bit pixels side by side, each as toFloat4() gives it, from one load.
inline std::array<Float4, 4> toFloat4s(const Pixel8* four)
{
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Words = uint16_t __attribute__((vector_size(16)));
    Bytes bytes;
    std::memcpy(&bytes, four, sizeof bytes);
    const auto low =
        Words(__builtin_shufflevector(bytes, Bytes{}, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
    const auto high =
        Words(__builtin_shufflevector(bytes, Bytes{}, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
    const auto first = [](Words words) {
        return __builtin_convertvector(Int4(__builtin_shufflevector(words, Words{}, 0, 8, 1, 9, 2, 10, 3, 11)), Float4);
    };
    const auto second = [](Words words) {
        return __builtin_convertvector(Int4(__builtin_shufflevector(words, Words{}, 4, 12, 5, 13, 6, 14, 7, 15)),
                                       Float4);
    };
    return {first(low), second(low), first(high), second(high)};
}

/// Lane i of the result is lane i of the argument `i`: four pixels become four channels, and back.
inline std::array<Float4, 4> transposed(Float4 a, Float4 b, Float4 c, Float4 d)
{
    const Float4 ab01 = __builtin_shufflevector(a, b, 0, 4, 1, 5);
    const Float4 cd01 = __builtin_shufflevector(c, d, 0, 4, 1, 5);
    const Float4 ab23 = __builtin_shufflevector(a, b, 2, 6, 3, 7);
    const Float4 cd23 = __builtin_shufflevector(c, d, 2, 6, 3, 7);
    return {__builtin_shufflevector(ab01, cd01, 0, 1, 4, 5), __builtin_shufflevector(ab01, cd01, 2, 3, 6, 7),
            __builtin_shufflevector(ab23, cd23, 0, 1, 4, 5), __builtin_shufflevector(ab23, cd23, 2, 3, 6, 7)};
}

/// The bit patterns of the halves of four floats, each in the low 16 bits of its lane, as half(float) gives them.
/// Values whose half is normal or zero, the usual ones, take a few vector operations; a vector with any other falls
/// back to the table one value at a time.
inline Int4 halfPatternsOf(Float4 value)
{
    constexpr int32_t smallestNormal = 0x38800000; // 2^-14
    constexpr int32_t tooLarge = 0x47800000;       // 2^16, beyond the largest half
    constexpr int32_t tooSmall = 0x33800000;       // 2^-24, below the smallest subnormal half
    constexpr int32_t rebias = (127 - 15) << 10;   // between the exponents, after the shift into place
    const auto bits = std::bit_cast<Int4>(value);
    const Int4 magnitude = bits & 0x7FFFFFFF; // compares as a signed number
    const Int4 normal = (magnitude >= smallestNormal) & (magnitude < tooLarge);
    // Both halves of the mask from registers: through memory, the second half waits for the store of the whole.
    const auto quick = (uint64_t __attribute__((vector_size(16))))(normal | (magnitude < tooSmall));
    if ((quick[0] & quick[1]) == ~uint64_t(0))
        return (bits >> 16 & 0x8000) | (((magnitude >> 13) - rebias) & normal);
    return Int4{half(value[0]).bits, half(value[1]).bits, half(value[2]).bits, half(value[3]).bits};
}

/// The halves of four floats, with the bits that half(float) gives each.
inline PixelHalf halvesOf(Float4 value)
{
    return std::bit_cast<PixelHalf>(
        __builtin_convertvector(halfPatternsOf(value), uint16_t __attribute__((vector_size(8)))));
}

/// Four half pixels from their channels, each a vector of four halves' bit patterns as halfPatternsOf() gives them.
inline void storeHalfPixels(Int4 blue, Int4 green, Int4 red, Int4 alpha, PixelHalf* pixels)
{
    const Int4 blueGreen = blue | green << 16;
    const Int4 redAlpha = red | alpha << 16;
    const Int4 first = __builtin_shufflevector(blueGreen, redAlpha, 0, 4, 1, 5);
    const Int4 second = __builtin_shufflevector(blueGreen, redAlpha, 2, 6, 3, 7);
    std::memcpy(static_cast<void*>(pixels), &first, sizeof first);
    std::memcpy(static_cast<void*>(pixels + 2), &second, sizeof second);
}

/// Integer types are clamped to their range and truncated; half and float take the values as they are.
template <class P>
P fromFloat4(Float4 value)
{
    using C = typename P::Component;
    if constexpr (std::is_same_v<P, PixelHalf>) {
        return halvesOf(value);
    } else if constexpr (P::isFloating) {
        return {C(value[0]), C(value[1]), C(value[2]), C(value[3])};
    } else {
        value = value > splat(P::minValue) ? value : splat(P::minValue);
        value = value < splat(P::maxValue) ? value : splat(P::maxValue);
        const Int4 whole = __builtin_convertvector(value, Int4);
        if constexpr (P::minValue >= 0) {
            // The lanes are within the component's range, so that shifting them together packs them.
            constexpr int bits = 8 * sizeof(C);
            const Int4 pairs = whole | __builtin_shufflevector(whole, whole, 1, 0, 3, 2) << bits;
            if constexpr (P::bytes == 4)
                return std::bit_cast<P>(pairs[0] | __builtin_shufflevector(pairs, pairs, 2, 3, 0, 1)[0] << 16);
            else
                return std::bit_cast<P>(__builtin_shufflevector(pairs, pairs, 0, 2));
        }
        return {C(whole[0]), C(whole[1]), C(whole[2]), C(whole[3])};
    }
}

} // namespace vlx

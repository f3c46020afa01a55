#pragma once

#include "core/pixel/float4.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

// The pixels of pyramid levels: signed 16-bit, half or float RGBA, worked on as four floats.
//
// A signed 16-bit level holds colours of 15 bits or their differences. Its fourth word, read unsigned, is a
// transparency, and from 0xFF00 on the pixel is empty. Half and float levels hold linear colours and an opacity.
// The loops over such pixels are marked [[gnu::flatten]]: a call per pixel would cost as much as the arithmetic.
namespace vlx::VxRenderer {

template <class Action>
bool dispatchLevelPixel(tPixelType type, Action&& action)
{
    return dispatchAmong<PixelSigned16, PixelHalf, PixelFloat>(type, action);
}

constexpr int emptyTransparency = 0xFF00;
constexpr float maxLevelValue = 32767.0f;

inline Float4 clamped(Float4 value, float low, float high)
{
    return _mm_min_ps(_mm_max_ps(value, splat(low)), splat(high));
}
inline Float4 truncated(Float4 value)
{
    return _mm_cvtepi32_ps(_mm_cvttps_epi32(value));
}
inline Float4 absolute(Float4 value)
{
    return Float4(Int4(value) & 0x7FFFFFFF);
}
inline Float4 squareRoot(Float4 value)
{
    return _mm_sqrt_ps(value);
}

inline Float4 withFourthOf(Float4 colour, Float4 other)
{
    return Int4{-1, -1, -1, 0} != 0 ? colour : other;
}

inline Float4 withFourth(Float4 colour, float fourth)
{
    return withFourthOf(colour, splat(fourth));
}

/// The compander of half and float levels: close to a gamma curve for dark values, and compressing bright ones much
/// more, so that the halo of a highlight does not drown its dark surroundings.
namespace GammaConversions {

inline Float4 compand(Float4 linear)
{
    return squareRoot(squareRoot(2.0f * _mm_max_ps(linear, Float4{}) + 0.25f) - 0.5f);
}

/// compand() of the colour lanes of `count` values, each keeping its fourth lane. Four values at a time go through
/// three vectors of one colour each, which saves a quarter of the square roots, the slowest part.
inline void compandColours(Float4* values, int count)
{
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        std::array<Float4, 4> lanes = transposed(values[k], values[k + 1], values[k + 2], values[k + 3]);
        for (int colour = 0; colour < 3; ++colour)
            lanes[colour] = compand(lanes[colour]);
        const std::array<Float4, 4> back = transposed(lanes[0], lanes[1], lanes[2], lanes[3]);
        std::copy(back.begin(), back.end(), values + k);
    }
    for (; k < count; ++k)
        values[k] = withFourthOf(compand(values[k]), values[k]);
}

/// The inverse of compand(). Its formula is an even function, so a negative sum must be limited to give black.
inline Float4 linearise(Float4 companded)
{
    const Float4 positive = _mm_max_ps(companded, Float4{});
    const Float4 square = positive * positive;
    return (square + 1.0f) * square * 0.5f;
}

} // namespace GammaConversions

namespace detail {

constexpr int halfMantissaShift = 13;
constexpr int halfExponentRebias = (127 - 15) << 23;
constexpr float smallestNormalHalf = 0x1p-14f;
constexpr float largestHalf = 65504.0f;

template <class P>
__m128i loadWords(const P& pixel)
{
    return _mm_cvtsi64_si128(std::bit_cast<int64_t>(pixel));
}

/// The low 16 bits of every lane.
inline uint64_t lowWords(Int4 lanes)
{
    const auto extended = __m128i(lanes << 16 >> 16);
    return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_packs_epi32(extended, extended)));
}

// The two conversions give the results of vlx::half for finite values, four at a time. They never form a subnormal
// float, which is slow, although Laplace differences are often subnormal halves.
inline Float4 widen(const PixelHalf& pixel)
{
    const auto bits = Int4(_mm_unpacklo_epi16(loadWords(pixel), _mm_setzero_si128()));
    const Int4 magnitude = bits & 0x7FFF;
    const Int4 normal = (magnitude << halfMantissaShift) + halfExponentRebias;
    const auto subnormal = Int4(__builtin_convertvector(magnitude, Float4) * 0x1p-24f);
    return Float4((magnitude < 0x400 ? subnormal : normal) | (bits ^ magnitude) << 16);
}

inline uint64_t narrow(Float4 value)
{
    const Float4 magnitude = _mm_min_ps(absolute(value), splat(largestHalf));
    const Int4 normal = (Int4(magnitude) - halfExponentRebias) >> halfMantissaShift;
    const auto subnormal = Int4(_mm_cvttps_epi32(magnitude * 0x1p24f));
    return lowWords((magnitude < smallestNormalHalf ? subnormal : normal) | (Int4(value) >> 16 & 0x8000));
}

} // namespace detail

/// The transparency word of a 16-bit pixel, signed or not.
template <class P>
int transparencyOf(const P& pixel)
{
    return static_cast<uint16_t>(pixel[channel::alpha]);
}

template <class P>
bool holdsData(const P& pixel)
{
    if constexpr (P::isFloating)
        return !pixel.isEmpty();
    else
        return transparencyOf(pixel) < emptyTransparency;
}

/// The colour as stored and, in the fourth lane, the opacity 0 .. 1.
inline Float4 loadLevelPixel(const PixelFloat& pixel)
{
    return std::bit_cast<Float4>(pixel);
}
inline Float4 loadLevelPixel(const PixelHalf& pixel)
{
    return detail::widen(pixel);
}
inline Float4 loadLevelPixel(const PixelSigned16& pixel)
{
    const __m128i words = detail::loadWords(pixel);
    const Float4 colour = __builtin_convertvector(Int4(_mm_unpacklo_epi16(words, words)) >> 16, Float4);
    return withFourth(colour, static_cast<float>(255 - (transparencyOf(pixel) >> 8)) / 255.0f);
}

/// GammaConversions::compand() of pixel colours. A half colour is looked up by its bits in a table of the formula's
/// results, which saves its two square roots. Make one for many pixels; the first one fills the table. Any thread.
class ColourCompander {
public:
    ColourCompander();

    /// compand(loadLevelPixel(pixel)) in the three colour lanes; the fourth lane means nothing.
    template <class P>
    Float4 operator()(const P& pixel) const
    {
        if constexpr (std::is_same_v<P, PixelHalf>)
            return Float4{halves_[pixel[0].bits], halves_[pixel[1].bits], halves_[pixel[2].bits], 0.0f};
        else
            return GammaConversions::compand(loadLevelPixel(pixel));
    }

    /// The same with the opacity of a pixel that holds data, as loadLevelPixel() gives it, in the fourth lane.
    template <class P>
    Float4 withOpacity(const P& pixel) const
    {
        if constexpr (std::is_same_v<P, PixelHalf>)
            return withFourth((*this)(pixel), pixel[channel::alpha]);
        else
            return withFourth((*this)(pixel), loadLevelPixel(pixel)[channel::alpha]);
    }

private:
    const float* halves_; ///< indexed by the bits of a half
};

/// A half or float pixel of all four lanes.
template <class P>
P floatingPixel(Float4 value)
{
    if constexpr (std::is_same_v<P, PixelHalf>)
        return std::bit_cast<P>(detail::narrow(value));
    else
        return std::bit_cast<P>(value);
}

/// Replaces the colour and keeps the alpha. Signed 16-bit values are truncated and not limited.
template <class P>
void storeColour(P& pixel, Float4 colour)
{
    if constexpr (std::is_same_v<P, PixelFloat>) {
        pixel = std::bit_cast<P>(withFourth(colour, pixel[channel::alpha]));
    } else {
        constexpr uint64_t colourBits = 0xFFFF'FFFF'FFFF;
        const uint64_t words =
            P::isFloating ? detail::narrow(colour) : detail::lowWords(Int4(_mm_cvttps_epi32(colour)));
        const uint64_t bits = (words & colourBits) | (std::bit_cast<uint64_t>(pixel) & ~colourBits);
        std::memcpy(&pixel, &bits, sizeof bits);
    }
}

/// Turns a covered pixel of a collapsed level 0 into an ordinary one: opaque, and of the full unsigned 16-bit range.
template <class P>
void convertLevelZero(P& pixel)
{
    if constexpr (P::isFloating)
        pixel[channel::alpha] = floatingPixel<P>(splat(1))[channel::alpha];
    else
        pixel = std::bit_cast<P>((std::bit_cast<uint64_t>(pixel) << 1) & 0xFFFE'FFFE'FFFE);
}

/// Sets `count` pixels to the empty pixel of a pyramid level. Where that is all zero bytes, as in half and float
/// levels, memset() stores many at once.
template <class P>
void emptyPixels(P* pixels, int count)
{
    const P empty = P::filled(tDefaultPixel::transparentBlack);
    const auto bytes = std::bit_cast<std::array<unsigned char, sizeof(P)>>(empty);
    if (count > 0 && std::ranges::all_of(bytes, [](unsigned char byte) { return byte == 0; }))
        std::memset(static_cast<void*>(pixels), 0, sizeof(P) * static_cast<size_t>(count));
    else
        std::fill_n(pixels, count, empty);
}

/// Black and barely covered: what a hole becomes before it is filled, so that it counts as data but as a weak guess.
template <class P>
P filledHole()
{
    if constexpr (std::is_same_v<P, PixelSigned16>)
        return {0, 0, 0, static_cast<int16_t>(0xFE00)};
    else
        return floatingPixel<P>(Float4{0, 0, 0, std::is_same_v<P, PixelHalf> ? 0x1p-9f : 0x1p-15f});
}

} // namespace vlx::VxRenderer

#pragma once

// Halves and floats converted four or eight at a time by the processor's own instructions, with the bits that the
// tables of half.h give. Call these only where halfLanesAvailable() is true, from functions compiled for the same
// target ("avx2,f16c"; never with "fma", which would change the bits of the caller's sums).

#include "core/platform/cpuid.h"

#ifdef __x86_64__
#include <immintrin.h>
#define VLX_HALF_LANES 1
#endif

namespace vlx {

/// Whether this processor runs the functions below. CPUID::init() must have been called.
inline bool halfLanesAvailable()
{
    return CPUID::AVX2Support && CPUID::F16CSupport;
}

#ifdef VLX_HALF_LANES

namespace halflanes {

/// Where the half's exponent is all ones (infinity or NaN), the float that the table holds: the processor would set
/// the quiet bit of a signalling NaN, the table keeps the pattern.
[[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m128i tableFloatsOfSpecials(__m128i halves32)
{
    const __m128i sign = _mm_slli_epi32(_mm_and_si128(halves32, _mm_set1_epi32(0x8000)), 16);
    const __m128i mantissa = _mm_slli_epi32(_mm_and_si128(halves32, _mm_set1_epi32(0x3FF)), 13);
    return _mm_or_si128(_mm_or_si128(sign, mantissa), _mm_set1_epi32(0x7F800000));
}

} // namespace halflanes

/// Four halves' bit patterns, in the low 64 bits, as floats with the bits of thalfToFloatTable.
[[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m128 floatsOf4Halves(__m128i halves)
{
    const __m128i wide = _mm_cvtepu16_epi32(halves);
    const __m128i special = _mm_cmpeq_epi32(_mm_and_si128(wide, _mm_set1_epi32(0x7C00)), _mm_set1_epi32(0x7C00));
    const __m128 converted = _mm_cvtph_ps(halves);
    return _mm_blendv_ps(converted, _mm_castsi128_ps(halflanes::tableFloatsOfSpecials(wide)),
                         _mm_castsi128_ps(special));
}

/// Eight halves' bit patterns as floats with the bits of thalfToFloatTable.
[[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m256 floatsOf8Halves(__m128i halves)
{
    const __m256i wide = _mm256_cvtepu16_epi32(halves);
    const __m256i exponentBits = _mm256_set1_epi32(0x7C00);
    const __m256i special = _mm256_cmpeq_epi32(_mm256_and_si256(wide, exponentBits), exponentBits);
    const __m256 converted = _mm256_cvtph_ps(halves);
    if (_mm256_testz_si256(special, special))
        return converted;
    const __m256i table = _mm256_set_m128i(halflanes::tableFloatsOfSpecials(_mm256_extracti128_si256(wide, 1)),
                                           halflanes::tableFloatsOfSpecials(_mm256_castsi256_si128(wide)));
    return _mm256_blendv_ps(converted, _mm256_castsi256_ps(table), _mm256_castsi256_ps(special));
}

namespace halflanes {

constexpr int beyondLargestHalf = 0x47800000; // 2^16, as a float's bits

/// What half(float) gives for floats of at least 2^16 in size, NaN included: infinity with the float's sign, and for
/// NaN the upper ten bits of its mantissa. Rounding toward zero, the processor would give the largest finite half
/// there, and a quiet NaN for every NaN.
[[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m128i tableHalvesOfLarge(__m128i bits)
{
    const __m128i magnitude = _mm_and_si128(bits, _mm_set1_epi32(0x7FFFFFFF));
    const __m128i nan = _mm_cmpgt_epi32(magnitude, _mm_set1_epi32(0x7F800000));
    const __m128i payload = _mm_and_si128(nan, _mm_srli_epi32(_mm_and_si128(bits, _mm_set1_epi32(0x7FFFFF)), 13));
    const __m128i sign = _mm_and_si128(_mm_srli_epi32(bits, 16), _mm_set1_epi32(0x8000));
    return _mm_or_si128(_mm_or_si128(sign, payload), _mm_set1_epi32(0x7C00));
}

/// All ones in the 16-bit lanes of the four or eight packed halves that come from such floats.
[[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m128i largeOf(__m128i bits)
{
    const __m128i magnitude = _mm_and_si128(bits, _mm_set1_epi32(0x7FFFFFFF));
    return _mm_cmpgt_epi32(magnitude, _mm_set1_epi32(beyondLargestHalf - 1));
}

} // namespace halflanes

/// Four floats as the bit patterns of their halves, in the low 64 bits, with the bits that half(float) gives:
/// truncated toward zero, infinity from 2^16 on.
[[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m128i halvesOf4Floats(__m128 values)
{
    const __m128i converted = _mm_cvtps_ph(values, _MM_FROUND_TO_ZERO);
    const __m128i bits = _mm_castps_si128(values);
    const __m128i large = halflanes::largeOf(bits);
    if (_mm_testz_si128(large, large))
        return converted;
    const __m128i table = halflanes::tableHalvesOfLarge(bits);
    return _mm_blendv_epi8(converted, _mm_packus_epi32(table, table), _mm_packs_epi32(large, large));
}

/// Eight floats as the bit patterns of their halves, as halvesOf4Floats() gives them.
[[gnu::target("avx2,f16c"), gnu::always_inline]] inline __m128i halvesOf8Floats(__m256 values)
{
    const __m128i converted = _mm256_cvtps_ph(values, _MM_FROUND_TO_ZERO);
    const __m256i bits = _mm256_castps_si256(values);
    const __m256i magnitude = _mm256_and_si256(bits, _mm256_set1_epi32(0x7FFFFFFF));
    const __m256i large = _mm256_cmpgt_epi32(magnitude, _mm256_set1_epi32(halflanes::beyondLargestHalf - 1));
    if (_mm256_testz_si256(large, large))
        return converted;
    const __m128i low = _mm256_castsi256_si128(bits), high = _mm256_extracti128_si256(bits, 1);
    const __m128i table = _mm_packus_epi32(halflanes::tableHalvesOfLarge(low), halflanes::tableHalvesOfLarge(high));
    return _mm_blendv_epi8(converted, table, _mm_packs_epi32(halflanes::largeOf(low), halflanes::largeOf(high)));
}

#endif

} // namespace vlx

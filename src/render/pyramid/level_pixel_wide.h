#pragma once

// Eight half level pixels at a time in AVX2 registers, one vector for each channel, with the bits that the functions
// of level_pixel.h give one pixel at a time. Call these only from functions compiled for "avx2,f16c" (never with
// "fma", which would fuse the callers' products and sums and change their bits), and only where
// wideLevelKernelsAvailable() is true.

#include "core/platform/cpuid.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_window.h"

#ifdef __x86_64__
#include <immintrin.h>
#define VLX_WIDE_LEVELS 1
#endif

namespace vlx::VxRenderer {

/// Whether the kernels of half levels may take their wide paths. CPUID::init() must have been called; tests clear
/// CPUID::AVX2Support to compare the two paths.
inline bool wideLevelKernelsAvailable()
{
    return CPUID::AVX2Support && CPUID::F16CSupport;
}

#ifdef VLX_WIDE_LEVELS
#define VLX_WIDE_LEVEL [[gnu::target("avx2,f16c"), gnu::always_inline]] inline

/// The four channels of eight half pixels, as bit patterns in the 16-bit lanes.
struct HalfChannels {
    __m128i words[4];
};

VLX_WIDE_LEVEL __m128i loadTwo(const PixelHalf* pixels)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

VLX_WIDE_LEVEL void storeTwo(PixelHalf* pixels, __m128i two)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), two);
}

/// Eight consecutive pixels, split by channel. The lanes hold the pixels in the order 0, 2, 4, 6, 1, 3, 5, 7, so that
/// the even ones fill the lower half of a widened vector and the odd ones the upper half.
VLX_WIDE_LEVEL HalfChannels evenThenOddChannels(const PixelHalf* pixels)
{
    const __m128i x0 = loadTwo(pixels), x1 = loadTwo(pixels + 2), x2 = loadTwo(pixels + 4), x3 = loadTwo(pixels + 6);
    const __m128i evenLow = _mm_unpacklo_epi16(x0, x1), oddLow = _mm_unpackhi_epi16(x0, x1);
    const __m128i evenHigh = _mm_unpacklo_epi16(x2, x3), oddHigh = _mm_unpackhi_epi16(x2, x3);
    const __m128i blueGreenEven = _mm_unpacklo_epi32(evenLow, evenHigh);
    const __m128i redAlphaEven = _mm_unpackhi_epi32(evenLow, evenHigh);
    const __m128i blueGreenOdd = _mm_unpacklo_epi32(oddLow, oddHigh);
    const __m128i redAlphaOdd = _mm_unpackhi_epi32(oddLow, oddHigh);
    return {{_mm_unpacklo_epi64(blueGreenEven, blueGreenOdd), _mm_unpackhi_epi64(blueGreenEven, blueGreenOdd),
             _mm_unpacklo_epi64(redAlphaEven, redAlphaOdd), _mm_unpackhi_epi64(redAlphaEven, redAlphaOdd)}};
}

/// Eight consecutive pixels, split by channel, in their own order.
VLX_WIDE_LEVEL HalfChannels channelsOf(const PixelHalf* pixels)
{
    const __m128i x0 = loadTwo(pixels), x1 = loadTwo(pixels + 2), x2 = loadTwo(pixels + 4), x3 = loadTwo(pixels + 6);
    // Pixels 0 and 1, 2 and 3, ... interleaved word by word, then twice more: a transposition of 8 x 4 words.
    const __m128i first = _mm_unpacklo_epi16(x0, x1), second = _mm_unpackhi_epi16(x0, x1);
    const __m128i third = _mm_unpacklo_epi16(x2, x3), fourth = _mm_unpackhi_epi16(x2, x3);
    const __m128i low01 = _mm_unpacklo_epi16(first, second), high01 = _mm_unpackhi_epi16(first, second);
    const __m128i low23 = _mm_unpacklo_epi16(third, fourth), high23 = _mm_unpackhi_epi16(third, fourth);
    return {{_mm_unpacklo_epi64(low01, low23), _mm_unpackhi_epi64(low01, low23), _mm_unpacklo_epi64(high01, high23),
             _mm_unpackhi_epi64(high01, high23)}};
}

/// Stores eight pixels from their channels, as channelsOf() gives them.
VLX_WIDE_LEVEL void storeChannels(const HalfChannels& channels, PixelHalf* pixels)
{
    const __m128i* c = channels.words;
    const __m128i blueGreenLow = _mm_unpacklo_epi16(c[0], c[1]), blueGreenHigh = _mm_unpackhi_epi16(c[0], c[1]);
    const __m128i redAlphaLow = _mm_unpacklo_epi16(c[2], c[3]), redAlphaHigh = _mm_unpackhi_epi16(c[2], c[3]);
    storeTwo(pixels, _mm_unpacklo_epi32(blueGreenLow, redAlphaLow));
    storeTwo(pixels + 2, _mm_unpackhi_epi32(blueGreenLow, redAlphaLow));
    storeTwo(pixels + 4, _mm_unpacklo_epi32(blueGreenHigh, redAlphaHigh));
    storeTwo(pixels + 6, _mm_unpackhi_epi32(blueGreenHigh, redAlphaHigh));
}

/// All ones in the 32-bit lanes whose alpha, as holdsData() asks, is positive and finite.
VLX_WIDE_LEVEL __m256i holdingLanes(__m128i alphaWords)
{
    const __m256i alpha = _mm256_cvtepu16_epi32(alphaWords);
    return _mm256_and_si256(_mm256_cmpgt_epi32(alpha, _mm256_setzero_si256()),
                            _mm256_cmpgt_epi32(_mm256_set1_epi32(0x7C00), alpha));
}

/// Eight halves as loadLevelPixel() widens them. Infinities and NaNs, whose exponent is all ones, become the finite
/// values that its integer arithmetic makes of them, where the processor's conversion would keep them.
VLX_WIDE_LEVEL __m256 widenLevel(__m128i words)
{
    const __m256 converted = _mm256_cvtph_ps(words);
    const __m128i exponent = _mm_set1_epi16(0x7C00);
    const __m128i special = _mm_cmpeq_epi16(_mm_and_si128(words, exponent), exponent);
    if (_mm_testz_si128(special, special))
        return converted;
    const __m256i bits = _mm256_cvtepu16_epi32(words);
    const __m256i magnitude = _mm256_and_si256(bits, _mm256_set1_epi32(0x7FFF));
    const __m256i sign = _mm256_slli_epi32(_mm256_xor_si256(bits, magnitude), 16);
    const __m256i asNormal = _mm256_or_si256(_mm256_add_epi32(_mm256_slli_epi32(magnitude, detail::halfMantissaShift),
                                                              _mm256_set1_epi32(detail::halfExponentRebias)),
                                             sign);
    return _mm256_blendv_ps(converted, _mm256_castsi256_ps(asNormal),
                            _mm256_castsi256_ps(_mm256_cvtepi16_epi32(special)));
}

/// Eight floats as level halves, as floatingPixel() narrows them: truncated toward zero, and what is too large, NaN
/// included, becomes the largest finite half with the value's sign.
VLX_WIDE_LEVEL __m128i narrowLevel(__m256 value)
{
    const __m256 signBit = _mm256_castsi256_ps(_mm256_set1_epi32(INT32_MIN));
    // The maximum takes the limit for NaN, as the one-pixel narrowing does.
    const __m256 magnitude = _mm256_min_ps(_mm256_andnot_ps(signBit, value), _mm256_set1_ps(detail::largestHalf));
    return _mm256_cvtps_ph(_mm256_or_ps(magnitude, _mm256_and_ps(value, signBit)), _MM_FROUND_TO_ZERO);
}

/// GammaConversions::compand() of eight values.
VLX_WIDE_LEVEL __m256 compandWide(__m256 linear)
{
    const __m256 doubled = _mm256_mul_ps(_mm256_set1_ps(2.0f), _mm256_max_ps(linear, _mm256_setzero_ps()));
    const __m256 inner = _mm256_sqrt_ps(_mm256_add_ps(doubled, _mm256_set1_ps(0.25f)));
    return _mm256_sqrt_ps(_mm256_sub_ps(inner, _mm256_set1_ps(0.5f)));
}

/// GammaConversions::linearise() of eight values.
VLX_WIDE_LEVEL __m256 lineariseWide(__m256 companded)
{
    const __m256 positive = _mm256_max_ps(companded, _mm256_setzero_ps());
    const __m256 square = _mm256_mul_ps(positive, positive);
    return _mm256_mul_ps(_mm256_mul_ps(_mm256_add_ps(square, _mm256_set1_ps(1.0f)), square), _mm256_set1_ps(0.5f));
}

/// a + 6 b + c, as gAddMul6() sums them.
VLX_WIDE_LEVEL __m256 addMul6(__m256 a, __m256 b, __m256 c)
{
    return _mm256_add_ps(_mm256_add_ps(a, _mm256_mul_ps(_mm256_set1_ps(6.0f), b)), c);
}

/// 4 (a + b), as gAddMul4() sums them.
VLX_WIDE_LEVEL __m256 addMul4(__m256 a, __m256 b)
{
    return _mm256_mul_ps(_mm256_set1_ps(4.0f), _mm256_add_ps(a, b));
}

/// Asks the caches for the pixels `first` .. `last` - 1 of `row`, with the border rows repeated, as far as the window
/// has them. The row must be one that the caller reads anyway: fetching pins it for a moment.
VLX_WIDE_LEVEL void fetchAhead(const LevelWindow& window, int row, int first, int last)
{
    row = std::clamp(row, 0, window.height - 1);
    first = std::max(first, window.extent.left);
    last = std::min(last, window.extent.right);
    if (!window.hasRow(row) || first >= last)
        return;
    const auto* bytes = reinterpret_cast<const char*>(WindowRow<const PixelHalf>(window, row).data() + first);
    constexpr int lineBytes = 64;
    for (int offset = 0; offset < (last - first) * int(sizeof(PixelHalf)); offset += lineBytes)
        _mm_prefetch(bytes + offset, _MM_HINT_T0);
}

#endif

} // namespace vlx::VxRenderer

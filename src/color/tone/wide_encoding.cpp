/*
 * Converts half pixels to 8-bit ones in groups of eight. Each group is split into channels; the
 * three colours go through the limit and the matrix and back to halves, whose bit patterns index
 * the 8-bit table, while the alphas are computed directly from the opacities. The exported
 * function tests the processor first and returns how many pixels were done; the rest are left to
 * the caller.
 */
#include "color/tone/wide_encoding.h"

#include "color/colorspace_transform_lanes.h"

#include <array>

namespace vlx::hdr {

#ifdef VLX_HALF_LANES

namespace {

// The helpers must be inlined into a function with the same target, such as encodeEights(); a
// caller without it does not compile.
#define VLX_LANES [[gnu::target("avx2,f16c"), gnu::always_inline]] inline

/// Eight half pixels as their four channels, eight halves each.
struct HalfChannels {
    __m128i blue, green, red, alpha;
};

/// The halves of the encoded colour, blue, green and red.
struct HalfColour {
    __m128i channels[3];
};

VLX_LANES HalfChannels channelsOf(const PixelHalf* pixels)
{
    // Within two pixels, the two blues first, then the greens, reds and alphas.
    const __m128i byChannel = _mm_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const auto* source = reinterpret_cast<const __m128i*>(pixels);
    __m128i pairs[4];
    for (int k = 0; k < 4; ++k)
        pairs[k] = _mm_shuffle_epi8(_mm_loadu_si128(source + k), byChannel);
    // Pairs 0 and 1 give b0 b1 b2 b3 g0 g1 g2 g3 here; the 64-bit unpacking below then joins b0 to
    // b3 with b4 to b7 from the other two.
    const __m128i blueGreenLow = _mm_unpacklo_epi32(pairs[0], pairs[1]),
                  redAlphaLow = _mm_unpackhi_epi32(pairs[0], pairs[1]);
    const __m128i blueGreenHigh = _mm_unpacklo_epi32(pairs[2], pairs[3]),
                  redAlphaHigh = _mm_unpackhi_epi32(pairs[2], pairs[3]);
    return {_mm_unpacklo_epi64(blueGreenLow, blueGreenHigh), _mm_unpackhi_epi64(blueGreenLow, blueGreenHigh),
            _mm_unpacklo_epi64(redAlphaLow, redAlphaHigh), _mm_unpackhi_epi64(redAlphaLow, redAlphaHigh)};
}

/// EncodingTransform::encode() up to the look-up: the matrix of light limited to 2^16, as halves.
class Encoding {
public:
    VLX_LANES explicit Encoding(const EncodingTransform& encoding) : matrix_(encoding) {}

    VLX_LANES HalfColour halvesOf(const HalfChannels& pixels) const
    {
        const ColourLanes light{limited(floatsOf8Halves(pixels.blue)), limited(floatsOf8Halves(pixels.green)),
                                limited(floatsOf8Halves(pixels.red))};
        const ColourLanes mixed = matrix_.apply(light);
        return {halvesOf8Floats(mixed.blue), halvesOf8Floats(mixed.green), halvesOf8Floats(mixed.red)};
    }

private:
    /// NaN stays.
    VLX_LANES static __m256 limited(__m256 light)
    {
        const __m256 beyondHalf = _mm256_set1_ps(65536);
        // The ordered comparison is false for NaN, so the blend keeps it; infinity becomes 65536.
        return _mm256_blendv_ps(light, beyondHalf, _mm256_cmp_ps(light, beyondHalf, _CMP_GT_OQ));
    }

    TransformLanes matrix_;
};

/// The alphas of PostProcessTonemap::apply(): 255 for an empty pixel, a partial opacity truncated, 0 from 1 on.
VLX_LANES __m256i alphasOf(__m128i halves)
{
    // Zero extension keeps the sign bit of a half as 0x8000, so negative ones compare above
    // 0x7BFF, the largest finite half.
    const __m256i bits = _mm256_cvtepu16_epi32(halves);
    // PixelHalf::isEmpty(): zero, negative, infinite or not a number.
    const __m256i empty = _mm256_or_si256(_mm256_cmpeq_epi32(bits, _mm256_setzero_si256()),
                                          _mm256_cmpgt_epi32(bits, _mm256_set1_epi32(0x7BFF)));
    const __m256 opacity = floatsOf8Halves(halves), one = _mm256_set1_ps(1);
    const __m256 partial = _mm256_cmp_ps(opacity, one, _CMP_LT_OQ);
    const __m256 scaled = _mm256_mul_ps(_mm256_sub_ps(one, opacity), _mm256_set1_ps(float(Pixel8::maxPartialAlpha)));
    const __m256i truncated = _mm256_and_si256(_mm256_cvttps_epi32(scaled), _mm256_castps_si256(partial));
    // The empty lanes are set last, as an opacity of 0 is also below 1 and has received the full
    // maxPartialAlpha by now.
    return _mm256_blendv_epi8(truncated, _mm256_set1_epi32(Pixel8::emptyAlpha), empty);
}

// A count of 20 converts 16 pixels and returns 16; below 8 nothing is touched.
[[gnu::target("avx2,f16c")]] int encodeEights(const EncodingTransform& encoding, const PixelHalf* source,
                                              Pixel8* target, int count)
{
    const Encoding encode(encoding);
    const uint8_t* code = encoding.encode8.data();
    int x = 0;
    for (; x + 8 <= count; x += 8) {
        const HalfChannels pixels = channelsOf(source + x);
        const HalfColour halves = encode.halvesOf(pixels);
        alignas(16) std::array<std::array<uint16_t, 8>, 3> patterns;
        for (int c = 0; c < 3; ++c)
            _mm_store_si128(reinterpret_cast<__m128i*>(patterns[c].data()), halves.channels[c]);
        alignas(32) std::array<int32_t, 8> alphas;
        _mm256_store_si256(reinterpret_cast<__m256i*>(alphas.data()), alphasOf(pixels.alpha));
        // The 16 bits of a half are the index, so the table needs an entry for any pattern that
        // halvesOf() yields.
        for (int k = 0; k < 8; ++k)
            target[x + k] = {code[patterns[0][k]], code[patterns[1][k]], code[patterns[2][k]], uint8_t(alphas[k])};
    }
    return x;
}

#undef VLX_LANES

} // namespace

int encodeHalvesInWideRegisters(const EncodingTransform& encoding, const PixelHalf* source, Pixel8* target, int count)
{
    // The test must precede the call: encodeEights() contains instructions that other processors
    // cannot execute.
    return halfLanesAvailable() ? encodeEights(encoding, source, target, count) : 0;
}

#else

int encodeHalvesInWideRegisters(const EncodingTransform&, const PixelHalf*, Pixel8*, int)
{
    return 0;
}

#endif

} // namespace vlx::hdr

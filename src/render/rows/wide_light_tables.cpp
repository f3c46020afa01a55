/*
 * Turns 8-bit pixels into half-float ones in groups of eight: each group goes through the light
 * tables, the colour matrix and the narrowing to halves, and its channels are then interleaved
 * again. `Lights` and the free helpers handle one group, while convertEights() steps through the
 * groups and counts the samples done. The AVX2 and F16C code is entered only after a check of the
 * processor; builds without VLX_HALF_LANES get a function that converts nothing. Groups share just
 * the tables and the matrix, which are read and not changed.
 */
#include "render/rows/wide_light_tables.h"

#include "color/colorspace_transform_lanes.h"

#include <cstddef>

namespace vlx {

#ifdef VLX_HALF_LANES

namespace {

// Forced inlining needs a caller with at least these target features, so the helpers can be called
// from convertEights() and from each other, but not from a plain function.
#define VLX_LANES [[gnu::target("avx2,f16c"), gnu::always_inline]] inline

/// Byte `channel` of eight 8-bit pixels, each in its own lane.
VLX_LANES __m256i byteOf(__m256i pixels, int channel)
{
    return _mm256_and_si256(_mm256_srlv_epi32(pixels, _mm256_set1_epi32(8 * channel)), _mm256_set1_epi32(0xFF));
}

/// ByteLightTables::lightOf() of eight samples: the table row of each radius, or the two around it and between them.
class Lights {
public:
    explicit Lights(const VxRegistration::ByteLightTables& tables)
        : entries_(tables.entries()), vignetting_(tables.rowCount() > 1)
    {
    }

    VLX_LANES ColourLanes of(__m256i pixels, const float* radii) const
    {
        const __m256i blue = byteOf(pixels, 0), green = byteOf(pixels, 1), red = byteOf(pixels, 2);
        // With a single row the light does not depend on the radius, and `radii` is not read.
        if (!vignetting_)
            return {gather(blue, 0), gather(green, 1), gather(red, 2)};

        // As lightOf(): NaN and radii up to 0 take the first row, those from 1 on the last.
        const __m256 radius = _mm256_loadu_ps(radii), one = _mm256_set1_ps(1);
        // Ordered comparisons are false for NaN, so NaN becomes 1 here and the mask of the next
        // line then clears it to 0. A radius of -0.5 passes here and is cleared there; 3 becomes 1
        // and stays.
        const __m256 below = _mm256_blendv_ps(one, radius, _mm256_cmp_ps(radius, one, _CMP_LT_OQ));
        const __m256 limited = _mm256_and_ps(below, _mm256_cmp_ps(radius, _mm256_setzero_ps(), _CMP_GT_OQ));
        constexpr int steps = VxRegistration::ByteLightTables::radiusSteps;
        const __m256 position = _mm256_mul_ps(limited, _mm256_set1_ps(float(steps)));
        // Position 2.25 gives row 2 and fraction 0.25. Radius 1 would give row `steps`, whose
        // successor lies past the last row; the limit makes it row `steps` - 1 with fraction 1.
        const __m256i row = _mm256_min_epi32(_mm256_cvttps_epi32(position), _mm256_set1_epi32(steps - 1));
        const __m256 fraction = _mm256_sub_ps(position, _mm256_cvtepi32_ps(row));
        // Green sample 10 in row 2 gets index 2 * 768 + 10 = 1546; gather() adds 256 for the
        // channel and reads entry 1802, and entry 2570 for the row after.
        const __m256i rowStart = _mm256_mullo_epi32(row, _mm256_set1_epi32(rowSize));
        return {between(_mm256_add_epi32(rowStart, blue), 0, fraction),
                between(_mm256_add_epi32(rowStart, green), 1, fraction),
                between(_mm256_add_epi32(rowStart, red), 2, fraction)};
    }

private:
    static constexpr int rowSize = 3 * 256;

    VLX_LANES __m256 between(__m256i index, int channel, __m256 fraction) const
    {
        const __m256 low = gather(index, channel), high = gather(index, channel + 3);
        // Multiplication and addition round separately. A fused operation would round once and
        // could change the last bit, which has to match applyByTable().
        return _mm256_add_ps(low, _mm256_mul_ps(_mm256_sub_ps(high, low), fraction));
    }

    /// The entries at `index` of the table of `channel`, counted on into the next row from 3 on.
    VLX_LANES __m256 gather(__m256i index, int channel) const
    {
        // The aligned store below needs the 32-byte alignment.
        alignas(32) int at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
        const float* t = entries_ + ptrdiff_t(channel) * 256;
        return _mm256_setr_ps(t[at[0]], t[at[1]], t[at[2]], t[at[3]], t[at[4]], t[at[5]], t[at[6]], t[at[7]]);
    }

    const float* entries_;
    bool vignetting_;
};

/// Pixel8::opacity() of eight alphas: 1 for 0, then (255 - alpha) / 255 down to 0 for the empty 255.
VLX_LANES __m256 opacitiesOf(__m256i pixels)
{
    static_assert(Pixel8::maxPartialAlpha == 254);
    // The logical shift brings in zeros, so alphas from 128 on stay positive.
    const __m256i alpha = _mm256_srli_epi32(pixels, 24);
    const __m256 remaining = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_set1_epi32(255), alpha));
    // 1 / 255 has no exact float, so multiplying by it could round differently from this division.
    return _mm256_div_ps(remaining, _mm256_set1_ps(255));
}

/// Eight half pixels from their four channels, eight halves each.
VLX_LANES void storePixels(__m128i blue, __m128i green, __m128i red, __m128i alpha, PixelHalf* pixels)
{
    // The first unpacking gives b0 g0 b1 g1 .. and r0 a0 r1 a1 .., the second b0 g0 r0 a0 b1 g1 r1
    // a1. Each store thus writes two whole pixels, in order.
    const __m128i blueGreenLow = _mm_unpacklo_epi16(blue, green), redAlphaLow = _mm_unpacklo_epi16(red, alpha);
    const __m128i blueGreenHigh = _mm_unpackhi_epi16(blue, green), redAlphaHigh = _mm_unpackhi_epi16(red, alpha);
    auto* target = reinterpret_cast<__m128i*>(pixels);
    _mm_storeu_si128(target, _mm_unpacklo_epi32(blueGreenLow, redAlphaLow));
    _mm_storeu_si128(target + 1, _mm_unpackhi_epi32(blueGreenLow, redAlphaLow));
    _mm_storeu_si128(target + 2, _mm_unpacklo_epi32(blueGreenHigh, redAlphaHigh));
    _mm_storeu_si128(target + 3, _mm_unpackhi_epi32(blueGreenHigh, redAlphaHigh));
}

[[gnu::target("avx2,f16c")]] int convertEights(const VxRegistration::ByteLightTables& tables,
                                               const DecodingTransform& decoding, const Pixel8* samples,
                                               const float* radii, int count, PixelHalf* pixels)
{
    static_assert(sizeof(Pixel8) == 4 && sizeof(PixelHalf) == 8);
    const Lights lights(tables);
    const TransformLanes matrix(decoding);
    int i = 0;
    // A count of 19 converts 16 samples and leaves 3; below 8 nothing is read or written.
    for (; i + 8 <= count; i += 8) {
        const __m256i packed = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples + i));
        const ColourLanes colour = matrix.apply(lights.of(packed, radii + i));
        storePixels(halvesOf8Floats(colour.blue), halvesOf8Floats(colour.green), halvesOf8Floats(colour.red),
                    halvesOf8Floats(opacitiesOf(packed)), pixels + i);
    }
    return i;
}

#undef VLX_LANES

} // namespace

int lightsByTableInWideRegisters(const VxRegistration::ByteLightTables& tables, const DecodingTransform& decoding,
                                 const Pixel8* samples, const float* radii, int count, PixelHalf* pixels)
{
    // The check has to come first, as a processor without these instructions would fault inside
    // convertEights().
    return halfLanesAvailable() ? convertEights(tables, decoding, samples, radii, count, pixels) : 0;
}

#else

int lightsByTableInWideRegisters(const VxRegistration::ByteLightTables&, const DecodingTransform&, const Pixel8*,
                                 const float*, int, PixelHalf*)
{
    return 0;
}

#endif

} // namespace vlx

#include "core/pixel/half.h"
#include "core/pixel/half_lanes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vlx {
namespace {

#ifdef VLX_HALF_LANES

[[gnu::target("avx2,f16c")]] std::vector<uint32_t> floatBitsOf(const std::vector<uint16_t>& halves, bool eight)
{
    std::vector<uint32_t> floats(halves.size());
    for (size_t i = 0; i + 8 <= halves.size(); i += 8) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&halves[i]));
        if (eight) {
            _mm256_storeu_ps(reinterpret_cast<float*>(&floats[i]), floatsOf8Halves(source));
        } else {
            _mm_storeu_ps(reinterpret_cast<float*>(&floats[i]), floatsOf4Halves(source));
            _mm_storeu_ps(reinterpret_cast<float*>(&floats[i + 4]), floatsOf4Halves(_mm_srli_si128(source, 8)));
        }
    }
    return floats;
}

[[gnu::target("avx2,f16c")]] std::vector<uint16_t> halfBitsOf(const std::vector<uint32_t>& floats, bool eight)
{
    std::vector<uint16_t> halves(floats.size());
    for (size_t i = 0; i + 8 <= floats.size(); i += 8) {
        const auto* source = reinterpret_cast<const float*>(&floats[i]);
        auto* target = reinterpret_cast<__m128i*>(&halves[i]);
        if (eight)
            _mm_storeu_si128(target, halvesOf8Floats(_mm256_loadu_ps(source)));
        else
            _mm_storeu_si128(target, _mm_unpacklo_epi64(halvesOf4Floats(_mm_loadu_ps(source)),
                                                        halvesOf4Floats(_mm_loadu_ps(source + 4))));
    }
    return halves;
}

/// A lane that differs is reported with its input; the inputs are grouped by eight so that a quick case and a fixed
/// one share a vector.
void expectTableBits(const std::vector<uint32_t>& floats)
{
    for (const bool eight : {false, true}) {
        const std::vector<uint16_t> halves = halfBitsOf(floats, eight);
        for (size_t i = 0; i < floats.size(); ++i)
            ASSERT_EQ(halves[i], half(std::bit_cast<float>(floats[i])).bits)
                << std::hex << "float 0x" << floats[i] << (eight ? " by eight" : " by four");
    }
}

TEST(HalfLanes, EveryHalfGivesTheFloatOfTheTable)
{
    if (!(CPUID::init(), halfLanesAvailable()))
        GTEST_SKIP() << "no F16C here";
    std::vector<uint16_t> halves(65536);
    for (size_t i = 0; i < halves.size(); ++i)
        halves[i] = uint16_t(i);
    for (const bool eight : {false, true}) {
        const std::vector<uint32_t> floats = floatBitsOf(halves, eight);
        for (size_t i = 0; i < halves.size(); ++i)
            ASSERT_EQ(floats[i], std::bit_cast<uint32_t>(thalfToFloatTable[i])) << std::hex << "half 0x" << i;
    }
}

TEST(HalfLanes, FloatsGiveTheHalvesOfTheTable)
{
    if (!(CPUID::init(), halfLanesAvailable()))
        GTEST_SKIP() << "no F16C here";
    // Every sign and exponent with the ten kept bits of the mantissa in all patterns and the cut ones at their
    // edges: the rounding, the subnormal halves, the overflow to infinity and each kind of NaN.
    std::vector<uint32_t> floats;
    for (uint32_t top = 0; top < (1u << 19); ++top)
        for (const uint32_t cut : {0u, 1u, 0xFFFu, 0x1000u, 0x1FFFu})
            floats.push_back(top << 13 | cut);
    expectTableBits(floats);

    // A stride through all four billion patterns that is prime to every power of two.
    floats.clear();
    for (uint64_t bits = 0; bits < (uint64_t(1) << 32); bits += 1021)
        floats.push_back(uint32_t(bits));
    floats.resize(floats.size() / 8 * 8);
    expectTableBits(floats);
}

#endif

} // namespace
} // namespace vlx

/*
 * Builds the conversion tables of half at compile time. Float to half looks up a base and shift by
 * sign and exponent; half to float, or to its root, looks up the whole 16-bit pattern.
 */
#include "core/pixel/half.h"

namespace vlx {
namespace {

constexpr uint16_t signBit = 0x8000;
constexpr uint16_t infinityBits = 0x7C00;

constexpr HalfBaseShift ruleForExponent(int exponent)
{
    // Shifting by 24 clears the whole 23-bit mantissa, leaving zero.
    if (exponent < -24)
        return {0, 24};
    // Subnormal halves have no implicit one, so the base carries it: 2^-15 gets base 0x0200 and
    // shift 14.
    if (exponent < -14)
        return {uint16_t(0x0400 >> (-exponent - 14)), uint8_t(-exponent - 1)};
    if (exponent <= 15)
        return {uint16_t((exponent + 15) << 10), 13};
    // Finite overflow drops its mantissa to give exact infinity; exponent 128 keeps the upper ten
    // bits for NaN.
    return {infinityBits, uint8_t(exponent < 128 ? 24 : 13)};
}

constexpr std::array<HalfBaseShift, 512> makeBaseShiftTable()
{
    std::array<HalfBaseShift, 512> table{};
    for (int i = 0; i < 256; ++i) {
        table[i] = table[i + 256] = ruleForExponent(i - 127);
        table[i + 256].base |= signBit;
    }
    return table;
}

constexpr float valueOf(uint32_t pattern)
{
    const uint32_t sign = (pattern & signBit) << 16;
    const uint32_t exponent = (pattern >> 10) & 31;
    const uint32_t mantissa = pattern & 0x3FF;
    // The sign sits in the factor so that negative zero survives.
    if (exponent == 0)
        return (sign ? -0x1p-24f : 0x1p-24f) * float(mantissa);
    return std::bit_cast<float>(sign | (exponent == 31 ? 255 : exponent + 112) << 23 | mantissa << 13);
}

/// Newton's method from a guess that halves the exponent, because std::sqrt is not constexpr.
constexpr float rootOf(float value)
{
    double root = std::bit_cast<float>((std::bit_cast<uint32_t>(value) >> 1) + 0x1FC00000);
    for (int step = 0; step < 4; ++step)
        root = 0.5 * (root + value / root);
    return float(root);
}

constexpr std::array<float, 65536> makeValueTable(bool takeRoots)
{
    std::array<float, 65536> table{};
    float* entries = table.data();
    for (uint32_t pattern = 0; pattern < 65536; ++pattern) {
        // Newton's steps would leave zero slightly positive and turn infinity into NaN, so both
        // bypass them.
        const bool positiveFinite = pattern > 0 && pattern < infinityBits;
        entries[pattern] = takeRoots && positiveFinite ? rootOf(valueOf(pattern)) : valueOf(pattern);
    }
    return table;
}

} // namespace

constinit const std::array<HalfBaseShift, 512> tHalfBaseShift = makeBaseShiftTable();
constinit const std::array<float, 65536> thalfToFloatTable = makeValueTable(/*takeRoots=*/false);
constinit const std::array<float, 65536> thalfToSqrtFloatTable = makeValueTable(/*takeRoots=*/true);

} // namespace vlx

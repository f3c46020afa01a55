/*
 * Builds lookup tables for level ramps and for contrast, brightness and gamma. The public
 * functions only choose the channel depth; Depth does the work in 64-bit fixed point and clamps
 * results to the code range.
 */
#include "color/level_luts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vlx {

namespace {

/// The fixed-point arithmetic of the tables for one channel depth.
template <class Code>
struct Depth {
    static constexpr int64_t max = std::numeric_limits<Code>::max();
    static constexpr int fractionBits = sizeof(Code) == 1 ? 16 : 12;
    static constexpr int64_t one = int64_t{1} << fractionBits;
    static constexpr int64_t strongestContrast = sizeof(Code) == 1 ? 127 : 127 * 256;

    static Code limited(int64_t value) { return static_cast<Code>(std::clamp<int64_t>(value, 0, max)); }

    static void fillRamp(Code* table, int first, int last, int from, int to)
    {
        if (last <= first)
            return;
        // The extra 1 gives the last value a full share of the range. For 0 to 255 over 256
        // entries the step is 65793, and entry 255 yields 16777215 >> 16 = 255.
        const int64_t step = (to - from + 1) * one / (last - first);
        for (int i = first; i <= last; ++i)
            table[i] = limited((from * one + (i - first) * step) >> fractionBits);
    }

    static Code withContrast(int64_t code, int64_t contrast)
    {
        if (contrast < 0) {
            // With 8 bits and a contrast of -27, code 0 becomes 27 and code 255 becomes 229.
            const int64_t step = (2 * contrast + max + 2) * one / max;
            return limited((code * step - contrast * one) >> fractionBits);
        }
        if (contrast == 0)
            return limited(code);
        // Without this limit the divisor below could reach zero; at 127 it is still 1 for 8 bits.
        // A contrast of 27 maps code 27 to 0 and code 228 to 255.
        const int64_t clipped = std::min(contrast, strongestContrast);
        const int64_t step = (max + 1) * one / (max - 2 * clipped);
        return limited(code > max - clipped ? max : ((code - clipped) * step) >> fractionBits);
    }

    static void fillAdjustment(Code* table, int contrast, int brightness, double gamma)
    {
        for (int64_t code = 0; code <= max; ++code) {
            // The sum is clamped before the power is taken, so the base stays within 0..1. For
            // example, 64 with gamma 2 becomes 128.
            table[code] = limited(int64_t{withContrast(code, contrast)} + brightness);
            if (gamma != 1)
                table[code] = limited(std::llround(std::pow(double(table[code]) / max, 1 / gamma) * max));
        }
    }
};

} // namespace

void filllut(uint8_t* table, int first, int last, int from, int to)
{
    Depth<uint8_t>::fillRamp(table, first, last, from, to);
}

void filllut_16(uint16_t* table, int first, int last, int from, int to)
{
    Depth<uint16_t>::fillRamp(table, first, last, from, to);
}

void fill_cbg_lut(uint8_t* table, int contrast, int brightness, double gamma)
{
    Depth<uint8_t>::fillAdjustment(table, contrast, brightness, gamma);
}

void fill_cbg_lut_16(uint16_t* table, int contrast, int brightness, double gamma)
{
    Depth<uint16_t>::fillAdjustment(table, contrast, brightness, gamma);
}

} // namespace vlx

/*
 * Fills 8-bit and 16-bit lookup tables from contrast, brightness and gamma or from a linear ramp,
 * and checks chosen entries.
 */
#include "color/level_luts.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace vlx {
namespace {

TEST(LevelLuts, KnownEntries)
{
    struct Case {
        int contrast, brightness;
        double gamma;
        int code, expected;
    };
    // Positive contrast steepens the ramp until, at 200, it is a step between 127 and 128.
    // Negative contrast flattens it, so -50 yields 50 to 206.
    for (const Case& c : {Case{40, 0, 0.6, 128, 81},
                          {40, 0, 1, 41, 1},
                          {40, 0, 1, 216, 255},
                          {200, 0, 1, 127, 0},
                          {200, 0, 1, 128, 255},
                          {-50, 0, 1, 0, 50},
                          {-50, 0, 1, 255, 206},
                          {-1, 0, 1, 255, 255},
                          {0, -300, 1, 255, 0}}) {
        std::array<uint8_t, 256> table{};
        fill_cbg_lut(table.data(), c.contrast, c.brightness, c.gamma);
        EXPECT_EQ(table[c.code], c.expected) << "contrast " << c.contrast << ", code " << c.code;
    }

    std::vector<uint16_t> deep(65536);
    fill_cbg_lut_16(deep.data(), -1, 0, 1);
    EXPECT_EQ(deep.back(), 65535);
    filllut_16(deep.data(), 10, 20, 100, 199);
    // Index 15 is halfway between 10 and 20, so its entry is the middle of the output range.
    EXPECT_EQ(deep[15], 150);
}

} // namespace
} // namespace vlx

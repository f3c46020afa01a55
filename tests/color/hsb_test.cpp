/*
 * Converts packed colours to hue, saturation and brightness and back, exactly through floats and
 * within 2 per channel through the integer path.
 */
#include "color/hsb.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(Hsb, ColoursOfEverySectorComeBack)
{
    for (const uint32_t packed : {0x1080F0u, 0x10F080u, 0x80F010u, 0xF08010u, 0xF01080u, 0x8010F0u, 0x777777u, 0u}) {
        const _tHSB hsb = rgb2hsb(rgb2rgbf(packed));
        EXPECT_EQ(rgbf2rgb(hsb2rgb(hsb)), packed);
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(hsb2rgbi(hsb) >> shift & 0xFF, packed >> shift & 0xFF, 2);
    }
    EXPECT_EQ(rgb2hsb({1, 1, 0}).h, 60);
    // Red is the low byte here; hue 360 is still red, while 400 gives black.
    EXPECT_EQ(rgbf2rgb(hsb2rgb({360, 1, 1})), 0x0000FFu);
    EXPECT_EQ(rgbf2rgb(hsb2rgb({400, 1, 1})), 0u);
}

} // namespace
} // namespace vlx

/*
 * Builds an energy image from two flat pictures of different brightness and checks three costs:
 * nothing for brightness alone, a high one for a lone bright spot, and impassable where only the
 * layer lies.
 */
#include "render/seams/energy_image.h"

#include "core/stream/stream_image.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

TEST(EnergyOfWholeImages, SeesAnObjectButNoDifferenceOfBrightness)
{
    constexpr int side = 64;
    StreamImage covered(side, side, tPixelType::gray8);
    StreamImage dark(side, side, tPixelType::rgbaFloat), bright(side, side, tPixelType::rgbaFloat);
    for (int y = 0; y < side; ++y) {
        std::fill_n(LockedRow<uint8_t>(covered, y).data(), side, y > 0 ? coverage::both : coverage::layer);
        std::fill_n(LockedRow<PixelFloat>(dark, y).data(), side, PixelFloat{0.1f, 0.1f, 0.1f, 1});
        std::fill_n(LockedRow<PixelFloat>(bright, y).data(), side, PixelFloat{0.3f, 0.3f, 0.3f, 1});
    }
    // The only detail in either picture; elsewhere 0.1 against 0.3 is a constant offset and must
    // cost 0.
    LockedRow<PixelFloat>(bright, 50)[50] = {1, 1, 1, 1};

    const auto energy = createEnergyImage(covered, dark, bright, /*levels=*/3, /*wrap=*/false);
    EXPECT_EQ(energy->getPixel8bit({10, 0}), impassable);
    EXPECT_EQ(energy->getPixel8bit({10, 10}), 0);
    EXPECT_GT(energy->getPixel8bit({50, 50}), 100);
}

} // namespace
} // namespace vlx::VxRenderer

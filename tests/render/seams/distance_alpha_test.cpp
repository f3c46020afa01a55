/*
 * Compares both ways of filling an alpha channel, Euclidean and city-block, with a brute-force
 * search for the nearest hole, and checks a single wrapping line by hand.
 */
#include "render/seams/distance_alpha.h"

#include "core/image/image_data.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx::VxRenderer {
namespace {

TEST(DistanceAlpha, FollowsTheDistanceFromHolesAndBorders)
{
    constexpr int width = 41, height = 30;
    const auto isHole = [](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height || (x == 12 && y == 9); };
    for (const bool euclidean : {true, false}) {
        tbaseImageData image(width, height, tPixelType::rgba8);
        image.fill(tDefaultPixel::opaqueWhite);
        image.row<Pixel8>(9)[12] = Pixel8::invalid();
        (euclidean ? createDistanceAlphaChannel_slow : grassfireCreateDistanceAlphaChannel)(&image);

        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The ring of pixels just outside the image is enough to stand for everything
                // beyond its borders. Half the shorter side, 15, is the greatest distance, so the
                // expected alpha falls from 254 at a hole through 237 at distance 1 to 0 at
                // distance 15.
                double nearest = width;
                for (int v = -1; v <= height; ++v)
                    for (int u = -1; u <= width; ++u)
                        if (isHole(u, v))
                            nearest = std::min(nearest, euclidean ? std::hypot(u - x, v - y) : abs(u - x) + abs(v - y));
                ASSERT_NEAR(image.row<Pixel8>(y)[x][channel::alpha], 254 * (1 - nearest / 15), 1.001) << x << ' ' << y;
            }
        }
    }
}

TEST(DistanceAlpha, AWrappingRowReachesAcrossItsEnds)
{
    const std::vector<float> vertical{9, 9, 9, 9, 9, 0};
    std::vector<float> squared(vertical.size());
    getDistancesForLine(vertical, squared, /*wrap=*/true);
    // Across the ends, index 0 is one step from the zero at index 5; index 2 is three steps from
    // it either way, hence 9.
    EXPECT_EQ(squared, (std::vector<float>{1, 4, 9, 4, 1, 0}));
}

} // namespace
} // namespace vlx::VxRenderer

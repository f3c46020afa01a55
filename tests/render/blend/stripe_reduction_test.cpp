#include "render/blend/stripes/stripe_reduction.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using namespace test;

/// The result pyramid of one layer that holds data only in `parts` of a wrapping level, told where it has pixels by
/// `footprint`.
StreamPyramid mergedLayer(int width, const std::vector<trect>& parts, const std::vector<trect>& footprint)
{
    constexpr int height = 300;
    constexpr int levels = 4;
    StreamPyramid input, output;
    input.alloc(levels, width, height, tPixelType::rgbaHalf, 0, 0, /*wrap=*/true, tDefaultPixel::transparentBlack);
    output.alloc(levels, width, height, tPixelType::rgbaHalf, 0, 0, /*wrap=*/true, tDefaultPixel::transparentBlack);
    paint(*input[0], [&](int x, int y) {
        const bool inside = std::ranges::any_of(parts, [&](const trect& part) { return part.contains({x, y}); });
        const float value = 0.1f + 0.02f * static_cast<float>((x * 5 + y * 3) % 11);
        return inside ? PixelHalf{value, 0.5f * value, 0.25f, 1.0f}
                      : PixelHalf::filled(tDefaultPixel::transparentBlack);
    });
    FmbHDRParams layer;
    createLevelData(layer, {.input = input, .output = output, .wrap = true, .footprint = footprint}, {});
    reduceExpandStripeFusion({&layer, 1}, 0, height, height, {.domain = FilterDomain::companded}, BlenderStatus{});
    return output;
}

TEST(StripeReduction, AFootprintAcrossTheSeamOfAWrappingLevelKeepsWhatTheFiltersCarryOverIt)
{
    // Two images at the ends of the rows, whose bounding box is the whole width; on every level the filters carry
    // each to the other side, in rows that the other does not reach. The levels are large enough to be cut into
    // several tiles, of which those that the footprint misses are only emptied.
    for (const int width : {512, 513}) {
        const std::vector<trect> parts{{0, 3, 3, 40}, {width - 2, 200, width, 290}};
        const StreamPyramid boxed = mergedLayer(width, parts, {{0, 3, width, 290}});
        const StreamPyramid within = mergedLayer(width, parts, parts);
        for (int level = 0; level < within.size(); ++level)
            EXPECT_TRUE(samePixels(*within[level], *boxed[level])) << width << ' ' << level;
    }
}

} // namespace
} // namespace vlx::VxRenderer

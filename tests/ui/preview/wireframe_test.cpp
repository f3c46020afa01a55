/*
 * Draws wireframes of the projections and judges them by statistics instead of by exact lines:
 * each pixel that differs from 0x444444 counts towards the upper or the lower half of a square
 * image. An untilted view has to balance the two halves, a tilted one has to favour the upper.
 */
#include "core/stream/stream_image.h"
#include "geometry/projection_settings.h"
#include "ui/preview/raster/line_drawer.h"
#include "ui/preview/renderer_2d.h"

#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(Wireframe, EveryProjectionDrawsItsLinesIntoTheSameImage)
{
    using enum tTransformType;
    constexpr int side = 300;
    // Kept outside the loop so that each projection after the first meets the buffer its
    // predecessor used.
    std::unique_ptr<VxRenderer::StreamImage> image;
    const VxRenderer::StreamImage* first = nullptr;
    for (const tTransformType type : {rectilinear, cylindrical, spherical, littlePlanet, mercator, transverseMercator,
                                      pannini, keystone, miller, gall, transverseSpherical, transverseCylindrical,
                                      transverseMiller, transverseGall, fisheyeEquidistant, fisheyeOrthographic}) {
        Renderer2D::drawProjectionWireframe(image, {.type = type, .pan = 180, .width = side, .height = side});
        // Remembered in the first pass only; from then on a different pointer means that the image
        // was allocated anew for an unchanged size.
        first = first ? first : image.get();
        ASSERT_EQ(image.get(), first);
        EXPECT_EQ(image->sanityCheck(), 0);

        LineDrawerStreamImage reader(image.get());
        int upper = 0, lower = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                (y < side / 2 ? upper : lower) += reader.getPixel(x, y) != 0x444444;
        EXPECT_GT(upper, 2000) << int(type);
        // The tolerance scales with the count: for 2400 pixels above, 2100 to 2700 are accepted
        // below.
        EXPECT_NEAR(upper, lower, upper / 8) << int(type);
    }
}

TEST(Wireframe, ATiltedViewShowsTheZenithAboveItsCentre)
{
    constexpr int side = 300;
    for (const tTransformType type : {tTransformType::rectilinear, tTransformType::pannini}) {
        std::unique_ptr<VxRenderer::StreamImage> image;
        Renderer2D::drawProjectionWireframe(image,
                                            {.type = type, .pan = 180, .tilt = 60, .width = side, .height = side});

        // The meridians crowd together towards the pole.
        LineDrawerStreamImage reader(image.get());
        int upper = 0, lower = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                (y < side / 2 ? upper : lower) += reader.getPixel(x, y) != 0x444444;
        // With 4000 line pixels below, more than 5000 are required above.
        EXPECT_GT(upper, lower * 5 / 4) << int(type);
    }
}

} // namespace
} // namespace vlx

/*
 * Checks that transferring a render buffer of two pixel types onto a larger 32-bit QImage clips
 * the rectangle, puts blue and red in the order Qt expects and makes the pixels opaque.
 */
#include "render/rows/render_buffer.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vlx {
namespace {

TEST(RenderBuffer, ReachesTheScreenClippedOpaqueAndInTheRightChannelOrder)
{
    for (const tPixelType type : {tPixelType::rgba8, tPixelType::rgbaHalf}) {
        RenderBuffer buffer(20, 10, type);
        buffer.fillRect({0, 0, 20, 10}, {/*blue*/ 40, 120, /*red*/ 200, 0});
        QImage screen(24, 12, QImage::Format_ARGB32);
        screen.fill(0);
        // Shares its pixels with the screen until one of them is written to, so it shows whether
        // the transfer detaches first.
        const QImage before = screen;

        trect rect{-10, -5, 40, 17};
        buffer.transferToScreen(&screen, rect, nullptr, /*parallel=*/true);
        EXPECT_EQ(rect, (trect{0, 0, 20, 10}));
        EXPECT_EQ(screen.pixel(19, 9), qRgba(200, 120, 40, 255));
        EXPECT_EQ(screen.pixel(20, 9), 0u);
        EXPECT_EQ(before.pixel(19, 9), 0u);
    }
}

} // namespace
} // namespace vlx

/*
 * Draws a 1000 by 500 image into an 80 by 76 thumbnail for four pixel types and checks which
 * pixels differ from the background.
 */
#include "color/internal_cms.h"
#include "support/pano_images.h"
#include "ui/source_view/thumb_image.h"

#include <QImage>
#include <gtest/gtest.h>

namespace vlx::test {
namespace {

constexpr QRgb background = 0xFF102030;

TEST(ThumbImage, IsCentredAndShowsMaskedPixelsAsBackgroundForEveryPixelType)
{
    for (const tPixelType type : {tPixelType::rgba8, tPixelType::rgba16, tPixelType::rgbaHalf, tPixelType::rgbaFloat}) {
        SCOPED_TRACE(int(type));
        // The fourth byte is a mask: the half with 0 stays visible, the half with 255 is hidden.
        const auto source = painted(1000, 500, [](int x, int) {
            return Pixel8{40, 90, 200, uint8_t(x < 500 ? 0 : 255)};
        });
        const PanoImage image(source.get(), type, InternalCMS::default_sRGB);
        QImage thumb(80, 76, QImage::Format_ARGB32);
        createThumbImage(nullptr, &image, thumb, background);

        // The scale 80 / 1000 gives a height of 40, and (76 - 40) / 2 puts it on rows 18 to 57.
        for (int y = 0; y < thumb.height(); ++y)
            for (int x = 0; x < thumb.width(); ++x)
                ASSERT_EQ(thumb.pixel(x, y) != background, y >= 18 && y <= 57 && x < 40) << x << ", " << y;
        // Pixel8 starts with blue, so its third value, 200, returns as red.
        EXPECT_NEAR(qRed(thumb.pixel(0, 18)), 200, 1);
        EXPECT_NEAR(qBlue(thumb.pixel(0, 18)), 40, 1);
        EXPECT_EQ(qAlpha(thumb.pixel(0, 18)), 255);

        createThumbImage(nullptr, nullptr, thumb, background);
        EXPECT_EQ(thumb.pixel(0, 18), background);
    }
}

} // namespace
} // namespace vlx::test

/*
 * Paints with the mask brush on small white images and reads the mask back as a region of pixels,
 * checking footprint, clipping, gapless lines and clean removal in the four pixel types.
 */
#include "ui/masks/mask_brush.h"

#include "core/image/image_data.h"
#include "photo/mask/mask.h"

#include <QRegion>
#include <gtest/gtest.h>

using namespace vlx;

namespace {

QRegion maskedRegion(const tbaseImageData& image)
{
    QRegion region;
    // The result may be null, in which case the loop ends before its first row and the region
    // stays empty.
    const auto bits = Mask::extract(&image);
    for (int y = 0; bits && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (bits->getPixel(x, y))
                region += QRect(x, y, 1, 1);
    return region;
}

TEST(MaskBrush, CoversItsFootprintAndIsCutAtTheBorder)
{
    using enum MaskBrush::Shape;
    // A round brush covers an odd width, 3 for size 4 and 31 for size 32; a square one covers its
    // full size. The last square spans x from -26 to 5 and y from 29 to 60, of which 6 columns and
    // 11 rows lie inside the image.
    const struct {
        int size;
        MaskBrush::Shape shape;
        tpoint centre;
        QRect bounds;
    } cases[] = {
        {4, round, {20, 20}, {19, 19, 3, 3}},
        {4, square, {20, 20}, {18, 18, 4, 4}},
        {32, round, {20, 20}, {5, 5, 31, 31}},
        {32, square, {-10, 45}, {0, 29, 6, 11}},
    };
    for (const auto& [size, shape, centre, bounds] : cases) {
        tbaseImageData image(40, 40, tPixelType::rgba8);
        image.fill(tDefaultPixel::opaqueWhite);
        MaskBrush brush;
        brush.set(size, shape);
        brush.applyBrush(image, centre, /*mask=*/true);
        EXPECT_EQ(maskedRegion(image).boundingRect(), bounds) << size;
        // At size 4 the round brush still fills its 3 x 3 box, while at 32 its corners are
        // missing.
        EXPECT_EQ(maskedRegion(image) == bounds, shape == square || size == 4) << size;
    }
}

TEST(MaskBrush, ALineHasNoGapsAndClearingItLeavesThePixelsAsTheyWere)
{
    MaskBrush brush;
    brush.set(4, MaskBrush::Shape::round);
    for (const tPixelType type : {tPixelType::rgba8, tPixelType::rgba16, tPixelType::rgbaHalf, tPixelType::rgbaFloat}) {
        tbaseImageData image(60, 10, type);
        image.fill(tDefaultPixel::opaqueWhite);
        brush.drawLine(image, {5, 5}, {50, 5}, /*mask=*/true);
        // The 3-pixel brush reaches one pixel past either end, from x = 4 to 51.
        EXPECT_EQ(maskedRegion(image), QRegion(4, 4, 48, 3));
        brush.drawLine(image, {50, 5}, {5, 5}, /*mask=*/false);
        // Row 0 lies outside the stroke and still has the original fill, so it serves as the
        // reference for row 5.
        EXPECT_TRUE(std::equal(image.getLine(5), image.getLine(5) + 60 * getBpp(type), image.getLine(0)));
    }
}

} // namespace

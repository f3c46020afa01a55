/*
 * Fits an image into a thumbnail by nearest-neighbour sampling, converting each pixel to 8-bit
 * sRGB-style values through the colour management's internal transform. The background is laid
 * down first and the display transform comes last, limited to the picture's rectangle.
 */
#include "ui/source_view/thumb_image.h"

#include "color/icc/color_management.h"
#include "core/threads/thread_pool.h"
#include "photo/pano_image.h"

#include <QImage>

using namespace vlx;

void createThumbImage(const ColorManagement* colorManagement, const PanoImage* image, QImage& thumb,
                      uint32_t background)
{
    thumb.fill(background);
    if (thumb.isNull() || !image || !image->hasMemory())
        return;

    // The tighter side decides: 6000 x 3000 into 160 x 120 gives min(0.0267, 0.04), so a picture
    // of 160 x 80 at left 0, top 20.
    const double scale = std::min(double(thumb.width()) / image->width(), double(thumb.height()) / image->height());
    constexpr double roundingSlack = 1e-9; // the longer side is to fill the thumbnail exactly
    const int width = int(scale * image->width() + roundingSlack),
              height = int(scale * image->height() + roundingSlack);
    const int left = (thumb.width() - width) / 2, top = (thumb.height() - height) / 2;
    const InternalCMS& cms = colorManagement ? colorManagement->internalCMS : InternalCMS::default_sRGB;
    // Stepping by width() works because rows of 32-bit pixels have no padding.
    auto* const corner = reinterpret_cast<QRgb*>(thumb.bits()) + ptrdiff_t(top) * thumb.width() + left;

    dispatchRgba(image->pixelType(), [&]<class P>(P) {
        parallelFor(0, height, [&](int y) {
            // Rounding in the division could reach one past the last row, hence the limit.
            const P* source = image->row<P>(std::min(int(y / scale), image->height() - 1));
            QRgb* target = corner + ptrdiff_t(y) * thumb.width();
            for (int x = 0; x < width; ++x) {
                const Pixel8 pixel = cms.convertPixel<Pixel8>(source[std::min(int(x / scale), image->width() - 1)]);
                if (!pixel.isEmpty())
                    target[x] = qRgb(pixel[channel::red], pixel[channel::green], pixel[channel::blue]);
            }
        });
    });
    // The background is already a display colour and stays unconverted.
    if (colorManagement)
        colorManagement->applyRGBA8iDisplayTransform(&thumb, {left, top, left + width, top + height},
                                                     /*parallel=*/true);
}

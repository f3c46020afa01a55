/*
 * Converts an image line by line through the internal colour management into an opaque 32-bit
 * picture.
 */
#include "ui/dialogs/display_picture.h"

#include "color/icc/color_management.h"
#include "core/image/image_data.h"
#include "ui/preview/raster/editor_colors.h"

#include <span>

using namespace vlx;

QImage displayPicture(tbaseImageData& image, const ColorManagement& colors)
{
    // In the converted line, an alpha of 255 marks an empty pixel, the reverse of Qt's meaning.
    constexpr int empty = 255;
    QImage picture(image.width(), image.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        uint8_t* line = picture.scanLine(y);
        colors.internalCMS.convertLine(image.getLine(y), image.pixelType(), line, tPixelType::rgba8, 0, picture.width(),
                                       /*opaque=*/false);
        // Works in place and must come before the background is filled in, which is already a
        // display colour.
        colors.applyLDRGammaToDisplayTransformLine(line, line, 0, picture.width());
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(line), picture.width()))
            pixel = (qAlpha(pixel) == empty ? EditorColors::editor_background : pixel) | 0xFF000000;
    }
    return picture;
}

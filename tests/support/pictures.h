#pragma once

#include "core/image/image_data.h"

#include <QImage>

#include <set>

namespace vlx::test {

/// An opaque 8-bit image with the colours of `picture`.
inline tbaseImageData imageOf(const QImage& picture)
{
    tbaseImageData image(picture.width(), picture.height(), tPixelType::rgba8);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb colour = picture.pixel(x, y);
            image.row<Pixel8>(y)[x] = {uint8_t(qBlue(colour)), uint8_t(qGreen(colour)), uint8_t(qRed(colour)), 0};
        }
    return image;
}

/// How many colours every fourth pixel of every fourth row holds; a blank view has one or two.
inline int coloursIn(const QImage& picture)
{
    std::set<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4)
        for (int x = 0; x < picture.width(); x += 4)
            colours.insert(picture.pixel(x, y));
    return int(colours.size());
}

} // namespace vlx::test

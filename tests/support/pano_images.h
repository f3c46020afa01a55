#pragma once

#include "photo/pano_image.h"
#include "support/test_images.h"

#include <memory>

namespace vlx::test {

/// An image whose pixels are pixelAt(x, y).
template <class PixelAt>
std::unique_ptr<PanoImage> painted(int width, int height, PixelAt pixelAt)
{
    auto image = std::make_unique<PanoImage>(width, height, decltype(pixelAt(0, 0))::type);
    paint(*image, pixelAt);
    return image;
}

template <class P>
std::unique_ptr<PanoImage> plain(int width, int height, P pixel)
{
    return painted(width, height, [&](int, int) { return pixel; });
}

/// Every pixel tells where it began: blue is its column, green its row.
inline std::unique_ptr<PanoImage> coordinateChart(int width, int height)
{
    return painted(width, height, [](int x, int y) { return Pixel8{uint8_t(x), uint8_t(y), 200, 0}; });
}

} // namespace vlx::test

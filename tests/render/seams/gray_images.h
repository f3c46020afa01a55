#pragma once

#include "support/test_images.h"

namespace vlx::test {

/// An 8-bit mask or energy image of `valueAt(x, y)`.
template <class ValueAt>
std::unique_ptr<VxRenderer::StreamImage> grayImage(int width, int height, ValueAt valueAt)
{
    auto image = std::make_unique<VxRenderer::StreamImage>(width, height, tPixelType::gray8);
    paint(*image, [&](int x, int y) { return uint8_t(valueAt(x, y)); });
    return image;
}

/// The first column of row `y`, from `left` on, that a mask gives to the layer.
inline int seamColumn(const VxRenderer::StreamImage& mask, int y, int left)
{
    const LockedRow<const uint8_t> row(mask, y);
    return int(std::find(row.data() + left, row.data() + mask.width(), 0) - row.data());
}

} // namespace vlx::test

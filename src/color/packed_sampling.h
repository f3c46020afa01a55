#pragma once

#include <cstdint>
#include <functional>

namespace vlx {

/// A bilinear sample of an image with four bytes per pixel, whose rows `rows` hands out. Everything outside the image
/// is `background`.
uint32_t paip(double x, double y, const std::function<const uint8_t*(int row)>& rows, int width, int height,
              uint32_t background);

} // namespace vlx

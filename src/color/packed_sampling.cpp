/*
 * Blends the four pixels around a position, first along two rows and then between them, in all
 * four channels.
 */
#include "color/packed_sampling.h"

#include "core/pixel/float4.h"

namespace vlx {

uint32_t paip(double x, double y, const std::function<const uint8_t*(int row)>& rows, int width, int height,
              uint32_t background)
{
    if (!(x >= 0 && y >= 0 && x < width && y < height))
        return background;
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const auto pixel = [&](int column, int row) {
        // Left and top are already known to be non-negative. At x = 9.25 in a 10-pixel row, a
        // quarter of the result is background. Rows outside the image are never requested.
        const bool inside = column < width && row < height;
        return toFloat4(inside ? reinterpret_cast<const Pixel8*>(rows(row))[column]
                               : std::bit_cast<Pixel8>(background));
    };
    const auto mix = [](Float4 a, Float4 b, double share) { return a + (b - a) * float(share); };
    const auto along = [&](int row) { return mix(pixel(left, row), pixel(left + 1, row), x - left); };
    return std::bit_cast<uint32_t>(fromFloat4<Pixel8>(mix(along(top), along(top + 1), y - top)));
}

} // namespace vlx

/*
 * Turns the brightness in a disc of pixels into an angle. The constructor tabulates the disc's
 * half widths once, and both IC_Angle() overloads only read that table.
 */
#include "registration/detection/intensity_centroid.h"

#include "core/expects.h"

#include <cmath>
#include <cstddef>

namespace vlx::VxDetection {

IntensityCentroid::IntensityCentroid(int radius) : halfWidths_(radius + 1)
{
    for (int row = 0; row <= radius; ++row)
        halfWidths_[row] = int(std::sqrt(radius * radius - row * row) + 0.5);

    // The outer rows mirror the outer columns, so that a quarter turn maps the disc onto itself.
    const int diagonal = int(std::ceil(radius * std::sqrt(0.5)));
    // Each outer row takes the last column whose own half width still reaches it: for radius 15,
    // columns 1 to 3 have 15 and column 4 has 14, so row 15 gets 3 instead of the rounded 0. Going
    // inwards, the loop reads only widths it has not replaced yet.
    for (int row = radius; row >= diagonal; --row) {
        int column = 0;
        while (column + 1 < row && halfWidths_[column + 1] >= row)
            ++column;
        halfWidths_[row] = column;
    }
}

float IntensityCentroid::IC_Angle(const byteImage& image, int x, int y) const
{
    const int radius = int(halfWidths_.size()) - 1;
    VLX_EXPECTS(x >= radius && x < image.width - radius && y >= radius && y < image.height - radius);
    return IC_Angle(image.row(y) + x, image.width);
}

float IntensityCentroid::IC_Angle(const uint8_t* centre, int stride) const
{
    const int radius = int(halfWidths_.size()) - 1;
    int momentX = 0;
    int momentY = 0;
    for (int v = -radius; v <= radius; ++v) {
        const uint8_t* row = centre + std::ptrdiff_t(v) * stride;
        const int halfWidth = halfWidths_[std::abs(v)];
        int rowSum = 0;
        for (int u = -halfWidth; u <= halfWidth; ++u) {
            momentX += u * row[u];
            rowSum += row[u];
        }
        momentY += v * rowSum;
    }
    return std::atan2(float(momentY), float(momentX));
}

} // namespace vlx::VxDetection

/*
 * Derives centre and diagonal figures from a size once, in set(), so that the normalised radius
 * methods only scale a distance by a stored reciprocal.
 */
#include "core/image/image_properties.h"

#include <cmath>
#include <utility>

namespace vlx {

void tImageDimension::set(int newWidth, int newHeight)
{
    width = newWidth;
    height = newHeight;
    centerX = width / 2.0;
    centerY = height / 2.0;
    shorterSide = std::min(width, height);
    halfDiagonal = std::sqrt(centerX * centerX + centerY * centerY);
    // A size of 6 x 8 has its centre at (3, 4), a half diagonal of 5 and a factor of 0.2; a size
    // of 0 x 0 gets 0, which makes a normalised radius 0 instead of dividing by zero.
    invHalfDiagonal = halfDiagonal > 0 ? 1 / halfDiagonal : 0;
}

tbaseImageProperties::tbaseImageProperties(int width, int height, tPixelType type, Storage storage)
    : dimension_(width, height), storage_(storage)
{
    forcePixelProperties(type);
}

void tbaseImageProperties::forcePixelProperties(tPixelType type)
{
    pixelType_ = type;
    getPixelProperties(type, bytesPerPixel_, channels_);
}

double tbaseImageProperties::distanceFromCenter(double x, double y) const
{
    const double dx = x - dimension_.centerX;
    const double dy = y - dimension_.centerY;
    return std::sqrt(dx * dx + dy * dy);
}

double tbaseImageProperties::normRadius(double x, double y) const
{
    return distanceFromCenter(x, y) * dimension_.invHalfDiagonal;
}

double tbaseImageProperties::normRadiusCentered(double dx, double dy) const
{
    return std::sqrt(dx * dx + dy * dy) * dimension_.invHalfDiagonal;
}

void tbaseImageProperties::swapProperties(tbaseImageProperties& other) noexcept
{
    // storage_ is left out, so each object keeps the kind it was constructed with.
    std::swap(dimension_, other.dimension_);
    std::swap(bytesPerPixel_, other.bytesPerPixel_);
    std::swap(channels_, other.channels_);
    std::swap(pixelType_, other.pixelType_);
}

} // namespace vlx

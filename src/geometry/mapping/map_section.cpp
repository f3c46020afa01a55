/*
 * Works out how large a whole map is at an output's scale and which angles an output placed within
 * it covers. Both functions take the scale from the long axis, where angle and pixels are
 * proportional, and get the other side from the map's own stretch. The angle must be positive, as
 * it divides the pixel count.
 */
#include "geometry/mapping/map_section.h"

#include "geometry/mapping/map_scale.h"

#include <algorithm>
#include <limits>

namespace vlx {

namespace {

using namespace VxRenderer;

/// Rounds down, but does not lose a pixel to a rounding error.
int wholePixels(double length)
{
    constexpr double roundingError = 1e-7;
    return length > 0 ? static_cast<int>(std::min<double>(length + roundingError, std::numeric_limits<int>::max())) : 0;
}

/// From the equator to the edge of the map, in pixels.
double halfBreadth(tTransformType type, double pixelsPerRadian)
{
    return pixelsPerRadian * mapDistanceOfAngle(type, maxMapAngle(type));
}

} // namespace

// A spherical output 1000 pixels wide that spans 90 degrees has 636.6 pixels per radian, so the
// whole map is 4000 x 2000.
bool getTotalSizeFromFOV(tTransformType type, double angle, int width, int height, tSize& total)
{
    if (!isMapProjection(type))
        return false;
    const double pixelsPerRadian = (isTransverse(type) ? height : width) / angle;
    const int length = wholePixels(twoPi * pixelsPerRadian),
              breadth = wholePixels(2 * halfBreadth(type, pixelsPerRadian));
    total = isTransverse(type) ? tSize{breadth, length} : tSize{length, breadth};
    return true;
}

tFOVSection getCurrentViewSection(tTransformType type, int& width, int& height, double positionX, double positionY,
                                  double angle)
{
    const bool transverse = isTransverse(type);
    const double pixelsPerRadian = (transverse ? height : width) / angle;
    // An output spanning more than a full turn has no room to move and starts at 0.
    const double alongStart = std::max((twoPi - angle) * (transverse ? positionY : positionX), 0.0);

    int& breadth = transverse ? width : height;
    const double half = halfBreadth(type, pixelsPerRadian);
    breadth = std::min(breadth, wholePixels(2 * half));
    // Counted from the equator. With half = 1000, 500 rows and position 0.5 the section starts at
    // -1000 + 1500 * 0.5 = -250 and ends at 250.
    const double firstPixel = -half + (2 * half - breadth) * (transverse ? positionX : positionY);
    const double acrossStart = mapAngleOfDistance(type, firstPixel / pixelsPerRadian);
    const double acrossEnd = mapAngleOfDistance(type, (firstPixel + breadth) / pixelsPerRadian);

    if (transverse)
        return {acrossStart, acrossEnd, alongStart, alongStart + angle};
    return {alongStart, alongStart + angle, acrossStart, acrossEnd};
}

} // namespace vlx

#include "model/multi_row/closing_strips.h"

#include "core/math/angle_units.h"
#include "photo/input_image.h"
#include "render/overlap/image_hits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vlx {

double pixelsPerDegree(const InputImage& image)
{
    return image.projection.planeDistance(image.fullImage->dimension()) * std::numbers::pi / 180;
}

std::optional<trect> stripFacing(const InputImage& image, const InputImage& other, double reachDegrees)
{
    // Fine enough that a strip of a degree or two across a wide frame is not missed.
    constexpr int samplesPerSide = 96;
    // Directions further from the other's axis than this do not map to a place in its plane.
    constexpr double largestOffAxis = 80;

    const tImageDimension size = image.fullImage->dimension();
    const tImageDimension otherSize = other.fullImage->dimension();
    tvec4<double> otherCentre;
    other.projection.getImgCenter(otherSize, otherCentre);
    const VxRenderer::Mapper toOther = directionToImageMapper(other, tInputSize::full);
    // How far a place of the other's plane lies beyond its frame, as an angle about its centre.
    const double focal = other.projection.planeDistance(otherSize);
    const auto beyond = [&](double offset, double halfSide) {
        return std::atan(std::abs(offset) / focal) - std::atan(halfSide / focal);
    };
    const double reach = toRadians(reachDegrees);

    const double stepX = double(size.width) / samplesPerSide, stepY = double(size.height) / samplesPerSide;
    double left = size.width, top = size.height, right = 0, bottom = 0;
    for (int row = 0; row <= samplesPerSide; ++row) {
        for (int column = 0; column <= samplesPerSide; ++column) {
            const double x = column * stepX, y = row * stepY;
            const tvec4<double> direction =
                image.projection.imgPixelToWorldVector(size, x - size.centerX, y - size.centerY);
            if (angleBetween(direction.xyz(), otherCentre.xyz()) > toRadians(largestOffAxis))
                continue;
            _t2DR place{direction.x, direction.y, direction.z};
            if (!toOther.inverseTransform(place) ||
                beyond(place.x - otherSize.centerX, otherSize.width / 2.0) > reach ||
                beyond(place.y - otherSize.centerY, otherSize.height / 2.0) > reach)
                continue;
            left = std::min(left, x - stepX);
            top = std::min(top, y - stepY);
            right = std::max(right, x + stepX);
            bottom = std::max(bottom, y + stepY);
        }
    }
    if (left >= right || top >= bottom)
        return std::nullopt;
    return trect{int(std::max(left, 0.0)), int(std::max(top, 0.0)), int(std::min(right, double(size.width))),
                 int(std::min(bottom, double(size.height)))};
}

} // namespace vlx

// The part of the sphere that a set of images covers.

#include "render/overlap/image_hits.h"
#include "render/projection/renderer.h"

#include <algorithm>

namespace vlx {

namespace {

using VxRenderer::Mapper;

bool shows(const tImageDimension& size, const Mapper& mapper, const tvec4<double>& direction)
{
    double x = 0, y = 0;
    return hitsImage(size, mapper, direction, x, y);
}

bool crossesSeam(const tImageDimension& size, const Mapper& mapper)
{
    constexpr int samples = 250;
    for (int i = 0; i < samples; ++i) {
        const double pitch = halfPi - pi * i / samples;
        if (shows(size, mapper, {0, std::sin(pitch), std::cos(pitch)}))
            return true;
    }
    return false;
}

void include(tFOVSection& section, const tFOVSection& other)
{
    section = {std::min(section.hStart, other.hStart), std::max(section.hEnd, other.hEnd),
               std::min(section.vStart, other.vStart), std::max(section.vEnd, other.vEnd)};
}

void includeImage(tFOVSection& section, const InputImage* image, tInputSize size)
{
    tFOVSection extent;
    Renderer::imgBoundingBox_(image, size, extent);
    include(section, extent);
}

} // namespace

bool Renderer::imgBoundingBox_(const InputImage* image, tInputSize inputSize, tFOVSection& extent)
{
    extent = tFOVSection::empty();
    if (!image || !image->get(inputSize))
        return false;

    const tImageDimension& size = image->get(inputSize)->dimension();
    const double w = size.width, h = size.height;
    // The corners and the middles of the sides, where a fisheye may see past 90 degrees from its axis.
    const _t2DR border[] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {w / 2, 0}, {w, h / 2}, {w / 2, h}, {0, h / 2}};
    for (const _t2DR& point : border) {
        double yaw = 0, pitch = 0;
        VirtualCamera::vectorAngles(image->projection.seenDirection(size, point), yaw, pitch);
        yaw = wrapAngle(yaw, twoPi);
        include(extent, toDegrees(tFOVSection{yaw, yaw, pitch, pitch}));
    }

    const Mapper mapper = directionToImageMapper(*image, inputSize);
    const bool zenith = shows(size, mapper, {0, -1, 0}), nadir = shows(size, mapper, {0, 1, 0});
    const bool wraps = zenith || nadir || crossesSeam(size, mapper);
    if (wraps)
        include(extent, {0, 360, zenith ? -90 : extent.vStart, nadir ? 90 : extent.vEnd});
    return wraps;
}

void Renderer::getValidSection(const std::vector<InputImage*>& images, tInputSize size, tFOVSection& section)
{
    section = tFOVSection::empty();
    for (const InputImage* image : images)
        includeImage(section, image, size);
}

void Renderer::getValidSection(const std::vector<RenderImage>& records, tFOVSection& section)
{
    section = tFOVSection::empty();
    for (const RenderImage& record : records)
        includeImage(section, record.inputImage, record.inputSize);
}

bool Renderer::is360Panorama(const std::vector<InputImage*>& images)
{
    tFOVSection extent;
    return std::ranges::any_of(
        images, [&](const InputImage* image) { return imgBoundingBox_(image, tInputSize::work, extent); });
}

} // namespace vlx

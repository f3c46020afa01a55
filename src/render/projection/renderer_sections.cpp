// The part of the sphere that a set of images covers.

#include "render/overlap/image_hits.h"
#include "render/projection/renderer.h"

#include <algorithm>
#include <cmath>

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

/// The headings from `start` to `end` (past `start`, by at most a full turn), in degrees.
struct HeadingSpan {
    double start = 0;
    double end = 0;
};

/// The headings that the border of `image` reaches, or none where it holds a pole or its border turns so far that
/// its headings cannot be told apart from those of a turn the other way round.
std::optional<HeadingSpan> headingsOf(const InputImage& image, tInputSize inputSize)
{
    // Along each side; a side bends in heading between its samples by far less than a degree.
    constexpr int samplesPerSide = 16;
    // Wider than any step between two neighbouring samples of a border that holds no pole.
    constexpr double largestStep = 90;

    const tImageDimension& size = image.get(inputSize)->dimension();
    const Mapper mapper = directionToImageMapper(image, inputSize);
    if (shows(size, mapper, {0, -1, 0}) || shows(size, mapper, {0, 1, 0}))
        return std::nullopt;
    const auto heading = [&](double x, double y) {
        double yaw = 0, pitch = 0;
        VirtualCamera::vectorAngles(image.projection.seenDirection(size, {x, y}), yaw, pitch);
        return toDegrees(yaw);
    };
    const double w = size.width, h = size.height;
    const double centre = heading(w / 2, h / 2);
    const _t2DR corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}};
    double least = 0, most = 0, previous = 0;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i <= samplesPerSide; ++i) {
            const double t = double(i) / samplesPerSide;
            const double x = std::lerp(corners[side].x, corners[side + 1].x, t);
            const double y = std::lerp(corners[side].y, corners[side + 1].y, t);
            const double aside = std::remainder(heading(x, y) - centre, 360);
            if ((side > 0 || i > 0) && std::abs(aside - previous) > largestStep)
                return std::nullopt;
            least = std::min(least, aside);
            most = std::max(most, aside);
            previous = aside;
        }
    }
    const double start = wrapAngle(centre + least, 360);
    return HeadingSpan{start, start + most - least};
}

} // namespace

std::optional<double> Renderer::unseenHeading(const std::vector<InputImage*>& images)
{
    // Narrower stretches may be reached between the samples of a border.
    constexpr double narrowest = 0.5;

    std::vector<HeadingSpan> spans;
    for (const InputImage* image : images) {
        if (!image || !image->get(tInputSize::work))
            continue;
        const std::optional<HeadingSpan> span = headingsOf(*image, tInputSize::work);
        if (!span)
            return std::nullopt;
        spans.push_back(*span);
    }
    if (spans.empty())
        return std::nullopt;
    std::ranges::sort(spans, {}, &HeadingSpan::start);
    // A span that reaches past a full turn from the first start covers the headings after that start first.
    const double first = spans.front().start, turn = first + 360;
    double reached = std::max(first, std::ranges::max(spans, {}, &HeadingSpan::end).end - 360);
    HeadingSpan widest{reached, reached};
    const auto keepGap = [&](double end) {
        if (end - reached > widest.end - widest.start)
            widest = {reached, end};
    };
    for (const HeadingSpan& span : spans) {
        keepGap(span.start);
        reached = std::max(reached, span.end);
    }
    keepGap(turn);
    if (!(widest.end - widest.start >= narrowest))
        return std::nullopt;
    return wrapAngle((widest.start + widest.end) / 2, 360);
}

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

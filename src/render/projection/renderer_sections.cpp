// The part of the sphere that a set of images covers.

#include "render/overlap/image_hits.h"
#include "render/projection/renderer.h"

#include <algorithm>
#include <cmath>
#include <ranges>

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

/// A quarter of a degree; narrower stretches may lie between the samples.
constexpr int headingSamples = 1440;

/// An image followed along one parallel.
struct Placed {
    tImageDimension size;
    Mapper mapper;
    double cosPitch = 1;
    double sinPitch = 0;
};

/// Which of the headings, sampled evenly from 0, any of `images` shows along its parallel.
std::vector<bool> seenBy(const std::vector<Placed>& images)
{
    std::vector<bool> seen(headingSamples);
    for (int i = 0; i < headingSamples; ++i) {
        const double yaw = twoPi * i / headingSamples;
        const double sinYaw = std::sin(yaw), cosYaw = std::cos(yaw);
        seen[i] = std::ranges::any_of(images, [&](const Placed& p) {
            return shows(p.size, p.mapper, {p.cosPitch * sinYaw, p.sinPitch, p.cosPitch * cosYaw});
        });
    }
    return seen;
}

/// Calls `visit(first, length)` for each stretch of samples that `seen` leaves unseen, in order round the turn from
/// one that is seen, so that no stretch is cut in two; `first` may lie past the end and counts on round.
template <typename Visit>
void forEachUnseenStretch(const std::vector<bool>& seen, Visit&& visit)
{
    const auto firstSeen = std::ranges::find(seen, true);
    if (firstSeen == seen.end())
        return;
    const int start = int(firstSeen - seen.begin()), samples = int(seen.size());
    int run = 0;
    for (int k = 1; k <= samples; ++k) {
        if (!seen[(start + k) % samples])
            ++run;
        else if (run > 0) {
            visit(start + k - run, run);
            run = 0;
        }
    }
}

/// The usual turn, in radians, from one of `headings` to the next round the circle: the median of those turns.
double usualStep(std::vector<double> headings)
{
    if (headings.size() < 2)
        return twoPi;
    std::ranges::sort(headings);
    std::vector<double> steps;
    steps.reserve(headings.size());
    for (size_t k = 0; k < headings.size(); ++k)
        steps.push_back(wrapAngle(headings[(k + 1) % headings.size()] - headings[k], twoPi));
    std::ranges::nth_element(steps, steps.begin() + steps.size() / 2);
    return steps[steps.size() / 2];
}

/// Marks as seen what the shots of a pole show of each stretch that `seen` leaves open, where they stand in for
/// frames missing from a ring: no wider than a `step` for each shot that reaches into it.
void closeWithPoleShots(std::vector<bool>& seen, const std::vector<Placed>& poleShots, double step)
{
    std::vector<std::vector<bool>> shown;
    shown.reserve(poleShots.size());
    for (const Placed& shot : poleShots)
        shown.push_back(seenBy({shot}));
    std::vector<bool> closed = seen;
    forEachUnseenStretch(seen, [&](int first, int length) {
        const auto showsAt = [&](const std::vector<bool>& byShot, int k) {
            return byShot[(first + k) % headingSamples];
        };
        const auto reaching = std::ranges::count_if(shown, [&](const std::vector<bool>& byShot) {
            return std::ranges::any_of(std::views::iota(0, length), [&](int k) { return showsAt(byShot, k); });
        });
        if (twoPi * length / headingSamples > double(reaching) * step)
            return;
        for (const std::vector<bool>& byShot : shown)
            for (int k = 0; k < length; ++k)
                if (showsAt(byShot, k))
                    closed[(first + k) % headingSamples] = true;
    });
    seen = std::move(closed);
}

} // namespace

std::optional<double> Renderer::unseenHeading(const std::vector<InputImage*>& images)
{
    constexpr int fewestUnseen = 2;

    // Each image along the parallel through its own middle. Away from it the frames of a row that looks up or down
    // spread over more headings, and their corners may meet across a gap that the row leaves open. A parallel shared
    // by all the images would miss those of a row whose aim rises and falls far from it, or of another row, and find
    // gaps in a full turn.
    std::vector<Placed> placed, holdingPole;
    std::vector<double> headings;
    double pitches = 0;
    for (const InputImage* image : images) {
        if (!image || !image->get(tInputSize::work))
            continue;
        const tImageDimension& size = image->get(tInputSize::work)->dimension();
        const Mapper mapper = directionToImageMapper(*image, tInputSize::work);
        // A shot of the zenith or the nadir shows every heading along its own parallel, and would hide the gap of a
        // row beside it. An image that holds a pole is followed along the parallel through the middle of the others
        // instead: a shot of the pole does not reach down or up to it, and lies across the seam wherever it goes,
        // while a frame of a wide ring that tilts towards the pole still covers its own stretch of the turn there.
        if (shows(size, mapper, {0, -1, 0}) || shows(size, mapper, {0, 1, 0})) {
            holdingPole.push_back({size, mapper});
            continue;
        }
        double yaw = 0, pitch = 0;
        VirtualCamera::vectorAngles(image->projection.seenDirection(size, {size.width / 2.0, size.height / 2.0}), yaw,
                                    pitch);
        pitches += pitch;
        headings.push_back(yaw);
        placed.push_back({size, mapper, std::cos(pitch), std::sin(pitch)});
    }
    if (placed.empty())
        return std::nullopt;
    const double middle = pitches / double(placed.size());
    for (Placed& p : holdingPole)
        p = {p.size, p.mapper, std::cos(middle), std::sin(middle)};

    std::vector<bool> seen = seenBy(placed);
    // A frame of a ring that holds a pole takes the place of one frame between its neighbours. A single shot of the
    // pole tilted into the gap of a row that stops short by several frames may reach across the row's middle there,
    // yet it leaves the far side of the gap black, and with the seam elsewhere that black would lie inside the
    // picture.
    closeWithPoleShots(seen, holdingPole, usualStep(std::move(headings)));

    int widest = 0, widestEnd = 0;
    forEachUnseenStretch(seen, [&](int first, int length) {
        if (length > widest) {
            widest = length;
            widestEnd = first + length - 1;
        }
    });
    if (widest < fewestUnseen)
        return std::nullopt;
    return wrapAngle(360.0 * (widestEnd - (widest - 1) / 2.0) / headingSamples, 360);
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

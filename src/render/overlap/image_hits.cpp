/*
 * Leads from image pixels to world directions and back, and builds hit tests, picking and dragging
 * on that. The hit tests and getImageAt() end in mapsInside(), which runs an inverse mapper and
 * compares the resulting pixel with the image's size. Overloads that take an InputImage build the
 * mapper anew for each call, while those that take a mapper let a caller reuse it for many
 * directions. imageAngles() works without a mapper and solves for pitch, then yaw.
 */
#include "render/overlap/image_hits.h"

#include <algorithm>

namespace vlx {

namespace {

using VxRenderer::Mapper;

const tImageDimension& sizeOf(const InputImage& image, tInputSize size)
{
    return image.get(size)->dimension();
}

bool mapsInside(const Mapper& mapper, const tImageDimension& size, _t2DR& p)
{
    // `p` goes in as a direction or output position and comes out as the pixel. The bounds are
    // half open: at width 100, x = 99.9 is inside and x = 100 is not.
    return mapper.inverseTransform(p) && p.x >= 0 && p.x < size.width && p.y >= 0 && p.y < size.height;
}

/// The two angles p with y cos p - z sin p = wanted. Both give the nearest value when that is out of reach.
std::array<double, 2> pitchesReaching(double y, double z, double wanted)
{
    constexpr double onTheAxis = 1e-5;
    // Tilting about the x axis does not move a point on it, so every pitch is as good, and the
    // division below would have no length to divide by.
    if (y * y + z * z < onTheAxis)
        return {0, 0};
    // With r = hypot(y, z), the left side equals r cos(p + phase), hence p = -phase ± swing. For y
    // = 0, z = 1 and wanted = 0.5, phase is 90° and swing 60°, giving -150° and -30°. The clamp
    // keeps acos() defined when `wanted` exceeds r.
    const double phase = std::atan2(z, y), swing = std::acos(std::clamp(wanted / std::hypot(y, z), -1.0, 1.0));
    return {std::remainder(-phase - swing, twoPi), std::remainder(-phase + swing, twoPi)};
}

} // namespace

void getInWorldDirection(const InputImage* image, tInputSize size, double x, double y, double& yaw, double& pitch)
{
    const tImageDimension& dimension = sizeOf(*image, size);
    VirtualCamera::vectorAngles(
        image->projection.imgPixelToWorldVector(dimension, x - dimension.centerX, y - dimension.centerY), yaw, pitch);
    yaw = wrapAngle(yaw, twoPi);
}

Mapper directionToImageMapper(const InputImage& image, tInputSize size)
{
    return {/*inverse=*/true, image.projection.getInverseMapping(sizeOf(image, size), 0, /*withLens=*/true), {}};
}

bool hitsImage(const tImageDimension& size, const Mapper& mapper, const tvec4<double>& direction, double& x, double& y)
{
    _t2DR p{direction.x, direction.y, direction.z};
    const bool hit = mapsInside(mapper, size, p);
    x = p.x;
    y = p.y;
    return hit;
}

bool hitsImage(const InputImage* image, tInputSize size, const tvec4<double>& direction, double& x, double& y)
{
    return image && hitsImage(sizeOf(*image, size), directionToImageMapper(*image, size), direction, x, y);
}

bool hitsImageNearly(const tImageDimension& size, const Mapper& mapper, const tvec4<double>& direction,
                     double toleranceDeg)
{
    double x = 0, y = 0;
    if (toleranceDeg == 0)
        return hitsImage(size, mapper, direction, x, y);
    const double tolerance = toRadians(toleranceDeg);
    for (const double pitch : {0.0, -tolerance, tolerance}) {
        const tvec4<double> tilted = rotationX(pitch) * direction;
        for (const double yaw : {0.0, -tolerance, tolerance})
            if (hitsImage(size, mapper, rotationY(yaw) * tilted, x, y))
                return true;
    }
    return false;
}

bool hitsImageNearly(const InputImage* image, tInputSize size, const tvec4<double>& direction, double toleranceDeg)
{
    return image &&
           hitsImageNearly(sizeOf(*image, size), directionToImageMapper(*image, size), direction, toleranceDeg);
}

bool hitsOtherImage(const InputImage* a, const _tpointd& pixelA, const InputImage* b, _tpointd& pixelB, tInputSize size)
{
    constexpr double nowhere = -10000;
    double yaw = 0, pitch = 0;
    getInWorldDirection(a, size, pixelA.x, pixelA.y, yaw, pitch);
    const _t2DR direction = Mapper::anglesToVector(yaw, pitch);
    // Set before the test because a null `b` makes hitsImage() return without writing the pixel.
    pixelB = {nowhere, nowhere};
    return hitsImage(b, size, {direction.x, direction.y, direction.z}, pixelB.x, pixelB.y);
}

ImageHit getImageAt(const VxRenderer::mappingTransform& output, const std::vector<InputImage*>& images, tInputSize size,
                    double x, double y, bool nearest, bool preferSelected)
{
    ImageHit chosen;
    double chosenRadius = 0;
    for (size_t i = 0; i < images.size(); ++i) {
        const InputImage& image = *images[i];
        const tImageDimension& dimension = sizeOf(image, size);
        const auto mapper = [&](bool withLens) {
            return Mapper(/*inverse=*/true, image.projection.getInverseMapping(dimension, 0, withLens), output);
        };
        _t2DR pixel{x, y, 0}, ideal = pixel;
        if (!mapsInside(mapper(/*withLens=*/true), dimension, pixel))
            continue;

        // An outright winner ends the search. Suppose images 0, 1 and 2 are all hit. With both
        // flags off, 0 wins at once. With preferSelected and 1 selected, 1 wins; with none
        // selected, each hit replaces the one before and 2 remains, unless `nearest` keeps the
        // smallest pixel.z.
        const bool winsOutright = preferSelected ? image.selected : !nearest;
        if (winsOutright || !nearest || chosen.index < 0 || pixel.z < chosenRadius) {
            // The lens-free position is only reported, not tested, so it may lie outside the
            // image.
            mapper(/*withLens=*/false).inverseTransform(ideal);
            chosen = {static_cast<int>(i), {pixel.x, pixel.y}, {ideal.x, ideal.y}};
            chosenRadius = pixel.z;
        }
        if (winsOutright)
            break;
    }
    return chosen;
}

ImageHit getImageAt(const VirtualCamera& camera, const std::vector<InputImage*>& images, tInputSize size, int x, int y,
                    int width, int height, bool nearest, bool preferSelected)
{
    return getImageAt(camera.getInverseMapping(width, height), images, size, x, y, nearest, preferSelected);
}

void imageAngles(const InputImage* image, tInputSize /*size*/, const tvec4<double>& from, const tvec4<double>& to,
                 double& yaw, double& pitch)
{
    const tImageProjection& placed = image->projection;
    const auto rollAndViewpoint =
        tImageProjection::getImageMatrix4x4(0, 0, toRadians(placed.orientation.roll), toRadians(placed.vpYaw),
                                            toRadians(placed.vpPitch), placed.vpX, placed.vpY, placed.vpZ);
    const tvec4<double> point = (rollAndViewpoint * from).normalized(), goal = to.normalized();

    // Of the solutions that meet the goal, the one nearest the present orientation wins; else the one that comes
    // closest.
    constexpr double exact = 1e-4, hopeless = 1;
    const _ImageOrientation present = placed.orientation;
    // Pairs compare the miss first and the change second. Starting at a miss of 1, the chord
    // between unit vectors 60° apart, leaves the present orientation standing when neither
    // solution comes closer.
    std::pair best{hopeless, 0.0};
    yaw = wrapAngle(present.yaw, 360);
    pitch = std::clamp(present.pitch, -90.0, 90.0);
    // Pitch alone sets the height y, which the later turn about the y axis leaves unchanged. So
    // pitch is solved from the height first, and yaw then closes the horizontal gap.
    for (const double solution : pitchesReaching(point.y, point.z, goal.y)) {
        const double newPitch = std::clamp(solution, -halfPi, halfPi);
        const tvec4<double> tilted = rotationX(newPitch) * point;
        const double newYaw = std::atan2(goal.x, goal.z) - std::atan2(tilted.x, tilted.z);

        const double miss = ((rotationY(newYaw) * tilted).xyz() - goal.xyz()).length();
        // The remainder takes the short way round: from 359° to 1° counts as 2°.
        const double change = std::abs(std::remainder(toDegrees(newYaw) - present.yaw, 360)) +
                              std::abs(toDegrees(newPitch) - present.pitch);
        // Misses below 1e-4 rank as equal, so that rounding does not outweigh the smaller change.
        if (const std::pair rank{std::max(miss, exact), change}; rank < best) {
            best = rank;
            yaw = wrapAngle(toDegrees(newYaw), 360);
            pitch = toDegrees(newPitch);
        }
    }
}

} // namespace vlx

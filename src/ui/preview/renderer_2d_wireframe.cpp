/*
 * Draws meridians and parallels as a projection bends them, as a picture of the projection alone.
 * drawProjectionWireframe() picks a Plotter, which turns a longitude and a latitude into a pixel,
 * and drawGraticule() joins its results with short lines. Transverse maps are computed here by
 * formula; all others go through a Mapper, whose destination destinationOf() builds from the
 * settings. A direction that cannot be shown yields no pixel, and the pieces that touch it are
 * left out.
 */
#include "core/stream/stream_image.h"
#include "geometry/camera/virtual_camera.h"
#include "geometry/projection_settings.h"
#include "render/projection/renderer.h"
#include "ui/preview/raster/line_drawer.h"
#include "ui/preview/renderer_2d.h"

namespace vlx {
namespace {

using enum tTransformType;
using VxRenderer::mappingTransform;

constexpr uint32_t backgroundColor = 0x444444;
// Half transparent: a fully covered pixel of the background 0x44 becomes 0x66, and crossings get
// lighter still.
constexpr uint32_t lineColor = 0x80888888;

/// The pixel of a longitude (0 to 360) and a latitude in degrees; nothing where the projection does not show it.
using Plotter = std::function<std::optional<_tpointd>(double longitude, double latitude)>;

/// How far from the central great circle a transverse map shows the angle `u`, in radians of that circle.
double transverseOrdinate(tTransformType type, double u)
{
    // Every form gives 0 for an angle of 0. Towards 90 degrees transverseMercator and
    // transverseCylindrical grow without bound, while transverseMiller ends near 2.30,
    // transverseGall near 2.41 and the plain angle at 1.57.
    switch (type) {
    case transverseMercator:
        return std::log(std::tan(u / 2 + pi / 4));
    case transverseCylindrical:
        return std::tan(u);
    case transverseMiller:
        return 1.25 * std::log(std::tan(0.4 * u + pi / 4));
    case transverseGall:
        return (1 + std::numbers::sqrt2) * std::tan(u / 2);
    default:
        return u;
    }
}

Plotter transversePlotter(tTransformType type, tSize size)
{
    // transverseSpherical is stretched so that 90 degrees reach the side edges at any width. The
    // others use the vertical scale, size.height / twoPi pixels per radian, sideways as well.
    const double halfWidth = type == transverseSpherical ? halfPi : pi * size.width / size.height;
    return [=](double longitude, double latitude) {
        const double lambda = toRadians(longitude - 180), phi = toRadians(latitude);
        // `u` is the angle away from the meridian at longitude 180, `v` the angle along it.
        // Longitude 180 on the equator gives 0 for both, the middle of the image; longitude 270
        // gives u = 90 degrees, the right edge of transverseSpherical.
        const double u = std::asin(std::sin(lambda) * std::cos(phi)), v = std::atan2(std::tan(phi), std::cos(lambda));
        return _tpointd{size.width / 2 * (1 + transverseOrdinate(type, u) / halfWidth),
                        size.height / 2 - v * size.height / twoPi};
    };
}

mappingTransform mapMapping(tTransformType type, tSize size)
{
    // The width spans 360 degrees, so this is half the height in the same units, and `reach` is
    // the latitude that lands there. An image twice as wide as high has pi / 2, which is about
    // 57.5 degrees when cylindrical and 66.5 in mercator.
    const double halfHeight = pi * size.height / size.width;
    const double reach = type == cylindrical ? toDegrees(std::atan(halfHeight))
                         : type == mercator  ? toDegrees(2 * std::atan(std::exp(halfHeight)) - halfPi)
                                             : 90;
    return Renderer::getMapping(size.width, size.height, {0, 360, -reach, reach}, type);
}

mappingTransform azimuthalMapping(const ProjectionSettings& settings, tSize size)
{
    // littlePlanet has a tilt and a field of view of its own. Half that field is passed twice, the
    // second time in the place where a fisheye passes its full-frame setting.
    const bool planet = settings.type == littlePlanet;
    const double yaw = toRadians(settings.pan), pitch = toRadians(planet ? settings.planetTilt : settings.tilt);
    const VxRenderer::mt_M3x3 extra{twoPi};
    return {settings.type,
            double(size.width),
            double(size.height),
            0,
            yaw,
            pitch,
            VirtualCamera::getCameraTransform({}, yaw, pitch, 0),
            nullptr,
            nullptr,
            settings.fisheyeEffect,
            toRadians(planet ? settings.planetFov : settings.fisheyeFov) / 2,
            planet ? toRadians(settings.planetFov) / 2 : double(settings.fisheyeFullframe),
            &extra};
}

mappingTransform panniniMapping(const ProjectionSettings& settings, tSize size)
{
    constexpr double usableShare = 0.95;
    const double d = settings.paniniDistance, fov = toRadians(settings.hfov);
    // For d up to 1 the limit keeps cos(halfAngle) + d, and with it the focal length, above 0. For
    // larger d it stops before the angle at which sin / (cos + d) peaks and columns would turn
    // back. With d = 0 the half angle is held to 85.5 degrees, with d = 1 to 171.
    const double halfAngle = std::min(usableShare * std::acos(d > 1 ? -1 / d : -d), fov / 2);
    // Chosen so that halfAngle lands on the side edge: with d = 1, 45 degrees and a width of 1000
    // it is about 603.6.
    const double focal = size.width / 2.0 / std::sin(halfAngle) * (std::cos(halfAngle) + d) / (1 + d);
    const VxRenderer::mt_M3x3 extra{settings.paniniTopCompression, settings.paniniBottomCompression,
                                    settings.paniniExtra, settings.vanishingPointX, settings.vanishingPointY};
    return {pannini,
            double(size.width),
            double(size.height),
            focal,
            toRadians(settings.pan),
            toRadians(settings.tilt),
            {},
            nullptr,
            nullptr,
            d,
            fov,
            0,
            &extra};
}

mappingTransform destinationOf(const ProjectionSettings& settings, tSize size)
{
    // Perspective views get their mapping from a camera, and keystone needs a different one from
    // the rest.
    if (isPerspective(settings.type)) {
        VirtualCamera camera(/*minFov=*/1, /*maxFov=*/160);
        camera.setCamera(settings.pan, settings.tilt, 0, settings.hfov);
        return settings.type == keystone ? camera.getKeystoneMapping(size.width, size.height, /*noRotation=*/false)
                                         : camera.getMapping(size.width, size.height, /*noRotation=*/false);
    }
    if (settings.type == pannini)
        return panniniMapping(settings, size);
    if (settings.type == littlePlanet || isFisheye(settings.type))
        return azimuthalMapping(settings, size);
    return mapMapping(settings.type, size);
}

Plotter mappedPlotter(const ProjectionSettings& settings, tSize size)
{
    // One less in each direction, so that the far edges of the projection fall on the last column
    // and row instead of just outside the image.
    const VxRenderer::Mapper mapper(/*inverse=*/false, {}, destinationOf(settings, {size.width - 1, size.height - 1}));
    // The forward mapping into a Pannini view neither turns it, as the inverse one does, nor counts rows downwards.
    const tmatrix4x4<double> intoView = mapper.dstTransform().panniniMatrix.transposed();
    const double downwards = settings.type == pannini ? -1 : 1;
    const bool hidesFarSide = settings.type == fisheyeOrthographic;
    // A map that is lower than the image is centred in it.
    _t2DR onEquator{0, 0, 1};
    mapper.transform(onEquator);
    // transform() has replaced the vector by its pixel. If the equator lands on row 249.5 of an
    // image 1000 high, the whole map moves down by 250.
    const double drop = isUprightMap(settings.type) ? (size.height - 1) / 2.0 - onEquator.y : 0;
    return [=](double longitude, double latitude) -> std::optional<_tpointd> {
        // Far enough to clear a view's near plane, and just off the seam and the poles, where a map is ambiguous.
        constexpr double radius = 10, inset = 1e-3;
        // Longitude 0 becomes 0.001 and 360 becomes 359.999, so the two keep to their own sides of
        // the seam.
        const _t2DR direction =
            VxRenderer::Mapper::anglesToVector(toRadians(std::clamp(longitude, inset, 360 - inset)),
                                               toRadians(std::clamp(latitude, inset - 90, 90 - inset)));
        const tvec4<double> seen = intoView * tvec4<double>{direction.x, direction.y, direction.z};
        _t2DR point{seen.x * radius, seen.y * downwards * radius, seen.z * radius};
        // Has to be worked out before transform() overwrites the point. An orthographic view puts
        // both hemispheres on the same disc, so the far one would show through.
        const bool onFarSide = (mapper.dstTransform().matrix * tvec4<double>{point.x, point.y, point.z}).z < 0;
        if ((hidesFarSide && onFarSide) || !mapper.transform(point))
            return std::nullopt;
        return _tpointd{point.x, point.y + drop};
    };
}

/// Meridians and parallels, ten degrees apart.
void drawGraticule(LineDrawer& drawer, const Plotter& plot)
{
    constexpr int spacing = 10, step = 2;
    // A longer step leaps across the seam of a map or runs off to infinity.
    const double longestStep = drawer.height() / 2;
    const auto segment = [&](std::optional<_tpointd> a, std::optional<_tpointd> b) {
        // A distance that is NaN or infinite fails the comparison and drops the piece as well.
        if (a && b && std::hypot(a->x - b->x, a->y - b->y) < longestStep)
            drawer.drawLine(*a, *b, lineColor);
    };
    // Longitudes 0 and 360 are both drawn, as they can be the two edges of a map. Each meridian
    // consists of 90 pieces of 2 degrees, short enough to pass for a curve.
    for (int longitude = 0; longitude <= 360; longitude += spacing)
        for (int latitude = -90; latitude < 90; latitude += step)
            segment(plot(longitude, latitude), plot(longitude, latitude + step));
    for (int latitude = -90; latitude <= 90; latitude += spacing)
        for (int longitude = 0; longitude < 360; longitude += step)
            segment(plot(longitude, latitude), plot(longitude + step, latitude));
}

} // namespace

void Renderer2D::drawProjectionWireframe(std::unique_ptr<VxRenderer::StreamImage>& image,
                                         const ProjectionSettings& settings)
{
    // At least 2, because mappedPlotter() takes 1 off each side and must not be left with 0.
    const tSize size{std::max(int(settings.width), 2), std::max(int(settings.height), 2)};
    const trect whole{0, 0, size.width, size.height};
    if (!image || image->bounds() != whole || image->pixelType() != tPixelType::rgba8)
        image = std::make_unique<VxRenderer::StreamImage>(size.width, size.height, tPixelType::rgba8);

    LineDrawerStreamImage drawer(image.get());
    // The fill is opaque and covers everything, so a reused image keeps none of its former lines.
    drawer.drawRect(whole, backgroundColor);
    const tTransformType type = settings.type;
    drawGraticule(drawer, isTransverse(type) ? transversePlotter(type, size) : mappedPlotter(settings, size));
    // A point 90 degrees off the central meridian is drawn out into a side edge of such a map. No
    // meridian or parallel runs along it, so the border columns are drawn separately.
    if (type == transverseSpherical || type == transverseMiller || type == transverseGall)
        for (const int x : {0, size.width - 1})
            drawer.drawRect({x, 0, x + 1, size.height}, lineColor);
}

} // namespace vlx

/*
 * Converts between directions in radians and positions in a flat panorama, given as fractions of
 * its width and height. Longitude counts from the left edge of the section and is linear in x,
 * while VerticalAxis handles the vertical for both kinds of display. The variants without a
 * section use the mapper's largest view. The last two functions measure offsets across the seam
 * where the left and right edges meet.
 */
#include "model/layers/flat_display.h"

#include "geometry/camera/virtual_camera.h"
#include "geometry/mapping/mapper.h"

namespace vlx {
namespace {

// Keeps the tangent finite near the poles.
constexpr double steepestLatitude = toRadians(89.0);

double limited(double latitude)
{
    return std::clamp(latitude, -steepestLatitude, steepestLatitude);
}

/// The vertical axis of a view: y is linear in the downward angle, or in its tangent.
class VerticalAxis {
public:
    // Section angles grow downwards and latitudes upwards, hence the signs. For a cylinder from
    // -45 to 45 degrees the depths are -1 and 1, so latitude 0 gives y = 0.5.
    VerticalAxis(bool spherical, const tFOVSection& section)
        : spherical_(spherical), top_(depthOf(-toRadians(section.vStart))), bottom_(depthOf(-toRadians(section.vEnd)))
    {
    }

    double y(double latitude) const { return (depthOf(latitude) - top_) / (bottom_ - top_); }

    double latitude(double y) const
    {
        const double depth = top_ + y * (bottom_ - top_);
        return spherical_ ? -depth : limited(-std::atan(depth));
    }

private:
    double depthOf(double latitude) const { return spherical_ ? -latitude : -std::tan(limited(latitude)); }

    // Must stay the first member, because the initialisers of the two depths already read it
    // through depthOf.
    bool spherical_;
    double top_;
    double bottom_;
};

const tFOVSection& wholeView(bool spherical)
{
    return spherical ? VxRenderer::Mapper::maxSphericalViewDeg : VxRenderer::Mapper::maxCylindricalViewDeg;
}

/// In a view of the full circle, what lies left of the edge comes back in on the right.
double wrapIfClosed(double x, const tFOVSection& section)
{
    // Adds a single turn, so -0.25 becomes 0.75; values of 1 and above stay as they are.
    return x < 0 && section.hSpan() >= 360 ? x + 1 : x;
}

} // namespace

_tpointd getNormalized2DCoords(LonLat direction, bool sphericalDisplay)
{
    const tFOVSection& view = wholeView(sphericalDisplay);
    return {wrapIfClosed(direction.longitude / twoPi, view),
            VerticalAxis(sphericalDisplay, view).y(direction.latitude)};
}

LonLat convert2DCoordsToRad(_tpointd position, bool sphericalDisplay)
{
    return convert2DCoordsToRad(position, sphericalDisplay, wholeView(sphericalDisplay));
}

_tpointd getNormalized2DCoords(LonLat direction, bool sphericalDisplay, const tFOVSection& section)
{
    const double y = VerticalAxis(sphericalDisplay, section).y(direction.latitude);
    // Only the cylindrical y is held inside the section; a spherical one may lie outside 0 to 1.
    return {wrapIfClosed(direction.longitude / toRadians(section.hSpan()), section),
            sphericalDisplay ? y : std::clamp(y, 0.0, 1.0)};
}

LonLat convert2DCoordsToRad(_tpointd position, bool sphericalDisplay, const tFOVSection& section)
{
    return {toRadians(section.hSpan()) * wrapIfClosed(position.x, section),
            VerticalAxis(sphericalDisplay, section).latitude(position.y)};
}

_tpointd getNormalized3DCoords(const VirtualCamera& camera, tpoint pixel, bool sphericalDisplay)
{
    double yaw = 0, downward = 0;
    camera.getDirectionAt({static_cast<double>(pixel.x), static_cast<double>(pixel.y)}, yaw, downward);
    return getNormalized2DCoords({yaw, -downward}, sphericalDisplay);
}

_tpointd wrappedOffset(_tpointd position, _tpointd origin)
{
    // remainder picks the shorter way round: from 0.05 to 0.95 it is -0.1, not 0.9.
    return {std::remainder(position.x - origin.x, 1.0), position.y - origin.y};
}

double wrappedDistance(_tpointd position, _tpointd origin)
{
    const _tpointd offset = wrappedOffset(position, origin);
    return std::hypot(offset.x, offset.y);
}

} // namespace vlx

#pragma once

// The editor's flat view of the whole panorama, in which flat layers are placed. Positions are fractions: x is the
// longitude over the full circle, y runs from the top down. A spherical display is linear in the latitude from pole
// to pole, a cylindrical one in its tangent between 80 degrees up and down.

#include "core/math/rect.h"
#include "geometry/projection_types.h"

namespace vlx {

class VirtualCamera;

/// A direction in radians; the latitude counts upwards.
struct LonLat {
    double longitude = 0;
    double latitude = 0;
};

_tpointd getNormalized2DCoords(LonLat direction, bool sphericalDisplay);
LonLat convert2DCoordsToRad(_tpointd position, bool sphericalDisplay);

/// The same for a view that shows only `section`; the longitude counts from its left edge.
_tpointd getNormalized2DCoords(LonLat direction, bool sphericalDisplay, const tFOVSection& section);
LonLat convert2DCoordsToRad(_tpointd position, bool sphericalDisplay, const tFOVSection& section);

/// The flat position of what the 3D view shows at `pixel`.
_tpointd getNormalized3DCoords(const VirtualCamera& camera, tpoint pixel, bool sphericalDisplay);

/// `position - origin`, the shorter way round the circle.
_tpointd wrappedOffset(_tpointd position, _tpointd origin);
double wrappedDistance(_tpointd position, _tpointd origin);

} // namespace vlx

#pragma once

// How the map projections stretch the angle from their equator: downwards for the upright maps, sideways for the
// transverse ones. Angles are radians; distances are in units of the sphere's radius.

#include "geometry/projection_types.h"

namespace vlx::VxRenderer {

double mapDistanceOfAngle(tTransformType type, double angle);
double mapAngleOfDistance(tTransformType type, double distance);

/// The largest angle from the equator that the map shows.
double maxMapAngle(tTransformType type);

} // namespace vlx::VxRenderer

#pragma once

// The size of a map projection and the part of it that an output shows. `angle` is what the output spans along the
// map's long axis: its width, or its height for a transverse map. All angles are radians.

#include "geometry/projection_types.h"

namespace vlx {

/// The size of the whole map at the scale of an output of width x height pixels. False, and nothing written, for a
/// projection that is no map.
bool getTotalSizeFromFOV(tTransformType type, double angle, int width, int height, tSize& total);

/// The section that an output shows when it lies at (positionX, positionY), each 0..1, of the room it has within the
/// map. The side across the map's long axis is reduced to what the map can fill.
tFOVSection getCurrentViewSection(tTransformType type, int& width, int& height, double positionX, double positionY,
                                  double angle);

} // namespace vlx

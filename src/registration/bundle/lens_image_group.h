#pragma once

#include "geometry/projection_types.h"

namespace vlx {

/// Images taken with one lens at one focal length. An image names its group in `stitchParams.alignGroup`.
struct lensImageGroup {
    tLens lensType = tLens::regular;
    double focalLength = 0; ///< pixels; where an alignment from scratch starts
    double focalMin = -1;   ///< pixels; 0 or less means no bound
    double focalMax = -1;
    double pixelsPerMm = 1; ///< of the sensor
    bool detectLens = true; ///< fit the focal length and, where asked, the distortion
};

} // namespace vlx

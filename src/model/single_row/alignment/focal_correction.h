#pragma once

#include "model/single_row/alignment/plane_projection.h"

namespace vlx {
class PanoImage;
}

namespace vlx::singlerow {

/// Replaces an 8-bit or 16-bit image by its SRPlaneProjection, marks it as warped and notes the corners of the area
/// that has content.
void focal_correction(PanoImage& image, const PlaneSettings& settings);

/// Notes that an image that stays flat has content all over.
void setFullCorners(PanoImage& image);

} // namespace vlx::singlerow

#pragma once

#include "core/math/rect.h"

#include <optional>

namespace vlx {

class InputImage;

/// The bounding box, in full-size pixels with right and bottom exclusive, of the part of `image` that looks at
/// what `other` shows or at a direction within `reachDegrees` of its frame. Where the alignment has drifted, the
/// overlap of two images lies a little beside the place that it gives, or the two do not meet at all; the reach
/// takes that in. Empty where no part of `image` comes so near.
std::optional<trect> stripFacing(const InputImage& image, const InputImage& other, double reachDegrees);

/// Pixels per degree at the centre of the image's full size.
double pixelsPerDegree(const InputImage& image);

} // namespace vlx

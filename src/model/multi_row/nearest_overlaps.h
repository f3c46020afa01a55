#pragma once

#include "render/overlap/image_overlap.h"

#include <vector>

namespace vlx {

class InputImage;

/// The overlapping pairs of `images` (see findOverlaps(), working size), thinned to those with each image's
/// `perImage` nearest others by the angle between their centres, which share the most with it, and those that keep
/// the images joined. In a dense set each image overlaps dozens of others: whatever is done for every overlap would
/// grow with the square of the set.
std::vector<_OverlapInfo3D> nearestOverlaps(const std::vector<InputImage*>& images, int perImage);

} // namespace vlx

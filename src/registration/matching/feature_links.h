#pragma once

#include "registration/matching/control_point.h"

namespace vlx {
class InputImages;
}

namespace vlx::VxMatching {

/// The candidate matches that the neighbour slots name between images `i` and `j` of the list that was last
/// searched: those of image `i`, then those of the features of image `j` that are not matched yet.
ControlPoints findFeatureLinks(const InputImages& images, int i, int j);

} // namespace vlx::VxMatching

#pragma once

#include "geometry/mapping/mapper.h"

#include <vector>

namespace vlx::VxRenderer {

/// The ranges of yaw and pitch (radians) that the forward source of `mapper` covers within a clockwise outline:
/// one section, or two that end at the seam when the outline lies across it. They never overlap.
std::vector<tFOVSection> outlineSections(const Mapper& mapper, const std::vector<_t2DR>& outline);

} // namespace vlx::VxRenderer

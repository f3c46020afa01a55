#pragma once

#include "core/math/rect.h"
#include "registration/control_point.h"

namespace vlx::VxMatching {

/// Where the control points of a pair lie on average in each of its two images, in full-size pixels from the top-left
/// corner of that image.
struct PointCentres {
    _tpointd first;  ///< in the pair's first image
    _tpointd second; ///< in its second
};

/// The mean position of `points` in each image of their pair; not a number where there are none.
PointCentres pointCentres(const ControlPoints& points);

} // namespace vlx::VxMatching

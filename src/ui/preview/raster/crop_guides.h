#pragma once

#include "geometry/rotated_rect.h"

#include <vector>

namespace vlx {

/// One line of the composition guides inside a crop frame.
struct CropGuideLine {
    enum Kind { tick, middleTick, middleLine };

    _tpointd from;
    _tpointd to;
    Kind kind;
};

/// Ticks at the quarters, thirds and halves of each side, and the two middle lines. `middleTickShare` is a fraction
/// of the frame's shorter side. The upright guides are moved right by `shift`, and come back in at the left.
std::vector<CropGuideLine> cropGuides(const _tRotatedRect& frame, double middleTickShare, double shift = 0);

} // namespace vlx

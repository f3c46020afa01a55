#pragma once

#include "core/math/vector.h"

#include <optional>
#include <vector>

namespace vlx {

class InputImage;

/// An uncovered stretch of longitude between two placed images.
struct RingGap {
    int before = 0;     ///< number in the list of placed images of the one that ends where the gap begins ...
    int after = 0;      ///< ... and of the one that begins where it ends, going the way the longitude grows
    double degrees = 0; ///< width of the gap
};

/// The gaps that `placed` leave in the round about the vertical, along the circle of latitude through the middle of
/// their ring (the median of their centres'), in the order of the longitude, where each is narrower than the wider of
/// the two images beside it there. Such images were plainly shot all the way round, and each gap shows that the
/// alignment did not close the ring there, or that the frames of that stretch are missing, as where some of a rig's
/// lenses are left out. Images that hold a pole count for neither side, except fisheyes that reach down to that
/// latitude on either hand of their axes, as those of a rig held on its side do. Empty where the images close the
/// round, where any gap is one that another image of theirs would not fill, as that of a partial row, and where one
/// image lies on both sides of a gap. A fisheye spans as far as it sees, past 90 degrees from its axis too. With
/// `up`, the same about that axis, on which the longitude grows as about the vertical from x towards z.
std::vector<RingGap> ringGaps(const std::vector<InputImage*>& placed, const tvec3<double>& up = {0, 1, 0});

/// The gap of ringGaps() where it finds only one.
std::optional<RingGap> ringGap(const std::vector<InputImage*>& placed, const tvec3<double>& up = {0, 1, 0});

/// The axis about which `placed` were turned: the normal of the plane through the viewpoint that their centres lie
/// nearest to, pointing up rather than down. An alignment that is not yet levelled turns a ring about another axis
/// than the vertical. Meaningless for images all about one direction.
tvec3<double> ringAxis(const std::vector<InputImage*>& placed);

} // namespace vlx

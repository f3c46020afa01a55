#pragma once

#include "registration/control_point.h"

#include <vector>

namespace vlx::VxMatching {

/// An image circle in the pixels of its full-size image.
struct ImageCircle {
    double centreX = 0;
    double centreY = 0;
    double radius = 0;
};

/// The matches of two circular fisheyes that one turn of the sphere explains.
struct SphereConsensus {
    std::vector<int> inliers; ///< Indices into the matches.
    int overlapCount = 0;     ///< Matches that the turn puts inside both circles, inliers included.
    double circleAngle = 0;   ///< In degrees: the angle that the circles span, as the turn found it.
};

/// True where both ends of `match` (full-size pixels) lie in the outer hundredth of the radii of their circles. As
/// directions, the rims of two lenses are two circles of the sphere that meet in two points at most, and not at all
/// for lenses of 182 degrees or more back to back, so a true link has hardly a match there. Such matches are of the
/// circles' edges against the black outside, which look alike at the same place of every lens.
bool liesOnBothRims(const _ControlPointPair& match, const ImageCircle& first, const ImageCircle& second);

/// Verifies the matches between two equidistant fisheyes, both spanning the same unknown angle, by a turn of the
/// sphere. A homography between their flat views cannot hold for matches near or past 90 degrees from either axis,
/// where the overlap of cameras back to back lies; a turn holds anywhere. The angle that the circles span is tried
/// from 160 to 280 degrees, as that of the most inliers; a match is an inlier within `toleranceDegrees`. Matches are
/// in full-size pixels, `x1`/`y1` in the image of `first`, `x2`/`y2` in that of `second`. Deterministic.
SphereConsensus findSphereConsensus(const ControlPoints& matches, const ImageCircle& first, const ImageCircle& second,
                                    double toleranceDegrees);

} // namespace vlx::VxMatching

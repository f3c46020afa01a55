#pragma once

#include "core/math/rect.h"
#include "registration/control_point.h"

namespace vlx::VxMatching {

/// The largest share of `points` (full-size pixels of two frames of `size1` and `size2`, taken through one lens whose
/// axis meets the middle of each frame) that one turn of the camera places within `closeShare` of the first frame's
/// diagonal, through the ordinary lens or the fisheye, of whatever focal length and radial bend, that fits them best.
/// The far scene seen from a camera that turns about a point near its lens, and a near object beside it, fit one
/// turn; so do scans of a flat original, through a very long lens. Matches between two like parts of an object near
/// the camera, as a repeated livery or the panels of a fence a period apart, fit one homography but no turn, unless
/// the object is far enough for the period to be a small part of the view. Frames at two settings of a zoom are
/// judged at the ratio in which the points spread. Stops searching once a turn places the share `enough`. Some forty
/// points spread over the overlap are judged; 0 without points.
double shareFittingOneTurn(const ControlPoints& points, tpoint size1, tpoint size2, double closeShare,
                           double enough = 1);

} // namespace vlx::VxMatching

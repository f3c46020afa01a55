#pragma once

#include "registration/matching/matching_img_pair.h"

#include <vector>

namespace vlx::VxRegistration {

/// Whether the control points of `pairs` join the images by a way that goes once or more about the vertical of the
/// present alignment and comes back, as the links of a closed ring do. The round is 360 degrees whatever the
/// lenses, so such a way holds the common scale of the focal lengths: a ring fitted too wide would not meet its
/// own start. Along a chain that stops, or around a few images beside one another, every scale fits nearly as well.
/// The images' directions are read from their orientations; pairs without control points join nothing.
bool linksGoRound(const InputImages& images, const VxMatching::ImagePairsList& pairs);

/// Whether every pair of `pairs` that has control points joins images of two lens groups, as where shots alternate
/// between focal lengths; false where none has points. Two images of one lens tell its length and distortion as the
/// overlaps of a single lens do. Without them a thin overlap shows how the lengths of its two lenses compare, but
/// hardly how long both are: all of them longer or shorter together, with the distortion taking up the rest, fit it
/// about as well, so that only a loop of links about the vertical tells the scale, by the full turn.
bool linksJoinOnlyUnequalLenses(const InputImages& images, const VxMatching::ImagePairsList& pairs);

} // namespace vlx::VxRegistration

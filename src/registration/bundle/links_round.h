#pragma once

#include "registration/bundle/lens_image_group.h"
#include "registration/matching/matching_img_pair.h"

#include <optional>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

/// Whether the control points of `pairs` join the images by a way that goes once or more about the vertical of the
/// present alignment and comes back, as the links of a closed ring do. The round is 360 degrees whatever the
/// lenses, so such a way holds the common scale of the focal lengths: a ring fitted too wide would not meet its
/// own start. Along a chain that stops, or around a few images beside one another, every scale fits nearly as well.
/// The images' directions are read from their orientations; pairs without control points join nothing.
bool linksGoRound(const InputImages& images, const VxMatching::ImagePairsList& pairs);

/// The most whole turns about the vertical of the present alignment that a way along the control points of `pairs`
/// goes before it comes back (see linksGoRound()): 1 for a closed ring, 0 where none goes round. A ring whose images
/// lie on one another at more than one turn was closed through a lens far too short; the images' fields, so much too
/// wide, share no points where they lie on one another. Pairs without control points join nothing.
int loopTurns(const InputImages& images, const VxMatching::ImagePairsList& pairs);

/// Degrees: how far the present alignment turns about the vertical along the way round that the links of `pairs`
/// took, where that is not the one turn of a ring. Where a way goes round more than once, its whole turns (see
/// loopTurns()). Where the links close no loop but `dropped` names two images that a link joined before it was
/// taken out, the turn along the way from one to the other and one step more, as long as a step of that way on
/// average: the link closed a ring that the alignment opened. None where a way goes round once, or where nothing
/// shows a ring; the images of `dropped` need not be joined any more.
std::optional<double> ringTurn(const InputImages& images, const VxMatching::ImagePairsList& pairs,
                               const std::vector<std::pair<int, int>>& dropped);

/// Whether the control points of `pairs` join no two images by more than one way, as along a row whose overlaps are
/// too thin for an image to overlap any but its neighbours. Such links close no loop, round or not, and none of them
/// holds the others in place. Pairs without control points join nothing.
bool linksCloseNoLoop(const VxMatching::ImagePairsList& pairs);

/// As linksCloseNoLoop(), with the frames of one view on a tripod counted as one image: those that a stacked pair joins
/// whose control points lie on average within `tripodShift` pixels of one another. Nothing turns between such frames,
/// so that a loop through them, or two links between the same two views, holds nothing that one link does not.
bool viewsCloseNoLoop(const VxMatching::ImagePairsList& pairs);

/// As linksCloseNoLoop(), with the frames of one exposure stack, which the stacked pairs join, counted as one image.
bool stacksCloseNoLoop(const VxMatching::ImagePairsList& pairs);

/// Pixels: how far apart the control points of two exposures of one view on a tripod lie at most on average. The
/// features of frames some stops apart are found a few tenths of a pixel apart; a bracket shot by hand turns by a tenth
/// of a degree or more between frames, which moves frames of a thousand pixels or more some pixels apart.
inline constexpr double tripodShift = 1.5;

/// Whether the control points of `pairs` join images that look out along one row, at headings that do not go round
/// (see linksGoRound()): their axes lie at heights less than three quarters of the shortest side of any of their fields
/// apart. Such links may close loops where an image overlaps the next but one, as a wide frame between long ones does,
/// but every loop lies within the row, and the overlaps tell the scale no better than a chain of them. The heights are
/// those of the present alignment.
bool linksRunAlongOneRow(const InputImages& images, const VxMatching::ImagePairsList& pairs);

/// Whether the control points of `pairs` join the images by a way that goes once or more round the axis that the steps
/// from image to image turn about and comes back, as the links of a closed ring do also where the present alignment
/// has not yet levelled it (see linksGoRound()). Along a chain that stops, also one whose frames overlap the next but
/// one, none goes round. Pairs without control points join nothing.
bool linksGoRoundTheirRow(const InputImages& images, const VxMatching::ImagePairsList& pairs);

/// How many times the control points of `pairs` go round the axis that the steps from image to image turn about, as
/// loopTurns() counts them about the vertical (see linksGoRoundTheirRow()). A ring that the present alignment has not
/// levelled yet may lie at any slant, also on its side, and goes round the vertical then by no turn at all; 0 where the
/// steps show no turn.
int turnsAboutTheirRow(const InputImages& images, const VxMatching::ImagePairsList& pairs);

/// Whether the control points of `pairs` join images whose axes lie along one row, as linksRunAlongOneRow() tells it,
/// also where their headings go round, as those of a ring do.
bool linksLieAlongOneRow(const InputImages& images, const VxMatching::ImagePairsList& pairs);

/// Whether the focal lengths that the files name for `lenses` should hold the scale of all lenses while `pairs` are
/// fitted, as the links cannot tell it.
///
/// A thin overlap shows how the lengths of its two lenses compare, but hardly how long both are: all of them longer or
/// shorter together, with the distortion taking up the rest, fit it about as well, and the fitted lengths drift by a
/// tenth or more. Two images of one lens tell the length as the overlaps of a single lens do where a loop of links
/// holds them (see linksCloseNoLoop()), and a loop of links about the vertical tells it by the full turn. Where neither
/// is found, as along an open chain of alternating focal lengths, and the files name a length for a lens that the fit
/// may change, they hold the scale.
bool filesHoldTheScale(const InputImages& images, const VxMatching::ImagePairsList& pairs,
                       const std::vector<lensImageGroup>& lenses);

} // namespace vlx::VxRegistration

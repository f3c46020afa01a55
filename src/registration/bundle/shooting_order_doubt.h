#pragma once

#include "photo/input_images.h"
#include "registration/matching/matching_img_pair.h"

#include <vector>

namespace vlx::VxRegistration {

/// Whether the links that matching found give a reason to doubt those between the shots of `order`, taken one after
/// the other along a row or round a ring, as the links to copies of a repeated part of the scene do: neighbours left
/// unlinked while a shot beside them links across them; shots two or more apart, and not only those of a stack of
/// exposures, whose points lie close together; a neighbours' link whose motion, alone among those beside it, lies
/// along the row but much of a frame off the step that the others show; or shots further apart along a stretch of
/// such steps that link less than one step apart. Rows, rings and rows above rows whose neighbours link the overlaps
/// themselves give none of these, and the search along the row would find the links that the matching found. Frames
/// of one view, as those of stacks of exposures shot in turn, are no steps along the row: neighbours of two stacks
/// that link nothing while the frames beside them link are no sign.
/// Motions are read from the pairs' control points in pixels, before any alignment; pairs without control points
/// link nothing.
bool shootingOrderInDoubt(const InputImages& images, const std::vector<int>& order,
                          const VxMatching::ImagePairsList& pairs);

/// Whether most control points of `pair` lie within a tenth of the first image's width of where they lie in the
/// other, as between frames of one view, the exposures of a stack shot in turn; false without control points.
bool showsOneView(const InputImages& images, const VxMatching::MatchingImgPair& pair);

/// The images of `order`, the order of capture, grouped by view: each image joins the view of the one before it where
/// the two link with most points in one place (see showsOneView()), unless their files tell the same exposure and their
/// points lie further apart than those of frames shot by hand at one place, and not much closer together than the step
/// from the shot before or to the shot after, as those of a slow pan do; and where both belong to one exposure stack
/// (`stackIndex`). Every image of a row shot without stacks is a view of its own. Image numbers, in the order of
/// `order`.
std::vector<std::vector<int>> viewsAlongOrder(const InputImages& images, const std::vector<int>& order,
                                              const VxMatching::ImagePairsList& pairs);

} // namespace vlx::VxRegistration

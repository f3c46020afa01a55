#pragma once

#include "registration/matching/matching_img_pair.h"

#include <vector>

namespace vlx::VxRegistration {

/// Which images of another size than `diagonal` (pixels) have the pixels of an image of that size all the same, by
/// their numbers in the list of all images, in increasing order.
///
/// An image of another size may show the whole view in coarser or finer pixels, as a reduced copy of a photograph
/// does, or show part of the view in the same pixels, as a cut-out does. Only the pictures tell: the control points of
/// a reduced copy lie closer together than those of the image it is matched with, in the ratio of the diagonals,
/// those of a cut-out as far apart. The images of `diagonal` are judged first, as having its pixels; every other image
/// is then judged against one already judged, through the pair with the most control points. An image that no pair
/// joins to a judged one counts as a reduced copy. A smaller image that, turned as its points lie against the judged
/// one, is wider or taller than the frame that that one shows or was cut from is no cut-out, however its points spread;
/// nor is one whose file names another camera than that one's, or a camera where that one's names none
/// (MatchingImgPair::camera1): a crop keeps the tags of its frame's file, or loses them all; nor one that its pairs
/// hold for a whole frame (MatchingImgPair::wholeFrame1).
/// Images of one size, either turned, are then read alike, as most of them were; where as many were read each way, each
/// keeps its own reading.
///
/// `named` holds the focal lengths that the files name, one by image in one unit, 0 or missing where a file names
/// none: where both images of a pair name one, their points spread in the ratio of those lengths as well, and that
/// reading judges where it fits the pair clearly better than the pictures alone do; lengths of two cameras in units
/// that do not compare fit worse.
std::vector<int> imagesWithSamePixels(const VxMatching::ImagePairsList& pairs, double diagonal,
                                      const std::vector<double>& named = {});

/// The images of `pairs` that imagesWithSamePixels() finds with the pixels of the largest frames among them, which
/// they were cut from; `named` as it takes it.
std::vector<int> cutOutsOfLargestFrames(const VxMatching::ImagePairsList& pairs, const std::vector<double>& named = {});

/// The root mean square distance of the points from their centre, in pixels of the pair's first or second image.
double controlPointSpread(const VxMatching::ControlPoints& points, bool inImage2);

} // namespace vlx::VxRegistration

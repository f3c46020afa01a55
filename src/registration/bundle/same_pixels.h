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
/// joins to a judged one counts as a reduced copy.
std::vector<int> imagesWithSamePixels(const VxMatching::ImagePairsList& pairs, double diagonal);

/// The root mean square distance of the points from their centre, in pixels of the pair's first or second image.
double controlPointSpread(const VxMatching::ControlPoints& points, bool inImage2);

} // namespace vlx::VxRegistration

#pragma once

#include "registration/matching/matching_img_pair.h"

#include <vector>

namespace vlx::VxRegistration {

/// The focal length of every image of `imageCount` relative to that of image 0, from the pictures alone.
///
/// An image taken at a longer focal length shows the control points that it shares with another one further apart,
/// nearly in the ratio of the two focal lengths; the ratios of all pairs together give each image's length. They come
/// out a little nearer to 1 than the truth where the lengths differ, since the points of an overlap lie further from
/// the centre of the shorter lens, where it stretches them. Images that no pair joins to image 0 are relative to
/// some image of their own set; an image without pairs gets 1.
std::vector<double> relativeFocalLengths(const VxMatching::ImagePairsList& pairs, int imageCount);

} // namespace vlx::VxRegistration

#pragma once

#include "registration/matching/matching_img_pair.h"

#include <vector>

namespace vlx::VxMatching {

/// A frame whose features are to be detected again at a finer scale.
struct FinerDetail {
    int image = 0;     ///< its number in the list of all images
    double factor = 1; ///< how many times finer than before: the finest frames' pixels per degree over its own

    friend bool operator==(const FinerDetail&, const FinerDetail&) = default;
};

/// How many times further apart the control points of `pair` lie in its other image than in image `image`, by the
/// root mean square distance of each image's points from their centre; 0 where the pair has fewer than three or
/// they all lie on one spot in `image`. A reduced copy shows its points closer together than a full frame beside it,
/// by the ratio of their pixels; a cut-out of a frame, taken for a copy by its file, as far apart as that frame.
double pointsSpreadOver(const MatchingImgPair& pair, int image);

/// What the file of an image tells of the detail it shows.
struct FrameSize {
    double pixelsPerDegree = 0; ///< through the focal length that the file gives; 0 for an image to leave as it is
    double diagonal = 0;        ///< pixels
};

/// The frames that show the view at least `muchCoarser` times coarser than the finest frames, by `frames` one by
/// image, for having fewer pixels: at least `muchCoarser` times fewer along the diagonal than the largest frames, so
/// that the shorter settings of a zoom beside its longer ones do not count. Only where their matching does not
/// contradict that: a file cannot tell a reduced copy from a cut-out of the middle of a frame, which keeps the frame's
/// focal length. A frame that some of `pairs` join to frames that are at least `muchCoarser` times finer counts where
/// its control points lie closer together than in those frames by more than the square root of the ratio that the
/// files give, weighed by the pairs' points: nearer to a copy's spread than to a cut-out's. A frame without such
/// pairs counts where `largestSet` leaves it out. Each with the finest frames' pixels per degree over its own, but
/// no more than the largest frames' diagonal over its own; in the order of the images. Each ratio is allowed a pixel
/// of the frame's diagonal, which a side halved from an odd one gains by its rounding. At the scale common to all,
/// copies at 55-60 % of their neighbours' sides matched them by a fifth of the points that they matched at the
/// finest frames' detail, and rings holding such copies came out up to three times less accurate than without them.
std::vector<FinerDetail> framesToDetectFiner(const ImagePairsList& pairs, const ImagePairsList& largestSet,
                                             const std::vector<FrameSize>& frames, double muchCoarser = 1.5);

} // namespace vlx::VxMatching

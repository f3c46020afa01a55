#pragma once

#include <complex>
#include <cstddef>
#include <vector>

/// What the focal lengths and the test for a flat original share of the pairs as each image sees them.
namespace vlx::VxRegistration {

/// Fewer control points say too little about their spread.
constexpr size_t fewestPoints = 8;

/// A pair as one of its images sees it.
struct Neighbour {
    int image;
    double logRatio; ///< of the neighbour's focal length to this image's
    double weight;
    /// The points matched before they were thinned, as many as the overlap holds: the frames beside an image share
    /// more than those further along.
    double matched = 0;
    /// Where the points lie in this image, from its centre, in its pixels: towards the side the neighbour lies on.
    std::complex<double> side{};
    /// How much further from the centre the points lie in the neighbour than in this image: the square of their
    /// mean's radius there less that here, each in half diagonals of its image. A bend of the lens scales points by
    /// about the square of their radius, so this is how much more it scales them there. 0 where either image is a
    /// cut-out, whose place in its frame is not known.
    double bendLever = 0;
};

/// Each image's length relative to image 0's that the ratios of its `neighbours` show, in the least-squares sense of
/// their logarithms; 1 for an image without any.
std::vector<double> relativeLengths(const std::vector<std::vector<Neighbour>>& neighbours);

} // namespace vlx::VxRegistration

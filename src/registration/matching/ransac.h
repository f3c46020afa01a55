#pragma once

#include "registration/matching/matching_img_pair.h"
#include "registration/matching/motion_models.h"

#include <span>
#include <vector>

namespace vlx::VxMatching {

/// Finds the motion that most candidate matches of a pair agree on, by fitting models to random samples. The
/// random numbers depend only on the number of matches, so a pair always gives the same result.
class Ransac {
public:
    /// Fewer matches than this never bear out a model.
    static constexpr size_t minInliers = 4;

    struct Pass {
        RansacType type; ///< Not `automatic`.
        int iterations;
        double threshold;      ///< Largest distance of an inlier from its predicted place, pixels of image 1.
        double angleTolerance; ///< Largest deviation of its orientation, radians.
        /// The scale of a similarity, or w of a homography, lies in 1 / bound..bound. Between images of different
        /// sizes the scale may also lie so far from the ratio of their diagonals, at which a reduced copy of a
        /// photograph shows its view.
        double bound;
        /// The horizontal and vertical models keep their translation within `windowRadius` shorter sides of image 1
        /// from `windowCentre`. 0: no limit.
        double windowRadius = 0;
        _tpointd windowCentre{};
        /// Stop drawing once a larger consensus is unlikely (see Consensus::draws). For a pass whose consensus only
        /// picks the samples of a finer one; a final pass draws all its samples, each of which may fit a little better.
        bool stopWhenConfident = false;
        /// The scale lies within 1 / bound..bound alone, not also as far from the ratio of the diagonals: scans of
        /// one original at one resolution show it at one scale, whatever part of the bed each keeps.
        bool ownScale = false;
    };

    struct Consensus {
        std::vector<int> inliers; ///< Indices of candidates, the sample first; empty when no model was found.
        int overlapCount = 0;     ///< The inliers and the other candidates that the model maps into the frame.
        /// Samples drawn: with `stopWhenConfident`, fewer than the pass allows once the best consensus is so large that
        /// a sample of only its members has come up with a probability of 99.99 %.
        int draws = 0;
    };

    /// Corrects the pair's candidates for its lenses. With a grid relation, matches against it are never inliers.
    Ransac(const MatchingImgPair& pair, const GridRestriction& grid);

    /// Scores all candidates against models drawn from all of them ...
    Consensus execute(const Pass& pass) const;
    /// ... or only from those in `sampleSource`.
    Consensus execute(const Pass& pass, std::span<const int> sampleSource) const;

private:
    struct Candidate : IdealMatch {
        int identity; ///< Equal for candidates with equal positions.
        bool fitsGrid;
    };
    class Trial;

    std::vector<Candidate> candidates_;
    tpoint frame_, frame2_; ///< the sizes of images 1 and 2
    double resolution_;     ///< pixels of image 1 per pixel of image 2, for one view through one lens
    bool restricted_;
};

} // namespace vlx::VxMatching

#pragma once

#include <memory>

namespace vlx {
class PanoImage;
struct PairSearchLimits;
} // namespace vlx

namespace vlx::singlerow {

/// Small, embossed 8-bit copies of two neighbours, on which searches compare edges rather than brightness.
struct ReducedPair {
    /// The shortest side of the two ends up between `smallestSide` and twice that, unless it is shorter already.
    ReducedPair(const PanoImage& leftImage, const PanoImage& rightImage, int smallestSide);

    int reduction;
    std::unique_ptr<PanoImage> left;
    std::unique_ptr<PanoImage> right;
    double contrast; ///< the deviations of all six colour channels before embossing, added up
};

/// Finds the shift between two neighbours within `limits`, and stores it as `overlapWidth` and `offsetY` of the right
/// one. `amongLookalikes` judges the places that fit reduced copies about as well at full size, as print that repeats
/// with a short period needs; it costs a full-size search about each of up to a few dozen places. Different pairs may
/// be aligned at the same time.
void alignImage(const PanoImage& left, PanoImage& right, const PairSearchLimits& limits, bool amongLookalikes = false);

/// How well `second` fits at its best place to the right of `first` as a row within `limits` can hold it or, with
/// `below`, beneath it with up to nearly all of the sides that meet in common: the correlation of reduced copies, up to
/// 1, higher is better. Blank paper that both show fits nowhere in particular, so the figures of different pairs
/// compare.
double arrangementFit(const PanoImage& first, const PanoImage& second, bool below, const PairSearchLimits& limits);

} // namespace vlx::singlerow

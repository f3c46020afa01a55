#pragma once

#include "core/math/rect.h"
#include "photo/options/pair_search.h"

#include <algorithm>
#include <memory>

namespace vlx {
class PanoImage;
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

/// Strips of a page fed through a scanner one after another may share up to this percentage of their width.
constexpr int mostScanOverlap = 95;

/// How far the scans of a document are searched beside one another: as `limits` allow and, unless their most overlap
/// was narrowed below the factory's, up to `mostScanOverlap`.
inline PairSearchLimits alongScans(const PairSearchLimits& limits)
{
    if (limits.maxOverlap < PairSearchLimits{}.maxOverlap)
        return limits;
    return {limits.minOverlap, std::max(limits.maxOverlap, mostScanOverlap), limits.maxOffset};
}

/// Where the right one of two neighbours lies, as found by findPlace().
struct PairPlace {
    tpoint position; ///< of the right image's top-left corner in the left one, in full-size pixels
    /// The place agrees at full size clearly better than every other place that fits the reduced copies about as
    /// well, or no other does, but narrower places whose print about the place is plainly unlike itself as far on,
    /// as a calendar's day numbers are: those only meet a part of its overlap that looks like another. False where
    /// print repeats and the neighbours show no common part, so that the place taken is only one lookalike among
    /// others.
    bool standsOut;
    /// Where the place does not stand out: also some other place where the print looks as it does here, so that the
    /// neighbours may lie a box or a line of the page further on or back, which only what else they show could tell.
    bool amongLookalikes = false;
};

/// How findPlace() treats the places that fit the reduced copies of two neighbours about as well as the best one.
enum class Lookalikes {
    ignored, ///< the best place of the reduced copies is taken
    /// Each is judged at full size within the limits, which is all that scans turned against one another need: no place
    /// stands out between them, and their document is offered the panorama mode whatever places it takes.
    judgedWithinLimits,
    /// Each is judged at full size, as print that repeats with a short period needs, and so are places beyond the
    /// limits as far as alongScans() reaches, as strips of a scanner may share, where they fit the reduced copies about
    /// as well. Costs a full-size search about each of up to a few dozen places.
    judged,
    /// As `judged` and, where no place stands out, the places a reduced pixel beside each along the row as well, which
    /// print finer than the reduced copies needs; up to three times the cost.
    judgedWithNeighbours,
};

/// Finds the shift between two neighbours within `limits`, treating lookalike places as `lookalikes` says. Different
/// pairs may be searched at the same time.
PairPlace findPlace(const PanoImage& left, const PanoImage& right, const PairSearchLimits& limits,
                    Lookalikes lookalikes);

/// How much of the print that two neighbours share, with the right one's top-left corner at `position` in the left one,
/// is left unexplained: 1 less the correlation of their grey values, from 0 to 2, and 1 where too little is shared.
/// Scans lit unevenly are compared as if lit evenly (evenlyLitCopy()), as findPlace() judges them.
double unexplainedAt(const PanoImage& left, const PanoImage& right, tpoint position);

/// Stores `place` as `overlapWidth` and `offsetY` of the right image of the pair.
void placeRightImage(const PanoImage& left, PanoImage& right, const PairPlace& place);

/// Stores the place that findPlace() finds, ignoring lookalikes, as `overlapWidth` and `offsetY` of the right image.
void alignImage(const PanoImage& left, PanoImage& right, const PairSearchLimits& limits);

/// How well `second` fits at its best place to the right of `first` as a row within `limits` can hold it or, with
/// `below`, beneath it with up to nearly all of the sides that meet in common: the correlation of reduced copies, up to
/// 1, higher is better. Blank paper that both show fits nowhere in particular, so the figures of different pairs
/// compare.
double arrangementFit(const PanoImage& first, const PanoImage& second, bool below, const PairSearchLimits& limits);

} // namespace vlx::singlerow

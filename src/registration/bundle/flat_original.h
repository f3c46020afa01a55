#pragma once

#include "registration/matching/matching_img_pair.h"

#include <optional>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

/// How far the matched points of scans lie off where they belong, as the pairs that plainly show a flat original
/// tell: the middle of their root-mean-square misses and the middle of their spreads, both in pixels, zero where no
/// pair showed it; the pairs, by their images' numbers, whose points spread too little next to those to tell either
/// way; and those whose points were taken among their candidates where the other scans place their images, which
/// then miss a shift, turn and scale only by their own error, and tell neither way either.
struct ScanPointError {
    double miss = 0;
    double spread = 0;
    std::vector<std::pair<int, int>> narrowPairs;
    std::vector<std::pair<int, int>> placedPairs;
};

/// Scans of one flat original, as their control points show them.
struct FlatOriginal {
    std::vector<double> scales; ///< of every image, relative to that of image 0
    ScanPointError pointError;  ///< by which the pairs were judged
};

/// The scale of every image of `imageCount` relative to that of image 0, where the control points of `pairs` lie as
/// those of scans of one flat original do: in each pair with enough of them, one image's points are the other's
/// shifted, turned and scaled, as no turn of a camera leaves them. None where a pair shows the perspective of
/// photographs, or no pair has enough points. Images that no pair joins to image 0 are relative to some image of
/// their own set; an image without pairs gets 1.
///
/// A pair whose points spread and miss little next to those of the pairs that plainly show a flat original tells
/// neither way. `earlier` is what an earlier look at the same images found, as when a refinement has set aside
/// points, and with them at times those pairs: the measure is the looser of that and what `pairs` show, and a pair
/// found too narrow there stays so, so that it does not overturn that look only as the measure moves. Empty judges
/// the pairs by what they show alone.
std::optional<FlatOriginal> flatOriginalScales(const VxMatching::ImagePairsList& pairs, int imageCount,
                                               const ScanPointError& earlier = {});

/// Whether the pairs whose control points plainly show a flat original join every image of `imageCount` to every
/// other, one after another, so that the page's layout needs no other pair.
bool plainlyFlatPairsJoinAll(const VxMatching::ImagePairsList& pairs, int imageCount);

/// A pair whose control points do not plainly show the flat original that others show.
struct PairAtOdds {
    VxMatching::MatchingImgPair* pair;
    /// Whether its points fit no shift, turn and scale at all, by further than the perspective of photographs that
    /// overlap bends them. Otherwise they come near one, as the true matches of scans among a few repeats do, but
    /// also as the points of photographs do.
    bool fitsNoSimilarity;

    bool operator==(const PairAtOdds&) const = default;
};

/// The pairs whose control points miss a shift, turn and scale by more than those of scans do, where at least two
/// others plainly show a flat original and outnumber them, not counting those that matchedToRepeat() finds. Between
/// scans of one page, such points were matched to repeats of its words and rules, all of them or some beside the true
/// matches; the pairs' candidates may still hold the true motion. None where the pairs show no flat original.
std::vector<PairAtOdds> pairsAtOddsWithFlatOriginal(const VxMatching::ImagePairsList& pairs);

/// The candidates of `pair` that lie within a few pixels of where the other pairs that plainly show a flat original
/// place its images, one after another along the fewest of them that join the two. Where no such pairs join them, as
/// where a scan's every link overlaps too narrowly or noisily to show a flat original plainly, the pairs that come
/// within a pixel of a shift and turn at the page's own scale carry the places too. None where neither join them.
std::optional<VxMatching::ControlPoints> candidatesPlacedByFlatNeighbours(const VxMatching::MatchingImgPair& pair,
                                                                          const VxMatching::ImagePairsList& pairs);

/// Whether most control points of `pair` lie off where the other pairs place its images, as for
/// candidatesPlacedByFlatNeighbours(), so that they agree on another motion: between scans of one page, they were
/// matched to a repeat of it, as where a teaser repeats a photograph at half its size. False where no such pairs join
/// its images.
bool matchedToRepeat(const VxMatching::MatchingImgPair& pair, const VxMatching::ImagePairsList& pairs);

} // namespace vlx::VxRegistration

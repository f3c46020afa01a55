#pragma once

#include "registration/matching/matching_img_pair.h"

#include <optional>
#include <utility>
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

/// How far apart the focal lengths of one setting may lie, as widestOfOneSetting() finds it.
struct OneSettingWidth {
    double widest = 1.1; ///< times the shortest
    /// The lengths drift from image to image, as a zoom turned while shooting leaves them, as their neighbours or their
    /// order show, or an earlier look at the same images found them so; `widest` is then 1.
    bool drifting = false;
};

/// How many times its shortest the focal lengths `relative` of one setting may span, as relativeFocalLengths() finds
/// them from `pairs`: a tenth above where the ratios that the pairs show fit one length about as well as their own,
/// as for photographs taken at one setting, whose lengths scatter by a few hundredths, or where pairs that close no
/// loop miss one length by less than a twentieth; else, as for a zoom moved a little between shots, only as far as
/// the lengths found scatter by the error of the pairs, down to a hundredth. Where, beyond that, the lengths of
/// neighbours differ by several times as much as each image's misses the mean of its neighbours', or where they
/// step the same way from nearly every image to the next, clearly beyond the scatter of those steps, in the order
/// given or along every row of frames that lie beside each other, as their shared points show them, as for a zoom
/// drifting slowly along a row or ring, 1: every length is a setting of its own. So also where
/// `driftSeenBefore`, as where the alignment from scratch found that drift and a refinement's fewer points scatter
/// more. The decision goes to the debug log.
OneSettingWidth widestOfOneSetting(const VxMatching::ImagePairsList& pairs, const std::vector<double>& relative,
                                   bool driftSeenBefore = false);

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

/// An image filed under another focal length than its file gives, as its control points show.
struct Refiling {
    int image = 0;        ///< its number in the list of all images
    double named = 0;     ///< the length it was filed under
    double seen = 0;      ///< the length it is filed under now, in the unit of `named`
    bool ofOthers = true; ///< `seen` is the length of other images, not one found for this image alone
};

/// The images whose control points show them taken at another focal length than they are `named`, one length by
/// image (millimetres or any unit; 0 or less where an image is not to be judged, and does not judge others), each with
/// the length it is to be filed under, in the order they were found.
///
/// A zoom lens's tag may be rounded, missing or wrong. An image's points spread in the ratio of its focal length to
/// each neighbour's, somewhat nearer to 1 than the truth where the two differ, by as much as the other pairs of unlike
/// lengths show, or within a zoom's usual range where too few tell. An image is refiled only where its
/// length as filed misses what at least two of its neighbours show by a clear margin, a new length takes away at
/// least half of the miss, and the neighbours holding most of its points fit the new length better. It goes first to
/// the length of other images, the clearest case first, so that the neighbours of a mistagged image are judged again
/// after it; then, where it still misses, or where the length its neighbours show fits clearly better than the one
/// of others (a shot between two lengths of a zoom), to that length, which the next image may share. Where
/// the lengths as named agree with the points, nothing changes. The spread is in pixels: the images should be of one
/// size.
std::vector<Refiling> refileByControlPoints(const VxMatching::ImagePairsList& pairs, const std::vector<double>& named);

} // namespace vlx::VxRegistration

#pragma once

#include "core/math/matrix.h"
#include "registration/control_point.h"

#include <optional>
#include <utility>
#include <vector>

namespace vlx::VxMatching {
class MatchingImgPair;
struct ImagePairsList;
} // namespace vlx::VxMatching

namespace vlx::VxRegistration {

/// The pairs whose control points disagree far more than the others' with the optimised alignment of all, each one
/// such that the others still join every image without it, the worst first. A pair counts only where a good share of
/// its points disagree, not a few stray matches among them. An object near the camera, seen in shots of
/// a camera that did not turn about its lens, gives such pairs: their points fit one another with a turn of their own,
/// which the far scene of the other pairs does not share.
std::vector<VxMatching::MatchingImgPair*> pairsAtOdds(const VxMatching::ImagePairsList& pairs);

/// The pairs that would be at odds but that only a few of their points, at least two, make so. Those are stray
/// matches, or the far scene beside a near object that holds the rest of the points and so decides where the pair
/// puts its images; only the others can tell which.
std::vector<VxMatching::MatchingImgPair*> pairsMissedByFew(const VxMatching::ImagePairsList& pairs);

/// The pairs of `pairs` that meet, by positions in `pairs`: two pairs meet where they share an image, or where both
/// meet a third. Groups come in the order of their first pairs, each in the order of `pairs`.
std::vector<std::vector<size_t>> meetingGroups(const std::vector<VxMatching::MatchingImgPair*>& pairs);

/// Whether the pairs other than those of `without` still join every image that `pairs` names.
bool joinedWithout(const VxMatching::ImagePairsList& pairs, const std::vector<VxMatching::MatchingImgPair*>& without);

/// Whether at most `most` pairs of `pairs` other than `pair` and those of `without`, one after another, lead from one
/// image of `pair` to the other.
bool joinedWithin(const VxMatching::ImagePairsList& pairs, const VxMatching::MatchingImgPair& pair, size_t most,
                  const std::vector<VxMatching::MatchingImgPair*>& without = {});

/// The middle of the errors of `pairs` as their last adjustment left them; 0 without any pair.
double typicalPairError(const VxMatching::ImagePairsList& pairs);

/// Whether the control points of `pair`, one of `pairs`, fit their last adjustment within the error above which a
/// pair may be at odds. A group of a pair's points that misses even where it is all that the pair holds does not place
/// the pair's images: the others hold them, and those points are stray matches.
bool fitsAmongOthers(const VxMatching::ImagePairsList& pairs, const VxMatching::MatchingImgPair& pair);
/// Whether at least three quarters of `points` miss by no more than the error above which a pair of `pairs` may be at
/// odds, their errors as they hold them. A pair of two shots between which an object moved misses by the object's
/// motion as a whole, but nearly all of its points lie on the still scene and fit as the others do; those of a copy of
/// a part of the scene miss by how far the copies lie apart, and those of a seam that the alignment tore miss at a
/// large share of them.
bool mostlyFitsAmongOthers(const VxMatching::ImagePairsList& pairs, const VxMatching::ControlPoints& points);

/// How well the control points of all pairs but some fit an alignment, in the units of the points' `error`.
struct OthersFit {
    double squares = 0; ///< the sum of their squared errors
    double noise = 0;   ///< the mean of the squared errors, which noise alone would leave
};
OthersFit fitOfOthers(const VxMatching::ImagePairsList& pairs,
                      const std::vector<VxMatching::MatchingImgPair*>& excluded);

/// Whether the same points fit `first` better than `second` by more than noise explains, at a confidence of 95 %.
bool clearlyBetter(const OthersFit& first, const OthersFit& second);

/// As clearlyBetter() for one of `comparisons` such comparisons, each of a fit `first` that frees `freed` (1 or 2)
/// more parameters than `second`: at `confidence` that not even one of them is better by chance alone.
bool clearlyBetterAmong(const OthersFit& first, const OthersFit& second, int freed, size_t comparisons,
                        double confidence = 0.95);

/// By how many times the points' variance `first` fits the same points better than `second`: their chi-square, of as
/// many degrees of freedom as `first` frees more parameters. 0 where the points have no noise.
double chiSquareGain(const OthersFit& first, const OthersFit& second);

/// The control points of `points` below and above the largest step between their errors, each group in the order of
/// `points`. The upper group is empty unless the lower one holds enough points to fix a pair's turn, the upper one at
/// least `fewestAbove`, and the step is a clear one, as between the points of a near object and those of the far scene
/// behind it.
std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints>
splitAtLargestGap(const VxMatching::ControlPoints& points, size_t fewestAbove = 4);

/// As splitAtLargestGap(), where the two groups lie far apart for how little the errors spread within each, though
/// not several times as large: where the others alone place a pair's images along a ring that the pair no longer
/// closes, the far scene beside a near object misses by how far the open ring drifts, the object by its extra turn
/// besides.
std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints>
splitWhereGroupsLieApart(const VxMatching::ControlPoints& points);

/// The control points of `points` of the first motion that the verification found and those of the second, where each
/// group holds enough points to fix a pair's turn; the second group is empty otherwise. Where the alignment lies
/// between the two, their errors may show no clear step.
std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints> splitByMotion(const VxMatching::ControlPoints& points);

/// Of `scales`, the focal lengths that pairs call for on their own as shares of those of the alignment of all, the
/// positions of those clearly longer than the others', the longest first. A pair's own points tell its lens's length
/// from the perspective of its overlap; noise, and a lens model that fits one overlap a little otherwise than another,
/// spread those of ordinary pairs by some tenths of a percent. An object near a camera that turned about a point
/// behind its lens shifts across the two images further than a turn does, and calls for a lens some percent longer;
/// no pair calls for a shorter one but by chance, so a scale no further above the middle than twice the farthest one
/// below it is not clearly longer. Only the scales that `byChance` marks, all where it is empty, tell how far chance
/// spreads them below: a pair whose images a pair at odds pulls may call for a shorter lens for that. Where `shares`
/// gives how much of their frames the pairs' overlaps cover (see overlapShare()), a scale is judged only against
/// those of overlaps at least half as large as its own: a thin one at the frames' edges, as of shots that overlap
/// their second neighbours, tells the length far less closely, and the lens model's fit there alone may put it some
/// percent off. Fewer than `fewestPairs` scales make no majority, and none is clearly longer. The pairs that
/// `missing` marks, where given, miss where the alignment of all puts their images by clearly more than the pairs
/// do: something pulls them, and a scale of theirs is clearly longer from half a percent on, by half the bar of the
/// spread and half that of the farthest one below: no further above the middle than that one lies below it.
std::vector<size_t> clearlyLongerScales(const std::vector<double>& scales, const std::vector<bool>& byChance = {},
                                        const std::vector<double>& shares = {}, size_t fewestPairs = 5,
                                        const std::vector<bool>& missing = {});

/// Of pairs round a ring, the position of the one whose turn bends the length of the alignment of all, or none.
/// `scales` are the focal lengths that the pairs call for on their own as shares of the alignment's, as for
/// clearlyLongerScales(), and `errors` how far each pair's points miss the alignment of all, `typical` the middle of
/// those. A near object that fills the whole of a thin overlap turns its pair further than the far scene, and round a
/// ring whose images overlap only their neighbours the length of all grows until the turns add up to the full round:
/// the far pairs then all call for a length clearly shorter, and that pair alone still misses by far. Its own
/// scale tells nothing there: its few points across a thin overlap hardly show the perspective. At least five pairs,
/// only one of which misses by far, and all the others calling for a shorter length.
std::optional<size_t> pairBendingTheLength(const std::vector<double>& scales, const std::vector<double>& errors,
                                           double typical);

/// How much of its two frames the overlap of `pair` covers, from how its control points spread across and along
/// each: the mean of the two shares of a rectangle over which as many points spread alike. 0 without points.
double overlapShare(const VxMatching::MatchingImgPair& pair);

/// Whether the control points of `pair` in `image`, one of its images and of `other`'s, all lie where those of `other`
/// do in that image: within the rectangle that those span, widened on each side by how far apart they lie, as a
/// sample of points stops short of the edges of the overlap that it covers. With `strays`, that share of the points of
/// `pair` may lie elsewhere. The two overlaps then see the same things there; false without points, or where `image` is
/// not one of both pairs.
bool liesAmong(const VxMatching::MatchingImgPair& pair, const VxMatching::MatchingImgPair& other, int image,
               double strays = 0);
/// As liesAmong(), against `points`, a group of the control points of `other`, in place of all of them.
bool liesAmong(const VxMatching::MatchingImgPair& pair, const VxMatching::MatchingImgPair& other,
               const VxMatching::ControlPoints& points, int image, double strays = 0);

/// Whether at least three in four of the control points of `pair` in `image`, one of its images and of `judged`'s, lie
/// nearer some point of `leftOut` than any of `kept`, two groups of the points of `judged`, in that image: the two
/// overlaps see what `leftOut` sees there, as an object that moved between the shots. False without points in any of
/// the three, or where `image` is not one of both pairs.
bool liesWithGroup(const VxMatching::MatchingImgPair& pair, int image, const VxMatching::MatchingImgPair& judged,
                   const VxMatching::ControlPoints& leftOut, const VxMatching::ControlPoints& kept);

/// As clearlyLongerScales() for pairs of a long lens beside a short one, each freeing both lengths, whose `gains` are
/// the chi-squares by which their points fit their own lengths better than those that most of them call for. The narrow
/// view of a long lens tells its length only within some percent, so that chance spreads the scales of ordinary pairs
/// as far as a near object lengthens one: a scale clearly longer is one longer than the middle by the least excess
/// whose pair's points also tell it beyond what chance gives in not even one of `comparisons` pairs, at a confidence
/// of 99 %. Where most pairs gain more than noise gives, as where the lens model fits overlaps a little otherwise one
/// from another, all gains count for as much less. Only the pairs that `judged` marks, all where it is empty, may be
/// clearly longer; all tell the middles.
std::vector<size_t> clearlyToldLongerScales(const std::vector<double>& scales, const std::vector<double>& gains,
                                            const std::vector<bool>& judged, size_t comparisons);

/// Whether `far` and `near`, the turns from one image of a pair to the other that two groups of its points give (image
/// frames to the world, as of orientations), are those of the far scene and of an object near a camera that turned
/// about a point behind its lens. The lens then moves along the turn, so a near object moves across the two images
/// further than the far scene does: its group turns the images about the same axis, and clearly further.
bool turnsAsFarAndNear(const tmatrix4x4<double>& far, const tmatrix4x4<double>& near);

} // namespace vlx::VxRegistration

#pragma once

#include "core/threads/progress.h"
#include "registration/bundle/lens_image_group.h"
#include "registration/bundle/row_length_doubt.h"
#include "registration/bundle/rows_at_one_length.h"
#include "registration/matching/image_match.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vlx {
class GridAlign;
class InputImage;
class MetadataOrGridAlign;
} // namespace vlx

namespace vlx::VxRegistration {

class MinimizePanoFeaturesTask;

/// The unit of control-point errors, as a share of the image's width.
constexpr double errorUnit = 0.015;

/// Degrees of a whole turn, and by how many times the turns from shot to shot of a ring shot in order may add up to
/// more or less: shots held by hand point a little up and down, and links that leave a ring open fall short of it.
constexpr double fullTurn = 360;
constexpr double mostTurnSpread = 1.25;

/// The weight of the control points of a pair outvoted by the others, as one on a near object. Where the pair closed
/// a ring, the ring is open there without it, and only the other pairs' own perspective holds the focal length, so
/// loosely that a hundredth of the weight still set it after the near object's extra turn and bent every link a
/// little. This much pulls less than the others' noise does, but still places an image that only such pairs join.
constexpr double outvotedWeight = 1e-4;

/// The pairs of `pairs` some of whose control points weigh more than those of an outvoted pair; all of them where none
/// does.
VxMatching::ImagePairsList placingLinks(const VxMatching::ImagePairsList& pairs);

/// The root mean square error of the control points of the pairs that placingLinks() keeps, in the units of the pairs'
/// errors: a pair outvoted as on an object that moved between the shots misses by how far it moved, which says
/// nothing of how well the images match, and so does one whose near object alone places its images
/// (MatchingImgPair::nearObjectAlone), unless all are such. Changes nothing.
double placingError(const VxMatching::ImagePairsList& pairs);

struct BundleOptions {
    bool checkLinks = false;         ///< delete pairs that make the error jump while images are added
    bool thorough = false;           ///< add fewer images at a time; re-adjust longer and robustly
    bool cleanControlPoints = false; ///< remove the outliers at the end and optimise again
    bool searchFocalRange = false;   ///< retry a poor fit of a short, strongly distorting lens across its focal range
    bool reAdjustOnly = false;       ///< start from the present alignment, with all images at once
    /// Re-adjusting, judge the pairs at odds with the others as an alignment from scratch does: links found since the
    /// images were placed, as the one that closes a ring, were never judged.
    bool settleNewLinks = false;
    /// Where ordinary lenses that nothing names were fitted, one or one for each length that the pictures show: tell
    /// whether their points bend as only a fisheye's do (see ImageAdjustment::bentAsAFisheye()).
    bool tryFisheye = false;
    /// Keep the lenses as they start while images are added, and fit them only once all are placed: where the start
    /// is known to be near, as after a ring closed at a wrong length, the overlaps would lead the length astray.
    bool holdLensesWhileAdding = false;
    /// Fit the lenses' bends with their lengths from the first pair on, and keep the bend that the last fit found
    /// while images are added: a length fitted without the bend of overlaps that bend strongly, as a fisheye's or a
    /// strongly barrelled lens's do, runs off to many times the true one.
    bool keepBendWhileAdding = false;
    /// Fit the lenses to the first pair, then keep them so while the other images are added, and fit them again only
    /// once all are placed: the images are added without the bend of their lens, and along an open row of a long
    /// lens, whose overlaps show its length hardly at all, that leads the length far astray.
    bool holdLensesAfterFirstPair = false;
    /// Keep each lens's centre shifts as they were when the alignment began wherever more than two images along one
    /// row are fitted (see ImageAdjustment::alignPlainRingAgain()).
    bool keepCentresAlongOneRow = false;
    /// The lens groups hold images filed at several settings by what their points show, where their files all name
    /// one focal length or none: try them through one lens with its centre free (see
    /// ImageAdjustment::alignSettingsOfRowsAsOneAgain()).
    bool settingsUnderOneTag = false;
    /// By image number, the camera that the image's file names, numbered from 0 in the order the files first name
    /// them; -1 where it names none. Settings of one camera that the files name each by its length may be those of
    /// one zoom and share its centre; two cameras' lenses lie off the middle of their frames each its own way. Empty
    /// where no file names one.
    std::vector<int> cameraOf = {};
};

/// What one optimisation frees besides rotations and focal lengths, and how it weighs.
struct AdjustOptions {
    bool optimiseLens = false;
    bool optimiseViewpoint = false;
    bool final = false;     ///< more iterations, and less weight on outliers
    int mostIterations = 0; ///< of the solver; 0 for as many as `final` gives
    /// Images of the set that lie only where they were started beside a partner, half a field off it each way, and
    /// were not fitted yet: where the images lie tells nothing of the shooting until they are.
    std::span<const int> unfitted = {};
};

/// Bundle adjustment: turns the images, and fits their lenses, until control points lie on common rays.
///
/// Errors of control points and pairs are in units of 1.5 % of the first image's width. The images and the grid, which
/// may be null, are borrowed; the lens groups are copied.
class ImageAdjustment {
public:
    ImageAdjustment(InputImages* images, const std::vector<lensImageGroup>* lensGroups, MetadataOrGridAlign* gridAlign);

    /// Aligns the connected set `pairs` of `match`, from its strongest pair outwards. Writes orientations, lenses and
    /// errors; rejected pairs disappear from `pairs` and `match`. `progressInfo` may be null.
    void bundleAdjust(VxMatching::ImagePairsList* pairs, const _tprogress_info* progressInfo,
                      const ProgressCallback& progress, VxMatching::ImageMatch& match, const BundleOptions& options);

    /// One optimisation of the images in `imageSet` from where they are; `usedPairs` must name no others. Updates
    /// the errors of `usedPairs` and returns the mean residual in pixels.
    double adjust(const std::vector<int>& imageSet, VxMatching::ImagePairsList& usedPairs,
                  const AdjustOptions& options);

    /// After bundleAdjust() with `tryFisheye`: the points of the aligned set, fitted through a fisheye that fills the
    /// frames, miss by clearly less than through the ordinary lens with all its distortion terms, each lens group with
    /// a length of its own in both fits. False otherwise.
    bool bentAsAFisheye() const { return fisheyeBendSeen; }

    /// After bundleAdjust() from scratch of images along an open row whose lenses nothing names, holds or bounds,
    /// all ordinary: how well their points tell the length (see openRowLengthDoubt()). So, too, with
    /// RowLengthDoubt::named set, where the images were seen through a long lens and kept the length named for it, or
    /// RowLengthDoubt::overruled, where their points put it elsewhere (see namedAlongOpenRowOfLongLens()). Nothing
    /// judged otherwise.
    RowLengthDoubt rowLengthDoubt() const { return lengthDoubt; }

    /// After bundleAdjust() from scratch: whether the images were aligned as frames cut alike from larger ones, with
    /// the lens's centre free and the length that their files name set aside as the whole frame's (see
    /// alignOffCentreAgain() and alignSettingsOfRowsAsOneAgain()).
    bool takenForCutFrames() const { return cutFramesTaken; }

    /// After bundleAdjust() from scratch with BundleOptions::settingsUnderOneTag: whether the rows were aligned
    /// through the first lens alone, with its centre free, as one setting whose centre lies off their middle; every
    /// image is then filed under that lens (see alignSettingsOfRowsAsOneAgain()), and where it fits them several times
    /// better than the settings did, they count as taken for frames cut alike (takenForCutFrames()).
    bool rowsTakenForOneSetting() const { return rowsTakenAtOneSetting; }

    /// After bundleAdjust() from scratch of frames through one ordinary lens whose length is fitted, lying in two or
    /// more rows of at least three: how their points fit with a length for each row (see rowsAtOneLength()), and
    /// where they were found doubled, the lenses that each row was aligned through instead (see alignRowsApart()), by
    /// which the images stay filed. Nothing judged otherwise.
    const RowsAtOneLength& rowsAtOneLengthFound() const { return rowsAtOneLengthSeen; }

    /// After bundleAdjust() from scratch: the images, by number, that it aligned each through a lens of its own, a copy
    /// of the one that their files' length filed them under, as frames of a zoom whose tags join lengths that the
    /// points tell apart (see alignFramesOfTagsApartAgain()). Empty otherwise.
    const std::vector<int>& framesApartFromTheirTags() const { return framesApart; }

    /// After bundleAdjust() from scratch: the images of each pair that it left out as a match of two like parts of
    /// the scene, as the shooting order told them (see repeatedSceneLinks()).
    const std::vector<std::pair<int, int>>& repeatedSceneLeftOut() const { return repeatsLeftOut; }

    /// After bundleAdjust() from scratch: the images of each pair that it dropped though its points matched at least
    /// half as many as those of most pairs that it kept, as where a part of the scene repeats and the order of capture
    /// did not tell which links are true (see repeatedSceneLinks()). The alignment may then lie folded onto the
    /// copy.
    const std::vector<std::pair<int, int>>& strongLinksDropped() const { return strongDropped; }
    /// The pairs of strongLinksDropped(), in its order, with their points as matched before the alignment, so that
    /// a later alignment of the same images can judge them again (see contradicts()).
    const std::vector<VxMatching::MatchingImgPair>& strongLinksDroppedAsMatched() const { return strongDroppedLinks; }
    /// Whether the present alignment misses the points of `link`, a pair as matched before it, at more than a quarter
    /// of them, set against how the pairs `pairs` that stand fit theirs (see mostlyFitsAmongOthers()); true where it
    /// cannot place them all.
    bool contradicts(const VxMatching::MatchingImgPair& link, const VxMatching::ImagePairsList& pairs) const;

    /// After bundleAdjust(): the images of each pair whose points its last settling of the pairs at odds found on an
    /// object near the camera, as the perspective of their overlap calls for a longer lens (see pairsOnNearObjects()),
    /// whether it then kept them or outvoted them.
    const std::vector<std::pair<int, int>>& linksOnNearObjects() const { return nearLinks; }

    /// After bundleAdjust() from scratch: the images, in the order of capture, whose links the matching gave reason to
    /// doubt, as links to copies of a repeated part of the scene do (see shootingOrderInDoubt()), where neither the
    /// links from shot to shot nor the row laid in that order told which are true, as for two rows of a facade shot
    /// column by column. Their links were kept as the matching found them, and the alignment may lie folded onto the
    /// copies. Empty otherwise.
    const std::vector<int>& repeatedSceneUntold() const { return repeatsUntold; }

private:
    class IncrementalRun;
    class PairsAtOddsSettling;

    void bundleAdjustMain(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                          const BundleOptions& options);
    void bundleReAdjust(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match, const BundleOptions& options);
    /// Lets the other pairs decide where the images of pairs at odds with them go, as of those whose points lie on an
    /// object near a camera that did not turn about its lens: their points get a weight too low to move the others,
    /// even along a focal length that nothing else holds firmly, which stays with them for later adjustments. Where a
    /// pair's points fall into two groups that each fit it, it keeps at full weight the group that turns its images
    /// less about the same axis, as the far scene does beside an object near a camera that turned about a point behind
    /// its lens; where neither does, the group that the others agree with, the far scene; all where neither is clearly
    /// so. Where the files name every length, the group that the others fit clearly better with the lengths held there
    /// is kept against the turn, as the turns round a ring must add up at those lengths. A pair that sees in both its
    /// images only what the groups left out see there, as the overlap of an object that moved between the shots, is
    /// outvoted with them where the others still join every image. Sets the `standing` of every pair.
    void settlePairsAtOdds(VxMatching::ImagePairsList& pairs);
    /// Of the candidate matches of `pair`, a pair on a near object that the others alone now place, those of the far
    /// scene beside the object: they lie clearly nearer where the others put the images than the object's points do,
    /// clearly off where those points alone put them, and one turn of the two images fits them as closely as
    /// `typicalPixels`, the middle error of the pairs in pixels of the pair's first image, says. Empty where fewer than
    /// enough to fix a turn are found, or where the object's points miss by too little to tell the two apart. With
    /// `placedByObject`, where nothing but the pair places its images, as along links that close no loop, the others
    /// tell nothing, and all the candidates that the object's points alone miss clearly are returned, stray matches
    /// among them.
    VxMatching::ControlPoints farBesideNearObject(const VxMatching::MatchingImgPair& pair, double typicalPixels,
                                                  bool placedByObject = false) const;
    /// Where the images are as the other pairs of `pairs` alone place them, `pair` among them with too little weight to
    /// move them: whether the points `first` of `pair` miss clearly less than its points `second` (true), clearly more
    /// (false), or neither. The group that lies there agrees with the far scene of the rest. Writes nothing.
    std::optional<bool> nearerWhereOthersPlace(const VxMatching::ImagePairsList& pairs,
                                               const VxMatching::MatchingImgPair& pair,
                                               const VxMatching::ControlPoints& first,
                                               const VxMatching::ControlPoints& second) const;
    /// The pairs of `pairs` whose points all lie on an object near a camera that turned about a point behind its lens,
    /// as far as they tell: fitted alone, with the distortion kept, they call for a clearly longer focal length than
    /// the other pairs do, and their own points fit it clearly better than that of the alignment of all, or miss the
    /// alignment of all by far more than the others' do, where its length has followed them. The lens moves
    /// along the turn, so such an object shifts further across the two images than the far scene does, while the
    /// frames' perspective, which shows the true turn, stays that of the far scene. The longest called for first, also
    /// where the others would not join every image without them, and along links that close no loop, where each of
    /// them is all that joins its images. Leaves the images as they are.
    std::vector<VxMatching::MatchingImgPair*>
    pairsOnNearObjects(const VxMatching::ImagePairsList& pairs,
                       const std::vector<VxMatching::MatchingImgPair*>& atOdds);
    /// The fit of the images in `imageSet` to `usedPairs`, from where they are, with `lenses`; writes nothing.
    std::unique_ptr<MinimizePanoFeaturesTask>
    solve(const std::vector<int>& imageSet, const VxMatching::ImagePairsList& usedPairs, const AdjustOptions& options,
          const std::vector<lensImageGroup>& lenses, const GridAlign* grid) const;
    /// How far the points of `usedPairs` miss, on average, in pixels, in the fit of the images in `imageSet` that
    /// solve() finds through `lenses` (with the grid, where one aligns them); 0 where no point is fitted.
    double meanMiss(const std::vector<int>& imageSet, const VxMatching::ImagePairsList& usedPairs,
                    const AdjustOptions& options, const std::vector<lensImageGroup>& lenses) const;
    /// The fit of the images in `imageSet` to `usedPairs` with the lengths that `holding` holds where the files name
    /// them pulled toward those lengths instead, where its points fit clearly better than those of `holding`; null
    /// where they do not, as where the overlaps hardly tell the length. Where the files name several, the lengths
    /// keep the ratio that they name, all at one scale, unless the points clearly tell another ratio too. Writes
    /// nothing.
    std::unique_ptr<MinimizePanoFeaturesTask> overruledLengths(const std::vector<int>& imageSet,
                                                               const VxMatching::ImagePairsList& usedPairs,
                                                               const AdjustOptions& options,
                                                               std::vector<lensImageGroup> lenses,
                                                               MinimizePanoFeaturesTask& holding) const;
    /// The fit of the images in `imageSet` to `usedPairs` with every length of `lenses` that is pulled toward the one
    /// the files name held at that length times one scale for all: the scale at which the lengths of `pulled`, fitted
    /// with those pulls, lie together. Null where `pulled` fits none of them. Writes nothing.
    std::unique_ptr<MinimizePanoFeaturesTask> heldAtOneScale(const std::vector<int>& imageSet,
                                                             const VxMatching::ImagePairsList& usedPairs,
                                                             const AdjustOptions& options,
                                                             std::vector<lensImageGroup> lenses,
                                                             const MinimizePanoFeaturesTask& pulled) const;
    void cleanAndAdjust(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match, bool final);
    /// After bundleAdjustMain() from `links` and `starts`, the pairs and the images' projections as they were: where
    /// the images, joined in a ring, do not go round it once, as where the ring closed twice or a link closing it was
    /// dropped, aligns them again from `starts` and the lengths that take it round once (see ringTurn()), and keeps
    /// that alignment where it goes round once with every image and link and fits about as well; otherwise gives back
    /// the first alignment. Only where the fit may change every lens's length so, and a length that the files name by
    /// no more than it may be off.
    void closeRingOnce(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match, const BundleOptions& options,
                       const std::vector<VxMatching::MatchingImgPair>& links,
                       const std::vector<tImageProjection>& starts);
    /// Whether the images of `pairs` lie along one row (see linksLieAlongOneRow()), their links as bundleAdjust()
    /// found them close a loop and go round (see linksGoRoundTheirRow()), as those of a ring do, no grid places them
    /// and no pair is outvoted.
    bool alongPlainRing(const VxMatching::ImagePairsList& pairs) const;
    /// Whether the images may all have been cut alike off the middle of their frames as far as the alignment can
    /// tell: one lens, an ordinary one whose distortion is fitted, no cut-outs among whole frames, no grid.
    bool mayLieOffCentre() const;
    /// Whether the first of the lenses names a length and, where the present alignment left out some of `links`
    /// between the images of `pairs` that it placed, their points, all fitted through a lens centred in its frames,
    /// miss by clearly more at that length and within the range about it than at a length of their own, through
    /// `unnamed`: the length named does not fit the frames. Writes nothing.
    bool namedLengthBelied(const VxMatching::ImagePairsList& pairs,
                           const std::vector<VxMatching::MatchingImgPair>& links,
                           const std::vector<lensImageGroup>& unnamed) const;
    /// After bundleAdjustMain() from `links` and `starts`, the pairs and the images' projections as they were: where
    /// mayLieOffCentre() and the points of the pairs, fitted with the lens's centre free (see
    /// lensImageGroup::centreFree), miss by a fifth less than they miss through a lens centred in its frames, or
    /// namedLengthBelied(), as of frames cut about their middle, aligns
    /// the images again from there with the centre free and the length that the files name no longer named (see
    /// lensImageGroup::freeCutCentre()), from the length that the first came to where only the length was belied,
    /// and keeps that alignment where it places every image that the first placed, keeps every pair and outvotes no
    /// more of them, and fits better (where only the length was belied: keeps more pairs and fits all of `links`
    /// between those images better); otherwise gives back the first. Where it stands,
    /// the centre stays free for what follows, and along a plain ring is then kept where that alignment found it, back
    /// at the middle across each direction in which it found the centre no further off than a lens's own (see
    /// alignPlainRingAgain()).
    void alignOffCentreAgain(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                             const BundleOptions& options, const std::vector<VxMatching::MatchingImgPair>& links,
                             const std::vector<tImageProjection>& starts);
    /// After bundleAdjustMain() from `links` and `starts`, the pairs and the images' projections as they were: where
    /// BundleOptions::settingsUnderOneTag, several ordinary lenses whose lengths are fitted and no grid, aligns the
    /// images again from there through the first lens alone with its centre free (see lensImageGroup::centreFree),
    /// its length unbounded and starting from the mean of those that the first alignment came to, every image filed
    /// under it, and keeps that alignment where it places every image that the first placed, keeps every pair,
    /// outvotes no more of them and the lenses of the settings do not fit clearly better; otherwise gives back the
    /// first alignment and the images' lens groups. Where the files name the settings themselves, as outside
    /// BundleOptions::settingsUnderOneTag and not BundleOptions::reAdjustOnly, only alignSettingsAroundOneCentre(), and
    /// that only where each lens holds the images of one camera (see BundleOptions::cameraOf).
    void alignSettingsOfRowsAsOneAgain(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                                       const BundleOptions& options,
                                       const std::vector<VxMatching::MatchingImgPair>& links,
                                       const std::vector<tImageProjection>& starts);
    /// After bundleAdjustMain() from `links` and `starts`, the pairs and the images' projections as they were: where
    /// every lens is an ordinary one whose length the files name, not BundleOptions::settingsUnderOneTag, and no grid
    /// aligns them, tries the frames of each lens at lengths each of their own, pulled toward the one named, from where
    /// they lie; where that saves the points at least `namedLengthOverruled` of their variances for each length freed,
    /// and under a single lens also half their squares, those frames but the first of the lens are filed under copies
    /// of it, and the images aligned again from there.
    /// Keeps that alignment where it places every image that the first placed, keeps every pair, outvotes no more of
    /// them and fits better; otherwise gives back the first and the images' lens groups.
    void alignFramesOfTagsApartAgain(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                                     const BundleOptions& options,
                                     const std::vector<VxMatching::MatchingImgPair>& links,
                                     const std::vector<tImageProjection>& starts);
    /// Where alignSettingsOfRowsAsOneAgain() kept the settings, or the files named them: where the points as they lie
    /// fit the lenses clearly better sharing one bend and one centre free off the middle of the frames for each of
    /// `bodies`, by lens group (see lensImageGroup::body), or one centre for each lens where that fits clearly better
    /// still, aligns the images again from `starts` through those lenses and keeps that where it places and keeps as
    /// many, outvotes no more and fits better; otherwise gives back the alignment as it was.
    void alignSettingsAroundOneCentre(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                                      const BundleOptions& options,
                                      const std::vector<VxMatching::MatchingImgPair>& links,
                                      const std::vector<tImageProjection>& starts, const std::vector<int>& bodies);
    /// Aligns the images once more as bundleAdjustMain() did the first time: each image's projection back at its start
    /// in `starts`, by image number, and the pairs back to `links`, then fitted with `options`.
    void alignAgainFromStarts(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                              const BundleOptions& options, const std::vector<VxMatching::MatchingImgPair>& links,
                              const std::vector<tImageProjection>& starts);
    /// After bundleAdjustMain() from `links` and `starts`, the pairs and the images' projections as they were: where
    /// alongPlainRing(), aligns them again from there with the lenses' centres kept (see
    /// BundleOptions::keepCentresAlongOneRow), and keeps that alignment where it places every image with every pair
    /// that the first kept, none outvoted, goes round as often, fits about as well and leaves to the far scene every
    /// pair that the first left so (MatchingImgPair::nearObjectLeftOut); otherwise gives back the first alignment.
    void alignPlainRingAgain(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                             const BundleOptions& options, const std::vector<VxMatching::MatchingImgPair>& links,
                             const std::vector<tImageProjection>& starts);
    /// After bundleAdjustMain() from `links` and `starts`, the pairs and the images' projections as they were: where
    /// no lens is named, held or bounded above and the fit took an ordinary lens's length to many times the one that it
    /// started from, now or in the first alignment, whose lengths by lens group are `firstLengths` (see
    /// fittedLengths()), aligns the images again from there with the bends kept while images are added (see
    /// BundleOptions::keepBendWhileAdding), and keeps that alignment where it places every image that the present one
    /// does and fits its points clearly better; otherwise gives back the present alignment.
    void refitWhereLengthRanOff(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                                const BundleOptions& options, const std::vector<VxMatching::MatchingImgPair>& links,
                                const std::vector<tImageProjection>& starts, const std::vector<double>& firstLengths);
    /// After refitWhereLengthRanOff(), where alongOpenRowOfUnknownLengths(): aligns the images again from `starts`
    /// and `links` with every lens's length held from the start at lengths between the one that the alignment started
    /// from and the one that it found, in steps, in the ratios that it found, and keeps the alignment that places every
    /// image and fits the same points of `links` clearly better than the others (see
    /// fitsClearlyBetter()); otherwise gives back the present one. The lenses stay unnamed. Sets `lengthsAlike`.
    void searchOpenRowLength(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                             const BundleOptions& options, const std::vector<VxMatching::MatchingImgPair>& links,
                             const std::vector<tImageProjection>& starts);
    /// Whether `image`, as it lies now, sees less than 30 degrees along the longer side of its frame through an
    /// ordinary lens, as a long lens does. The overlaps of such frames tell the focal length hardly better than a chain
    /// does until the whole set is fitted with the lens's bend; across wider fields they tell it while the images are
    /// added, and a ring of 65 degree frames beside a near object was aligned with its length free from the start.
    static bool seenThroughALongLens(const InputImage& image);
    /// Whether all images of `imageSet` are seen through a long lens (seenThroughALongLens()) and `fitted` put the
    /// length of an ordinary lens of `lenses` that a file or the user names at an end of the range searched about it.
    bool stoppedAtNamedRange(const std::vector<int>& imageSet, const std::vector<lensImageGroup>& lenses,
                             const MinimizePanoFeaturesTask& fitted) const;
    /// Whether the fit may take `lens` to any greater length: an ordinary lens whose length nothing names or holds,
    /// and which no longest length bounds.
    static bool lengthUnbound(const lensImageGroup& lens);
    /// Whether the fit may take every lens of `lenses` to any length (see lengthUnbound()), all ordinary lenses, which
    /// a plain bend describes.
    static bool lengthsUnknown(const std::vector<lensImageGroup>& lenses);
    /// In pixels of each lens group: the length fitted for it, from the first of its images that `pairs` place; 0
    /// for a group that they place none of.
    std::vector<double> fittedLengths(const VxMatching::ImagePairsList& pairs) const;
    /// What an alignment left, to give back where a second one does not stand: aligning once more would not, as each
    /// image starts where the alignment before left it.
    struct Alignment {
        std::vector<VxMatching::MatchingImgPair> links;
        std::vector<std::pair<int, int>> allPairs; ///< the images of every pair of the match, in its order
        std::vector<tImageProjection> projections; ///< of every image, by number
        double error = 0;                          ///< of the pairs
        int placed = 0;                            ///< images
        std::vector<lensImageGroup> lenses;
    };
    Alignment alignmentOf(const VxMatching::ImagePairsList& pairs, const VxMatching::ImageMatch& match) const;
    /// Puts `alignment` back in place of the present one of `pairs` and `match`, the list of all pairs in the order
    /// that it had.
    void giveBack(const Alignment& alignment, VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match);
    /// Whether the present alignment of `pairs` places every image that `first` placed, keeps every pair that it kept,
    /// outvotes no more of them and fits its points better.
    bool keepsAllAndFitsBetter(const Alignment& first, const VxMatching::ImagePairsList& pairs) const;
    /// Copies of the projections of all images, by number.
    std::vector<tImageProjection> projectionsOf() const;
    /// By lens group: the centre shifts of the first image of `pairs` through it, portrait x, y and landscape x, y,
    /// all 0 where it has no lens model; none for a group that they place no image of.
    std::vector<std::optional<std::array<double, 4>>> centresOf(const VxMatching::ImagePairsList& pairs) const;
    /// Whether the images of `pairs` lie along an open row (see linksCloseNoLoop() and linksRunAlongOneRow()), no grid
    /// places them, and nothing names, holds or bounds the length of any lens, all ordinary.
    bool alongOpenRowOfUnknownLengths(const VxMatching::ImagePairsList& pairs) const;
    /// After bundleAdjustMain() from `links`, the pairs as they were: where alongOpenRowOfUnknownLengths(), aligns
    /// them again with one plain bend for each lens, fitted to the first pair and held while the others are added
    /// (see lensImageGroup::oneBend), and keeps that alignment where it places every image with every pair that the
    /// first kept and either misses the points that it kept by a fifth less than the first its own, or fits the same
    /// points of `links` clearly better (see fitsClearlyBetter()) where they tell its lengths at all and at least as
    /// closely as the first's (see openRowLengthDoubt()); otherwise gives back the first alignment.
    void alignOpenRowAgain(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                           const BundleOptions& options, const std::vector<VxMatching::MatchingImgPair>& links);
    /// Pixels, one for each point of `links` that joins two images of `placed` (in increasing order), in their order:
    /// how far it misses through the present alignment and the lenses that it fitted. Writes nothing.
    std::vector<double> pointMissesOf(const std::vector<VxMatching::MatchingImgPair>& links,
                                      const std::vector<int>& placed) const;
    /// Whether an alignment whose points miss by `second` (see pointMissesOf()) fits them clearly better than one
    /// whose same points miss by `first`: counting only the points that one of them fits within the noise of the
    /// better fit, and by more than that noise would let two fits of the set differ. False where the two are not of
    /// the same points.
    static bool fitsClearlyBetter(const std::vector<double>& second, const std::vector<double>& first);
    /// Where alongOpenRowOfUnknownLengths(): how much worse the points fit with every length at the centre of the
    /// frames a little shorter and longer, each image turned on along the row as much less or more, and where they fit
    /// better one way, how far on they fit best, and so how well they tell the lengths (see
    /// RowLengthDoubt::fromMisses()), and whether the overlaps show the perspective of a turned camera at all: not
    /// where it points either way (pointEitherWay()), as between scans of a page that bulges, which have no length, or
    /// photographs with near objects in front. Leaves the images as they are.
    RowLengthDoubt openRowLengthDoubt(const VxMatching::ImagePairsList& pairs);
    /// How the lengths of an open row of a long lens lie against those that the files or the user name for it.
    enum class NamedAlongRow {
        none,     ///< not such a row, or a lens that places one of its images is named by nothing
        held,     ///< every lens was aligned at its named length
        overruled ///< the points put one lens or more at another length
    };
    /// Where the images of `pairs`, all seen through a long lens (seenThroughALongLens()), lie along an open row
    /// that goes round no turn, no grid places them, and every lens that places one is ordinary and named: whether
    /// the lengths were aligned at those named. NamedAlongRow::none otherwise.
    NamedAlongRow namedAlongOpenRowOfLongLens(const VxMatching::ImagePairsList& pairs) const;
    /// After the points of `pairs`, an open row of a long lens, overruled a named length (NamedAlongRow::overruled):
    /// where they fit best elsewhere than at the length that the alignment found, lays the row for that length and
    /// fits it once more. Returns how well they tell the length then, with RowLengthDoubt::overruled set.
    RowLengthDoubt overruledAlongRowAgain(VxMatching::ImagePairsList& pairs, bool thorough);
    /// How well the points of `pairs` tell the lengths, as openRowLengthDoubt() judges them, whatever names them.
    RowLengthDoubt lengthDoubtAlongRow(const VxMatching::ImagePairsList& pairs);
    /// The images of `pairs` fitted along their row with each lens held at `scale` times the length that it has at
    /// the centre of its frames now, and the turns between them laid again about the middle one for that length:
    /// from where they lie, the turns and the length move together along a long valley of fits that the points
    /// hardly tell apart. Leaves the images as they are.
    std::unique_ptr<MinimizePanoFeaturesTask> heldAtScaleAlongRow(const VxMatching::ImagePairsList& pairs,
                                                                  double scale);
    /// Pixels of each lens: its length at the centre of the frames, from the first of `placed` through it; 0 for a
    /// lens of none of them.
    std::vector<double> centreLengths(const std::vector<int>& placed) const;
    /// Which of `placed`, image numbers that must not be empty, looks nearest the middle of the view that they cover
    /// together: the farthest of the others lies least far from it.
    int middleOfRow(const std::vector<int>& placed) const;
    /// Copies of the pairs of `pairs`.
    static std::vector<VxMatching::MatchingImgPair> linksOf(const VxMatching::ImagePairsList& pairs);
    /// What an alignment of some of the pairs alone changes, kept to be put back into the same pairs (see putBack()):
    /// unlike giveBack(), which may put copies in their place, it leaves the pairs of the list and the match as they
    /// are, so that pointers to them stay good.
    struct KeptAlignment {
        std::vector<VxMatching::MatchingImgPair> links; ///< copies of the pairs, in their order
        std::vector<tImageProjection> projections;      ///< by image number
        std::vector<lensImageGroup> lenses;
        double listError = 0;
        bool closeNoLoop = false;
    };
    KeptAlignment keptAlignment(const VxMatching::ImagePairsList& pairs) const;
    /// Puts back into the images, the lenses and `pairs`, which hold the pairs that `kept` copied in their order, what
    /// `kept` holds: of each pair its points, counts, error and standing.
    void putBack(VxMatching::ImagePairsList& pairs, const KeptAlignment& kept);
    /// Puts copies of `links` in `match` and `pairs` in place of the pairs of `pairs`, in their order; a pair of
    /// `pairs` that joins the same images as a copy, first to first, stays and takes its contents, and in the list of
    /// all pairs of `match` a copy made anew follows the one before it in `links`, the first where the first pair of
    /// `pairs` was.
    static void restoreLinks(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match,
                             const std::vector<VxMatching::MatchingImgPair>& links);
    /// The pairs of `pairs` that join shots at most two apart in the order of capture, the last followed by the first
    /// again, as round a ring shot in order: empty where the capture order is not known, or where those pairs do not
    /// join every image of `pairs` and close a loop.
    VxMatching::ImagePairsList shootingOrderLinks(const VxMatching::ImagePairsList& pairs) const;
    /// The pairs of `pairs` that join each shot to the next in the order of capture, one for each step: empty where the
    /// order is not known, or where a step has no such pair.
    VxMatching::ImagePairsList shootingOrderChain(const VxMatching::ImagePairsList& pairs) const;
    /// Whether most control points of `pair` miss, through the present alignment, by much of the width of its frames,
    /// as those of two like parts of the scene do where one row holds both.
    bool missesFarAlongRow(const VxMatching::MatchingImgPair& pair) const;
    /// The pairs of `pairs` that match two like parts of the scene rather than one, as two like facades across a
    /// square: aligned by shootingOrderLinks() alone, where those go once round as a ring's do, their images look too
    /// far apart to share any direction. Where the order tells no ring but an open row that turns one way, as along a
    /// fence, those whose points miss by much of a frame where shootingOrderChain() alone places the images (see
    /// missesFarAlongRow()); of the pairs that stay, the points of a second motion that misses so are taken out. Where
    /// the order tells neither, or the lenses are fisheyes or a grid places the images, none. Leaves the images and
    /// lenses, and the pairs but for those points, as they were. Fills repeatedSceneUntold() where the links were in
    /// doubt and none were told.
    std::vector<VxMatching::MatchingImgPair*> repeatedSceneLinks(VxMatching::ImagePairsList& pairs,
                                                                 VxMatching::ImageMatch& match);
    /// The pairs of `pairs` refitted as one turn (MatchingImgPair::turnRefitted) whose frames share no direction where
    /// the other pairs alone place the images, as two frames further apart than the lens sees that matched two other
    /// copies of a near object that repeats. None where the others do not join every image. Leaves the images,
    /// lenses and pairs as they were.
    std::vector<VxMatching::MatchingImgPair*> refitsApart(VxMatching::ImagePairsList& pairs,
                                                          VxMatching::ImageMatch& match);
    /// The links that laying a row by its views finds (see neighbourLinksAlongRow()).
    struct LinksAlongRow {
        std::vector<VxMatching::MatchingImgPair> steps; ///< From each view to the next, round a ring back to the first
        /// Between the frames of a view that lie one after the other in it, where they match laid on one another.
        std::vector<VxMatching::MatchingImgPair> withinViews;
    };
    /// The links from each view of `views`, in the order of capture, to the next, and from the last back to the first
    /// where the two come beside each other, as round a ring: each view laid turned about the vertical by one like
    /// step from the one before, every frame of a view, as the exposures of a stack, at one place, through its lens as
    /// the alignment starts it, the features of the middle frames of neighbours looked for where that puts them, and
    /// the step kept whose verified points lie in the most bands across the frames' height, and of those the densest
    /// across the overlaps, as only the true overlap of two shots matches all of its height where a part of the scene
    /// repeats. Each link thinned to the most points that a pair of `pairs` holds. Empty where at every step tried
    /// some neighbours link too few points, as where the shots lie in no row, where `views` holds fewer than three, or
    /// where `pairs` already hold every link with the same motion. Also the links between the frames of each view
    /// found where they lie on one another. Leaves the images as they are.
    LinksAlongRow neighbourLinksAlongRow(const std::vector<std::vector<int>>& views,
                                         const VxMatching::ImagePairsList& pairs) const;
    /// Fills strongLinksDropped() from the pairs that the runs dropped, `pairs`, the ones that stand, and `links`, the
    /// pairs as they were before the alignment: only those that the alignment misses at more than a quarter of their
    /// points.
    void noteStrongLinksDropped(const VxMatching::ImagePairsList& pairs,
                                const std::vector<VxMatching::MatchingImgPair>& links);
    void searchFocalRange(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match, bool thorough);
    void reportShare(double share) const;
    /// Whether the points of `pairs`, as aligned through the ordinary lenses, fit a fisheye clearly better.
    bool bendsAsAFisheye(const VxMatching::ImagePairsList& pairs) const;
    /// The rows of the images of `pairs` as they lie aligned, one above another, and how their points fit through the
    /// one lens and with a length for each row.
    RowsAtOneLength rowsAtOneLength(const VxMatching::ImagePairsList& pairs) const;
    /// After bundleAdjustMain() from `links` and `starts`, where rowsAtOneLength() found the rows doubled: aligns the
    /// images again from there with a lens for each row, the bend shared, the row nearest the length that the files
    /// name keeping the first lens, and keeps that alignment where it places every image with every pair that the
    /// first kept and fits them better; otherwise gives back the first. Where it stands, the lenses stay for what
    /// follows and rowsAtOneLengthFound() tells them.
    void alignRowsApart(VxMatching::ImagePairsList& pairs, VxMatching::ImageMatch& match, const BundleOptions& options,
                        const std::vector<VxMatching::MatchingImgPair>& links,
                        const std::vector<tImageProjection>& starts);

    /// How far off a length that the files name may be, as a share of it: such lengths are rounded, and zoom lenses
    /// name the nominal value of a setting.
    static constexpr double namedLengthSpread = 0.03;
    /// How many times the points' own variance a fit that lets the named lengths move must save, over one that holds
    /// them, before the points are taken to tell another length: three spreads of the length that they show. Noise
    /// moves a right length by about one, and along thin overlaps a length moved by noise puts the ends of a row
    /// degrees off.
    static constexpr double namedLengthOverruled = 9;

    InputImages& images;
    std::vector<lensImageGroup> lensGroups;
    MetadataOrGridAlign* gridAlign;
    /// Set by bundleAdjust() where the links of the whole set close no loop, the frames of one view on a tripod counted
    /// as one image (see viewsCloseNoLoop()).
    bool linksCloseNoLoop = false;
    bool fisheyeBendSeen = false;
    bool cutFramesTaken = false;
    bool rowsTakenAtOneSetting = false;
    RowsAtOneLength rowsAtOneLengthSeen;
    std::vector<int> framesApart;
    /// centresOf() the pairs as bundleAdjust() found them.
    std::vector<std::optional<std::array<double, 4>>> startCentres;
    /// Set while bundleAdjustMain() runs with BundleOptions::keepCentresAlongOneRow, and while bundleReAdjust()
    /// adjusts images alongPlainRing().
    bool centresKept = false;
    RowLengthDoubt lengthDoubt;
    /// Set by searchOpenRowLength(): how far, as a share of the length kept, the lengths of alignments that fit the
    /// same points not clearly worse lie from it, either way; 0 where none was tried or none fits so.
    double lengthsAlike = 0;
    std::vector<std::pair<int, int>> repeatsLeftOut;
    std::vector<int> repeatsUntold;
    /// Pairs that the incremental runs dropped, with their numbers of points.
    std::vector<std::pair<std::pair<int, int>, int>> dropped;
    std::vector<std::pair<int, int>> strongDropped;
    std::vector<std::pair<int, int>> nearLinks;
    std::vector<VxMatching::MatchingImgPair> strongDroppedLinks;
    _tprogress_info progressInfo;
    ProgressCallback progress;
};

} // namespace vlx::VxRegistration

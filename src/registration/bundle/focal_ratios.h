#pragma once

#include "registration/matching/matching_img_pair.h"

#include <optional>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

/// The focal length of every image of `imageCount` relative to that of image 0, from the pictures alone, each in
/// proportion to the diagonal of its frame, as 35 mm lengths compare; a cut-out that imagesWithSamePixels() finds
/// counts in the diagonal of the largest frame, whose pixels it has.
///
/// An image taken at a longer focal length shows the control points that it shares with another one further apart,
/// nearly in the ratio of the two focal lengths; the ratios of all pairs together give each image's length. They come
/// out a little nearer to 1 than the truth where the lengths differ, since the points of an overlap lie further from
/// the centre of the shorter lens, where it stretches them: about three quarters of the ratio where two rows meet.
/// `throughRays` takes the spreads of the points' rays instead, through the lengths found, in a few rounds from the
/// files' lengths (the pairs' focal distances), whose mean sets the scale: they keep the ratio within about a
/// hundredth, but for the bend of the lens. Fisheyes, cut-outs and images whose pairs give no focal distance keep the
/// pixels' spreads. Images that no pair joins to image 0 are relative to some image of their own set; an image
/// without pairs gets 1.
std::vector<double> relativeFocalLengths(const VxMatching::ImagePairsList& pairs, int imageCount,
                                         bool throughRays = false);

/// Whether the pair of `image` and `other` spreads its points apart as where `image` was shot at a setting of its own:
/// their `lengths`, as relativeFocalLengths() finds them from `pairs`, lie more than 1.05 times apart, and those of
/// `image` and of another image that it shares a pair with lie so too, the same way and at least half as far. Only
/// images of one `kinds`, their lens and the diagonal of their frame, compare. A near object seen from one shot
/// nearer or more squarely than from the other spreads them apart in its own pair alone. `named` holds, for each image
/// by its number, the focal length that its file names, 0 where it names none: two frames whose files name one length
/// were shot at one setting, and their spreads tell no other (a frame whose points clearly show another length than
/// its tag has been filed under a lens of its own before, see refileByControlPoints()).
bool spreadsAsOwnSetting(const VxMatching::ImagePairsList& pairs, const std::vector<double>& lengths,
                         const std::vector<std::pair<int, double>>& kinds, int image, int other,
                         const std::vector<double>& named = {});

/// The focal lengths `relative` of the images, as relativeFocalLengths() finds them from `pairs` through their rays,
/// found again with the ratios of the pairs freed of what one bend of the lens does to them, to tell the settings of a
/// zoom apart by.
///
/// Through a barrel, points lie closer together the further they lie from the centre of a frame, so the ratio of a
/// pair shifts with where its overlap lies in each frame: the lengths of one setting scatter by a hundredth and
/// more, several times what the ratios miss them by, and one setting seemed to be several. The bend is the one that
/// the pairs of images less than a tenth apart show, as those of one setting: between settings the overlap lies
/// further out in the shorter lens by as much as their ratio, and a bend fitted there would take the ratio's place.
/// Where the bend does not take away at least half of what those pairs miss, they are the lengths given. Not the
/// lengths of the lenses: with the bend goes the part of each ratio's shrink toward 1 that the overlap's place causes.
/// Where `setOf` gives the set of rows of each image, as OneSettingWidth::setOf does, the pairs between the two sets
/// are not of one setting, however near their lengths lie.
std::vector<double> lengthsToTellSettingsApart(const VxMatching::ImagePairsList& pairs,
                                               const std::vector<double>& relative, const std::vector<int>& setOf = {});

/// How far apart the focal lengths of one setting may lie, as widestOfOneSetting() finds it.
struct OneSettingWidth {
    double widest = 1.1; ///< times the shortest, infinite where all are one setting
    /// The lengths drift from image to image, as a zoom turned while shooting leaves them, as their neighbours or their
    /// order show, or an earlier look at the same images found them so; `widest` is then 1.
    bool drifting = false;
    /// Where the settings are told apart by the step between two sets of rows of frames that lie beside each other,
    /// each set at one setting: the set of each image, 0 the shorter, 1 the longer, -1 for one in no row. Else empty.
    std::vector<int> setOf;
    /// Whether the step between those sets was told only once the bend that the pairs within rows show was taken
    /// out, as where the pairs between them all lie further out in one kind of frame: those pairs then show a step
    /// that a bend fitted to them would take for its own.
    bool toldThroughBend = false;
    /// That bend, of the logarithm per unit of lever (Neighbour::bendLever), where the sets were told through it; else
    /// 0.
    double bendWithinRows = 0;
};

/// How many times its shortest the focal lengths `relative` of one setting may span, as relativeFocalLengths() finds
/// them from `pairs` through their rays: a tenth above where the ratios that the pairs show fit one length about as
/// well as their own, as for photographs taken at one setting, whose lengths scatter by a few hundredths, or where
/// pairs that close no loop miss one length by less than a twentieth, or where they miss it by no more than half again
/// the error that each pair's own points give its ratio, as the points it kept happen to lie in the overlap; else, as
/// for a zoom moved a little between shots, only as far as the lengths found scatter by the error of the pairs, down to
/// a hundredth. Where, beyond that, the lengths of neighbours differ by several times as much as each image's misses
/// the mean of its neighbours', or where they step the same way from nearly every image to the next, clearly beyond the
/// scatter of those steps, in the order given or along every row of frames that lie beside each other, as their shared
/// points show them, as for a zoom drifting slowly along a row or ring, 1: every length is a setting of its own. The
/// order shot is also read from `moments`, one by image, the rank of the time each was taken among all of theirs, equal
/// for those of one moment (empty where the times are unknown). So also where `driftSeenBefore`, as where the alignment
/// from scratch found that drift and a refinement's fewer points scatter more. Where `settingsSeenBefore`, as where the
/// alignment from scratch told several settings apart, they stay apart by the scatter of these pairs, however well one
/// length seems to fit them. Where `oneSettingSeenBefore`, as where the alignment from scratch found one setting, and
/// these pairs fit one length about as well as their own, the lengths are one setting however far they scatter. Where
/// the pairs of the whole frames alone show one setting, the pairs of a cut-out that imagesWithSamePixels() finds among
/// the largest frames show no other: where it lies in its frame, and so how the lens bends its points, is not known
/// yet. The decision goes to the debug log.
OneSettingWidth widestOfOneSetting(const VxMatching::ImagePairsList& pairs, const std::vector<double>& relative,
                                   bool driftSeenBefore = false, const std::vector<int>& moments = {},
                                   bool settingsSeenBefore = false, bool oneSettingSeenBefore = false);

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
/// the lengths as named agree with the points, nothing changes. The spreads count in the diagonal of each frame, so
/// that frames of other sizes compare as 35 mm lengths do: the same field in more pixels shows the same length. A
/// cut-out that imagesWithSamePixels() finds counts in the diagonal of the largest frame, as its lens is given to
/// it: a crop that kept its file's tag shows that tag's length.
std::vector<Refiling> refileByControlPoints(const VxMatching::ImagePairsList& pairs, const std::vector<double>& named);

/// Those of `refiled`, images moved from the lengths `named` one by image (in any unit) to lengths of their own, that
/// the control points of `pairs` show at their new lengths beside the neighbours whose lengths lie more than
/// `sameSetting` times apart from theirs. A frame at another setting of a zoom spreads its points apart from every such
/// neighbour alike, in their ratio or nearly. A near object moves only the points of the pairs that see it, so that a
/// frame beside a board agrees with the neighbour that shares the board and is off toward the other alone. A frame
/// stays refiled where the pairs that show at least half its step hold more points than those that show less; one
/// that no pair joins to another does not, one whose neighbours all lie at its own length does. Where a frame goes
/// back, those beside it are judged again. Spreads as relativeFocalLengths() takes them through the rays, freed of
/// `bend` (of the logarithm per unit of Neighbour::bendLever) where the settings were told through the bend that the
/// rows show, as OneSettingWidth::bendWithinRows gives it.
std::vector<Refiling> refilingsShownByNeighbours(const VxMatching::ImagePairsList& pairs,
                                                 const std::vector<double>& named, std::vector<Refiling> refiled,
                                                 double sameSetting, double bend = 0);

} // namespace vlx::VxRegistration

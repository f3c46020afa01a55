#pragma once

// What the user is asked before and after the images of a project are aligned.

#include "ui/shell/commands/alignment_guesses.h"

#include <QString>

#include <vector>

namespace vlx {
class PanoramaBase;
class PanoramaMultiRow;
namespace singlerow {
class PanoramaSingleRow;
} // namespace singlerow
} // namespace vlx

/// What to do with images of unequal focal lengths.
enum class FocalLengthsAnswer { stitch, switchToPanorama, cancel };

/// A single row aligns all images through one lens, which lays the images of other focal lengths down at the wrong
/// scale; where their files name unequal ones it asks, naming them by the lengths that the panorama mode would align
/// them at, and offers that mode, which gives each focal length a lens of its own. Choosing the single row once is
/// enough. Any other kind of project, images whose files name one focal length or none, and tags that the pictures
/// show to be wrong where that leaves one length, give `stitch` without a question.
FocalLengthsAnswer EqualFocalLengthCheck(vlx::PanoramaBase& panorama);

/// What becomes of a document whose scans its row cannot lay down.
enum class DocumentAnswer { keep, switchToPanorama, startAgain };

/// A document lies in one row in the order of its images, shifted only; the panorama mode also aligns images above one
/// another, in another order, turned or at other scales. Where a stitched document holds such scans, asks whether to
/// switch, to keep the page as it came out, or to go back to the images as loaded (closing the question does that), so
/// that a page with parts in the wrong place is kept only where the user chose it. Scans that lie in a row give `keep`
/// without a question; where nobody is there to answer, the question goes to standard error and the page is kept.
DocumentAnswer askAboutDocument(const vlx::singlerow::PanoramaSingleRow& row);

/// Where the dark rim of the images was taken for where the light of the lens that their files name ends, not for the
/// image circle of a circular fisheye (CropDetection::CircleFinding::fallOffOfTheNamedLens), asks whether they were
/// shot through such a fisheye or through a fisheye converter in front of that lens, naming the files. True where
/// they were; where nobody is there to answer, the question goes to standard error and the lens of the files is kept,
/// as the command line keeps it.
bool askWhetherRimIsAnImageCircle(const vlx::PanoramaBase& panorama);

/// What an alignment of `panorama` decided of its lenses where the images left room for doubt, naming the files: that
/// the placed images came out at unequal focal lengths, each aligned through a lens of its own, or that their files
/// name unequal ones but the alignment found one for all; that frames whose lens nothing names were taken for a
/// full-frame fisheye's, as their control points bend (PanoramaMultiRow::takenForFisheyeByBend); that frames taken
/// for a circular fisheye's by their dark rim were aligned through an ordinary lens, at whose length that rim spans
/// less than any fisheye's circle (PanoramaMultiRow::circlesBeliedByLength); that the focal length of images along an
/// open row that nothing names could not be found, as their points told it so loosely that the panorama's width may
/// be a degree or more off (PanoramaMultiRow::rowLengthDoubt), or that nothing names it and their thin overlaps,
/// which close no loop, hardly tell it (focalLengthHardlyTold()), which is then told instead, or that the length
/// that their points put in place of the one named for them is told so loosely (RowLengthDoubt::overruled); where
/// the files give a length without a sensor size (lengthsWithoutSensorSize()), that is said in place of that no file
/// names one; that a length that the lens was preset at, by the user or by the files, did not fit the overlaps
/// (presetLengthOverruled()), or that the frames belie a length that the user gave (givenLengthBelied()). Lengths are
/// those at the centre of the frames, as files name them; the images that the alignment put under another lens than
/// their files name (imagesRefiledAgainstTheirFiles()) are named with both. Empty where there is nothing to tell.
QString lensesFoundText(const vlx::PanoramaMultiRow& panorama);

/// Where the last levelling of `panorama` turned its placed images on a guess (horizonGuessed()), says how and names
/// them, and where the window turns the panorama upright. Empty where the images left no doubt.
QString horizonGuessText(const vlx::PanoramaMultiRow& panorama);

/// Where the placed images of `panorama` leave gaps that no image shows in a round that they nearly close
/// (vlx::ringGaps()), says so, naming the images beside each gap. Empty where there is none.
QString ringGapsText(const vlx::PanoramaMultiRow& panorama);

/// Names the overlapping images of `panorama` whose own control points the alignment could not go by, as where they
/// lie on an object near the camera or one that moved, the overlapping images that share no control points and that
/// only a long way round the others places, so that their seam may show a step, the pairs of images whose points it
/// left out as matches of two like parts of the scene, as the order of capture told them
/// (PanoramaMultiRow::repeatedSceneLeftOut), the pairs of images that it dropped though they matched well, as where
/// a part of the scene repeats and the panorama may lie folded onto the copy (PanoramaMultiRow::strongLinksDropped),
/// and the images that it lays to and fro in the order of capture, as a row along a fence folds onto the copies
/// (VxRegistration::foldedRowImages()), one paragraph for each reason. Empty where there are none.
QString pairsInDoubtText(const vlx::PanoramaMultiRow& panorama);

/// Where the images of `panorama` were aligned as circular fisheyes for the image circles that the loaded work images
/// showed, whose rim may as well be an ordinary lens's fall-off (`circlesMayBeFallOff`, as guessFisheyeLens() tells
/// it), and the alignment left some out (leftOutOfACircleLens()): names them and says how to choose an ordinary lens
/// for them. Empty otherwise, and where the frames were aligned through an ordinary lens after all
/// (PanoramaMultiRow::circlesBeliedByLength).
QString circleLensLeftOutText(const vlx::PanoramaMultiRow& panorama, bool circlesMayBeFallOff);

/// What tellAlignmentFound() told of one pass of an alignment, to which a later pass of the same alignment compares.
struct AlignmentTold {
    QString text;                 ///< the note as composed; empty where there was nothing to tell
    std::vector<ToldLens> lenses; ///< as toldLenses() gave them
    double lengthSpread = 0;      ///< the row's length as closely as its points told it (RowLengthDoubt::spread)
};

/// Shows lensesFoundText(), circleLensLeftOutText(), horizonGuessText(), ringGapsText() and pairsInDoubtText() where
/// they are neither empty nor what `toldBefore`, an earlier pass of the same alignment, showed; where nobody is there
/// to read it, it goes to standard error. Nor is the note shown where it differs from the earlier one only in the
/// lengths of the same lenses for the same images, each within what the points of either pass tell of it
/// (RowLengthDoubt::spread, a share). Returns what stands as told: `toldBefore` where that is the note again.
AlignmentTold tellAlignmentFound(const vlx::PanoramaMultiRow& panorama, const AlignmentTold& toldBefore,
                                 bool circlesMayBeFallOff);

/// Why files that each hold the two views of a two-lens 360-degree camera side by side (CropDetection::twoLensFrames(),
/// at `positions`) are not aligned, and how to make a panorama of them; names them.
QString twoLensFramesText(const vlx::PanoramaBase& panorama, const std::vector<int>& positions);

/// False when a single image is to be stitched for the first time and the user thinks better of it.
bool imageCountCheck(const vlx::PanoramaBase& panorama);

/// Names what is lost when the panorama is computed again.
QString discardWarningText(const vlx::PanoramaBase& panorama);

enum class AlignmentReview { complete, accepted, changeGrid, repeat, editControlPoints, useMetadata };

/// Asks what is to happen when images were left unconnected, with their names on request; `complete` when there are
/// none.
AlignmentReview reviewAlignment(vlx::PanoramaMultiRow& panorama);

/// The control points lie too far apart for a good panorama.
bool isPoorlyAligned(const vlx::PanoramaMultiRow& panorama);

/// The alignment doubted the links of some images as links to copies of a repeated part of the scene without telling
/// which are true (PanoramaMultiRow::repeatedSceneUntold), and the control points lie too far apart
/// (isPoorlyAligned()): the panorama may lie folded onto the copies, and the focal length it was aligned at follows
/// them.
bool mayBeFoldedOntoUntoldCopies(const vlx::PanoramaMultiRow& panorama);
/// What the window warns of images of `panorama` whose control points lie too far apart, with the likely causes; where
/// nothing names their focal length and they were aligned through an ordinary lens (lensToldByNothing()), also how to
/// give the lens type of a fisheye or the length, as the command line says.
QString poorAlignmentText(const vlx::PanoramaMultiRow& panorama);
void warnOfPoorAlignment(const vlx::PanoramaMultiRow& panorama);

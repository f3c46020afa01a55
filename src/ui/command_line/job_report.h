#pragma once

// What a job tells of the decisions that it took where the photographs left room for doubt. Each is one line for
// the error stream, in the user's language, naming the files that it concerns. The English lines are what scripts
// read: their wording stays.

#include "registration/crop/crop_detection.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vlx {
class PanoramaMultiRow;
namespace singlerow {
class PanoramaSingleRow;
} // namespace singlerow
} // namespace vlx

/// Names the placed files of an aligned panorama by the focal lengths of their lenses, each of which was aligned
/// through a lens of its own, as the alignment found them and as toldFocalLength() tells them beside the files'. A
/// length that differs from the files' value in whole millimetres, or that the files do not give, is marked as fitted;
/// the lengths of the files that refiledImagesLine() names do not count. Where no file names a length, one that the
/// user gave belongs to the first lens: it is told at the centre of its frames, as given where the alignment kept it in
/// whole millimetres, else as fitted beside what was given. The images not placed belong to no lens here. Empty where
/// the placed images share one lens. Of scans of a flat original, names them by their scales instead, in per cent of
/// the first lens's. Where one lens was preset at a length that the overlaps overruled, tells both lengths, unless
/// not `tellOverruledLength`, as where the overlaps may be folded onto copies of a repeated part of the scene.
QString focalLengthsLine(const vlx::PanoramaMultiRow& panorama, bool tellOverruledLength = true);

/// Names the placed files that the alignment put under another lens than the focal length in their files, as their
/// control points showed and that came out at another length than their files give, each with the length its file
/// gives and the length it was aligned at. Empty where every placed image kept the lens of its file or came back to
/// its length.
QString refiledImagesLine(const vlx::PanoramaMultiRow& panorama);

/// Where the rows of the last alignment from scratch fit far better each at a focal length of its own than at the one
/// they were aligned at, as rows of a zoom turned between them that nothing told apart, and aligning each through a
/// lens of its own did not stand (vlx::VxRegistration::RowsAtOneLength::leftDoubled()): says that the panorama may be
/// doubled where they meet, and names the files of those rows. Empty otherwise.
QString rowsAtOneLengthLine(const vlx::PanoramaMultiRow& panorama);

/// Says how the last levelling turned the placed images on a guess, and names them. Empty where the images left no
/// doubt.
QString horizonGuessLine(const vlx::PanoramaMultiRow& panorama);

/// Names the placed images that lie a quarter turn from all the others (vlx::PanoramaOrientation::turnedFromOthers()),
/// by which the panorama was not levelled. Empty where there are none.
QString turnedFramesLine(const vlx::PanoramaMultiRow& panorama);

/// Names the placed images kept outside the exposure stacks that show a neighbouring view of a stack's image
/// (vlx::hdr::hdrClassification::keptBesideStacks()): each is laid over the stack as an exposure of its own, and one
/// shot at another time may show as a ghost. Empty where there are none.
QString framesBesideStacksLine(const vlx::PanoramaMultiRow& panorama);

/// Names the overlapping images that share no control points and that only a long way round the others places, so
/// that their seam may show a step. Empty where every overlap is held by its own link or by a short way.
QString seamsHeldByDetoursLine(const vlx::PanoramaMultiRow& panorama);

/// Names the placed files where none of them gives a focal length and their overlaps are thin and close no loop, as
/// along a row of thin overlaps, with the length that the alignment found as toldFocalLength() tells it, at the
/// centre of the frames where -pf would hold it: such overlaps hardly tell it. Empty where the files or a preset
/// give it, where the links hold it or an overlap is wider, and for fisheyes.
QString unheldFocalLengthLine(const vlx::PanoramaMultiRow& panorama);

/// Names the placed files where nothing names their focal length and the points of their open row told it so
/// loosely that the panorama's width may be a degree or more off (PanoramaMultiRow::rowLengthDoubt), with how well
/// they told it, or that they did not tell it at all, and the length of each lens as the alignment found it, as
/// toldFocalLength() tells it: the length was not found. Where the overlaps show no perspective of a turned camera,
/// says so instead, as scans of a flat original show none, and what holds if they are photographs. Where the row kept
/// a length that the files or the user name (RowLengthDoubt::named), says that it was aligned at that length, which
/// its overlaps neither bear out nor correct; where their points put another length in its place
/// (RowLengthDoubt::overruled), how closely they tell that one. Empty otherwise, and for scans of a flat original.
QString focalLengthNotFoundLine(const vlx::PanoramaMultiRow& panorama);

/// Names the files of a classic single row by the unequal focal lengths that their files give, which the row aligns
/// through one lens, and says that the panorama mode gives each its own. Empty where the files give one length or
/// none, for the other kinds of project, and where the project keeps the user's answer to stitch the lengths as one
/// row (`focalLengthWarningDone`), as the window then asks no more.
QString unequalFocalLengthsLine(const vlx::singlerow::PanoramaSingleRow& row);

/// Names the placed files where the user gave their focal length, `given` millimetres (0 where none was given), and
/// the frames plainly tell another: the alignment found one at an end of the range searched around it, where the
/// range held it and the panorama came out bent, or well past it, where the points took it to their own. Empty
/// where the length found lies well within that range.
QString givenFocalLengthBeliedLine(const vlx::PanoramaMultiRow& panorama, double given);

/// The error that fails an alignment through circular fisheyes that a length `given` by the user (millimetres) held
/// at an end of the range searched around it (givenLengthBelied()), where every two placed circles that share control
/// points overlap only in the outer half of both, as back-to-back lenses do: their points cannot tell the length,
/// and the panorama came out bent or torn by one to many degrees. Empty otherwise, as for a rig whose neighbours
/// overlap nearer their axes, and for other lenses; givenFocalLengthBeliedLine() gives their warning.
QString lengthHeldThroughCircleLine(const vlx::PanoramaMultiRow& panorama, double given);

/// Names the placed files where their control points lie too far apart for a good panorama (isPoorlyAligned()), as
/// the window warns of it, with the likely causes. Where no file or preset gives a focal length and they were aligned
/// through an ordinary lens, as frames that a fisheye fills without showing an image circle are, it says how to give
/// the lens type or the focal length instead. Empty where they match well.
QString poorAlignmentLine(vlx::PanoramaMultiRow& panorama);

/// Names the two images beside each gap that no image shows in a round that the placed images nearly close
/// (vlx::ringGaps()), with its width, as where the alignment could not close a ring shot all the way round or a rig's
/// lens is missing. Empty where there is no such gap.
QString ringGapLine(const vlx::PanoramaMultiRow& panorama);

/// Names the pairs of files whose control points matched at least half as well as those of most pairs that the
/// alignment kept and that it still dropped (PanoramaMultiRow::strongLinksDropped), as where a part of the scene
/// repeats, two like facades or the same shelf on both walls, and the order of capture did not tell which match is
/// true: the panorama may lie folded onto the copy. Empty where there are none.
QString strongLinksDroppedLine(const vlx::PanoramaMultiRow& panorama);

/// Names the pairs of files whose control points the alignment left out as matches of two like parts of the scene
/// rather than one place (PanoramaMultiRow::repeatedSceneLeftOut), as the order of capture told them along a fence, a
/// facade or two like buildings, so that only the others place them. Empty where there are none.
QString repeatedSceneLeftOutLine(const vlx::PanoramaMultiRow& panorama);

/// Names the placed files that the alignment lays to and fro in the order of capture, a shot apart from the shots
/// before and after it and those two on one another (VxRegistration::foldedRowImages()), as a row along a fence whose
/// parts repeat every two steps of the camera folds onto the copies with every link fitting well. Empty where the
/// placed images lie in the order they were taken in, or where that order is not known.
QString foldedRowLine(const vlx::PanoramaMultiRow& panorama);

/// Names the files whose links the alignment doubted, as links to copies of a repeated part of the scene, without
/// finding which are true, where their control points also lie too far apart for a good panorama
/// (mayBeFoldedOntoUntoldCopies()): as two rows along a facade shot column by column, the panorama may lie folded onto
/// the copies. Empty otherwise.
QString repeatedSceneUntoldLine(const vlx::PanoramaMultiRow& panorama);

/// Names the overlapping images whose own control points the alignment could not go by, as where they lie on a near
/// object or one that moved between the shots, one line for each reason. Empty where there are none.
QStringList pairsInDoubtLines(const vlx::PanoramaMultiRow& panorama);

/// Names the files where nothing names their lens and the alignment took them for a full-frame fisheye's, as their
/// control points bend (PanoramaMultiRow::takenForFisheyeByBend), and says how to keep an ordinary lens. Empty where
/// it did not.
QString fisheyeByBendLine(const vlx::PanoramaMultiRow& panorama);

/// For images that were aligned through an ordinary lens after all (PanoramaMultiRow::circlesBeliedByLength): names
/// the placed files with the length that their overlaps showed, at which their dark rim spans less than any fisheye's
/// circle, and says how to have them taken for a circular fisheye's. Empty where none is placed.
QString circleBeliedLine(const vlx::PanoramaMultiRow& panorama);

/// Names the files whose dark rim was taken for where the light of the lens that their files name ends, not for the
/// image circle of a circular fisheye, and says how to have them taken for one: as prepareAlignment() tells of them.
/// Behind a fisheye converter the files name the lens it sits on.
QString rimTakenForFallOffLine(const vlx::PanoramaMultiRow& panorama);

/// Names the files that the alignment left out where, without a focal length in any file or option, the images were
/// aligned as circular fisheyes for the image circles that they show (`finding`, as prepareAlignment() returns it),
/// and says that through an ordinary lens (-pl 0) they may be placed: an ordinary lens whose light falls to black at
/// the corners shows such a circle too, where the frame cuts it and its rim fades (`rimMayBeFallOff`, as
/// CropDetection::showSteeplyFadingDisc() tells it before the alignment). Empty where every image is placed, where
/// the lens type was given, where a file or option gives a focal length, which the circle then fitted, and where the
/// rim cannot be such a lens's.
QString circleLensLeftOutLine(const vlx::PanoramaMultiRow& panorama, vlx::CropDetection::CircleFinding finding,
                              bool rimMayBeFallOff);

/// The error that refuses to align files that each hold the two views of a two-lens 360-degree camera side by side
/// (CropDetection::twoLensFrames(), at `positions`): what they are, and how to make a panorama of them. Names them.
QString twoLensFramesLine(const vlx::PanoramaMultiRow& panorama, const std::vector<int>& positions);

/// The error that fails an alignment through an ordinary lens that ended at a 35 mm focal length shorter than any such
/// lens has, under a millimetre: each frame would then span nearly half the sphere and the panorama render a few pixels
/// wide. Names the placed files aligned so. Empty where every placed image kept a length that a lens has, and for
/// fisheyes and flat originals. Told alone, without the lines on lengths and matches that such an alignment did not
/// find.
QString collapsedFocalLengthLine(const vlx::PanoramaMultiRow& panorama);

/// The error that fails an alignment through a circular fisheye that ended at a focal length at which the image circles
/// of placed images span less than any fisheye's (CropDetection::narrowestCircleAngle), as where -pf gives a length
/// several times the lens's own: the panorama would crowd each view into a patch of a few degrees, around one dot.
/// Names those files, with the longest such length and the narrowest angle. Empty where every circle spans as much as
/// a fisheye's, and for other lenses.
QString narrowCircleLine(const vlx::PanoramaMultiRow& panorama);

/// The error that fails an alignment through circular fisheyes that placed two images which share control points
/// farther apart than their image circles reach at the length it ended at, each read through its fitted lens: their
/// views cannot meet there, as where -pf gives one and a half to several times the lens's own length, and the
/// panorama would come out bent or doubled. Names those files, with the longest such length, the narrowest circle's
/// angle and the widest angle between two such lenses. Empty where every such pair can meet, and for other lenses.
QString circlesTooNarrowToMeetLine(const vlx::PanoramaMultiRow& panorama);

/// Why the alignment placed no two of the images, by the lenses that it started from. Where their views are so wide
/// that two of them must overlap, as a pair of circular fisheyes does, or that any two would wherever they were shot
/// round one ring, it says that they share no control points; else that no two overlap.
QString nothingAlignedLine(const vlx::PanoramaMultiRow& panorama);

#pragma once

// What an alignment decided where the images left room for doubt, as the window's notes and the command line's
// warnings both tell it.

#include "registration/crop/crop_detection.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace vlx {
class PanoramaMultiRow;
} // namespace vlx

/// How the last levelling of `panorama` turned its images on a guess (PanoramaMultiRow::horizonGuess), as a clause in
/// the user's language without a full stop. Empty where the images left no doubt.
QString horizonGuessed(const vlx::PanoramaMultiRow& panorama);

/// Whether nothing names the focal length of the placed images of `panorama`, two or more, while all their overlaps
/// are thin and close no loop, as along a row of thin overlaps: such overlaps hardly tell the length that they were
/// aligned at. False where a file or the presets name one, where a wider overlap or a loop of links holds it, for
/// fisheyes, and for scans of a flat original, which have only scales.
bool focalLengthHardlyTold(const vlx::PanoramaMultiRow& panorama);

/// Whether the placed images of `panorama`, two or more, all show one view, as the exposures of a bracket do: they
/// make no row, whose width an unknown focal length could put off.
bool placedShowOneView(const vlx::PanoramaMultiRow& panorama);

/// The focal lengths, in whole millimetres and in the order of their first images, that the files of the placed images
/// of `panorama` give without a 35 mm equivalent: without the size of the sensor behind it, a length gives no field
/// of view, and the alignment had to find one as where no file gives a length. Empty where each file that gives a
/// length gives its equivalent too, or where none gives one.
QStringList lengthsWithoutSensorSize(const vlx::PanoramaMultiRow& panorama);

/// In millimetres, the focal length that the user gave for the images of `panorama`, which the alignment searched
/// about in place of what their files give; 0 where none was given, as where the files' 35 mm length or nothing
/// preset it, or where frames taken for a circular fisheye's were aligned through an ordinary lens at the length
/// that they showed (PanoramaMultiRow::circlesBeliedByLength).
double givenFocalLength(const vlx::PanoramaMultiRow& panorama);

/// In millimetres, the focal length that the user gave for the lens of image `image` of `panorama`: where no file names
/// a length, givenFocalLength() for the first lens, the one it was given for, held at the centre of its frames; 0 for
/// the other lenses, which the fit found from it, where a file names a length, and for scans of a flat original.
double givenLengthOfLens(const vlx::PanoramaMultiRow& panorama, int image);

/// A lens that the user gave a length for, `given` millimetres, as the lines tell it at the length that the alignment
/// found at the centre of its frames, `fitted` millimetres: as given where it kept it in millimetres written with
/// `decimals` places, else as fitted beside what was given.
QString givenLengthTold(double fitted, double given, int decimals = 0);

/// The placed images of `panorama` whose lens a length that the user gave stands for: where no file names a length,
/// those of the first lens (givenLengthOfLens()) and of the lenses that came out at its length in whole millimetres
/// as toldFocalLength() tells theirs. Where the files name one length: all of them, as the given length replaces it;
/// where they name several: those that came out at the length found, in whole millimetres as toldFocalLength() tells
/// them, as each lens kept its own. All placed images where none of the first lens, or none at the length found, is
/// placed.
std::vector<int> imagesOfGivenLength(const vlx::PanoramaMultiRow& panorama);

/// How the frames of `panorama` belie a focal length that the user gave, `given` millimetres: not at all where the
/// length found lies well within the range that the alignment searched about it, or where fewer than two images are
/// placed, none was given or it was searched otherwise; `heldAtTheEnd` where it stopped at an end of that range, so
/// that the range held it and the panorama may be bent; `pastTheRange` where it lies well past it, as where the
/// refinement, which searches freely, followed the points to their own length.
enum class GivenLengthBelied { no, heldAtTheEnd, pastTheRange };
GivenLengthBelied givenLengthBelied(const vlx::PanoramaMultiRow& panorama, double given);

/// A length that the placed images of one lens were preset at and that their overlaps overruled.
struct OverruledLength {
    double preset = 0;  ///< millimetres, as the user or the files gave it
    double fitted = 0;  ///< millimetres, at the centre of the frames, as the files would name it
    bool given = false; ///< the user gave it (givenFocalLength()); else every file named it as its 35 mm length
    /// The placed images whose preset it was: all where the user gave it, else those whose files give it, in order.
    std::vector<int> images;
};

/// Where the placed images of `panorama`, two or more through one lens, were preset at a focal length, and their
/// overlaps put the lens at another in whole millimetres: the length given by the user, where the frames do not
/// belie it past or at the end of its range (givenLengthBelied(), which is told instead), or else the one 35 mm length
/// that all their files give, leaving out the images refiled against their files (refiledAgainstItsFile()). Nothing
/// where the lens kept it, where the files give none, unlike ones or lengths without a sensor size, and for scans of a
/// flat original.
std::optional<OverruledLength> presetLengthOverruled(const vlx::PanoramaMultiRow& panorama);

/// Whether neither a file nor the presets give the focal length of the placed images of `panorama`, which were
/// aligned through an ordinary lens and are no scans of a flat original: frames that a fisheye fills without showing
/// an image circle then cannot be brought into line, and only the lens type or the length tells them.
bool lensToldByNothing(const vlx::PanoramaMultiRow& panorama);

/// The images of `panorama` that the alignment left out where, without a focal length in any file or preset, the
/// images were aligned as circular fisheyes for the image circles that they show (`finding`, as the work images
/// showed it before the alignment), while an ordinary lens whose light falls to black at the corners shows such a
/// circle too, where the frame cuts it and its rim fades (`rimMayBeFallOff`, as CropDetection::showSteeplyFadingDisc()
/// tells it before the alignment): through an ordinary lens they may be placed. Empty where every image is placed,
/// where the circles were not what took the lens for a fisheye, where a file or the presets give a length, which the
/// circle then fitted, and where the rim cannot be such a lens's.
std::vector<int> leftOutOfACircleLens(const vlx::PanoramaMultiRow& panorama, vlx::CropDetection::CircleFinding finding,
                                      bool rimMayBeFallOff);

/// Whether placed image `image` was put under another lens than the focal length in its file names, as its control
/// points showed, and came out at another length, in whole millimetres as toldFocalLength() gives it, than its file
/// gives: `named` holds the lengths that the files give, one by image, as namedFocalLengths() reads them. A tie
/// between the lengths of a ring's files may refile the images of the right one, which the fit then brings back to
/// the length their files give: those files do not contradict what was aligned. Nor does a file that names no
/// length: false for its image, which the lens lines tell as fitted.
bool refiledAgainstItsFile(const vlx::PanoramaMultiRow& panorama, const std::vector<double>& named, int image);

/// The numbers of the placed images for which refiledAgainstItsFile() holds, and, where the placed images lie in more
/// than one lens, of those whose files give another length, in whole millimetres, than the one they were aligned at,
/// where that is the length of one of those refiled. In the order of the images.
std::vector<int> imagesContradictingTheirFiles(const vlx::PanoramaMultiRow& panorama);

/// The placed images of imagesContradictingTheirFiles(), in the user's language: those whose files give the same
/// length and that were aligned at the same one are named together, followed by both lengths once, "a.jpg, c.jpg (die
/// Dateien nennen 28 mm; ausgerichtet mit 45 mm)"; their lists are shortened as imageNamesShortened() shortens them.
/// The groups are shortened by groupsShortened() to the first three, in the order of their first images. Empty where
/// there is none.
QString imagesRefiledAgainstTheirFiles(const vlx::PanoramaMultiRow& panorama);

/// The placed images of one lens, as the lens lines of the window and the command line tell it.
struct ToldLens {
    QString written;         ///< its length as the lines write it; for scans of a flat original, the scale of the first
    QStringList names;       ///< the file names of its images
    std::vector<int> images; ///< the positions of those images in the project, in the same order
    double focalLength = 0;  ///< millimetres, as the alignment found it; for a flat original, the scale in pixels
    std::map<double, QStringList> namedLengths; ///< millimetres to `decimals` places, as the files give them, with
                                                ///< those files
    QStringList unnamed;                        ///< the files that give none
    double given = 0; ///< millimetres, the length that the user gave for this lens; 0 where none was given for it
    int decimals = 0; ///< places of the millimetres written: 1 where whole ones would tell lenses apart as one
};

/// The lenses through which the placed images of `panorama` were aligned.
struct ToldLenses {
    size_t lensCount = 0;       ///< as the alignment kept them apart
    std::vector<ToldLens> told; ///< in the order of their first images, those of one length as written told as one
};

/// The lenses of the placed images of `panorama`, as toldFocalLength() tells each at the centre of its frames, in
/// whole millimetres, or to a tenth of one where whole ones tell several lenses and some more than 1 % apart alike. The
/// images contradicting their files (imagesContradictingTheirFiles()) are named by their lenses, but what their files
/// give is left to the line that names them with both lengths.
ToldLenses toldLenses(const vlx::PanoramaMultiRow& panorama);

/// The length of `lens` in the user's language, marked as fitted where its files give another length or none, with
/// those files unless the files of all its images give that one (of more than four for a length, the first three and
/// how many more: the lens's files follow, and the lengths parted as joinedList() parts them, so that no count runs on
/// into the next length), and as givenLengthTold() tells one that the user gave.
QString toldLensLength(const ToldLens& lens);

#pragma once

// What an alignment decided where the images left room for doubt, as the window's notes and the command line's
// warnings both tell it.

#include <QString>
#include <QStringList>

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

/// Whether placed image `image` was put under another lens than the focal length in its file names, as its control
/// points showed, and came out at another length, in whole millimetres as toldFocalLength() gives it, than its file
/// gives: `named` holds the lengths that the files give, one by image, as namedFocalLengths() reads them. A tie
/// between the lengths of a ring's files may refile the images of the right one, which the fit then brings back to
/// the length their files give: those files do not contradict what was aligned.
bool refiledAgainstItsFile(const vlx::PanoramaMultiRow& panorama, const std::vector<double>& named, int image);

/// Each placed image for which refiledAgainstItsFile() holds, named with the length that its file gives and the one
/// it was aligned at, in the user's language. Empty where there is none.
QStringList imagesRefiledAgainstTheirFiles(const vlx::PanoramaMultiRow& panorama);

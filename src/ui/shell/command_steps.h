#pragma once

// Steps that the main window's commands share with one another and with the command line.

#include "model/engine/focal_length_groups.h"
#include "model/multi_row/ring_gap.h"
#include "registration/matching/matching_img_pair.h"
#include "ui/services/long_operation.h"
#include "ui/services/project_view.h"
#include "ui/shell/project_window.h"

#include <functional>
#include <optional>

/// The file names of the images at `positions` in the project, without their folders, separated by commas.
QString imageFileNames(const vlx::PanoramaBase& panorama, const std::vector<int>& positions);

/// As imageFileNames(), but of more than `shown` images only the first `shown`, followed by "und 23 weitere" in the
/// user's language, so that a line stays readable where a whole row is left out or every image is meant. One image
/// more is named, not counted. Where `positions` are all the images of the project, in their order, and more than
/// that, "alle 200 Bilder" in the user's language.
QString imageFileNamesShortened(const vlx::PanoramaBase& panorama, const std::vector<int>& positions, int shown = 10);

/// `names` separated by commas, of more than `shown` only the first `shown` followed by "und 23 weitere", as
/// imageFileNamesShortened() gives them, for lists of file names put together otherwise.
QString fileNamesShortened(const QStringList& names, int shown = 10);

/// As imageFileNamesShortened(), with the images at `positions` told by `names`, one for each, such as a file name
/// followed by the length its file gives.
QString imageNamesShortened(const vlx::PanoramaBase& panorama, const std::vector<int>& positions,
                            const QStringList& names, int shown = 10);

/// The file names of the images at `positions` as one group, "a.jpg, b.jpg and c.jpg" in the user's language; of more
/// than `shown` images, as imageFileNamesShortened() gives them.
QString imageFileNamesTogether(const vlx::PanoramaBase& panorama, const std::vector<int>& positions, int shown = 10);

/// "label: items", in the user's language, for a list inside a line that says what it lists.
QString labelledList(const QString& label, const QString& items);

/// The parts of a list that hold commas themselves, joined as the user's language does ("a, b; c").
QString joinedList(const QStringList& parts);

/// Pairs of images, each named as "a.jpg und b.jpg", joined by joinedList(); of more than `shown` only the first
/// `shown`, followed by "sowie 23 weitere Paare" in the user's language, so that the count reads as pairs, not images.
QString pairsShortened(const QStringList& pairs, int shown = 10);

/// Groups of images, each told with the names of its images and what they share, joined by joinedList(); of more than
/// `shown` only the first `shown`, followed by "sowie 23 weitere Bilder" in the user's language, which counts the
/// images of the groups left out. `sizes` holds the number of images of each group. One group more is named, not
/// counted.
QString groupsShortened(const QStringList& groups, const std::vector<qsizetype>& sizes, int shown = 10);

/// The file names of `groups` of images, each length followed by `unit`, such as "28 mm: a.jpg, c.jpg; 45 mm: b.jpg",
/// the groups shortened by groupsShortened() and the names of each by imageNamesShortened(). Each of the `refiled`
/// images is followed by `fileGives` in brackets, its %1 replaced by the length its file names.
QString imageFileNamesByFocalLength(const vlx::PanoramaBase& panorama, const std::vector<vlx::FocalLengthGroup>& groups,
                                    const QString& unit, const std::vector<vlx::VxRegistration::Refiling>& refiled = {},
                                    const QString& fileGives = {});

/// The file names of a row's images by the focal lengths that the panorama mode aligns them at, each length followed
/// by " mm": those that their files name, unless the pictures of a row not yet stitched clearly contradict a tag. The
/// images that name none go where the pictures of a row not yet stitched show them; those of a stitched row are left
/// out. Empty where that leaves one length. `fileGives` as above.
QString imageFileNamesByCheckedFocalLength(const vlx::PanoramaBase& panorama, const QString& fileGives);

/// A gap of a ring that the focal length that the files name may leave: while no loop of links tells the length, the
/// alignment keeps the named one, and one a few percent long stops a ring of a long lens short by about as much of the
/// round, though its ends overlap. Where those ends overlap too thinly to be matched, nothing closes it.
struct NamedLengthGap {
    double namedLength = 0; ///< millimetres, as namedFocalLengths() gives them
    double percent = 0;     ///< of the round that the gap takes
};

/// The gap of the placed images where they leave only one (vlx::ringGap()), it lies between the first and the last of
/// them in the project's order, both images beside it name one focal length, the alignment kept it, and the gap takes
/// no more of the round than a tag's rounding and a zoom's nominal settings leave a length off. None otherwise.
std::optional<NamedLengthGap> namedLengthGap(const vlx::PanoramaMultiRow& panorama);

/// The gaps that the placed images leave round the panorama (vlx::ringGaps()), told by `oneGap` where there is one and
/// by `severalGaps` where there are more, their %1 replaced by where each lies ("35° zwischen a.jpg und b.jpg" in the
/// user's language, to a tenth of a degree below 10 degrees); of more than eleven gaps the first ten, followed by how
/// many more there are, "sowie 3 weitere Lücken". Where namedLengthGap() finds the one gap and `namedLength` is given,
/// that tells it, its %2 replaced by the named length and %3 by the share in percent. Empty where there is none.
QString toldRingGaps(const vlx::PanoramaMultiRow& panorama, const QString& oneGap, const QString& severalGaps,
                     const QString& namedLength = {});

/// A text for each standing of `told` that some of the aligned pairs of overlapping images have, its %1 replaced by
/// those pairs in the order of the project's pairs, each named by `namePair` from its two image numbers and the whole
/// joined by pairsShortened(). A pair that holds one of the images `toldApart` is named in none. In the order of
/// `told`; a standing that no pair has gives no text.
QStringList toldPairsByStanding(const vlx::PanoramaMultiRow& panorama,
                                const std::vector<std::pair<vlx::VxMatching::LinkStanding, QString>>& told,
                                const std::function<QString(int image1, int image2)>& namePair,
                                const std::vector<int>& toldApart = {});

/// The numbers of the placed images that the pairs which place their images by the far scene (all but those
/// outvoted or MatchingImgPair::nearObjectAlone) do not join to most of the placed images, so that only the points of
/// pairs at odds with all the others place them there, as those of a shot whose overlaps a near object fills, or of
/// the part of an open row beyond the one overlap that it fills. Of parts of equal size, the one holding the first
/// image counts as most. In the order of the images; empty where those pairs join all placed images.
std::vector<int> imagesPlacedOnlyAtOdds(const vlx::PanoramaMultiRow& panorama);

/// The image numbers of the aligned pairs of overlapping images that keep only the far scene beside an object near the
/// camera whose points the alignment left out (MatchingImgPair::nearObjectLeftOut), in the order of the project's
/// pairs. A pair that holds one of imagesPlacedOnlyAtOdds() is not among them: no far scene places those images.
std::vector<std::pair<int, int>> pairsBesideNearObjects(const vlx::PanoramaMultiRow& panorama);

/// The numbers of the images that the alignment placed, in the order of the images.
std::vector<int> placedImages(const vlx::PanoramaMultiRow& panorama);

/// Millimetres, on the project's film: the focal length of the lens that the alignment found for `image`, from its
/// field of view across the whole frame.
double alignedFocalLength(const vlx::PanoramaMultiRow& panorama, int image);

/// Millimetres, on the project's film: the focal length of the lens that the alignment found for `image` at the centre
/// of its frame, where its distortion polynomial scales a radius by its value at 0. Files and presets name a length
/// so, and the alignment holds a named length so: where the lens bends, alignedFocalLength() differs from it. Lines
/// and notes that name the lengths of lenses tell it through toldFocalLength().
double centreFocalLength(const vlx::PanoramaMultiRow& panorama, int image);

/// Millimetres: the focal length to tell of `image` beside the length that its file or the user names, `named` (0 for
/// none): centreFocalLength(), which compares with what was named and with what -pf would hold, also where nothing
/// names one; but alignedFocalLength() for a lens that nothing names and that holds no other placed frame. The
/// overlaps of one frame tell the field that it spans more firmly than the bend of its lens, which they hardly hold:
/// told at its centre, a lone detail shot at 50 mm came out as "51 mm".
double toldFocalLength(const vlx::PanoramaMultiRow& panorama, int image, double named);

/// No operation is running on the window's project.
bool isIdle(const MDIChildWin* window);

/// Appends the files to the project and shows the image selection. False unless all could be read; the first that
/// could not is reported unless `quiet`.
bool importImages(MDIChildWin* window, const std::vector<std::wstring>& paths, bool quiet);

/// Enters an edit mode, whose page the tool dialog then shows in front. False if the project has not come far enough.
bool openTool(MDIChildWin* window, vlx::tPanoEditMode mode, int index,
              MDIChildWin::UpdateLevel level = MDIChildWin::UpdateLevel::nothing);

/// Updates the window after the images of a multi-row project have moved.
void showAlignment(MDIChildWin* window);
/// Turns from the single images to the panorama as a whole, unless the 3D view is chosen.
void showPanoramaTab(MDIChildWin* window);

/// The live preview of a multi-row project has to apply the masks again. Does nothing for other projects.
void invalidatePreviewMasks(vlx::PanoramaBase* panorama);

/// Takes a multi-row project back to where its images are just aligned, which drops a rendered panorama.
void returnToAlignment(MDIChildWin* window);

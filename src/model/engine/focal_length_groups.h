#pragma once

#include "registration/bundle/focal_ratios.h"

#include <span>
#include <utility>
#include <vector>

namespace vlx {

class InputImage;

/// Images that the files say were taken at one focal length.
struct FocalLengthGroup {
    /// Millimetres as 35 mm equivalents where every image that names a focal length has one, else as the lenses'
    /// own; 0 when no image of the group names one.
    double focalLength = 0;
    std::vector<int> images; ///< numbers in the list of all images, in order
    /// Where the pictures formed the group by other lengths than those it is filed at, as seenFocalLengthGroups()
    /// tells settings apart: the geometric mean of those over its images, relative as `focalLength`; else 0.
    double toldLength = 0;
};

/// The focal lengths that the EXIF data of the images name, one by image, in the unit of the groups below; 0 where an
/// image names none.
std::vector<double> namedFocalLengths(std::span<InputImage* const> images);

/// The 35 mm equivalents of the lengths that the files name, one by image: `real` the lenses' own and `equivalent`
/// the 35 mm lengths (0 where a file names none), `cameraOf` the camera by image as camerasNamed() gives it (empty or
/// -1 for none, one body). A body may write the 35 mm length in whole millimetres but its own to a tenth: where the
/// equivalents of a body's frames lie within a hundredth of each other, as one setting's do, while their own lengths
/// lie further apart, each frame of that body that names both gets its own length times the body's crop factor, the
/// ratio of the sums of both tags over those frames, so that 18.5 and 19.0 mm behind a factor of 1.5 stay apart
/// instead of both becoming 28 mm. The equivalents of every other body stay as they are.
std::vector<double> equivalentsByCropFactor(const std::vector<double>& real, const std::vector<double>& equivalent,
                                            const std::vector<int>& cameraOf);

/// The images by the focal lengths in their EXIF data. The first group holds the first image, and every image that
/// names no focal length; the others follow in the order of their first images. Lengths less than a hundredth apart
/// are one, as a zoom lens stopped at one setting writes them, unless the files name them more than a step and a half
/// of their own tenths of a millimetre apart: a zoom turned from 30.0 to 30.2 mm took two lengths. No group without
/// images.
std::vector<FocalLengthGroup> focalLengthGroups(std::span<InputImage* const> images);

/// The same for the lengths `named` one by image, as namedFocalLengths() gives them or as they are corrected; `steps`,
/// where given, holds by image the step in which its length is written, in the same unit, 0 where it is not known.
std::vector<FocalLengthGroup> namedFocalLengthGroups(const std::vector<double>& named,
                                                     const std::vector<double>& steps = {});

/// Whether the lengths `named` one by image, 0 where an image names none, show a zoom turned while shooting: read in
/// the order given, as shot, those of the images that name one step through three lengths or more, every step less
/// than a tenth and all of them the same way.
bool namedLengthsDrift(const std::vector<double>& named);

/// When each of the images was taken, as the times of shooting in their files tell it: the rank of its time among the
/// distinct times of all of them, images of one moment sharing a rank. Sub-seconds count where the files give them;
/// a camera that writes none gives the frames of one second one moment. Empty where a file gives no usable time.
std::vector<int> momentsShot(std::span<InputImage* const> images);

/// The same test as namedLengthsDrift(), with the images read in the order they were taken, `moments` one by image
/// as momentsShot() gives them: files renamed, or merged from two cards, are not named in the order shot. Frames of
/// one moment may have been taken in either order; at least two of the steps must lead to a length first taken at
/// a later moment than the length before it. False where `moments` is empty.
bool namedLengthsDriftAsShot(const std::vector<double>& named, const std::vector<int>& moments);

/// `groups` of the images, as namedFocalLengthGroups() gives them for the lengths `named` one by image; where those
/// lengths drift in the order given (namedLengthsDrift()) or in the order shot (namedLengthsDriftAsShot() for
/// `moments`), each image in a group of its own at its own length, 0 for one that names none; those that name none
/// before the first that names one share its group.
std::vector<FocalLengthGroup> apartWhereDrifting(std::vector<FocalLengthGroup> groups, const std::vector<double>& named,
                                                 const std::vector<int>& moments = {});

/// `groups` of `imageCount` images, as focalLengthGroups() gives them, with each image whose control points among
/// `pairs` clearly contradict the length of its group filed under the length they show instead, as
/// refileByControlPoints() finds it; those images go to `refiled`. An image that names no length goes with the first
/// group.
std::vector<FocalLengthGroup> refiledFocalLengthGroups(const VxMatching::ImagePairsList& pairs,
                                                       const std::vector<FocalLengthGroup>& groups, size_t imageCount,
                                                       std::vector<VxRegistration::Refiling>& refiled);

/// The images of `groups` whose files name no focal length, `named` false one by image, and whose pictures show them
/// at another setting than the first image of their group that names one (its file, or refileByControlPoints()),
/// each with the length to file it under: that of the first image that names one at its setting, `seen` as
/// seenFocalLengthGroups() gives the settings, or else the length that the pictures show beside that first image of
/// its group (`ofOthers` false). In the order of the images; none where `seen` does not hold every image once. A
/// group in which no image names a length keeps its images where they show one setting, and else files them beside
/// the first image that names one.
std::vector<VxRegistration::Refiling> refiledBySeenSettings(const std::vector<FocalLengthGroup>& groups,
                                                            const std::vector<bool>& named,
                                                            const std::vector<FocalLengthGroup>& seen);

/// The groups with the images whose files name no focal length, `named` false one by image, moved out of each group
/// into a group of their own beside it, at its length, where their frames are of another shape than that of every
/// image of the group that names one: another camera's, whose lens is its own however near the two scales lie.
/// `shapes` holds each image's longer side over its shorter; `cutOuts` the images that show the pixels of a larger
/// frame, in increasing order, which stay. The groups come in the order of their first images.
std::vector<FocalLengthGroup> apartByFrameShape(std::vector<FocalLengthGroup> groups, const std::vector<bool>& named,
                                                const std::vector<double>& shapes, const std::vector<int>& cutOuts);

/// By image, the make and model that its file names, numbered in the order they first come, whatever their letters'
/// case; -1 where it names none. Empty where no file names one.
std::vector<int> camerasNamed(std::span<InputImage* const> images);

/// `groups` with each group whose images' files all name a camera (`cameraOf`, as camerasNamed() gives it) split by
/// camera where they name several: the images of the camera of its first image stay, the others form a group for each
/// camera at the same lengths. Groups that hold an image whose file names no camera stay as they are. In order of
/// their first images.
std::vector<FocalLengthGroup> apartByCamera(std::vector<FocalLengthGroup> groups, const std::vector<int>& cameraOf);

/// The cut-outs of the lens whose images are `own`: those of `samePixels`, the images that show the pixels of a larger
/// frame (imagesWithSamePixels(), in increasing order), that the lens holds, in increasing order; none where every
/// image of the lens is among them and all are of one size (`sizes`, width and height by image): no frame of the lens
/// is larger, and those are frames of their own, whatever pixels they share with the frames of other lenses.
std::vector<int> cutOutsOfLens(const std::vector<int>& own, const std::vector<int>& samePixels,
                               const std::vector<std::pair<int, int>>& sizes);

/// Of `cutOuts`, the images taken for cut-outs of larger frames (imagesWithSamePixels(), in increasing order), those
/// that may be whole frames of a camera of their own: the most numerous of one size (`sizes`, width and height by
/// image, either turned) whose files name no camera (`cameraOf`, as camerasNamed() gives it), the first size of those
/// where several hold as many; in increasing order. A crop keeps its frame's camera or loses every tag, so only the
/// fit tells these from crops.
std::vector<int> untoldFramesAmongCutOuts(const std::vector<int>& cutOuts,
                                          const std::vector<std::pair<int, int>>& sizes,
                                          const std::vector<int>& cameraOf);

/// Of `cutOuts`, the images that imagesWithSamePixels() takes for cut-outs of larger frames (in increasing order),
/// those that an earlier alignment laid through a lens of their own: their files name no camera (`cameraOf`, as
/// camerasNamed() gives it) and their lens (`lensOf`, the lens group by image) holds no image that is no cut-out. A
/// cut-out shares the lens of the frame it was cut from. In increasing order.
std::vector<int> cutOutsAlignedAsWholeFrames(const std::vector<int>& cutOuts, const std::vector<int>& lensOf,
                                             const std::vector<int>& cameraOf);

/// Where every file of `filed` (one length by image) names one and the same length and the pictures show several
/// settings, `seen` as seenFocalLengthGroups() gives them: the images at another setting than the one that holds the
/// most images (the first image's where two hold as many), each with the length to file it under, the tag times the
/// ratio of its setting to that one's (`ofOthers` false).
/// A zoom whose body writes one length at every setting, or files whose tags were copied from one frame, name that
/// length for all. None where the files name unlike lengths, or where the pictures show one setting; none for a
/// setting less than a tenth from that one's, by the groups' `toldLength` where both have one, which a near object may
/// show as well as a zoom, nor for one less than `widest` from it, the width of one setting that the groups were formed
/// by, as seenFocalLengthGroups() gives it; none for an image that the control points of `pairs`, those the settings
/// were seen by, do not show at its new length beside its neighbours at other lengths, as
/// VxRegistration::refilingsShownByNeighbours() judges it, through `bend` as seenFocalLengthGroups() gives it.
std::vector<VxRegistration::Refiling> refiledBesideOneTag(const VxMatching::ImagePairsList& pairs,
                                                          const std::vector<double>& filed,
                                                          const std::vector<FocalLengthGroup>& seen,
                                                          double widest = 1.1, double bend = 0);

/// The length that the files name for the other images that the pictures show at the setting of image `image`,
/// `filed` one length by image (0 where a file names none), `seen` as seenFocalLengthGroups() gives the settings; 0
/// where none of them names one, where they name lengths more than a hundredth apart, or where no setting holds
/// `image`.
double lengthNamedAtSameSetting(const std::vector<FocalLengthGroup>& seen, const std::vector<double>& filed, int image);

/// The images by their focal lengths `relative` to each other, as the pictures show them, one by image. A group holds
/// the lengths up to `widest` times its shortest, and the next starts at the first beyond; the default of a tenth
/// above holds what a set of photographs shot at one setting shows, and tells apart the settings of a zoom that a user
/// would choose. The first group holds the first image, and its length is 1; the others follow in the order of their
/// first images, each with its length relative to the first. Where `toldApartBy` holds other lengths of the images, one
/// by image, as lengthsToTellSettingsApart() gives them, the groups are formed by those, and each group's length is
/// still that of `relative`, with theirs as its `toldLength`.
std::vector<FocalLengthGroup> focalLengthGroups(const std::vector<double>& relative, double widest = 1.1,
                                                const std::vector<double>& toldApartBy = {});

/// The same for the lengths that the control points of `pairs` show for `imageCount` images, as relativeFocalLengths()
/// finds them, each group as wide as widestOfOneSetting() allows and told apart through the points' rays and a
/// barrel's bend as lengthsToTellSettingsApart() does: a zoom moved a little between shots gets lengths of its own, one
/// setting keeps one length. `drifting` says on the way in whether an earlier alignment of the same images found their
/// lengths drifting, so that each keeps a length of its own, and on the way out whether these pairs show that or it was
/// so. `moments`, as momentsShot() gives them, tell the order shot where they are known. `settingsSeenBefore` says that
/// an earlier alignment of the same images told several settings apart, `oneSettingSeenBefore` that it found one, as
/// widestOfOneSetting() takes them. Where the whole frames show one setting, grouped among themselves, a
/// cut-out of one, as imagesWithSamePixels() finds it among the largest frames, joins them at their length, unless it
/// lies further off than a barrel moves a cut-out's ratio, or the lengths drift. Where the step between two sets of
/// rows of frames tells the settings (VxRegistration::OneSettingWidth::setOf), there are two groups, each image in that
/// of the set whose mean length lies nearer to its own. `widest`, where given, takes the width of one setting that the
/// groups were formed by, in times the shortest; `rowsTell`, where given, whether the sets of rows told the settings;
/// `bend`, where given, the bend of the lens through which the sets of rows told them
/// (VxRegistration::OneSettingWidth::bendWithinRows), else 0.
std::vector<FocalLengthGroup> seenFocalLengthGroups(const VxMatching::ImagePairsList& pairs, int imageCount,
                                                    bool& drifting, const std::vector<int>& moments = {},
                                                    bool settingsSeenBefore = false, bool oneSettingSeenBefore = false,
                                                    double* widest = nullptr, bool* rowsTell = nullptr,
                                                    double* bend = nullptr);
std::vector<FocalLengthGroup> seenFocalLengthGroups(const VxMatching::ImagePairsList& pairs, int imageCount);

/// `groups` of the images, as seenFocalLengthGroups() gives them when refining, with the groups whose images all
/// shared one lens before, `before` one lens number by image, joined into one: the first of them, which takes the
/// images of the others in order and their geometric mean length, relative to the first group as before. A group that
/// holds images of several lenses before stays as it is; `groups` as they are where `before` does not hold a number
/// for every image.
std::vector<FocalLengthGroup> joinedAsBefore(const std::vector<FocalLengthGroup>& groups,
                                             const std::vector<int>& before);

/// Copies of `pairs` that keep what seenFocalLengthGroups() judges by: the images, their sizes, focal distances and
/// cameras, and the control points with their count before thinning; not the candidates.
std::vector<VxMatching::MatchingImgPair> copiesToJudgeSettingsBy(const VxMatching::ImagePairsList& pairs);

/// Whether the pairs `fromScratch` by which an alignment from scratch told the settings of `imageCount` images apart
/// still show several, once the links that `remaining` no longer holds with enough points are out: more than one
/// group, or lengths drifting, as seenFocalLengthGroups() judges from scratch, `moments` as it takes them. True where
/// every link remains, as nothing then changes that judgement.
bool settingsShownByLinksThatRemain(const VxMatching::ImagePairsList& fromScratch,
                                    const VxMatching::ImagePairsList& remaining, int imageCount,
                                    const std::vector<int>& moments = {});

} // namespace vlx

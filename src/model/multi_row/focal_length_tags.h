#pragma once

// The focal lengths that the files of a panorama's photographs name, judged against the image circles and frames
// that those photographs show.

#include "geometry/projection_types.h"
#include "model/engine/focal_length_groups.h"

#include <optional>
#include <utility>
#include <vector>

namespace vlx {

class InputImage;
class InputImages;
struct _panoconfig;

/// Whether the focal length to start from is the one that the files give, which the pictures may belie.
bool startsFromTags(const _panoconfig& config);

/// Whether an image circle that spans `angle` degrees at the files' focal length spans a field that no fisheye's
/// circle does, so that the files cannot name the lens.
bool spansUnlikeAnyCircle(double angle);

/// Whether the focal length that the files give, `distance` pixels of the images of `circled`, makes its image circle
/// span a field that no fisheye's circle does: wider, where an image cropped to its circle kept the tags of the
/// camera's whole frame; narrower, where a lens clipped in front of a phone's own left the tags of the phone's lens.
bool tagsContradictCircle(const _panoconfig& config, const InputImage& circled, double distance);

/// Whether the focal length that the files give, `distance` pixels of the frames of `diagonal` pixels, makes a
/// fisheye that fills those frames see more along their diagonal than any fisheye's circle spans, though that diagonal
/// lies within the circle. Such frames show no circle to measure the tags by; a small camera that wrote a short
/// length for its 35 mm equivalent as well would spread a fisheye of 15 mm equivalent over 550 degrees.
bool tagsContradictFrame(const _panoconfig& config, double diagonal, double distance);

/// The first of `numbers` with the pixels of `diagonal` whose crop outlines an image circle; null where none does. A
/// circular fisheye's circle tells the length of its lens far better than a focal length taken by default, from which
/// the fit folds the wide views onto one another into a narrow one.
const InputImage* firstImageCircle(const InputImages& images, const std::vector<int>& numbers, double diagonal);

/// In pixels of the full-size images of `diagonal` pixels: the radius of the image circle that frames given as a
/// fisheye that fills them show all the same. Their corners reach past that circle, so it, not their diagonal,
/// judges the tags, as a circular fisheye's does. None where they show no circle.
std::optional<double> circleInFrame(const InputImages& images, double diagonal);

/// The focal length, in millimetres, that the files of `group` name for their lens, as the log reports it: the lens's
/// own where the first file that names one gives it, else its 35 mm equivalent, in which the group may be filed;
/// 0 where none names one.
double filesOwnLength(const InputImages& images, const FocalLengthGroup& group);

/// Where the files name focal lengths, whether the pictures can tell an image filed under the wrong one. A fisheye
/// stretches an overlap by where it lies. Images of other sizes compare by the diagonals of their frames, as their
/// files' lengths do: one cropped or of another camera among a zoom's frames left all of them under the first length,
/// and a ring of 24 and 40 mm, the longer frames untagged, came out folded and three degrees off.
bool mayRefile(const std::vector<FocalLengthGroup>& named, tLens lens);

/// The lens's own length and its 35 mm equivalent, in millimetres, that the first of `numbers` whose file names both
/// gives; none where no file does.
std::optional<std::pair<double, double>> namedLengths(const InputImages& images, const std::vector<int>& numbers);

/// Whether lengths that a file names, its lens's own and the 35 mm equivalent, name the lens built into a phone or a
/// compact camera: one of a sensor so small that its 35 mm equivalent is four or more times its own length.
bool ofBuiltInLens(std::pair<double, double> lengths);

/// Whether the first file of `group` that names both its lens's own length and the 35 mm equivalent names the lens
/// built into a phone or a compact camera. Such a lens keeps its corners bright; corners darkened to black show one
/// clipped in front of it, whose length the files do not know.
bool namesBuiltInLens(const InputImages& images, const FocalLengthGroup& group);

} // namespace vlx

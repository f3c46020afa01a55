#pragma once

// The two ways to the focal length of a row. Both take the work images unwarped and leave them so.

#include "model/engine/focal_length_groups.h"

#include <optional>
#include <span>
#include <vector>

namespace vlx {
class InputImage;
class InputImages;
struct _panoconfig;
struct PairSearchLimits;
} // namespace vlx

namespace vlx::singlerow {

/// The value of `srFalloffMode` that has the vignetting estimated.
inline constexpr int estimatedFalloffMode = 1;

/// The images that an estimate may look at; both ends are inclusive.
struct ImageRange {
    int first;
    int last;
};

/// Fits one lens to the features that the images share, and their vignetting if `config` asks for that. The focal
/// length goes to `config`, the models to all images of the row. False, and nothing changed, when the images differ
/// in size or do not fit together well.
bool estimateLensFromFeatures(const InputImages& images, ImageRange range, _panoconfig& config);

/// The images by the focal lengths that their shared features show, relative to the first image's, as a zoom lens
/// set to several lengths takes them: one group where they show one, or where the images differ in size. Takes the
/// work images unwarped.
std::vector<FocalLengthGroup> focalLengthsSeen(std::span<InputImage* const> images);

/// The images by the focal lengths that their files name, and those whose shared features clearly contradict their
/// tags, each under the length that they show, as the panorama mode files them. Takes the work images unwarped. Images
/// of unequal sizes, and files that name one length, keep their tags.
struct CheckedFocalLengths {
    std::vector<FocalLengthGroup> groups;          ///< as focalLengthGroups(), with the refiled images moved
    std::vector<VxRegistration::Refiling> refiled; ///< in the unit of the groups' lengths
};
CheckedFocalLengths focalLengthsChecked(std::span<InputImage* const> images);

/// The scale at which each image shows a flat original, relative to the first image's, from the features that they
/// share, as scans of a page that does not lie quite flat differ. None where the images differ in size, or where their
/// features show the perspective of photographs rather than scans. Takes the work images unwarped.
std::optional<std::vector<double>> scalesSeen(const InputImages& images);

/// Warps a well overlapping pair with one focal length after the other, and fixes the best in `config`; the pair's
/// shift is searched within `limits`. Asks the user when all overlaps are small. False when cancelled.
bool estimateFocalLengthByTrial(const InputImages& images, ImageRange range, _panoconfig& config, bool oldModel,
                                const PairSearchLimits& limits);

} // namespace vlx::singlerow

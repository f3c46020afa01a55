#pragma once

#include <vector>

namespace vlx {

class InputImages;

/// Images that the files say were taken at one focal length.
struct FocalLengthGroup {
    /// Millimetres as 35 mm equivalents where every image that names a focal length has one, else as the lenses'
    /// own; 0 when no image of the group names one.
    double focalLength = 0;
    std::vector<int> images; ///< numbers in the list of all images, in order
};

/// The images by the focal lengths in their EXIF data. The first group holds the first image, and every image that
/// names no focal length; the others follow in the order of their first images. Lengths less than a hundredth apart
/// are one, as a zoom lens stopped at one setting writes them. No group without images.
std::vector<FocalLengthGroup> focalLengthGroups(const InputImages& images);

} // namespace vlx

#pragma once

namespace vlx {

class InputImages;

/// Sets the circular crop of fisheye images.
class CropDetection {
public:
    /// Gives every image without a crop the image circle found in the work images of its size, or the full-frame
    /// crop when there is no circle. The same images always give the same circle.
    static void detectFisheyeCrop(const InputImages& images);
    /// Whether the work images show an image circle in a dark surround, as circular fisheyes do; every size of
    /// work image must show one. False when no work image is in memory.
    static bool showImageCircles(const InputImages& images);
    /// Gives every image the circle through its corners, which cuts nothing off.
    static void setFullframeCrop(const InputImages& images);
};

} // namespace vlx

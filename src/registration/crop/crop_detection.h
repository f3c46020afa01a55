#pragma once

namespace vlx {

class InputImages;

/// Sets the circular crop of fisheye images.
class CropDetection {
public:
    /// Gives every image without a crop the image circle found in the work images of its size, or the full-frame
    /// crop when there is no circle. The same images always give the same circle.
    static void detectFisheyeCrop(const InputImages& images);
    /// Gives every image the circle through its corners, which cuts nothing off.
    static void setFullframeCrop(const InputImages& images);
};

} // namespace vlx

#pragma once

#include "geometry/projection_types.h"

#include <vector>

namespace vlx {

class ColorManagement;
class InputImage;

/// Finds the crop that frees a panorama of its ragged, empty borders.
class CropRectangle {
public:
    /// Writes a large section that the aligned `images` cover almost completely; a full circle, whose images reach
    /// round to meet themselves, is cut only at top and bottom. `section` stays as it is when the images cover next to
    /// nothing. A single image keeps all of its picture, but for the empty stretch behind a pole that it holds.
    static void detectCropRectangle(const std::vector<InputImage*>& images, tFOVSection& section, ColorManagement* cms);
};

} // namespace vlx

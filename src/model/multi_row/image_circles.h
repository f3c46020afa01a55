#pragma once

// How the photographs of a panorama show image circles, judged by the lens that their files name.

#include "registration/crop/crop_detection.h"

namespace vlx {

class PanoramaMultiRow;

/// What the work images of `panorama` show of image circles (CropDetection::findImageCircles), judged also by the
/// length that the files name for the lens of a camera that is no phone or compact. A 35 mm equivalent that the user
/// gives, `givenEquivalent` in millimetres (0 where none is given), is what the frames were taken at and is judged
/// by in place of the files'.
CropDetection::CircleFinding findImageCircles(const PanoramaMultiRow& panorama, double givenEquivalent = 0);

} // namespace vlx

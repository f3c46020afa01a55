#pragma once

// How the photographs of a panorama show image circles, judged by the lens that their files name.

#include "registration/crop/crop_detection.h"

namespace vlx {

class PanoramaMultiRow;

/// What the work images of `panorama` show of image circles (CropDetection::findImageCircles), judged also by the
/// length that the files name for the lens of a camera that is no phone or compact.
CropDetection::CircleFinding findImageCircles(const PanoramaMultiRow& panorama);

} // namespace vlx

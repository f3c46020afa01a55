#pragma once

#include "photo/features/byte_image.h"

#include <vector>

namespace vlx::VxDetection {

/// A corner in one level of the FAST-based detector's pyramid.
struct _fKeypoint {
    int x = 0; ///< Pixels of the level image with its border.
    int y = 0;
    float response = 0;
    float angle = 0; ///< Radians.
    int octave = 0;
};

/// The corners at least `margin` (4 or more) pixels inside the image: nine contiguous pixels of a ring of sixteen are
/// all brighter or all darker than the centre by more than that pixel's threshold, and no neighbour scores as high.
std::vector<_fKeypoint> WeightedFASTdetect(const byteImage& image, const byteImage& thresholds, int margin);

/// Replaces the responses by the Harris measure of 7 x 7 pixels, scaled so that their mean magnitude is 1.
void HarrisResponses(const byteImage& image, std::vector<_fKeypoint>& keypoints);

/// A coarse map of corner thresholds: low in flat areas, high near strong edges and along the frame.
byteImage createThresholdImage(const byteImage& image);

} // namespace vlx::VxDetection

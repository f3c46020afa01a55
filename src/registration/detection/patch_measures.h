#pragma once

#include "core/math/rect.h"
#include "photo/features/byte_image.h"

#include <span>

// Building blocks of gradient descriptors. Such a descriptor is a run of groups of four values: dx, dy, |dx|, |dy|.

namespace vlx::VxDetection {

/// Scales the values to unit length and returns the former length. Values that are practically zero stay as they are.
float normalize(std::span<float> values);
/// The same for the signed and for the absolute values of a descriptor, each kind on its own.
void normalize2(std::span<float> values);
/// The same for each of the four places of the groups on its own.
void normalize4(std::span<float> values);

/// The group of sums over the square that reaches `radius` pixels from `centre`, which must lie inside the images.
std::array<float, 4> describeRegion(const floatImage& gradX, const floatImage& gradY, tpoint centre, int radius);

/// Right less left and lower less upper half of the 4 x 4 pixels around the row and the column of (x, y); zero where
/// they do not fit.
tpoint haarXY_4x4_char(const byteImage& image, int x, int y);
/// The same for the 2 x 2 pixels of which (x, y) is the lower right one.
tpoint haarXY_2x2_char(const byteImage& image, int x, int y);

} // namespace vlx::VxDetection

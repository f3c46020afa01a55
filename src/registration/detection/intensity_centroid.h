#pragma once

#include "photo/features/byte_image.h"

#include <vector>

namespace vlx::VxDetection {

/// Measures the orientation of a spot as the direction in which the brightness of a disc around it leans.
class IntensityCentroid {
public:
    explicit IntensityCentroid(int radius);

    /// Radians in -pi..pi, from +x towards +y; 0 for a flat disc. The disc must lie inside the image.
    float IC_Angle(const byteImage& image, int x, int y) const;
    /// The same around the pixel at `centre`, in rows `stride` bytes apart.
    float IC_Angle(const uint8_t* centre, int stride) const;

private:
    std::vector<int> halfWidths_; ///< Of the disc's rows, from the middle one outwards.
};

} // namespace vlx::VxDetection

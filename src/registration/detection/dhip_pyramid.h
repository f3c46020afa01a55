#pragma once

#include "photo/features/byte_image.h"

#include <vector>

namespace vlx::VxDetection {

/// An image at full, half and quarter size, with the determinant of its Hessian at three filter sizes per level.
class DHIPPyramid {
public:
    static constexpr int levelCount = 3;
    static constexpr int filtersPerLevel = 3;
    static constexpr int scaleCount = levelCount * filtersPerLevel;

    /// Responses exist at every `step`-th row and column where the filter fits; all other values are 0. The idle
    /// workers of the main pool may compute pieces of the maps (see withIdleWorkers()), with the same result.
    DHIPPyramid(const byteImage& image, int step);

    const byteImage& level(int index) const { return levels_[index]; }
    /// Signed responses of scale 3 x level + filter, in the size of that level.
    const floatImage& responseMap(int scaleIndex) const { return responseMaps_[scaleIndex]; }

    /// The `scale` of features found at a scale index.
    static float featureScale(int scaleIndex);

private:
    std::vector<byteImage> levels_;
    std::vector<floatImage> responseMaps_;
};

} // namespace vlx::VxDetection

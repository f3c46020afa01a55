#pragma once

#include "core/math/rect.h"
#include "photo/features/feature.h"
#include "registration/detection/fast_corners.h"

#include <vector>

namespace vlx::VxDetection {

struct WORBOptions {
    int nFeatures = 2560;      ///< Budget, shared equally by the cells of a 7 x 7 grid.
    double scaleFactor = 1.33; ///< From one pyramid level to the next.
    int nLevels = 16;
};

/// Finds FAST corners over an image pyramid, with a threshold that follows the local contrast, and describes them
/// by 256 brightness comparisons in a patch of 31 pixels. Each of the two steps smooths the pyramid further: call
/// each once, in this order.
class WORBDetector {
public:
    WORBDetector(const byteImage& image, const WORBOptions& options);

    /// The bytes of the levels and thresholds that a detector holds for a `width` x `height` image.
    static int64_t pyramidBytes(int width, int height, const WORBOptions& options);

    /// The strongest corners of each grid cell, with their orientation.
    std::vector<_fKeypoint> computeKeyPoints();
    /// One feature per keypoint, its position divided by `detectionScale`.
    std::vector<Feature> describeFeaturesBRIEF(const std::vector<_fKeypoint>& keypoints, float detectionScale);

private:
    struct Level {
        byteImage image; ///< Both with a mirrored border.
        byteImage thresholds;
        float scale; ///< Size of one of its pixels in the detection image.
    };

    tpointf imagePosition(const _fKeypoint& keypoint) const;
    void keepStrongest(std::vector<_fKeypoint>& keypoints, tpointf cellSize, int keepPerCell) const;
    void smoothLevels();

    int featureBudget_;
    tpoint size_;
    std::vector<Level> levels_;
};

} // namespace vlx::VxDetection

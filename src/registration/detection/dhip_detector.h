#pragma once

#include "core/math/rect.h"
#include "photo/features/feature.h"
#include "photo/options/registration_config.h"
#include "registration/detection/dhip_pyramid.h"

#include <functional>
#include <vector>

namespace vlx {
struct _CircularCrop;
class BinaryImage;
} // namespace vlx

namespace vlx::VxDetection {

/// A maximum of the responses that may become a feature.
struct InterestPoint {
    tpointf position;
    int scaleIndex;
    float response;
};

/// Finds blobs: maxima over space and scale of the absolute determinant of the Hessian. All positions are pixels
/// of the detection image.
class DHIPDetector {
public:
    /// Copies the image. `config` must outlive the detector; `progress` may be empty and receives -1 now and then.
    DHIPDetector(const byteImage& image, const _REGISTRATION_CONFIG& config, std::function<void(double)> progress = {});

    /// Appends the features inside `rect` (right and bottom exclusive), not yet described, and returns their number.
    int detectAndAddFeatures(std::vector<Feature>& features, const trect& rect, bool firstLevelOnly = false) const;

    /// Spreads the features evenly by keeping the strongest of each cell of a fine and of a coarse grid. True when
    /// any was removed.
    bool filterKeypoints(std::vector<Feature>& features) const;

    const DHIPPyramid& pyramid() const { return pyramid_; }

    /// Drops features outside the image circle, and those at its bottom, where the tripod stands.
    static void removeFeaturesCircularCrop(std::vector<Feature>& features, const _CircularCrop* crop, int width,
                                           int height);
    /// Disables exactly the features on masked pixels. `width` x `height` is the size that their positions refer to.
    static void disableMaskedFeatures(std::vector<Feature>& features, const BinaryImage* mask, int width, int height,
                                      bool ignoreMask = false);

private:
    std::vector<InterestPoint> findInterestPoints(const trect& rect, int scaleCount) const;
    bool subScaleRefinement(InterestPoint& point) const;

    const _REGISTRATION_CONFIG& config_;
    std::function<void(double)> progress_;
    int step_;
    DHIPPyramid pyramid_;
};

} // namespace vlx::VxDetection

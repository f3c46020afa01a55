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

    /// The refined maxima inside `rect` (right and bottom exclusive). They become features with makeFeatures();
    /// until they are thinned out they are many, and a point is a small fraction of a feature. The idle workers of the
    /// main pool may share the search (see withIdleWorkers()), with the same result.
    std::vector<InterestPoint> detectInterestPoints(const trect& rect, bool firstLevelOnly = false) const;

    /// Spreads the points evenly by keeping the strongest of each cell of a fine and of a coarse grid. True when
    /// any was removed.
    bool filterKeypoints(std::vector<InterestPoint>& points) const;

    const DHIPPyramid& pyramid() const { return pyramid_; }

    /// Features at the points, in their order, not yet described.
    static std::vector<Feature> makeFeatures(const std::vector<InterestPoint>& points);

    /// Drops points outside the image circle, and those at its bottom, where the tripod stands. Unless `keepRim`, the
    /// outer 3 % of the circle's radius goes too; with it, those nearer the rim than their
    /// own scale, which the circle's edge makes.
    static void removeFeaturesCircularCrop(std::vector<InterestPoint>& points, const _CircularCrop* crop, int width,
                                           int height, bool keepRim = false);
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

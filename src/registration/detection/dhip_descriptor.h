#pragma once

#include "core/math/rect.h"
#include "photo/features/feature.h"
#include "registration/detection/dhip_pyramid.h"
#include "registration/detection/intensity_centroid.h"

#include <functional>
#include <vector>

namespace vlx::VxDetection {

/// Describes a feature by the gradients in sixteen polar regions of the patch around it, turned to its orientation.
class DHIPDescriptor {
public:
    /// `pyramid` must outlive the descriptor.
    explicit DHIPDescriptor(const DHIPPyramid& pyramid);

    /// Sets `orientation` and `descriptor`, and removes the features whose patch reaches over the border; the others
    /// keep their order. The idle workers of the main pool may take ranges of them (see withIdleWorkers()); the result
    /// does not depend on how many threads take part. `progress` may be empty and receives -1 now and then.
    void describeFeatures(std::vector<Feature>& features, const std::function<void(double)>& progress = {}) const;

private:
    struct Patch;

    bool describeFeature(Feature& feature, Patch& patch) const;
    void cutPatch(const trect& area, Patch& patch) const;

    const DHIPPyramid& pyramid_;
    IntensityCentroid centroid_;
};

} // namespace vlx::VxDetection

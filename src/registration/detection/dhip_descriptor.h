#pragma once

#include "core/math/rect.h"
#include "photo/features/feature.h"
#include "registration/detection/dhip_pyramid.h"
#include "registration/detection/intensity_centroid.h"

#include <functional>
#include <vector>

namespace vlx::VxDetection {

/// Describes a feature by the gradients in sixteen polar regions of the patch around it, turned to its orientation.
/// One object describes one feature at a time.
class DHIPDescriptor {
public:
    /// `pyramid` must outlive the descriptor.
    explicit DHIPDescriptor(const DHIPPyramid& pyramid);

    /// Sets `orientation` and `descriptor`, and removes the features whose patch reaches over the border.
    /// `progress` may be empty and receives -1 now and then.
    void describeFeatures(std::vector<Feature>& features, const std::function<void(double)>& progress = {});

private:
    bool describeFeature(Feature& feature);
    void cutPatch(const trect& area);
    void rotatePatch(float angle);
    FloatDescriptor describeAllRegions() const;

    const DHIPPyramid& pyramid_;
    IntensityCentroid centroid_;
    byteImage patch_;
    floatImage upright_;
};

} // namespace vlx::VxDetection

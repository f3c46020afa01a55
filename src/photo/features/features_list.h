#pragma once

#include "photo/features/feature.h"

#include <vector>

namespace vlx::VxDetection {

/// The features of one source image. A copy is deep; its neighbour slots keep pointing at the same neighbours.
class FeaturesList {
public:
    std::vector<Feature> features;
    int meanGrey = -1;  ///< Mean level of the Hessian detector's grey image; -1 when unknown.
    bool valid = false; ///< An extraction has run to its end (it may have found nothing).

    /// Back to the state of a new list, with the memory released.
    void clear() { *this = FeaturesList(); }
    int size() const { return static_cast<int>(features.size()); }
    bool empty() const { return features.empty(); }
};

} // namespace vlx::VxDetection

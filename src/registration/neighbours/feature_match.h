#pragma once

#include "core/math/rect.h"
#include "core/threads/progress.h"
#include "photo/features/feature.h"
#include "photo/options/registration_config.h"
#include "registration/control_point.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace vlx {
class InputImage;
class InputImages;
} // namespace vlx

namespace vlx::VxMatching {

struct ShiftWindow;

/// One rectangle per image in full-size pixels, right and bottom exclusive. A null or missing entry stands for the
/// whole image.
using SearchAreas = std::vector<const trect*>;

/// Finds, for the features of some images, the most similar features in the other images.
class FeatureMatch {
public:
    /// `config` must outlive this object.
    explicit FeatureMatch(const _REGISTRATION_CONFIG& config) : config_(&config) {}

    /// Renews the neighbour slots and `imageIndex` of all features. Binary descriptors ignore `areas` and masks.
    /// The result does not depend on the number of threads.
    void matchImageListFeatures(const InputImages& images, const SearchAreas& areas = {},
                                const _tprogress_info* progress = nullptr,
                                const std::function<void(double)>& report = {}) const;

    /// Exhaustive search between two images that differ by a shift inside `window`, given in fractions of the
    /// target's size. The images get the indices 0 and 1.
    void matchFeaturesOfPlanarImagePair(InputImage& source, InputImage& target, const SearchAreas& areas,
                                        double maxDistance, const ShiftWindow& window) const;

    /// Lowers the weight of features on blue sky, where clouds move between the shots.
    void cloudySkyHeuristic(const InputImages& images) const;

    /// The kind of descriptor of the first feature in the list.
    static VxDetection::DescriptorKind getDescriptorType(const InputImages& images);

    /// Guided matching of two aligned images: every feature is looked for within `radiusFactor` times the diagonal
    /// of the place that the alignment predicts. No feature occurs twice; `rect1` and `rect2` may be null. Only reads
    /// the images, so pairs that share one may run at the same time.
    static ControlPoints findMostSimilarFeatureListProjection(const InputImage& image1, const InputImage& image2,
                                                              const trect* rect1, const trect* rect2,
                                                              double radiusFactor, const _REGISTRATION_CONFIG& config);

    struct GuidedMatch {
        int index;
        double distance;
    };
    /// The target most like `query` within `radius` pixels of `predicted`, unless a rival comes too close to it.
    static std::optional<GuidedMatch> findMostSimilarFeature(const VxDetection::Feature& query, tpoint predicted,
                                                             std::span<const VxDetection::Feature> targets,
                                                             double radius, const _REGISTRATION_CONFIG& config);

private:
    const _REGISTRATION_CONFIG* config_;
};

/// The feature lies in `area` (right and bottom exclusive), or there is no area.
inline bool liesInArea(const VxDetection::Feature& feature, const trect* area)
{
    return !area || (feature.x >= float(area->left) && feature.x < float(area->right) &&
                     feature.y >= float(area->top) && feature.y < float(area->bottom));
}

} // namespace vlx::VxMatching

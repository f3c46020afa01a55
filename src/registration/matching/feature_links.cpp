#include "registration/matching/feature_links.h"

#include "photo/input_images.h"

#include <functional>

namespace vlx::VxMatching {

using VxDetection::_NNInfo;
using VxDetection::Feature;

namespace {

/// The address is tested too, because the slots may stem from a search over another list of images.
bool pointsInto(const _NNInfo& slot, int image, const std::vector<Feature>& features)
{
    const std::less<const Feature*> before;
    return slot.imageIndex == image && !before(slot.feature, features.data()) &&
           before(slot.feature, features.data() + features.size());
}

} // namespace

ControlPoints findFeatureLinks(const InputImages& images, int i, int j)
{
    const std::vector<Feature>& features1 = images[i]->features.features;
    const std::vector<Feature>& features2 = images[j]->features.features;
    ControlPoints links;
    std::vector<bool> matched(features2.size());
    for (const Feature& feature : features1) {
        for (const _NNInfo& slot : feature.nn) {
            if (pointsInto(slot, j, features2)) {
                links.push_back(matchOfFeatures(feature, *slot.feature, slot.distance));
                matched[slot.feature - features2.data()] = true;
            }
        }
    }
    for (size_t index = 0; index < features2.size(); ++index)
        for (const _NNInfo& slot : features2[index].nn)
            if (pointsInto(slot, i, features1) && !matched[index])
                links.push_back(matchOfFeatures(*slot.feature, features2[index], slot.distance));
    return links;
}

} // namespace vlx::VxMatching

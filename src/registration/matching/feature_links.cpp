#include "registration/matching/feature_links.h"

#include "photo/input_images.h"

#include <algorithm>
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

/// Visits every slot of image `from` that names a feature of image `to`, with its owner.
template <class Visit>
void forEachLink(const InputImages& images, int from, int to, Visit visit)
{
    const std::vector<Feature>& targets = images[to]->features.features;
    for (const Feature& feature : images[from]->features.features)
        for (const _NNInfo& slot : feature.nn)
            if (pointsInto(slot, to, targets))
                visit(feature, slot);
}

} // namespace

ControlPoints findFeatureLinks(const InputImages& images, int i, int j)
{
    const std::vector<Feature>& features2 = images[j]->features.features;
    ControlPoints links;
    std::vector<bool> matched(features2.size());
    forEachLink(images, i, j, [&](const Feature& feature, const _NNInfo& slot) {
        links.push_back(matchOfFeatures(feature, *slot.feature, slot.distance));
        matched[slot.feature - features2.data()] = true;
    });
    forEachLink(images, j, i, [&](const Feature& feature, const _NNInfo& slot) {
        if (!matched[&feature - features2.data()])
            links.push_back(matchOfFeatures(*slot.feature, feature, slot.distance));
    });
    return links;
}

int countCommonFeaturesOneWay(const InputImages& images, int i, int j, ControlPoints* links)
{
    int count = 0;
    forEachLink(images, i, j, [&](const Feature& feature, const _NNInfo& slot) {
        ++count;
        if (links)
            links->push_back(matchOfFeatures(feature, *slot.feature, slot.distance));
    });
    return count;
}

std::vector<std::pair<int, int>> findLinkedPairs(const InputImages& images)
{
    const int count = images.size();
    std::vector<bool> linked(size_t(count) * size_t(count));
    for (int i = 0; i < count; ++i)
        for (const Feature& feature : images[i]->features.features)
            for (const _NNInfo& slot : feature.nn)
                if (const int j = slot.imageIndex; j >= 0 && j < count && j != i && slot.feature)
                    linked[size_t(std::min(i, j)) * count + std::max(i, j)] = true;

    std::vector<std::pair<int, int>> pairs;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (linked[size_t(i) * count + j])
                pairs.emplace_back(i, j);
    return pairs;
}

std::vector<std::vector<CommonFeatures>> createCommonFeaturesMatrix(const InputImages& images, bool sortRows)
{
    std::vector<std::vector<CommonFeatures>> rows(images.size());
    for (int i = 0; i < images.size(); ++i) {
        for (int j = i + 1; j < images.size(); ++j)
            rows[i].push_back({int(findFeatureLinks(images, i, j).size()), i, j});
        if (sortRows)
            std::ranges::stable_sort(rows[i], std::greater(), &CommonFeatures::count);
    }
    return rows;
}

} // namespace vlx::VxMatching

#include "registration/neighbours/feature_match.h"

#include "core/threads/stage_progress.h"
#include "core/threads/thread_pool.h"
#include "photo/input_images.h"
#include "registration/neighbours/descriptor_distance.h"
#include "registration/neighbours/hamming_matchers.h"
#include "registration/neighbours/kd_tree.h"

namespace vlx::VxMatching {

using namespace VxDetection;

namespace {

using Features = std::vector<Feature*>;

/// Empties the neighbour slots, numbers the features by their image and returns them all.
Features clearAllNNs(std::span<InputImage* const> images)
{
    Features all;
    for (size_t index = 0; index < images.size(); ++index) {
        for (Feature& feature : images[index]->features.features) {
            feature.nn = {};
            feature.imageIndex = int(index);
            all.push_back(&feature);
        }
    }
    return all;
}

/// The same features, those of each image together and the images in the order of their files. The approximate search
/// and the offers back from the neighbours that were found go through the features in this order, and so found
/// somewhat other candidates for a pair whose files came the other way round; between images that share a narrow strip
/// that alone decided whether they matched.
Features inFileOrder(Features features, const InputImages& images)
{
    const std::vector<int> places = placesByFile(images);
    std::ranges::stable_sort(features, {},
                             [&places](const Feature* feature) { return places[size_t(feature->imageIndex)]; });
    return features;
}

/// The features that take part in a search among float descriptors.
Features searchable(Features features, const SearchAreas& areas)
{
    std::erase_if(features, [&](const Feature* feature) {
        const trect* area = size_t(feature->imageIndex) < areas.size() ? areas[feature->imageIndex] : nullptr;
        return feature->disabled || !feature->descriptor || !liesInArea(*feature, area);
    });
    return features;
}

/// Leaves no empty slot between filled ones, where a later insertion would store a neighbour a second time.
void keepCloseNeighbours(Feature& feature, const NeighbourSlots& found, double maxDistance)
{
    std::ranges::copy_if(found, feature.nn.begin(), [=](const _NNInfo& slot) { return slot.distance < maxDistance; });
}

/// Offers every feature to its own neighbours, which the approximate search may have served less well.
void bidirectionalMatch(const Features& features, int k)
{
    for (Feature* feature : features)
        for (const _NNInfo& slot : std::span(feature->nn).first(k))
            if (slot.feature)
                insertFeature(*feature, slot.distance, std::span(slot.feature->nn).first(k));
}

/// Drops the neighbours that are hardly better than a rival in the same image.
void removeSimilarNNs(const Features& features, double ratioLimit)
{
    for (Feature* feature : features)
        for (_NNInfo& slot : feature->nn)
            if (slot.ratio > ratioLimit)
                slot = {};
}

void findNeighboursBitstring(Features features, int k, const _REGISTRATION_CONFIG& config)
{
    k = std::max(k, 2);
    std::erase_if(features, [](const Feature* feature) { return !feature->binaryDescriptor; });
    MPLSHMatcher::findkNN(features, features, k, config.hammingLimit);
    bidirectionalMatch(features, k);
    removeSimilarNNs(features, config.nnRatioBitstring);
}

void findNeighboursVector(const Features& features, int k, const SearchAreas& areas, const _REGISTRATION_CONFIG& config,
                          const ProgressCallback& progress)
{
    constexpr size_t checkedPercent = 8;
    const int maxChecks =
        std::min(std::max(int(checkedPercent * features.size() / 100), config.bbfChecksMin), config.bbfChecksMax);
    const KDTree tree(searchable(features, areas));
    const auto searchFor = [&](int index) {
        Feature& query = *tree.features()[index];
        NeighbourSlots found;
        tree.findkNN_BBF(query, std::span(found).first(k),
                         {query.imageIndex, config.maxVectorDistance, config.similarNNRatio, maxChecks});
        keepCloseNeighbours(query, found, config.maxVectorDistance);
    };
    parallelFor(0, int(tree.features().size()), searchFor, progress);
    bidirectionalMatch(features, k);
    removeSimilarNNs(features, config.similarNNRatio);
}

} // namespace

DescriptorKind FeatureMatch::getDescriptorType(const InputImages& images)
{
    for (const InputImage* image : images)
        if (!image->features.empty())
            return image->features.features.front().binaryDescriptor ? DescriptorKind::binary
                                                                     : DescriptorKind::floatVector;
    return DescriptorKind::floatVector;
}

void FeatureMatch::matchImageListFeatures(const InputImages& images, const SearchAreas& areas,
                                          const _tprogress_info* progress, const ProgressCallback& report) const
{
    const Features features = inFileOrder(clearAllNNs({images.begin(), images.end()}), images);
    const int k = std::min(neighbourSlotCount, images.size() - 1);
    if (k < 1)
        return;
    if (getDescriptorType(images) == DescriptorKind::binary)
        findNeighboursBitstring(features, k, *config_);
    else
        findNeighboursVector(features, k, areas, *config_, stageProgress(report, progress));
}

void FeatureMatch::matchFeaturesOfPlanarImagePair(InputImage& source, InputImage& target, const SearchAreas& areas,
                                                  double maxDistance, const ShiftWindow& window) const
{
    const tImageDimension& size = target.fullImage->dimension();
    const ShiftWindow pixels{window.minX * size.width, window.maxX * size.width, window.minY * size.height,
                             window.maxY * size.height};
    const Features features = searchable(clearAllNNs(std::array{&source, &target}), areas);
    const auto firstTarget = std::ranges::find(features, 1, &Feature::imageIndex);

    parallelFor(0, int(firstTarget - features.begin()), [&](int index) {
        Feature& query = *features[index];
        NeighbourSlots found;
        for (Feature* candidate : std::span(firstTarget, features.end()))
            if (pixels.allows(query, *candidate))
                insertFeature(*candidate, euclideanDistance(*query.descriptor, *candidate->descriptor), found);
        keepCloseNeighbours(query, found, maxDistance);
    });
    bidirectionalMatch(features, neighbourSlotCount);
    removeSimilarNNs(features, config_->similarNNRatio);
}

} // namespace vlx::VxMatching

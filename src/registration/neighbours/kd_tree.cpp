#include "registration/neighbours/kd_tree.h"

#include "registration/neighbours/descriptor_distance.h"

#include <algorithm>
#include <numeric>

namespace vlx::VxMatching {

using VxDetection::_NNInfo;
using VxDetection::Feature;
using VxDetection::FloatDescriptor;

namespace {

/// Comparing a few packed descriptors costs less than queueing the nodes that would tell them apart.
constexpr int leafCapacity = 12;
/// A subtree of at most this many features is built from a packed copy of their descriptors, which the cache holds;
/// above it the descriptors are read where they lie.
constexpr int packedFeatures = 1024;

/// The axis along which a sample of the `count` descriptors that `descriptorAt` gives spreads the most.
template <class DescriptorAt>
int findMaxVarianceAxis(size_t count, DescriptorAt descriptorAt)
{
    constexpr size_t sampleSize = 128;
    const size_t stride = count / sampleSize + 1;
    FloatDescriptor sums{};
    FloatDescriptor spreads{};
    float sampled = 0;
    for (size_t i = 0; i < count; i += stride, ++sampled) {
        const FloatDescriptor& values = descriptorAt(i);
        for (size_t axis = 0; axis < values.size(); ++axis) {
            sums[axis] += values[axis];
            spreads[axis] += values[axis] * values[axis];
        }
    }
    for (size_t axis = 0; axis < sums.size(); ++axis)
        spreads[axis] -= sums[axis] * sums[axis] / sampled;
    return int(std::ranges::max_element(spreads) - spreads.begin());
}

/// Moves the item whose value is of rank `half` to its place, the smaller values before it and the others after it,
/// and returns that value.
template <class Item, class ValueOf>
float splitAt(std::span<Item> items, int half, ValueOf valueOf)
{
    std::ranges::nth_element(items, items.begin() + half, {}, valueOf);
    return valueOf(items[size_t(half)]);
}

/// The subtrees still to be searched, the nearest first.
class BranchQueue {
public:
    struct Branch {
        float squaredGap; ///< Summed over the splitting planes between the query and the subtree.
        uint32_t node;
    };

    explicit BranchQueue(int capacity) { heap_.reserve(capacity); }
    bool empty() const { return heap_.empty(); }

    /// Floats that are not negative sort like their bits, so a branch is compared as one integer.
    void push(Branch branch)
    {
        heap_.push_back(uint64_t(std::bit_cast<uint32_t>(branch.squaredGap)) << 32 | branch.node);
        std::push_heap(heap_.begin(), heap_.end(), std::greater());
    }

    Branch pop()
    {
        std::pop_heap(heap_.begin(), heap_.end(), std::greater());
        const uint64_t key = heap_.back();
        heap_.pop_back();
        return {std::bit_cast<float>(uint32_t(key >> 32)), uint32_t(key)};
    }

private:
    std::vector<uint64_t> heap_;
};

/// The squared distance beyond which a candidate can neither take a slot nor spoil the ratio of one.
float squaredReach(std::span<const _NNInfo> neighbours, const KDTree::Search& search)
{
    double worst = 0;
    for (const _NNInfo& slot : neighbours)
        worst = std::max(worst, slot.distance);
    const double reach = std::min(worst, search.maxDistance) / search.ratioLimit;
    return float(reach * reach);
}

} // namespace

/// The descriptors of a subtree's features side by side, and the order into which building the subtree puts them.
struct KDTree::PackedSubtree {
    std::vector<FloatDescriptor> descriptors;
    std::vector<int> order;
};

KDTree::KDTree(std::vector<Feature*> features) : features_(std::move(features))
{
    descriptors_.resize(features_.size());
    PackedSubtree packed;
    populateTree(0, int(features_.size()), packed);
    for (const Feature* feature : features_)
        imageIndices_.push_back(feature->imageIndex);
}

void KDTree::populateTree(int first, int last, PackedSubtree& packed)
{
    if (last - first <= packedFeatures) {
        populatePacked(first, last, packed);
        return;
    }
    const size_t index = nodes_.size();
    nodes_.push_back({.first = first, .last = last});
    const auto range = std::span(features_).subspan(first, last - first);
    const int axis =
        findMaxVarianceAxis(range.size(), [&](size_t i) -> const FloatDescriptor& { return *range[i]->descriptor; });
    const int half = (last - first) / 2;
    nodes_[index].axis = axis;
    nodes_[index].splitValue =
        splitAt(range, half, [axis](const Feature* feature) { return (*feature->descriptor)[axis]; });

    populateTree(first, first + half, packed);
    nodes_[index].right = int(nodes_.size());
    populateTree(first + half, last, packed);
}

void KDTree::populatePacked(int first, int last, PackedSubtree& packed)
{
    const auto range = std::span(features_).subspan(first, last - first);
    packed.descriptors.clear();
    for (const Feature* feature : range)
        packed.descriptors.push_back(*feature->descriptor);
    packed.order.resize(range.size());
    std::iota(packed.order.begin(), packed.order.end(), 0);
    populatePacked(first, 0, int(range.size()), packed);

    const std::vector<Feature*> before(range.begin(), range.end());
    for (size_t i = 0; i < range.size(); ++i) {
        range[i] = before[size_t(packed.order[i])];
        descriptors_[size_t(first) + i] = packed.descriptors[size_t(packed.order[i])];
    }
}

void KDTree::populatePacked(int offset, int first, int last, PackedSubtree& packed)
{
    const size_t index = nodes_.size();
    nodes_.push_back({.first = offset + first, .last = offset + last});
    if (last - first <= leafCapacity)
        return;

    const auto range = std::span(packed.order).subspan(first, last - first);
    const auto& descriptors = packed.descriptors;
    const int axis = findMaxVarianceAxis(
        range.size(), [&](size_t i) -> const FloatDescriptor& { return descriptors[size_t(range[i])]; });
    const int half = (last - first) / 2;
    nodes_[index].axis = axis;
    nodes_[index].splitValue =
        splitAt(range, half, [&](int feature) { return descriptors[size_t(feature)][size_t(axis)]; });

    populatePacked(offset, first, first + half, packed);
    nodes_[index].right = int(nodes_.size());
    populatePacked(offset, first + half, last, packed);
}

Feature* KDTree::findNN(const FloatDescriptor& wanted) const
{
    Nearest best{nullptr, INFINITY};
    findNN_rek(wanted, 0, best);
    return best.feature;
}

void KDTree::findNN_rek(const FloatDescriptor& wanted, int index, Nearest& best) const
{
    const Node& node = nodes_[index];
    if (node.axis < 0) {
        for (int i = node.first; i < node.last; ++i)
            if (const float squared = squaredDistance(wanted, descriptors_[i]); squared < best.squaredDistance)
                best = {features_[i], squared};
        return;
    }
    const float offset = wanted[node.axis] - node.splitValue;
    const int children[] = {index + 1, node.right};
    findNN_rek(wanted, children[offset > 0], best);
    if (offset * offset < best.squaredDistance)
        findNN_rek(wanted, children[offset <= 0], best);
}

void KDTree::findkNN_BBF(const Feature& query, std::span<_NNInfo> neighbours, const Search& search) const
{
    const FloatDescriptor wanted = *query.descriptor;
    float reach = squaredReach(neighbours, search);
    BranchQueue queue(std::max(search.maxChecks, 1));
    queue.push({0, 0});
    int checks = 0;
    do {
        auto [squaredGap, index] = queue.pop();
        if (squaredGap > reach)
            break;
        while (nodes_[index].axis >= 0) {
            const Node& node = nodes_[index];
            const float offset = wanted[node.axis] - node.splitValue;
            const uint32_t children[] = {index + 1, uint32_t(node.right)};
            queue.push({squaredGap + offset * offset, children[offset <= 0]});
            index = children[offset > 0];
        }

        const Node& leaf = nodes_[index];
        for (int i = leaf.first; i < leaf.last; ++i) {
            const float squared = squaredDistance(wanted, descriptors_[i]);
            if (squared > reach || imageIndices_[i] == search.excludedImage)
                continue;
            if (search.window && !search.window->allows(query, *features_[i]))
                continue;
            if (insertFeature(*features_[i], std::sqrt(squared), neighbours))
                reach = squaredReach(neighbours, search);
        }
        checks += leaf.last - leaf.first;
    } while (checks < search.maxChecks && !queue.empty());
}

} // namespace vlx::VxMatching

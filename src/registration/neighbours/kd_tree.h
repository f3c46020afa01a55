#pragma once

#include "photo/features/feature.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vlx::VxMatching {

/// The shifts from a feature to its match that are allowed, bounds inclusive.
struct ShiftWindow {
    double minX, maxX;
    double minY, maxY;

    bool allows(const VxDetection::Feature& from, const VxDetection::Feature& to) const
    {
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        return dx >= minX && dx <= maxX && dy >= minY && dy <= maxY;
    }
};

/// Approximate nearest neighbours among float descriptors, by best-bin-first search. The same features in the same
/// order give the same tree, and any number of threads may search it.
class KDTree {
public:
    struct Search {
        int excludedImage;  ///< Features with this `imageIndex` are passed over.
        double maxDistance; ///< Matches at this distance or beyond are of no interest ...
        double ratioLimit;  ///< ... nor are rivals that leave the ratio of a slot below this.
        int maxChecks;      ///< Features to look at, those passed over included; at least one leaf is visited.
        std::optional<ShiftWindow> window{};
    };

    /// The features must have float descriptors and outlive the tree.
    explicit KDTree(std::vector<VxDetection::Feature*> features);

    /// Offers the features found near `query` to `neighbours` (see insertFeature()).
    void findkNN_BBF(const VxDetection::Feature& query, std::span<VxDetection::_NNInfo> neighbours,
                     const Search& search) const;

    /// The feature that is exactly the nearest to `wanted`, of whatever image; null for an empty tree.
    VxDetection::Feature* findNN(const VxDetection::FloatDescriptor& wanted) const;

    /// In the order of the leaves. Queries made in this order find most of their data in the cache.
    const std::vector<VxDetection::Feature*>& features() const { return features_; }

private:
    /// An inner node's left child follows it directly.
    struct Node {
        float splitValue = 0;
        int axis = -1; ///< -1 in a leaf.
        int right = 0;
        int first = 0; ///< The range of features below the node.
        int last = 0;
    };

    struct Nearest {
        VxDetection::Feature* feature;
        float squaredDistance;
    };

    struct PackedSubtree;

    void populateTree(int first, int last, PackedSubtree& packed);
    void populatePacked(int first, int last, PackedSubtree& packed);
    void populatePacked(int offset, int first, int last, PackedSubtree& packed);
    void findNN_rek(const VxDetection::FloatDescriptor& wanted, int index, Nearest& best) const;

    std::vector<Node> nodes_;
    std::vector<VxDetection::Feature*> features_;
    // Packed copies of what the search reads of features_.
    std::vector<VxDetection::FloatDescriptor> descriptors_;
    std::vector<int> imageIndices_;
};

} // namespace vlx::VxMatching

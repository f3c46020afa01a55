#pragma once

#include "registration/control_point.h"

#include <utility>
#include <vector>

namespace vlx {
class InputImages;
}

namespace vlx::VxMatching {

/// The candidate matches that the neighbour slots name between images `i` and `j` of the list that was last
/// searched: those of image `i`, then those of the features of image `j` that are not matched yet.
ControlPoints findFeatureLinks(const InputImages& images, int i, int j);

/// How many of them image `i` names itself. They are appended to `links` when that is given.
int countCommonFeaturesOneWay(const InputImages& images, int i, int j, ControlPoints* links = nullptr);

/// Every pair (i, j), i < j, of which one image names the other in a neighbour slot, in increasing order. Pairs
/// outside it share no candidate match, so a search over all pairs only needs these.
std::vector<std::pair<int, int>> findLinkedPairs(const InputImages& images);

/// A pair of images, first < second, and the number of neighbour slots of either that name the other.
struct LinkedPair {
    int first, second;
    int links;
    bool operator==(const LinkedPair&) const = default;
};

/// The pairs of findLinkedPairs(), in the same order, with their numbers of links.
std::vector<LinkedPair> countLinkedPairs(const InputImages& images);

/// The pairs that strongestPairs() keeps by their numbers of links, in the order of `pairs`. An image's true
/// neighbours share the most links with it.
std::vector<LinkedPair> strongestLinkedPairs(std::vector<LinkedPair> pairs, int imageCount, int perImage,
                                             int bridges = 0);

struct CommonFeatures {
    int count;
    int i, j;
};

/// One row per image, with the number of candidate matches to each later image; with `sortRows` the most come first.
std::vector<std::vector<CommonFeatures>> createCommonFeaturesMatrix(const InputImages& images, bool sortRows);

} // namespace vlx::VxMatching

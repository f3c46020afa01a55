/*
 * Turns the neighbour slots that a feature search left in the images into candidate matches and
 * into counts of links between images. Matches are read from both images of a pair, with the
 * coordinates of the first image kept first. For a whole list, the slots are tallied per pair,
 * sorted and merged, so that pairs without links cost nothing later. These tallies can then be
 * thinned to the strongest pairs. The slots must stem from a search over the same list, as their
 * image numbers count within it.
 */
#include "registration/matching/feature_links.h"

#include "photo/input_images.h"
#include "registration/matching/strongest_pairs.h"

#include <algorithm>
#include <functional>

namespace vlx::VxMatching {

using VxDetection::_NNInfo;
using VxDetection::Feature;

namespace {

/// The address is tested too, because the slots may stem from a search over another list of images.
bool pointsInto(const _NNInfo& slot, int image, const std::vector<Feature>& features)
{
    // The built-in < gives no dependable order for pointers into different arrays; std::less
    // orders them all, so a slot that points into another vector is rejected properly.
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

// The first pass marks each feature of `j` that `i` names, and the second skips the marked ones
// with all their slots. If A in `i` and B in `j` name each other, the match appears once; if B
// also names C, that link is dropped too. Two features of `i` that name the same B still give two
// matches.
ControlPoints findFeatureLinks(const InputImages& images, int i, int j)
{
    const std::vector<Feature>& features2 = images[j]->features.features;
    ControlPoints links;
    std::vector<bool> matched(features2.size());
    forEachLink(images, i, j, [&](const Feature& feature, const _NNInfo& slot) {
        links.push_back(matchOfFeatures(feature, *slot.feature, slot.distance));
        // The subtraction yields a valid index only because forEachLink() has checked that the
        // slot points into this very vector.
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
    std::vector<std::pair<int, int>> pairs;
    for (const LinkedPair& pair : countLinkedPairs(images))
        pairs.emplace_back(pair.first, pair.second);
    return pairs;
}

// A slot counts here by its image number and a non-null feature, without the address test of
// pointsInto(), so no pair with candidate matches is missed.
std::vector<LinkedPair> countLinkedPairs(const InputImages& images)
{
    const int count = images.size();
    // Counted from each image into a reused row, so that memory grows with the links, not with the square of the set.
    std::vector<int> row(count);
    // The images with a non-zero entry in `row`, so that only those entries need resetting.
    std::vector<int> named;
    std::vector<LinkedPair> oneWay;
    for (int i = 0; i < count; ++i) {
        for (const Feature& feature : images[i]->features.features)
            for (const _NNInfo& slot : feature.nn)
                if (const int j = slot.imageIndex; j >= 0 && j < count && j != i && slot.feature)
                    if (row[j]++ == 0)
                        named.push_back(j);
        for (const int j : named) {
            oneWay.push_back({std::min(i, j), std::max(i, j), row[j]});
            row[j] = 0;
        }
        named.clear();
    }

    // Sorting brings the tallies from both sides of a pair together. If image 2 names image 5 in 7
    // slots and 5 names 2 in 4, (2, 5, 7) and (2, 5, 4) merge into 11 links, with mutual matches
    // counted twice.
    std::ranges::sort(oneWay, {}, [](const LinkedPair& pair) { return std::pair(pair.first, pair.second); });
    std::vector<LinkedPair> pairs;
    for (const LinkedPair& pair : oneWay) {
        if (!pairs.empty() && pairs.back().first == pair.first && pairs.back().second == pair.second)
            pairs.back().links += pair.links;
        else
            pairs.push_back(pair);
    }
    return pairs;
}

std::vector<LinkedPair> strongestLinkedPairs(std::vector<LinkedPair> pairs, int imageCount, int perImage, int bridges)
{
    std::vector<std::pair<int, int>> images;
    std::vector<double> strengths;
    for (const LinkedPair& pair : pairs) {
        images.emplace_back(pair.first, pair.second);
        strengths.push_back(pair.links);
    }
    const std::vector<bool> kept = strongestPairs(images, strengths, imageCount, perImage, bridges);
    // Compacts in place: `next` never runs ahead of `index`, so no pair is overwritten before it
    // is read.
    size_t next = 0;
    for (size_t index = 0; index < pairs.size(); ++index)
        if (kept[index])
            pairs[next++] = pairs[index];
    pairs.resize(next);
    return pairs;
}

// Row i starts at image i + 1, so the last row is empty. After sorting, the position no longer
// tells the other image, which is why each entry carries both numbers.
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

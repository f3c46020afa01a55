#include "registration/matching/strongest_pairs.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace vlx::VxMatching {

std::vector<bool> strongestPairs(std::span<const std::pair<int, int>> pairs, std::span<const double> strengths,
                                 int imageCount, int perImage)
{
    std::vector<int> strongestFirst(pairs.size());
    std::iota(strongestFirst.begin(), strongestFirst.end(), 0);
    std::ranges::stable_sort(strongestFirst, std::greater(), [&](int index) { return strengths[index]; });

    std::vector<bool> kept(pairs.size());
    std::vector<int> held(imageCount);
    for (const int index : strongestFirst) {
        const auto [a, b] = pairs[index];
        kept[index] = held[a] < perImage || held[b] < perImage;
        ++held[a];
        ++held[b];
    }

    // A maximum spanning forest over the rest joins the groups, each by the strongest pair between them.
    std::vector<int> group(imageCount);
    std::iota(group.begin(), group.end(), 0);
    const auto root = [&](int image) {
        while (group[image] != image)
            image = group[image] = group[group[image]];
        return image;
    };
    for (size_t index = 0; index < pairs.size(); ++index)
        if (kept[index])
            group[root(pairs[index].first)] = root(pairs[index].second);
    for (const int index : strongestFirst) {
        const int a = root(pairs[index].first), b = root(pairs[index].second);
        if (a != b) {
            group[a] = b;
            kept[index] = true;
        }
    }
    return kept;
}

} // namespace vlx::VxMatching

#include "registration/matching/strongest_pairs.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

namespace vlx::VxMatching {

ImageGroups::ImageGroups(int imageCount) : parent_(imageCount)
{
    std::iota(parent_.begin(), parent_.end(), 0);
}

int ImageGroups::groupOf(int image)
{
    while (parent_[image] != image)
        image = parent_[image] = parent_[parent_[image]];
    return image;
}

bool ImageGroups::join(int a, int b)
{
    a = groupOf(a);
    b = groupOf(b);
    parent_[a] = b;
    return a != b;
}

std::vector<bool> strongestPairs(std::span<const std::pair<int, int>> pairs, std::span<const double> strengths,
                                 int imageCount, int perImage, int bridges)
{
    std::vector<int> strongestFirst(pairs.size());
    std::iota(strongestFirst.begin(), strongestFirst.end(), 0);
    std::ranges::stable_sort(strongestFirst, std::greater(), [&](int index) { return strengths[index]; });

    // The groups to bridge are those that the stronger half of each image's pairs leave apart. At the ends of dense
    // rows that do not close, an image overlaps too few shots of its own row to fill its list, and its weaker pairs
    // reach the other row's end: rows joined there alone would hang on their ends and bend between them.
    const int closePerImage = std::max(1, perImage / 2);
    std::vector<bool> kept(pairs.size());
    std::vector<bool> close(pairs.size());
    std::vector<int> held(imageCount);
    for (const int index : strongestFirst) {
        const auto [a, b] = pairs[index];
        kept[index] = held[a] < perImage || held[b] < perImage;
        close[index] = held[a] < closePerImage || held[b] < closePerImage;
        ++held[a];
        ++held[b];
    }

    ImageGroups groups(imageCount);
    for (size_t index = 0; index < pairs.size(); ++index)
        if (bridges > 0 ? close[index] : kept[index])
            groups.join(pairs[index].first, pairs[index].second);
    if (bridges > 0) {
        std::map<std::pair<int, int>, int> bridged;
        for (const int index : strongestFirst) {
            const int a = groups.groupOf(pairs[index].first), b = groups.groupOf(pairs[index].second);
            if (a == b)
                continue;
            int& count = bridged[std::minmax(a, b)];
            if (count < bridges) {
                ++count;
                kept[index] = true;
            }
        }
        for (size_t index = 0; index < pairs.size(); ++index)
            if (kept[index])
                groups.join(pairs[index].first, pairs[index].second);
    }

    // A maximum spanning forest over the rest joins the groups, each by the strongest pair between them.
    for (const int index : strongestFirst)
        if (groups.join(pairs[index].first, pairs[index].second))
            kept[index] = true;
    return kept;
}

} // namespace vlx::VxMatching

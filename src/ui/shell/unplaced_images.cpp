#include "ui/command_line/unplaced_images.h"

#include "registration/matching/strongest_pairs.h"

#include <map>

std::vector<std::vector<int>> unplacedImageGroups(int imageCount, const std::vector<int>& placed,
                                                  const std::vector<std::pair<int, int>>& pairs)
{
    std::vector<bool> left(imageCount, true);
    for (const int image : placed)
        left[image] = false;
    vlx::VxMatching::ImageGroups groups(imageCount);
    for (const auto& [a, b] : pairs)
        if (left[a] && left[b])
            groups.join(a, b);

    std::map<int, size_t> positionOfGroup;
    std::vector<std::vector<int>> unplaced;
    for (int image = 0; image < imageCount; ++image) {
        if (!left[image])
            continue;
        const auto [entry, isNew] = positionOfGroup.try_emplace(groups.groupOf(image), unplaced.size());
        if (isNew)
            unplaced.emplace_back();
        unplaced[entry->second].push_back(image);
    }
    return unplaced;
}

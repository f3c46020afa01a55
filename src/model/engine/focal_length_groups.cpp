#include "model/engine/focal_length_groups.h"

#include "model/engine/panorama_metadata.h"
#include "photo/input_images.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

/// Millimetres, 0 where an image names none.
std::vector<double> namedFocalLengths(const InputImages& images)
{
    std::vector<double> real(images.size()), equivalent(images.size());
    for (int i = 0; i < images.size(); ++i)
        if (!PanoramaMetadata::getExifFocalLength(real[i], equivalent[i], images[i]->metadata.exif.get()))
            real[i] = equivalent[i] = 0;
    // Mixing both kinds, where the camera database knows one camera and not another, would compare unlike lengths.
    for (size_t i = 0; i < real.size(); ++i)
        if (real[i] > 0 && equivalent[i] <= 0)
            return real;
    return equivalent;
}

} // namespace

std::vector<FocalLengthGroup> focalLengthGroups(const InputImages& images)
{
    constexpr double sameLength = 0.01;

    std::vector<FocalLengthGroup> groups;
    if (images.empty())
        return groups;
    groups.emplace_back();
    const std::vector<double> lengths = namedFocalLengths(images);
    for (int i = 0; i < images.size(); ++i) {
        const double length = lengths[size_t(i)];
        auto group = groups.begin();
        if (length > 0 && group->focalLength <= 0) {
            group->focalLength = length;
        } else if (length > 0) {
            group = std::ranges::find_if(groups, [length](const FocalLengthGroup& candidate) {
                return std::abs(length / candidate.focalLength - 1) <= sameLength;
            });
            if (group == groups.end())
                group = groups.insert(group, {length, {}});
        }
        group->images.push_back(i);
    }
    return groups;
}

} // namespace vlx

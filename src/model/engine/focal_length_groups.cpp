#include "model/engine/focal_length_groups.h"

#include "model/engine/panorama_metadata.h"
#include "photo/input_images.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vlx {

std::vector<double> namedFocalLengths(std::span<InputImage* const> images)
{
    std::vector<double> real(images.size()), equivalent(images.size());
    for (size_t i = 0; i < images.size(); ++i)
        if (!PanoramaMetadata::getExifFocalLength(real[i], equivalent[i], images[i]->metadata.exif.get()))
            real[i] = equivalent[i] = 0;
    // Mixing both kinds, where the camera database knows one camera and not another, would compare unlike lengths.
    for (size_t i = 0; i < real.size(); ++i)
        if (real[i] > 0 && equivalent[i] <= 0)
            return real;
    return equivalent;
}

std::vector<FocalLengthGroup> focalLengthGroups(std::span<InputImage* const> images)
{
    return namedFocalLengthGroups(namedFocalLengths(images));
}

std::vector<FocalLengthGroup> namedFocalLengthGroups(const std::vector<double>& named)
{
    constexpr double sameLength = 0.01;

    std::vector<FocalLengthGroup> groups;
    if (named.empty())
        return groups;
    groups.emplace_back();
    for (size_t i = 0; i < named.size(); ++i) {
        const double length = named[i];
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
        group->images.push_back(int(i));
    }
    return groups;
}

bool namedLengthsDrift(const std::vector<double>& named)
{
    // One setting gives one length, or two where it is written with rounding or two bodies write it unlike, and
    // those step back and forth; the settings of a zoom that a user picks lie a tenth apart or more.
    constexpr int fewestSteps = 2;
    const double widestStep = std::log(1.1);

    int steps = 0;
    double previous = 0, firstStep = 0;
    for (const double length : named) {
        if (!(length > 0))
            continue;
        if (previous > 0 && length != previous) {
            const double step = std::log(length / previous);
            if (std::abs(step) >= widestStep || step * firstStep < 0)
                return false;
            if (steps++ == 0)
                firstStep = step;
        }
        previous = length;
    }
    return steps >= fewestSteps;
}

std::vector<FocalLengthGroup> apartWhereDrifting(std::vector<FocalLengthGroup> groups, const std::vector<double>& named)
{
    if (!namedLengthsDrift(named))
        return groups;
    // Frames a step of the zoom apart that shared a lens, as tags within a hundredth or whole millimetres put them
    // together, left it a length that missed the ends of the step by enough to double the seams.
    // A frame that names no length was shot at a length of its own as much as the others: the lens of the first
    // frame, which the zoom has left by as much as the whole drift, laid it down at the wrong scale.
    groups.assign(1, {});
    for (size_t i = 0; i < named.size(); ++i) {
        const bool alone = groups.front().focalLength > 0;
        FocalLengthGroup& group = alone ? groups.emplace_back() : groups.front();
        if (named[i] > 0)
            group.focalLength = named[i];
        group.images.push_back(int(i));
    }
    return groups;
}

std::vector<FocalLengthGroup> focalLengthGroups(const std::vector<double>& relative, double widest)
{
    std::vector<int> order(relative.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int image) { return relative[size_t(image)]; });
    // From the shortest up, each cluster taking what lies within a step of its own shortest: a chain of small steps
    // would otherwise join settings far apart.
    std::vector<int> cluster(relative.size());
    for (size_t i = 1, shortest = 0; i < order.size(); ++i) {
        const bool apart = relative[size_t(order[i])] > widest * relative[size_t(order[shortest])];
        cluster[size_t(order[i])] = cluster[size_t(order[i - 1])] + (apart ? 1 : 0);
        if (apart)
            shortest = i;
    }

    std::vector<FocalLengthGroup> groups;
    std::vector<int> groupOfCluster(relative.size(), -1);
    for (size_t image = 0; image < relative.size(); ++image) {
        int& group = groupOfCluster[size_t(cluster[image])];
        if (group < 0) {
            group = int(groups.size());
            groups.emplace_back();
        }
        groups[size_t(group)].images.push_back(int(image));
    }
    // The geometric mean, as the ratios are.
    for (FocalLengthGroup& group : groups) {
        double sum = 0;
        for (const int image : group.images)
            sum += std::log(relative[size_t(image)]);
        group.focalLength = std::exp(sum / double(group.images.size()));
    }
    for (size_t i = groups.size(); i-- > 0;)
        groups[i].focalLength /= groups.front().focalLength;
    return groups;
}

std::vector<FocalLengthGroup> seenFocalLengthGroups(const VxMatching::ImagePairsList& pairs, int imageCount,
                                                    bool& drifting)
{
    const std::vector<double> relative = VxRegistration::relativeFocalLengths(pairs, imageCount);
    const VxRegistration::OneSettingWidth width = VxRegistration::widestOfOneSetting(pairs, relative, drifting);
    drifting = width.drifting;
    return focalLengthGroups(relative, width.widest);
}

std::vector<FocalLengthGroup> seenFocalLengthGroups(const VxMatching::ImagePairsList& pairs, int imageCount)
{
    bool drifting = false;
    return seenFocalLengthGroups(pairs, imageCount, drifting);
}

std::vector<FocalLengthGroup> refiledFocalLengthGroups(const VxMatching::ImagePairsList& pairs,
                                                       const std::vector<FocalLengthGroup>& groups, size_t imageCount,
                                                       std::vector<VxRegistration::Refiling>& refiled)
{
    std::vector<double> filed(imageCount);
    for (const FocalLengthGroup& group : groups)
        for (const int image : group.images)
            filed[size_t(image)] = group.focalLength;
    refiled = VxRegistration::refileByControlPoints(pairs, filed);
    if (refiled.empty())
        return groups;
    for (const VxRegistration::Refiling& refiling : refiled)
        filed[size_t(refiling.image)] = refiling.seen;
    return namedFocalLengthGroups(filed);
}

} // namespace vlx

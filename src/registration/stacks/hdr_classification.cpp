// The entry points of the detection of exposure stacks: by the tags and dates alone, and by where the aligned frames
// lie; and the stacks as a panorama lists them.

#include "registration/stacks/hdr_classification.h"

#include "registration/placement/metadata_or_grid_align.h"
#include "registration/stacks/stack_detection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace vlx::hdr::hdrClassification {

namespace {

constexpr float notComparable = -1;

template <class Images>
void dissolve(const Images& images)
{
    for (InputImage* image : images) {
        image->stackIndex = noStack;
        image->stackOrder = 0;
    }
}

void record(const std::vector<ImageList>& stacks)
{
    for (int index = 0; index < std::ssize(stacks); ++index) {
        int order = 0;
        for (InputImage* image : stacks[index]) {
            image->stackIndex = index;
            image->stackOrder = order++;
        }
    }
}

/// The lowest exposure value of every level, rising. Empty unless every image has a value and all levels hold the
/// same number of images.
std::vector<double> exposureLevels(ImageList images)
{
    std::ranges::sort(images, {}, exifEV);
    std::vector<double> levels;
    std::vector<int> counts;
    for (const InputImage* image : images) {
        const double ev = exifEV(image);
        if (!(ev > ImgMetadata::invalidEV))
            return {};
        if (levels.empty() || ev - levels.back() > evThreshold) {
            levels.push_back(ev);
            counts.push_back(0);
        }
        ++counts.back();
    }
    return std::ranges::min(counts) == std::ranges::max(counts) ? levels : std::vector<double>();
}

bool hasEveryLevelOnce(const ImageList& stack, const std::vector<double>& levels)
{
    std::vector<bool> taken(levels.size());
    for (const InputImage* image : stack) {
        const double ev = exifEV(image);
        const auto level =
            std::ranges::find_if(levels, [ev](double value) { return std::abs(value - ev) <= evThreshold; });
        if (level == levels.end() || taken[level - levels.begin()])
            return false;
        taken[level - levels.begin()] = true;
    }
    return true;
}

/// Images without a date are not timed.
bool shotInQuickSuccession(const ImageList& stack)
{
    const auto pauseBetween = [](const InputImage* earlier, const InputImage* later) {
        const auto seconds = static_cast<double>(exifDate(later) - exifDate(earlier));
        return exifDate(earlier) > 0 && seconds - earlier->metadata.exifExposureTime() > timeThreshold;
    };
    return std::ranges::adjacent_find(stack, pauseBetween) == stack.end();
}

/// The places in `list` in the order in which they seed the groups of one view. The frames that show one view with a
/// frame tagged more than half a stop apart, as the exposures of a bracket do, come first, the closest such pairs
/// first; then the others in the order of `list`. Frames without tags are compared with the others without tags, by
/// the exposures last fitted. A frame shot beside a bracket that seeded first would take the bracket's frame next to
/// it into a group of its own, or one of the bracket's frames would leave out the frame beside that its neighbour
/// takes in, and the other exposures would look as if they chained on through a dense row: the order in which the
/// files were given would decide whether the bracket is merged.
std::vector<int> seedOrder(const ImageList& list, const MetadataOrGridAlign* grid)
{
    constexpr double halfAStop = 0.5;
    constexpr double anyYaw = 180;
    const auto tagged = [](double ev) { return ev > ImgMetadata::invalidEV; };
    // The overlap with the closest frame of another exposure that shows the same view; below the lowest overlap for
    // none.
    const auto closestOtherExposure = [&](int image) {
        float closest = std::numeric_limits<float>::lowest();
        const bool byTags = tagged(exifEV(list[image]));
        const auto exposure = [&](int frame) { return byTags ? exifEV(list[frame]) : calculatedEV(list[frame]); };
        for (int other = 0; other < std::ssize(list); ++other) {
            if (other == image || tagged(exifEV(list[other])) != byTags ||
                std::abs(exposure(other) - exposure(image)) <= halfAStop ||
                !sameStackConnected(list[image], list[other], grid, image, other))
                continue;
            const InputImage& a = *list[image];
            const InputImage& b = *list[other];
            closest = std::max(closest, approxImageOverlap(a.projection, a.fullImage->dimension(), b.projection,
                                                           b.fullImage->dimension(), anyYaw));
        }
        return closest;
    };
    std::vector<float> closeness(list.size());
    for (int image = 0; image < std::ssize(list); ++image)
        closeness[image] = closestOtherExposure(image);
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::ranges::greater{}, [&](int image) { return closeness[image]; });
    return order;
}

/// One of the `members` of a group, numbered by their place in `list`, shows the view of an image outside it. The
/// images of an exposure stack show one view and the next view lies well away; shots a few degrees apart, as a
/// dense row takes them, chain on from one to the next and form no stack.
bool chainsOn(const ImageList& list, const MetadataOrGridAlign* grid, const std::vector<int>& members,
              const std::vector<int>& groupOf)
{
    const int group = groupOf[members.front()];
    for (const int member : members)
        for (int other = 0; other < std::ssize(list); ++other)
            if (groupOf[other] != group && sameStackConnected(list[member], list[other], grid, member, other))
                return true;
    return false;
}

} // namespace

bool holdsBracket(const ImageList& list, const std::vector<std::vector<int>>& stacks)
{
    const auto inList = [&list](int place) { return place >= 0 && place < std::ssize(list); };
    return std::ranges::any_of(stacks, [&](const std::vector<int>& stack) {
        return stack.size() > 1 && std::ranges::all_of(stack, inList) &&
               (taggedAsBracket(list, stack) || (untagged(list, stack) && holdsThreeExposures(list, stack)));
    });
}

std::vector<int> keptBesideStacks(const ImageList& list)
{
    std::vector<int> beside;
    for (int image = 0; image < std::ssize(list); ++image)
        if (list[image]->stackIndex == noStack && std::ranges::any_of(list, [&](const InputImage* other) {
                return other->stackIndex != noStack && showNeighbouringView(*list[image], *other);
            }))
            beside.push_back(image);
    return beside;
}

float approxImageOverlap(const tImageProjection& a, const tImageDimension& sizeA, const tImageProjection& b,
                         const tImageDimension& sizeB, double maxYawDifference)
{
    const auto aspect = [](const tImageDimension& size) { return static_cast<double>(size.width) / size.height; };
    if (std::abs(aspect(sizeA) / aspect(sizeB) - 1) > stackOverlapThreshold)
        return notComparable;
    if (std::abs(std::remainder(a.orientation.yaw - b.orientation.yaw, 360)) > maxYawDifference)
        return notComparable;

    constexpr double maxFovRatio = 1.05;
    const double fovA = tImageProjection::dfovFromDimensionAndDistance(sizeA, a.planeDistance(sizeA), a.lensType());
    const double fovB = tImageProjection::dfovFromDimensionAndDistance(sizeB, b.planeDistance(sizeB), b.lensType());
    if (fovB > maxFovRatio * fovA || fovA > maxFovRatio * fovB)
        return notComparable;

    tvec4<double> centreA, centreB;
    a.getImgCenter(sizeA, centreA);
    b.getImgCenter(sizeB, centreB);
    const double angle = angleBetween(centreA.xyz(), centreB.xyz());
    const double meanFov = (fovA + fovB) / 2;
    return angle < meanFov ? static_cast<float>(1 - angle / meanFov) : notComparable;
}

bool sameStackConnected(const InputImage* a, const InputImage* b, const MetadataOrGridAlign* grid, int i, int j)
{
    return showSameView(*a, *b) || (grid && grid->sameGridStackConnected(i, j));
}

bool sameStackInput(const InputImage* a, const InputImage* b, const MetadataOrGridAlign* grid, int i, int j)
{
    return showSameView(*a, *b) || (grid && grid->sameGridStackInput(i, j));
}

bool findImageStacksByMetadata(const InputImages& images, int& stackCount, int& stackSize)
{
    constexpr int fewestImages = 5;
    constexpr size_t fewestLevels = 3;
    stackCount = 0;
    stackSize = 1;
    dissolve(images);
    if (images.size() < fewestImages)
        return false;

    ImageList byDate(images.begin(), images.end());
    const std::vector<double> levels = exposureLevels(byDate);
    if (levels.size() < fewestLevels)
        return false;

    // Dates count whole seconds, so a fast camera gives many equal ones; those keep the order of the list.
    std::ranges::stable_sort(byDate, {}, exifDate);
    std::vector<ImageList> stacks;
    for (auto first = byDate.begin(); first != byDate.end(); first += std::ssize(levels)) {
        const ImageList& stack = stacks.emplace_back(first, first + std::ssize(levels));
        if (!hasEveryLevelOnce(stack, levels) || !shotInQuickSuccession(stack))
            return false;
    }

    record(stacks);
    stackCount = static_cast<int>(stacks.size());
    stackSize = static_cast<int>(levels.size());
    return true;
}

bool findImageStacksByAlignment(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                                int& stackCount, int& stackSize, bool keepOrder)
{
    dissolve(images);
    std::vector<std::vector<int>> groups;
    std::vector<int> groupOf(list.size(), noStack);
    for (const int seed : seedOrder(list, grid)) {
        if (groupOf[seed] != noStack)
            continue;
        std::vector<int>& members = groups.emplace_back(1, seed);
        for (int other = 0; other < std::ssize(list); ++other)
            if (other != seed && groupOf[other] == noStack &&
                sameStackConnected(list[seed], list[other], grid, seed, other))
                members.push_back(other);
        std::ranges::sort(members);
        for (const int member : members)
            groupOf[member] = static_cast<int>(groups.size()) - 1;
    }

    // A group apart from the rest is a stack unless a single shot lies close by. Where such groups lie close to one
    // another, only the exposure tags tell brackets from the chance pairs of a dense row, and the tags tell it only
    // with the time of the shots: a row's automatic exposure differs from frame to frame too. A bracket stays a stack
    // beside single shots: a frame shot beside it is a layer of its own. Without tags, a group that holds three fitted
    // exposures each more than half a stop apart, closer together than to any other frame, is such a bracket too, once
    // the frames beside it that repeat one of its exposures are taken out.
    std::vector<bool> separated(groups.size());
    for (size_t group = 0; group < separated.size(); ++group)
        separated[group] = groups[group].size() > 1 && chainsOn(list, grid, groups[group], groupOf) &&
                           taggedAsBracket(list, groups[group]) &&
                           separateFramesBeside(list, grid, groups, group, groupOf);
    separated.resize(groups.size());

    for (size_t group = 0; group < separated.size(); ++group)
        if (!separated[group] && groups[group].size() > 1 && taggedAsBracket(list, groups[group]) &&
            !chainsOn(list, grid, groups[group], groupOf))
            separated[group] = separateFramesShotApart(list, groups, group, groupOf);
    separated.resize(groups.size());

    for (size_t group = 0; group < separated.size(); ++group)
        if (!separated[group] && untagged(list, groups[group]))
            separated[group] = separateRepeatedExposures(list, groups, group, groupOf);
    separated.resize(groups.size());

    std::vector<bool> apart(groups.size()), brackets(groups.size());
    for (size_t group = 0; group < groups.size(); ++group) {
        apart[group] = groups[group].size() > 1 && (separated[group] || !chainsOn(list, grid, groups[group], groupOf));
        brackets[group] = apart[group] && (taggedAsBracket(list, groups[group]) || untagged(list, groups[group])) &&
                          shotAsOneView(list, groups[group]);
    }

    // Stacks are numbered in the order of their first images in `list`, as their images are.
    std::vector<size_t> kept;
    for (size_t group = 0; group < groups.size(); ++group)
        if (apart[group] && (brackets[group] || !liesAmongSingleShots(list, groups[group], groupOf, brackets)))
            kept.push_back(group);
    keepCloseExposures(list, closeExposures(list), groups, kept);
    std::ranges::sort(kept, {}, [&groups](size_t group) { return groups[group].front(); });
    std::vector<ImageList> stacks;
    for (const size_t group : kept) {
        ImageList& stack = stacks.emplace_back();
        for (const int member : groups[group])
            stack.push_back(list[member]);
    }

    record(stacks);
    stackCount = static_cast<int>(stacks.size());
    if (!keepOrder)
        sortStacksByEV(list, stackCount, /*dropFlat=*/true);
    updateMaxStackSize(list, stackSize);
    return stackCount > 0;
}

void sortStacksByEV(const ImageList& list, int& stackCount, bool dropFlat)
{
    std::vector<ImageList> stacks(std::max(stackCount, 0));
    for (InputImage* image : list)
        if (image->stackIndex >= 0 && image->stackIndex < stackCount)
            stacks[image->stackIndex].push_back(image);
    for (ImageList& stack : stacks) {
        std::ranges::stable_sort(stack, {}, calculatedEV);
        dissolve(stack);
    }
    if (dropFlat)
        std::erase_if(stacks, [](const ImageList& stack) {
            return stack.empty() || calculatedEV(stack.back()) - calculatedEV(stack.front()) < evThreshold;
        });
    record(stacks);
    stackCount = static_cast<int>(stacks.size());
}

bool updateImageStacks(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                       int& stackCount, std::vector<std::vector<int>>& stacks, int& maxStackSize)
{
    stacks.clear();
    if (!findImageStacksByAlignment(images, list, grid, stackCount, maxStackSize, /*keepOrder=*/false))
        return false;

    stacks.resize(stackCount);
    for (int position = 0; position < std::ssize(list); ++position) {
        if (const int index = list[position]->stackIndex; index == noStack)
            stacks.push_back({position});
        else
            stacks[index].push_back(position);
    }
    return true;
}

bool updateImageStacks(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                       PanoHdrProperties& properties)
{
    const std::lock_guard lock(properties.mutex);
    return updateImageStacks(images, list, grid, properties.stackCount, properties.stacks, properties.maxStackSize);
}

HeldStacks::HeldStacks(const InputImages& images) : images_(images)
{
    held_.reserve(images.size());
    for (const InputImage* image : images)
        held_.push_back({image->stackIndex, image->stackOrder});
}

HeldStacks::~HeldStacks()
{
    for (int i = 0; i < std::ssize(held_); ++i) {
        images_[i]->stackIndex = held_[i].index;
        images_[i]->stackOrder = held_[i].order;
    }
}

void updateMaxStackSize(const ImageList& list, int& stackSize)
{
    stackSize = 1;
    for (const InputImage* image : list)
        if (image->stackIndex != noStack)
            stackSize = std::max(stackSize, image->stackOrder + 1);
}

bool calculateMeanAndStdDev(const std::vector<double>& values, double& mean, double& deviation)
{
    if (values.empty())
        return false;
    const auto count = static_cast<double>(values.size());
    mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    deviation = std::sqrt(squares / count);
    return true;
}

} // namespace vlx::hdr::hdrClassification

bool vlx::hdr::hdrTools::singleImageStack(const std::vector<InputImage*>& images, const PanoHdrProperties& properties)
{
    if (images.size() < 2)
        return !images.empty();
    const int stack = images.front()->stackIndex;
    return properties.stackCount == 1 && stack >= 0 &&
           std::ranges::all_of(images, [stack](const InputImage* image) { return image->stackIndex == stack; });
}

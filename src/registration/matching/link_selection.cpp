#include "registration/matching/link_selection.h"

#include "registration/matching/strongest_pairs.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <set>

namespace vlx::VxMatching {
namespace {

/// A fixed number of link slots per image.
class LinkTable {
public:
    LinkTable(int imageCount, int slotsPerImage)
        : slotsPerImage_(slotsPerImage), slots_(size_t(imageCount) * slotsPerImage)
    {
    }

    /// At each of its two images, the pair takes a free slot or that of the weakest link, if it is stronger.
    void addToPairCounter(const MatchingImgPair& pair)
    {
        const auto strength = [](const MatchingImgPair* link) { return link ? link->weightedInliers() : -1; };
        for (const int image : {pair.image1, pair.image2}) {
            const auto own = std::span(slots_).subspan(size_t(image) * slotsPerImage_, slotsPerImage_);
            const MatchingImgPair*& weakest = *std::ranges::min_element(own, {}, strength);
            if (strength(weakest) < strength(&pair))
                weakest = &pair;
        }
    }

    /// Lets the pair replace a weaker link between the same two stacks. False when they have no link yet.
    bool challengeStackLink(const MatchingImgPair& pair, const std::vector<int>& stackNumbers)
    {
        const auto stacksOf = [&](const MatchingImgPair& link) {
            return std::minmax(stackNumbers[link.image1], stackNumbers[link.image2]);
        };
        bool linked = false;
        for (const MatchingImgPair*& slot : slots_) {
            if (!slot || stacksOf(*slot) != stacksOf(pair))
                continue;
            linked = true;
            if (slot->weightedInliers() < pair.weightedInliers())
                slot = &pair;
        }
        return linked;
    }

    const std::vector<const MatchingImgPair*>& links() const { return slots_; }

    /// The strength of the strongest link that image `image` holds, 0 where it holds none.
    double strongestOf(int image) const
    {
        double strongest = 0;
        for (const MatchingImgPair* link : std::span(slots_).subspan(size_t(image) * slotsPerImage_, slotsPerImage_))
            if (link)
                strongest = std::max(strongest, double(link->weightedInliers()));
        return strongest;
    }

    /// The links that hold the stronger half of some image's slots, at least one of them, and of those only the ones
    /// at least `least(image)` strong.
    template <class Least>
    std::vector<const MatchingImgPair*> strongerHalf(Least least) const
    {
        const int count = std::max(1, slotsPerImage_ / 2);
        std::vector<const MatchingImgPair*> links;
        for (size_t first = 0; first < slots_.size(); first += slotsPerImage_) {
            std::vector<const MatchingImgPair*> own(slots_.begin() + first, slots_.begin() + first + slotsPerImage_);
            std::erase(own, nullptr);
            const auto end = own.begin() + std::min<ptrdiff_t>(count, std::ssize(own));
            std::ranges::partial_sort(own.begin(), end, own.end(), std::greater(), &MatchingImgPair::weightedInliers);
            const double floor = least(int(first / slotsPerImage_));
            std::copy_if(own.begin(), end, std::back_inserter(links),
                         [&](const MatchingImgPair* link) { return link->weightedInliers() >= floor; });
        }
        return links;
    }

private:
    int slotsPerImage_;
    std::vector<const MatchingImgPair*> slots_;
};

/// How many pairs join two groups of images that the links of each image leave apart.
constexpr int bridgesBetweenGroups = 3;

/// How strong a link must be, against the strongest that the images of its image's stack hold to other stacks, to
/// join two groups of images. Neighbours in a row share most of their view, shots of two rows a small part of it.
constexpr double closeShareOfStrongest = 0.5;

/// The groups of images that the links inside stacks and the stronger half of each image's links to other stacks
/// join, of the latter only those about as strong as the strongest of their image's stack. At the ends of dense rows
/// that do not close, an image overlaps too few shots of its own row to fill its slots, and so does one whose twins in
/// a stack hold their links to the row; weak pairs to the other row's end take the rest, and may be all that such an
/// image holds. Rows joined there alone would hang on their ends and bend between them.
ImageGroups closeGroups(const LinkTable& insideStacks, const LinkTable& betweenStacks,
                        const std::vector<int>& stackNumbers)
{
    const int imageCount = int(stackNumbers.size());
    ImageGroups groups(imageCount);
    for (const MatchingImgPair* link : insideStacks.links())
        if (link)
            groups.join(link->image1, link->image2);
    std::vector<double> strongestOfStack(imageCount);
    for (int image = 0; image < imageCount; ++image) {
        double& strongest = strongestOfStack[size_t(stackNumbers[image])];
        strongest = std::max(strongest, betweenStacks.strongestOf(image));
    }
    const auto least = [&](int image) { return closeShareOfStrongest * strongestOfStack[size_t(stackNumbers[image])]; };
    for (const MatchingImgPair* link : betweenStacks.strongerHalf(least))
        groups.join(link->image1, link->image2);
    return groups;
}

/// Keeps the strongest few pairs between each two of the `groups`, no two between the same two stacks, and adds those
/// not kept yet to `selected`. In a dense row every image's strongest links stay inside the row, and the rows would
/// fall apart; a group that hangs on a single pair would be lost with it when the alignment rejects that pair.
void keepBridges(std::span<const MatchingImgPair> pairs, const std::vector<int>& stackNumbers, ImageGroups groups,
                 std::vector<bool>& kept, std::vector<int>& selected)
{
    std::vector<int> strongestFirst(pairs.size());
    std::iota(strongestFirst.begin(), strongestFirst.end(), 0);
    std::ranges::stable_sort(strongestFirst, std::greater(), [&](int index) { return pairs[index].weightedInliers(); });
    std::map<std::pair<int, int>, int> bridges;
    std::set<std::pair<int, int>> bridgedStacks;
    for (const int index : strongestFirst) {
        const MatchingImgPair& pair = pairs[index];
        const int a = groups.groupOf(pair.image1), b = groups.groupOf(pair.image2);
        if (a == b || bridges[std::minmax(a, b)] == bridgesBetweenGroups ||
            !bridgedStacks.insert(std::minmax(stackNumbers[pair.image1], stackNumbers[pair.image2])).second)
            continue;
        ++bridges[std::minmax(a, b)];
        if (!kept[index]) {
            kept[index] = true;
            selected.push_back(index);
        }
    }
}

} // namespace

std::vector<int> assignStackNumbers(std::span<const MatchingImgPair> pairs, int imageCount)
{
    std::vector<int> numbers(imageCount);
    std::iota(numbers.begin(), numbers.end(), 0);
    for (const MatchingImgPair& pair : pairs) {
        const int kept = numbers[pair.image1];
        const int merged = numbers[pair.image2];
        if (pair.stacked)
            std::ranges::replace(numbers, merged, kept);
    }
    return numbers;
}

void dissolveChainedStacks(std::span<MatchingImgPair> pairs, int imageCount)
{
    const std::vector<int> stackNumbers = assignStackNumbers(pairs, imageCount);
    std::vector<bool> chained(imageCount);
    for (const MatchingImgPair& pair : pairs)
        if (!pair.stacked && stackNumbers[pair.image1] == stackNumbers[pair.image2])
            chained[stackNumbers[pair.image1]] = true;
    for (MatchingImgPair& pair : pairs)
        if (chained[stackNumbers[pair.image1]])
            pair.stacked = false;
}

std::vector<int> selectLinks(std::span<const MatchingImgPair> pairs, int imageCount, int maxIntraStackLinks,
                             int maxInterStackLinks)
{
    const std::vector<int> stackNumbers = assignStackNumbers(pairs, imageCount);
    LinkTable insideStacks(imageCount, maxIntraStackLinks);
    LinkTable betweenStacks(imageCount, maxInterStackLinks);
    for (const MatchingImgPair& pair : pairs) {
        if (pair.stacked)
            insideStacks.addToPairCounter(pair);
        else if (!betweenStacks.challengeStackLink(pair, stackNumbers))
            betweenStacks.addToPairCounter(pair);
    }

    std::vector<int> selected;
    std::vector<bool> kept(pairs.size());
    for (const LinkTable* table : {&betweenStacks, &insideStacks})
        for (const MatchingImgPair* link : table->links())
            if (link && !kept[link - pairs.data()]) {
                kept[link - pairs.data()] = true;
                selected.push_back(int(link - pairs.data()));
            }

    keepBridges(pairs, stackNumbers, closeGroups(insideStacks, betweenStacks, stackNumbers), kept, selected);
    return selected;
}

} // namespace vlx::VxMatching

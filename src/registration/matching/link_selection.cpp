#include "registration/matching/link_selection.h"

#include <numeric>

namespace vlx::VxMatching {
namespace {

/// A fixed number of link slots per image.
class LinkTable {
public:
    LinkTable(int imageCount, int slotsPerImage) : slotsPerImage_(slotsPerImage), slots_(imageCount * slotsPerImage) {}

    /// At each of its two images, the pair takes a free slot or that of the weakest link, if it is stronger.
    void addToPairCounter(const MatchingImgPair& pair)
    {
        const auto strength = [](const MatchingImgPair* link) { return link ? link->weightedInliers() : -1; };
        for (const int image : {pair.image1, pair.image2}) {
            const auto own = std::span(slots_).subspan(image * slotsPerImage_, slotsPerImage_);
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

private:
    int slotsPerImage_;
    std::vector<const MatchingImgPair*> slots_;
};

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
    for (const LinkTable* table : {&betweenStacks, &insideStacks})
        for (const MatchingImgPair* link : table->links())
            if (link && std::ranges::find(selected, link - pairs.data()) == selected.end())
                selected.push_back(int(link - pairs.data()));
    return selected;
}

} // namespace vlx::VxMatching

/*
 * Keeps the list of image pairs and derives from it the connected set that places most images. One
 * vector owns the pairs, while the ordered list and the largest set hold plain pointers to the
 * same objects. Edits to the list do not rebuild the set, so createSets() has to follow them.
 * Reading a project block goes through the same clearing, adding and rebuilding.
 */
#include "registration/matching/image_match.h"

#include "core/io/binary_writer.h"
#include "formats/exif/exif_info.h"
#include "photo/input_images.h"
#include "registration/matching/feature_links.h"
#include "registration/neighbours/feature_match.h"

#include <algorithm>
#include <string>

namespace vlx::VxMatching {
namespace {

// Marking a pair before descending is what ends the recursion on rings of images. The depth grows
// with the length of a chain of images.
void addToSetRek(ImagePairsList& set, const ImagePairsList& list, int image)
{
    for (MatchingImgPair* pair : list) {
        if (pair->inSet || !pair->involves(image))
            continue;
        pair->inSet = true;
        set.push_back(pair);
        addToSetRek(set, list, pair->image1 == image ? pair->image2 : pair->image1);
    }
}

} // namespace

// Sets come in the order of their first pairs in `list`. From (0,1), (2,3), (1,4), the first set
// takes (0,1) and reaches (1,4) through image 1; (2,3) is left to start the second.
std::vector<ImagePairsList> detectPairGraphs(const ImagePairsList& list)
{
    for (MatchingImgPair* pair : list)
        pair->inSet = false;
    std::vector<ImagePairsList> sets;
    for (MatchingImgPair* pair : list) {
        if (pair->inSet)
            continue;
        pair->inSet = true;
        ImagePairsList& set = sets.emplace_back();
        set.push_back(pair);
        addToSetRek(set, list, pair->image1);
        addToSetRek(set, list, pair->image2);
    }
    return sets;
}

void ImageMatch::createSets()
{
    // Images count before pairs: five images in a row with 4 pairs win over four images with all
    // 6. On a full tie max_element() returns the first set.
    const std::vector<ImagePairsList> sets = detectPairGraphs(pairs_);
    if (sets.empty()) {
        // Without pairs the list is destroyed, so an address held from getLargestImgSet() ends
        // here.
        largestSet_.reset();
        return;
    }
    // The list keeps its address, so callers may hold on to it.
    if (!largestSet_)
        largestSet_ = std::make_unique<ImagePairsList>();
    // The set that places most images, as a row of many frames beside a shorter one whose frames each overlap more
    // neighbours; of as many images, the one that links them more closely.
    *largestSet_ = *std::ranges::max_element(
        sets, {}, [](const ImagePairsList& set) { return std::pair(numberOfImagesInSet(set), set.size()); });
    largestSet_->updateRmsErrors();
}

MatchingImgPair* ImageMatch::getMatchingPair(int i, int j) const
{
    const auto found = std::ranges::find_if(pairs_, [=](const MatchingImgPair* pair) { return pair->joins(i, j); });
    return found == pairs_.end() ? nullptr : *found;
}

// A camera name stays empty if the image number is out of range or the file gives no make and
// model.
void ImageMatch::nameCameras(MatchingImgPair& pair) const
{
    const auto named = [this](int number) {
        std::string make, model;
        if (!images_ || number < 0 || number >= images_->size())
            return std::string{};
        const ExifInfo* exif = (*images_)[number]->metadata.exif.get();
        // The line break keeps make and model apart, so that different splits of the same letters
        // do not compare equal.
        return exif && exif->getExifMakeModel(&make, &model) ? make + '\n' + model : std::string{};
    };
    pair.camera1 = named(pair.image1);
    pair.camera2 = named(pair.image2);
    pair.wholeFrame1 = std::ranges::binary_search(wholeFrames_, pair.image1);
    pair.wholeFrame2 = std::ranges::binary_search(wholeFrames_, pair.image2);
}

void ImageMatch::setWholeFrames(std::vector<int> numbers)
{
    // nameCameras() and the loop below use binary searches, which need this order.
    std::ranges::sort(numbers);
    wholeFrames_ = std::move(numbers);
    for (MatchingImgPair* pair : pairs_) {
        pair->wholeFrame1 = std::ranges::binary_search(wholeFrames_, pair->image1);
        pair->wholeFrame2 = std::ranges::binary_search(wholeFrames_, pair->image2);
    }
}

// Each pair is a heap object of its own, so the plain pointers stay valid when `owned_` grows.
MatchingImgPair* ImageMatch::addMatchingImgPair(std::unique_ptr<MatchingImgPair> pair)
{
    nameCameras(*pair);
    pairs_.push_back(owned_.emplace_back(std::move(pair)).get());
    return pairs_.pairs.back();
}

MatchingImgPair* ImageMatch::insertMatchingImgPair(size_t place, std::unique_ptr<MatchingImgPair> pair)
{
    nameCameras(*pair);
    MatchingImgPair* inserted = owned_.emplace_back(std::move(pair)).get();
    // A place beyond the end is cut to the size: 9 in a list of four pairs appends.
    pairs_.pairs.insert(pairs_.pairs.begin() + std::ptrdiff_t(std::min(place, pairs_.pairs.size())), inserted);
    return inserted;
}

// The pointers leave both lists before the object is destroyed. The largest set is not searched
// again, so it may fall apart into unconnected pieces until createSets().
void ImageMatch::deletePair(const MatchingImgPair* pair)
{
    if (largestSet_)
        std::erase(largestSet_->pairs, pair);
    std::erase(pairs_.pairs, pair);
    std::erase_if(owned_, [pair](const auto& owned) { return owned.get() == pair; });
}

// Images must be named in the pair's own order: (3,1) does not place a pair (1,3). Unnamed pairs
// all get the place order.size(), and the stable sort keeps their sequence. With the order (1,2),
// (0,1), the list (0,1), (0,3), (1,2) becomes (1,2), (0,1), (0,3).
void ImageMatch::orderPairsAs(const std::vector<std::pair<int, int>>& order)
{
    const auto place = [&](const MatchingImgPair* pair) {
        return std::ranges::find(order, std::pair(pair->image1, pair->image2)) - order.begin();
    };
    std::ranges::stable_sort(pairs_.pairs, {}, place);
}

// The whole frames are kept, so pairs added later are still marked by them.
void ImageMatch::clearMatchingImgPairs()
{
    largestSet_.reset();
    pairs_ = {};
    owned_.clear();
}

// The count goes first, as readMatchingPairs() expects it; writing stops at the first pair that
// fails.
bool ImageMatch::writeMatchingPairs(BinaryWriter& out) const
{
    out.write<int32_t>(pairs_.size());
    return std::ranges::all_of(pairs_, [&](const MatchingImgPair* pair) { return pair->writeToStream(out); });
}

bool ImageMatch::readMatchingPairs(BinaryReader& in, int fileVersion)
{
    constexpr size_t smallestRecord = 9 * sizeof(int32_t);
    clearMatchingImgPairs();
    // A record that yields no pair is skipped, and reading goes on as long as the stream is good.
    for (size_t left = in.getCount(smallestRecord); left > 0 && in.ok(); --left)
        if (auto pair = MatchingImgPair::readFromStream(in, fileVersion, images_->size()))
            addMatchingImgPair(std::move(pair));
    // Clearing comes before createSets(), so that a damaged block leaves no set either.
    if (!in.ok())
        clearMatchingImgPairs();
    createSets();
    return in.ok();
}

// The search runs over a list of just these two images, so they are numbered 0 and 1 there,
// whatever their numbers in the panorama. Adding image1 first keeps its coordinates first in the
// candidates.
void ImageMatch::featureMatchGridPair(MatchingImgPair& pair, const _REGISTRATION_CONFIG& config) const
{
    InputImages both;
    both.addImage(images_->get(pair.image1));
    both.addImage(images_->get(pair.image2));
    FeatureMatch(config).matchImageListFeatures(both);
    pair.featurePairs = findFeatureLinks(both, 0, 1);
}

int ImageMatch::countCommonFeatures(const InputImages& images, int i, int j)
{
    return int(findFeatureLinks(images, i, j).size());
}

} // namespace vlx::VxMatching

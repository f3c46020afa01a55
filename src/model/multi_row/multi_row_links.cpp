#include "model/multi_row/panorama_multi_row.h"

#include "core/threads/thread_pool.h"
#include "model/engine/focal_length_groups.h"
#include "model/multi_row/closing_strips.h"
#include "model/multi_row/nearest_overlaps.h"
#include "model/multi_row/ring_gap.h"
#include "model/multi_row/seam_detours.h"
#include "registration/stacks/hdr_classification.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace vlx {
namespace {

using VxMatching::ImageMatch;
using VxMatching::MatchingImgPair;

/// How many links each image has inside its exposure stack, and to other stacks.
class LinkCounts {
public:
    explicit LinkCounts(int imageCount) : inside_(imageCount), outside_(imageCount) {}

    void add(const MatchingImgPair& pair, bool sameStack)
    {
        std::vector<int>& counts = sameStack ? inside_ : outside_;
        ++counts[pair.image1];
        ++counts[pair.image2];
    }

    bool worthSearching(int a, int b, bool sameStack) const
    {
        return sameStack ? std::max(inside_[a], inside_[b]) <= insideLimit : hasRoom(a, b, sameStack);
    }

    bool hasRoom(int a, int b, bool sameStack) const
    {
        return sameStack ? std::max(inside_[a], inside_[b]) < insideLimit
                         : std::max(outside_[a], outside_[b]) < outsideLimit;
    }

private:
    static constexpr int insideLimit = ImageMatch::getMaxIntraStackLinks();
    static constexpr int outsideLimit = ImageMatch::getMaxInterStackLinks() + 2;

    std::vector<int> inside_;
    std::vector<int> outside_;
};

/// The two ends of the rows count as adjacent, for grids that close the circle.
bool gridAllowsLink(const GridAlign& grid, int a, int b, int imageCount)
{
    const GridPosition first = grid.getGridPosition(a, imageCount);
    const GridPosition second = grid.getGridPosition(b, imageCount);
    if (!first.valid() || !second.valid())
        return true;
    const int columnsApart = std::abs(first.column - second.column);
    return (std::abs(first.row - second.row) <= 1 && columnsApart <= 1) || columnsApart == grid.columns() - 1;
}

/// Two images whose link a search looks for, by number in the list of all.
struct LinkCandidate {
    int a = 0, b = 0;
    double reach = 0; ///< how far beyond the alignment's overlap a search of the facing strips looks, in degrees
};

/// The overlaps of `placed` that `search` names. For the closing search, also the two images beside the gap of a
/// ring that stops short of closing by a little, which the alignment gives no overlap.
std::vector<LinkCandidate> linkCandidates(const InputImages& images, const std::vector<InputImage*>& placed,
                                          const VxMatching::ImagePairsList& linked, LinkSearch search)
{
    // An image keeps a few links; its nearest overlaps are the ones worth a search.
    constexpr int overlapsPerImage = 12;
    // The alignment of a ring that could not close has drifted by about this much at its seam.
    constexpr double seamDrift = 3;
    // The widest overlap that the feature match is not sure to find.
    constexpr double thinOverlap = 6;
    // A ring that drifted open misses by a few degrees; a wider gap is that of a row that stops short.
    constexpr double widestDriftGap = 0.25;
    // While no loop of links tells the length, the one that the files name holds, and a tag may be off by as much as
    // its rounding and a zoom's nominal settings leave: a ring of 36 frames of a 135 mm lens tagged 138 mm stopped
    // short by 8 degrees, as a row does, though its ends overlap. So far off, a ring held at its named length misses.
    constexpr double namedLengthSlack = 0.03;

    std::vector<LinkCandidate> candidates;
    if (search != LinkSearch::closingDetour && search != LinkSearch::closingGap) {
        for (const auto [first, second] : nearestOverlaps(placed, overlapsPerImage))
            candidates.push_back({images.indexOf(placed[first]), images.indexOf(placed[second])});
        return candidates;
    }
    if (search == LinkSearch::closingDetour)
        for (const auto& [a, b] : seamsHeldByDetours(images, placed, linked, /*looselyHeldOnly=*/false))
            candidates.push_back({a, b, seamDrift});
    // The alignment is not levelled yet, so the ring turns about an axis of its own.
    const std::optional<RingGap> gap = ringGap(placed, ringAxis(placed));
    if (!gap)
        return candidates;
    const auto narrowSide = [&](int image) {
        const PanoImage& full = *placed[image]->fullImage;
        return std::min(full.width(), full.height()) / pixelsPerDegree(*placed[image]);
    };
    const std::vector<double> named = namedFocalLengths(std::array{placed[gap->before], placed[gap->after]});
    const double namedSlack =
        std::ranges::all_of(named, [](double length) { return length > 0; }) ? namedLengthSlack * 360 : 0;
    if (gap->degrees <=
        std::max(widestDriftGap * std::min(narrowSide(gap->before), narrowSide(gap->after)), namedSlack)) {
        const int before = images.indexOf(placed[gap->before]), after = images.indexOf(placed[gap->after]);
        candidates.push_back({std::min(before, after), std::max(before, after), gap->degrees + thinOverlap});
    }
    return candidates;
}

void resetPlacement(InputImage& image, bool resetLens)
{
    tImageProjection& projection = image.projection;
    projection.orientation = {.fov = resetLens ? _ImageOrientation{}.fov : projection.orientation.fov};
    projection.vpYaw = projection.vpPitch = projection.vpX = projection.vpY = projection.vpZ = 0;
    if (resetLens && projection.lens)
        projection.lens->setLensTypeAndDistortion(0, 0, 0, 0, {}, {}, projection.lensType(), image.fullImage->width(),
                                                  image.fullImage->height());
}

} // namespace

void PanoramaMultiRow::updateConnectedImages(bool resetGeometry)
{
    if (resetGeometry)
        for (InputImage* image : images)
            resetPlacement(*image, detectFocalLengthAndDistortion(image->stitchParams.alignGroup));

    connectedImages.clear();
    invalidateBlendLayers();
    const ImagePairsList* set = getLargestImgSet();
    if (!set) {
        if (!images.empty())
            connectedImages.push_back(images[0]);
        return;
    }
    for (const MatchingImgPair* pair : *set)
        for (InputImage* image : {images.get(pair->image1), images.get(pair->image2)})
            if (getConnectedImageIndex(image) < 0)
                connectedImages.push_back(image);
}

int PanoramaMultiRow::getConnectedImageIndex(const InputImage* image) const
{
    const auto found = std::ranges::find(connectedImages, image);
    return found != connectedImages.end() ? int(found - connectedImages.begin()) : -1;
}

int PanoramaMultiRow::getImageIndex(const InputImage* image) const
{
    return std::max(images.indexOf(image), 0);
}

InputImage* PanoramaMultiRow::nearestConnected(int position, int direction) const
{
    if (position < 0 || position >= std::ssize(connectedImages))
        return nullptr;
    for (int i = getImageIndex(connectedImages[position]) + direction; i >= 0 && i < images.size(); i += direction)
        if (getConnectedImageIndex(images[i]) >= 0)
            return images[i];
    return nullptr;
}

std::vector<std::unique_ptr<MatchingImgPair>> PanoramaMultiRow::findMissingLinks(const ImagePairsList& linked,
                                                                                 const ProgressCallback& progress,
                                                                                 LinkSearch search,
                                                                                 int* matchedByLikeness)
{
    constexpr double largestUsableError = 2;
    constexpr double viewpointRadius = 0.04;
    // The overlap that closes a ring may be too thin for more. Where nothing else holds its seam, points that fit
    // one turn of the two images along the alignment are what can, if they fix that turn with some to spare.
    const bool closing = search == LinkSearch::closingDetour || search == LinkSearch::closingGap;
    const size_t fewestControlPoints = closing ? 4 : 8;
    const bool viewpointOnly = search == LinkSearch::viewpointMoved;

    const ImagePairsList* set = getLargestImgSet();
    if (!set || set->empty() || set->rmsError > largestUsableError)
        return {};

    const auto sameStack = [this](int a, int b) {
        return hdr::hdrClassification::sameStackInput(images[a], images[b], &gridAlign, a, b);
    };
    LinkCounts counts(images.size());
    for (const MatchingImgPair* pair : *set)
        counts.add(*pair, sameStack(pair->image1, pair->image2));

    std::vector<std::unique_ptr<MatchingImgPair>> links;
    std::vector<double> reaches;
    for (const auto& [a, b, reach] : linkCandidates(images, connectedImages, linked, search)) {
        const bool viewpointMoved =
            images[a]->stitchParams.alignViewpointCorrection() || images[b]->stitchParams.alignViewpointCorrection();
        if (std::ranges::any_of(linked, [&](const MatchingImgPair* pair) { return pair->joins(a, b); }) ||
            std::ranges::any_of(links, [&](const auto& pair) { return pair->joins(a, b); }) ||
            (viewpointOnly && !viewpointMoved) || !gridAllowsLink(gridAlign, a, b, images.size()))
            continue;

        auto pair = std::make_unique<MatchingImgPair>(images, a, b);
        pair->stacked = sameStack(a, b);
        if (counts.worthSearching(a, b, pair->stacked)) {
            ensureFeatures(*pair);
            links.push_back(std::move(pair));
            reaches.push_back(reach);
        }
    }

    // The searches only read the images, so large sets with many overlaps search them side by side.
    const GuidedSearch guided{.runRansac = true, .radius = viewpointOnly ? viewpointRadius : GuidedSearch::usualRadius};
    std::vector<uint8_t> found(links.size()); // a byte each, as the searches write them side by side
    const auto searchLink = [&](int i) {
        found[i] = searchAlongAlignment(*links[i], guided) && links[i]->inliers.size() >= fewestControlPoints;
    };
    ThreadPool::pool.loop(0, int(links.size()), searchLink, tLoopStrategy::perItem, progress);
    // Points matched by their likeness alone, not along the alignment, must outnumber what a chance fit takes.
    constexpr size_t fewestMatchedPoints = 8;
    std::vector<const MatchingImgPair*> byLikeness;
    for (size_t i = 0; i < links.size(); ++i) {
        if (!found[i] && closing && lensType() != tLens::circularFisheye &&
            searchFacingStrips(*links[i], reaches[i], fewestMatchedPoints))
            byLikeness.push_back(links[i].get());
        else if (!found[i])
            links[i].reset();
    }
    std::erase(links, nullptr);

    // The strongest links get the room that the images have left.
    std::ranges::stable_sort(links, {},
                             [](const auto& pair) { return std::pair(-pair->weightedInliers(), pair->image1); });
    for (auto& pair : links) {
        if (counts.hasRoom(pair->image1, pair->image2, pair->stacked))
            counts.add(*pair, pair->stacked);
        else
            pair.reset();
    }
    std::erase(links, nullptr);
    if (matchedByLikeness)
        *matchedByLikeness = int(std::ranges::count_if(byLikeness, [&](const MatchingImgPair* pair) {
            return std::ranges::any_of(links, [pair](const auto& kept) { return kept.get() == pair; });
        }));
    return links;
}

int PanoramaMultiRow::addMissingLinks(const ProgressCallback& progress, LinkSearch search, int* matchedByLikeness)
{
    auto links = findMissingLinks(getPairsList(), progress, search, matchedByLikeness);
    for (auto& pair : links)
        imageMatch.addMatchingImgPair(std::move(pair));
    if (!links.empty())
        renewConnectedImages();
    return int(links.size());
}

void PanoramaMultiRow::renewConnectedImages()
{
    imageMatch.createSets();
    updateConnectedImages(/*resetGeometry=*/false);
}

} // namespace vlx

#include "registration/matching/image_match.h"

#include "core/threads/stage_progress.h"
#include "core/threads/thread_pool.h"
#include "photo/input_images.h"
#include "registration/grid/grid_align.h"
#include "registration/matching/feature_links.h"
#include "registration/matching/link_selection.h"
#include "registration/matching/sphere_consensus.h"

#include <algorithm>
#include <functional>
#include <mutex>

namespace vlx::VxMatching {
namespace {

/// Where cell `b` lies from cell `a`. The last column borders on the first, unless they are neighbours anyway.
tGridPair gridRelation(GridPosition a, GridPosition b, int columns)
{
    using enum tGridPair;
    constexpr tGridPair relations[3][3] = {
        {upLeft, above, upRight}, {left, sameCell, right}, {downLeft, below, downRight}};
    if (!a.valid() || !b.valid())
        return none;
    const int down = b.row - a.row;
    int across = b.column - a.column;
    if (columns > 2 && std::abs(across) == columns - 1)
        across = across > 0 ? -1 : 1;
    return std::abs(down) > 1 || std::abs(across) > 1 ? notAdjacent : relations[down + 1][across + 1];
}

GridRestriction gridRestriction(const GridAlign* grid, int a, int b, int imageCount)
{
    if (!grid)
        return {};
    GridRestriction restriction{.relation =
                                    gridRelation(grid->getGridPosition(a, imageCount),
                                                 grid->getGridPosition(b, imageCount), grid->actualColumns(imageCount)),
                                .rotation = grid->rotate(),
                                .byRows = grid->order() == tLayoutOrder::byRows};
    if (grid->strictOverlaps())
        restriction.overlap = {grid->horizontalPercent(imageCount), grid->verticalPercent()};
    return restriction;
}

bool hasCrop(const InputImage& image)
{
    return image.projection.crop.centreX >= 0 && image.projection.crop.isActive();
}

/// Takes the image for a perfect fisheye whose circle spans 180 degrees.
void assumeFisheye(const InputImage& image, double& focalDistance, std::shared_ptr<const MatchingImgPair::Lens>& lens)
{
    const tImageDimension& size = image.fullImage->dimension();
    const double hfov = 180 / image.projection.crop.radius * size.width / size.shorterSide;
    focalDistance = tImageProjection::planeDistance(size, hfov, tLens::circularFisheye);
    auto fisheye = std::make_shared<MatchingImgPair::Lens>();
    fisheye->setLensTypeAndDistortion(0, 0, 0, 0, {}, {}, tLens::circularFisheye, size.width, size.height);
    lens = std::move(fisheye);
}

/// In full-size pixels.
ImageCircle circleOf(const InputImage& image)
{
    const tImageDimension& size = image.fullImage->dimension();
    const _CircularCrop& crop = image.projection.crop;
    return {crop.centreX * size.width, crop.centreY * size.height, crop.radius * size.shorterSide / 2};
}

/// The lenses are not known yet when images are matched, so their models are left out.
MatchingImgPair createImagePair(const InputImages& images, int a, int b)
{
    MatchingImgPair pair(images, a, b);
    pair.lens1 = pair.lens2 = nullptr;
    pair.rmsError = 0;
    if (hasCrop(*images[a]) && hasCrop(*images[b])) {
        assumeFisheye(*images[a], pair.focal1, pair.lens1);
        assumeFisheye(*images[b], pair.focal2, pair.lens2);
    }
    pair.init_feature_pairs(images);
    return pair;
}

/// Verifies the candidates of images `a` and `b` with `a` as the first image of the pair.
MatchingImgPair verifiedOneWay(const InputImages& images, int a, int b, const GridAlign* grid, bool fisheye,
                               const _REGISTRATION_CONFIG& config)
{
    const GridRestriction restriction = gridRestriction(grid, a, b, images.size());
    MatchingImgPair pair = createImagePair(images, a, b);
    pair.gridNeighbours = restriction.relation != tGridPair::none;
    const VerificationOptions verification{.strongDistortion = fisheye, .grid = restriction};
    // The edges of two circles match one another at the same places, and a homography or turn agrees with them.
    if (pair.lens1)
        std::erase_if(pair.featurePairs, [&](const _ControlPointPair& candidate) {
            return liesOnBothRims(candidate, circleOf(*images[a]), circleOf(*images[b]));
        });
    pair.ransacFiltration(config, verification);
    if (!fisheye && ImageMatch::sufficientInliers(pair) && pair.keepMotionOfOneTurn(config, verification))
        pair.addSecondMotion(config, verification);
    // Fisheyes back to back overlap only near 90 degrees from both axes, where no homography holds.
    if (!pair.lens1 || restriction.relation != tGridPair::none)
        return pair;
    if (!ImageMatch::sufficientInliers(pair)) {
        pair.sphereFiltration(circleOf(*images[a]), circleOf(*images[b]));
        return pair;
    }
    // There a homography may still agree with some matches of repeated detail that both lenses see alike, such as
    // the tiles of a floor or the windows of a street: two lenses of 190 to 200 degrees back to back then kept 20 of
    // some 200 matches, laid one lens over the other, while one turn of the sphere explained 90 to 130 of them.
    // Where the turn keeps most of the homography's matches, both found the same motion and the homography is kept.
    MatchingImgPair turned = pair;
    turned.sphereFiltration(circleOf(*images[a]), circleOf(*images[b]));
    const auto sharedWithTurn = std::ranges::count_if(pair.inliers, [&](const _ControlPointPair& point) {
        return std::ranges::any_of(turned.inliers, [&](const _ControlPointPair& other) {
            return point.x1 == other.x1 && point.y1 == other.y1 && point.x2 == other.x2 && point.y2 == other.y2;
        });
    });
    const bool sameMotion = 2 * size_t(sharedWithTurn) > pair.inliers.size();
    if (!sameMotion && ImageMatch::sufficientInliers(turned) && turned.inliers.size() > pair.inliers.size())
        return turned;
    return pair;
}

/// The same pair with its two images exchanged.
MatchingImgPair exchanged(MatchingImgPair pair)
{
    std::swap(pair.image1, pair.image2);
    std::swap(pair.size1, pair.size2);
    std::swap(pair.focal1, pair.focal2);
    std::swap(pair.lens1, pair.lens2);
    for (ControlPoints* points : {&pair.featurePairs, &pair.inliers}) {
        for (_ControlPointPair& point : *points) {
            std::swap(point.x1, point.x2);
            std::swap(point.y1, point.y2);
            std::swap(point.angle1, point.angle2);
        }
    }
    return pair;
}

bool spansTenth(const ControlPoints& points, double _ControlPointPair::*coordinate, int side)
{
    const auto [least, most] = std::ranges::minmax(points, {}, coordinate);
    return 10 * (std::trunc(most.*coordinate) - std::trunc(least.*coordinate)) > side;
}

} // namespace

void ImageMatch::matchImages(const GridAlign* grid, int maxControlPoints, bool fisheye,
                             const _REGISTRATION_CONFIG& config, const _tprogress_info* progress,
                             const ProgressCallback& report)
{
    clearMatchingImgPairs();
    const int imageCount = images_->size();
    // Building a pair walks all features of both images, which over all pairs of a large set costs far more than
    // the verification of the few that overlap.
    std::vector<LinkedPair> linked = countLinkedPairs(*images_);
    std::erase_if(linked, [&](const LinkedPair& candidate) {
        return gridRestriction(grid, candidate.first, candidate.second, imageCount).relation == tGridPair::notAdjacent;
    });
    // Each image keeps only a few links in the end, so only its strongest candidates are worth verifying. A pair takes
    // the longer the more matches it has; verified first, the long ones no longer hold up the end of the loop.
    // Where neighbours in a row overlap by nine tenths or more, an image's strongest candidates all lie in its row. Two
    // such rows would hang on the one candidate between them with most links: a stray pair there that fails loses a
    // whole row, though it overlaps the next along its length, and a single pair holds two long rows loosely.
    std::vector<LinkedPair> strongest =
        strongestLinkedPairs(std::move(linked), imageCount, candidatesPerImage(), candidatesBetweenGroups());
    std::ranges::stable_sort(strongest, std::greater(), &LinkedPair::links);
    std::vector<std::pair<int, int>> candidates;
    candidates.reserve(strongest.size());
    for (const LinkedPair& candidate : strongest)
        candidates.emplace_back(candidate.first, candidate.second);

    const std::vector<int> places = placesByFile(*images_);
    std::vector<MatchingImgPair> verified;
    std::mutex verifiedMutex;
    const auto verify = [&](int index) {
        const auto [a, b] = candidates[index];
        // The consensus of a pair depends on which of its images comes first: the homography maps that one into the
        // other, and the candidates are drawn in its order. Between images that share only a narrow strip, false
        // matches among repeated detail can outnumber the true ones there in one direction and not in the other.
        MatchingImgPair pair = places[size_t(b)] < places[size_t(a)]
                                   ? exchanged(verifiedOneWay(*images_, b, a, grid, fisheye, config))
                                   : verifiedOneWay(*images_, a, b, grid, fisheye, config);
        if (!sufficientInliers(pair))
            return;
        pair.inlierCount = int(pair.inliers.size());
        pair.areaFiltration(maxControlPoints);
        pair.stacked = pair.isStacked();
        const std::lock_guard lock(verifiedMutex);
        verified.push_back(std::move(pair));
    };
    ThreadPool::pool.loop(0, int(candidates.size()), verify, tLoopStrategy::perItem, stageProgress(report, progress));

    // A total order, so that nothing depends on which thread finished first.
    std::ranges::sort(verified, {}, [](const MatchingImgPair& pair) {
        return std::array{pair.image1, -pair.inlierCount, pair.image2};
    });
    dissolveChainedStacks(verified, imageCount);
    for (const int index : selectLinks(verified, imageCount, getMaxIntraStackLinks(), getMaxInterStackLinks()))
        addMatchingImgPair(std::make_unique<MatchingImgPair>(std::move(verified[index])));
    createSets();
}

bool ImageMatch::sufficientInliers(const MatchingImgPair& pair)
{
    return double(pair.inliers.size()) >= MatchingImgPair::requiredInliers(pair.overlapPairCount) &&
           sufficientInlierDistribution(pair);
}

bool ImageMatch::sufficientInlierDistribution(const MatchingImgPair& pair)
{
    using Point = _ControlPointPair;
    const ControlPoints& points = pair.inliers;
    return !points.empty() &&
           (spansTenth(points, &Point::x1, pair.size1.x) || spansTenth(points, &Point::y1, pair.size1.y)) &&
           (spansTenth(points, &Point::x2, pair.size2.x) || spansTenth(points, &Point::y2, pair.size2.y));
}

} // namespace vlx::VxMatching

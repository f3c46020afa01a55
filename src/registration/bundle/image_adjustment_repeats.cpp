#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/incremental_run.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/links_round.h"
#include "registration/image_angles.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

using VxMatching::ImageMatch;
using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// The error, in the units of the pairs' errors, below which every link of a ring shot in order fits the others:
/// 1.5 % of the width, where a link that a repeated part of the scene bends misses by tens of percent.
constexpr double closeFit = 1;
/// Degrees of a whole turn, and by how many times the turns from shot to shot of a ring may add up to more or less:
/// shots held by hand point a little up and down, and links that leave a ring open fall short of it.
constexpr double fullTurn = 360;
constexpr double mostTurnSpread = 1.25;

/// Degrees: how far from its axis an image sees at its corners, through the lens that its projection holds.
double halfDiagonalField(const InputImage& image)
{
    const tImageDimension& size = image.fullImage->dimension();
    return toDegrees(std::atan(std::hypot(size.width, size.height) / 2 / image.projection.planeDistance(size)));
}

/// The axis of `image` in the world, as its projection places it.
tvec3<double> axisOf(const InputImage& image)
{
    return (rotationOf(image.projection.orientation) * tvec4<double>{0, 0, 1, 0}).xyz();
}

/// The images of `pairs` in the order of capture; empty where that is not known for all of them.
std::vector<int> shootingOrder(const InputImages& images, const ImagePairsList& pairs)
{
    std::vector<int> order = pairs.imageIndices();
    if (std::ranges::any_of(order, [&](int number) { return images[number]->dateIndex < 0; }))
        return {};
    std::ranges::sort(order, {}, [&](int number) { return images[number]->dateIndex; });
    return order;
}

/// Degrees: how far the axes turn from each image of `order` to the next, and from the last back to the first.
double turnRound(const InputImages& images, const std::vector<int>& order)
{
    double turn = 0;
    for (size_t k = 0; k < order.size(); ++k)
        turn += toDegrees(angleBetween(axisOf(*images[order[k]]), axisOf(*images[order[(k + 1) % order.size()]])));
    return turn;
}

} // namespace

ImagePairsList ImageAdjustment::shootingOrderLinks(const ImagePairsList& pairs) const
{
    const std::vector<int> order = shootingOrder(images, pairs);
    if (order.size() < 4)
        return {};
    std::vector<size_t> rank(size_t(images.size()));
    for (size_t k = 0; k < order.size(); ++k)
        rank[size_t(order[k])] = k;
    // Round a ring the last shot meets the first again. A repeated part of the scene may take the candidates of a
    // shot's features away from the next shot, but rarely from both the next and the one after.
    const size_t count = order.size();
    const auto near = [&](const MatchingImgPair* pair) {
        const size_t apart = (rank[size_t(pair->image1)] + count - rank[size_t(pair->image2)]) % count;
        return std::min(apart, count - apart) <= 2;
    };
    ImagePairsList links;
    for (MatchingImgPair* pair : pairs)
        if (near(pair))
            links.push_back(pair);
    const bool joinAll = links.imageIndices().size() == count && joinedWithout(links, {});
    return joinAll && !VxRegistration::linksCloseNoLoop(links) ? links : ImagePairsList{};
}

std::vector<MatchingImgPair*> ImageAdjustment::repeatedSceneLinks(ImagePairsList& pairs, ImageMatch& match)
{
    if (std::ranges::any_of(lensGroups, [](const lensImageGroup& lens) { return isFisheye(lens.lensType); }) ||
        (gridAlign && gridAlign->gridEnabled()))
        return {};
    ImagePairsList ordered = shootingOrderLinks(pairs);
    if (ordered.empty() || ordered.size() == pairs.size())
        return {};

    // The links of the order alone are aligned from scratch and everything put back afterwards: the alignment of all
    // starts as though this had not been done.
    const std::vector<MatchingImgPair> links = linksOf(pairs);
    const std::vector<tImageProjection> starts = projectionsOf();
    const std::vector<lensImageGroup> lenses = lensGroups;
    const double listError = pairs.rmsError;
    const bool closeNoLoop = std::exchange(linksCloseNoLoop, VxRegistration::linksCloseNoLoop(ordered));
    // They tell where the images lie only as the links of a ring shot in order do: each fits the others closely, and
    // shot after shot the axes turn once round and no further. A shuffled order jumps to and fro, and links that
    // hold a repeated part among them miss where the ring closes.
    bool ran = IncrementalRun(*this, ordered, match).run({});
    ordered.updateRmsErrors();
    const double turn = turnRound(images, shootingOrder(images, pairs));
    ran = ran && std::ranges::all_of(ordered, [](const MatchingImgPair* pair) { return pair->rmsError < closeFit; }) &&
          turn > fullTurn / mostTurnSpread && turn < fullTurn * mostTurnSpread;
    std::vector<MatchingImgPair*> repeats;
    for (MatchingImgPair* pair : pairs) {
        if (!ran || std::ranges::find(ordered, pair) != ordered.end())
            continue;
        const InputImage& a = *images[pair->image1];
        const InputImage& b = *images[pair->image2];
        // Placed by the shots before and after them, the two images look so far apart that their frames share no
        // direction, and still their points match: they show two like parts of the scene, not one.
        if (toDegrees(angleBetween(axisOf(a), axisOf(b))) > halfDiagonalField(a) + halfDiagonalField(b))
            repeats.push_back(pair);
    }

    linksCloseNoLoop = closeNoLoop;
    lensGroups = lenses;
    for (int number = 0; number < images.size(); ++number)
        images[number]->projection = starts[size_t(number)];
    for (size_t k = 0; k < links.size(); ++k) {
        pairs.pairs[k]->inliers = links[k].inliers;
        pairs.pairs[k]->rmsError = links[k].rmsError;
        pairs.pairs[k]->standing = links[k].standing;
    }
    pairs.rmsError = listError;
    return repeats;
}

} // namespace vlx::VxRegistration

#include "core/interface/debug_message.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/incremental_run.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/shooting_order_doubt.h"
#include "registration/image_angles.h"
#include "registration/placement/metadata_or_grid_align.h"
#include "render/overlap/image_overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
/// The error below which a link of such a ring that sees an object near the camera still helps to place its images:
/// the object's parallax, where the camera did not turn about its lens, makes it miss by some percent of the width.
constexpr double nearObjectFit = 5;
/// The error below which every link from one shot to the next fits the others. Such links close no loop, and
/// through the right lens each fits its points about as closely as their noise lets, 0.03-0.5 along rows of 28-50 mm
/// shot along a fence, also of two lengths; through one that cannot map the frames, as an ordinary lens those of a
/// fisheye, they missed by 0.8-0.9.
constexpr double closeChainFit = 0.6;

/// Degrees: how far from its axis an image sees at its corners, through the lens that its projection holds.
double halfDiagonalField(const InputImage& image)
{
    const tImageDimension& size = image.fullImage->dimension();
    return toDegrees(std::atan(std::hypot(size.width, size.height) / 2 / image.projection.planeDistance(size)));
}

/// Degrees: how far from its axis an image sees at the middle of its sides, across its width.
double halfWidthField(const InputImage& image)
{
    const tImageDimension& size = image.fullImage->dimension();
    return toDegrees(std::atan(size.width / 2.0 / image.projection.planeDistance(size)));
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

/// Whether the frames of `order`, one beside the next, reach less than once round: those of a ring reach back to the
/// first.
bool reachLessThanOnceRound(const InputImages& images, const std::vector<int>& order)
{
    double turn = 0, widest = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        if (k + 1 < order.size())
            turn += toDegrees(angleBetween(axisOf(*images[order[k]]), axisOf(*images[order[k + 1]])));
        widest = std::max(widest, 2 * halfDiagonalField(*images[order[k]]));
    }
    return turn + widest < fullTurn;
}

/// Whether every step from one image of `order` to the next turns about one axis the same way, as along a row shot in
/// order: a link that folds the row back onto a copy of its scene turns one step the other way.
bool turnsOneWay(const InputImages& images, const std::vector<int>& order)
{
    std::vector<tvec3<double>> steps;
    tvec3<double> sum{0, 0, 0};
    for (size_t k = 0; k + 1 < order.size(); ++k) {
        steps.push_back(cross(axisOf(*images[order[k]]), axisOf(*images[order[k + 1]])));
        sum += steps.back();
    }
    return std::ranges::all_of(steps, [&](const tvec3<double>& step) { return dot(step, sum) > 0; });
}

} // namespace

ImageAdjustment::KeptAlignment ImageAdjustment::keptAlignment(const ImagePairsList& pairs) const
{
    return {linksOf(pairs), projectionsOf(), lensGroups, pairs.rmsError, linksCloseNoLoop};
}

void ImageAdjustment::putBack(ImagePairsList& pairs, const KeptAlignment& kept)
{
    linksCloseNoLoop = kept.closeNoLoop;
    lensGroups = kept.lenses;
    for (int number = 0; number < images.size(); ++number)
        images[number]->projection = kept.projections[size_t(number)];
    for (size_t k = 0; k < kept.links.size(); ++k) {
        const MatchingImgPair& link = kept.links[k];
        pairs.pairs[k]->inliers = link.inliers;
        pairs.pairs[k]->inlierCount = link.inlierCount;
        pairs.pairs[k]->overlapPairCount = link.overlapPairCount;
        pairs.pairs[k]->rmsError = link.rmsError;
        pairs.pairs[k]->standing = link.standing;
    }
    pairs.rmsError = kept.listError;
}

ImagePairsList ImageAdjustment::shootingOrderChain(const ImagePairsList& pairs) const
{
    const std::vector<int> order = shootingOrder(images, pairs);
    if (order.size() < 3)
        return {};
    ImagePairsList chain;
    for (size_t k = 0; k + 1 < order.size(); ++k) {
        const auto step = std::ranges::find_if(pairs, [&](const MatchingImgPair* pair) {
            return pair->joins(order[k], order[k + 1]) && !pair->inliers.empty();
        });
        if (step == pairs.end())
            return {};
        chain.push_back(*step);
    }
    return chain;
}

bool ImageAdjustment::missesFarAlongRow(const MatchingImgPair& pair) const
{
    // The far scene beside a near object misses by the object's parallax, some percent of the frame; a copy of a part
    // of the scene by the distance between the copies, and as they are seen in one frame, by much of its width.
    constexpr double farMiss = 0.25; ///< of the width of the first image
    const auto [low, high] = std::minmax(pair.image1, pair.image2);
    std::vector<double> misses = pointMissesOf({pair}, {low, high});
    if (misses.empty())
        return false;
    std::ranges::nth_element(misses, misses.begin() + std::ssize(misses) / 2);
    return misses[misses.size() / 2] > farMiss * images[pair.image1]->fullImage->dimension().width;
}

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
    const std::vector<int> order = shootingOrder(images, pairs);
    if (order.empty())
        return {};

    // The links of the order alone are aligned from scratch and everything put back afterwards: the alignment of all
    // starts as though this had not been done.
    const KeptAlignment kept = keptAlignment(pairs);
    const std::vector<MatchingImgPair>& links = kept.links;
    const auto putBack = [&] { this->putBack(pairs, kept); };
    // Only links of the order that fit one another closely tell where the images lie.
    const auto alignedAlone = [&](ImagePairsList& ordered, double bound) {
        linksCloseNoLoop = VxRegistration::linksCloseNoLoop(ordered);
        const bool ran = IncrementalRun(*this, ordered, match).run({});
        ordered.updateRmsErrors();
        return ran && std::ranges::all_of(ordered, [&](const MatchingImgPair* pair) { return pair->rmsError < bound; });
    };
    const auto others = [&](const ImagePairsList& ordered) {
        std::vector<MatchingImgPair*> rest;
        for (MatchingImgPair* pair : pairs)
            if (std::ranges::find(ordered, pair) == ordered.end())
                rest.push_back(pair);
        return rest;
    };

    std::vector<MatchingImgPair*> repeats;
    // A pair that stays may hold a second motion of points that match a copy too: those whose second motion misses by
    // much of a frame where the order's own links place the images.
    std::vector<MatchingImgPair*> copiedMotions;
    const auto noteCopiedMotions = [&] {
        for (size_t k = 0; k < links.size(); ++k) {
            MatchingImgPair second = links[k];
            std::erase_if(second.inliers,
                          [](const VxMatching::_ControlPointPair& point) { return !point.secondMotion; });
            if (!second.inliers.empty() && std::ranges::find(repeats, pairs.pairs[k]) == repeats.end() &&
                missesFarAlongRow(second))
                copiedMotions.push_back(pairs.pairs[k]);
        }
    };
    // The links of a ring shot in order tell where its images lie where shot after shot the axes turn once round and
    // no further. A shuffled order jumps to and fro, and links that hold a repeated part among them miss where the ring
    // closes; so do those of a row whose copies linked its ends, and the row's own links may still tell.
    // Where `alongRow`, also a pair whose points miss by much of a frame where the ring places its images, as one of
    // shots two apart that the copies place a period off; the second motions that miss so are noted too.
    const auto closesRound = [&](ImagePairsList round, bool alongRow) {
        // Most of those links fit closely where they tell where the images lie. An object near a camera that did not
        // turn about its lens makes only the links of the overlaps that see it miss, by its parallax; one that a like
        // object elsewhere took may miss by far more, and the others still place the images where they join every one
        // without it. A ring that false links turned too far or not far enough misses in all of them.
        const bool ran = alignedAlone(round, std::numeric_limits<double>::infinity());
        std::vector<MatchingImgPair*> missing;
        for (MatchingImgPair* pair : round)
            if (pair->rmsError >= nearObjectFit)
                missing.push_back(pair);
        const bool aligned =
            ran && joinedWithout(round, missing) &&
            2 * std::ranges::count_if(round, [](const MatchingImgPair* pair) { return pair->rmsError < closeFit; }) >=
                std::ssize(round.pairs);
        // The turn counts the step from the last shot back to the first, which only the links of a ring join: two
        // rows shot one after the other, overlapping over part of their length, turn about once round with that step,
        // but their links stop at both ends, no full turn holds the lengths, and the rows' far ends lie as far apart
        // as the lengths let them drift.
        const double turn = turnRound(images, order);
        const bool closes = aligned && turn > fullTurn / mostTurnSpread && turn < fullTurn * mostTurnSpread &&
                            linksGoRoundTheirRow(images, round);
        if (closes)
            for (MatchingImgPair* pair : others(round)) {
                const InputImage& a = *images[pair->image1];
                const InputImage& b = *images[pair->image2];
                // Placed by the shots before and after them, the two images look so far apart that their frames share
                // no direction, and still their points match: they show two like parts of the scene, not one.
                if (toDegrees(angleBetween(axisOf(a), axisOf(b))) > halfDiagonalField(a) + halfDiagonalField(b) ||
                    (alongRow && missesFarAlongRow(*pair)))
                    repeats.push_back(pair);
            }
        // Round a ring laid by its views, the frames of one view beside the frames of the next hold such a second
        // motion as a row's do, and left in, it pulls the views onto the copies.
        if (closes && alongRow)
            noteCopiedMotions();
        return closes;
    };
    if (ImagePairsList round = shootingOrderLinks(pairs); !round.empty() && round.size() < pairs.size()) {
        const bool closes = closesRound(round, /*alongRow=*/false);
        putBack();
        if (closes)
            return repeats;
    }

    // Along a row shot in order, each shot overlaps the next, and a link to a copy of a part of the scene between
    // shots further apart says they turned by the distance between the copies: strong, such links placed an image
    // before its neighbours and folded the row onto the copy. The links from shot to shot tell where the images lie
    // where they turn one way all along: such a link can hold the copy too, but most of its points see the place
    // itself, as only the overlap of the two shots holds all of it, and the verification finds those first. A second
    // motion among them is left out here, as it would miss what the others fit.
    // The images whose steps turn one way along the row: one of each view where the row is laid by its views.
    std::vector<int> turning = order;
    const auto alongChain = [&](ImagePairsList chain) {
        for (MatchingImgPair* pair : chain)
            std::erase_if(pair->inliers, [](const VxMatching::_ControlPointPair& point) { return point.secondMotion; });
        // Round a ring the shots' own links place the last shot only as far from the first as their lengths let the
        // row drift, and the links that close it miss by that.
        if (!alignedAlone(chain, closeChainFit) || !turnsOneWay(images, turning) ||
            !linksRunAlongOneRow(images, chain) || !reachLessThanOnceRound(images, order) ||
            linksGoRound(images, pairs))
            return false;
        // Where the links from shot to shot place two images so that their frames share more than half of their
        // width, the points of a pair between them lie where both see one place, whichever copy they show, and they
        // should fit that place: a pair that misses so far there says those links are false, as where each shot's
        // link to the next matched the copy beside the overlap. Nothing is left out then.
        bool contradicted = false;
        for (MatchingImgPair* pair : others(chain))
            if (missesFarAlongRow(*pair)) {
                const InputImage& a = *images[pair->image1];
                const InputImage& b = *images[pair->image2];
                contradicted = contradicted || toDegrees(angleBetween(axisOf(a), axisOf(b))) <
                                                   (halfWidthField(a) + halfWidthField(b)) / 2;
                repeats.push_back(pair);
            }
        if (contradicted) {
            repeats.clear();
            return false;
        }
        noteCopiedMotions();
        return true;
    };

    // Where the period of the repeated part is not a whole number of steps, the matching may find no link from a shot
    // to the next, or only one to the copy beside the overlap, and the links from shot to shot never tell. The row
    // laid in the order of capture, each shot a like step beside the one before, finds the links of the overlaps
    // themselves; they stand in place of those found before only where they tell a row that turns one way, or a ring
    // that goes once round, and leave links to copies out.
    // Where the matching gives no reason to doubt them, the row laid in order finds the links that it found.
    // The frames of one view, as the exposures of a stack, lie at one place of the row and link where they lie on one
    // another, or as the matching linked them where they do not match there.
    const bool inDoubt = shootingOrderInDoubt(images, order, pairs);
    const std::vector<std::vector<int>> views =
        inDoubt ? viewsAlongOrder(images, order, pairs) : std::vector<std::vector<int>>{};
    const LinksAlongRow laidLinks = inDoubt ? neighbourLinksAlongRow(views, pairs) : LinksAlongRow{};
    // Round a ring the last view links back to the first too: the row is tried first, then the ring.
    const bool closing = laidLinks.steps.size() == views.size();
    turning.clear();
    for (const std::vector<int>& view : views)
        turning.push_back(view.front());
    for (const bool ring : {false, true}) {
        if (laidLinks.steps.empty() || (ring && !closing))
            break;
        std::vector<MatchingImgPair> along(laidLinks.steps.begin(), laidLinks.steps.end() - (closing && !ring ? 1 : 0));
        along.insert(along.end(), laidLinks.withinViews.begin(), laidLinks.withinViews.end());
        const size_t firstAdded = pairs.pairs.size();
        ImagePairsList laid;
        const auto install = [&] {
            laid = {};
            for (const MatchingImgPair& link : along) {
                const auto pair = std::ranges::find_if(
                    pairs, [&](const MatchingImgPair* pair) { return pair->joins(link.image1, link.image2); });
                if (pair == pairs.end()) {
                    pairs.push_back(match.addMatchingImgPair(std::make_unique<MatchingImgPair>(link)));
                    laid.push_back(pairs.pairs.back());
                    continue;
                }
                (*pair)->inliers = link.inliers;
                (*pair)->inlierCount = link.inlierCount;
                (*pair)->overlapPairCount = link.overlapPairCount;
                (*pair)->rmsError = MatchingImgPair::unknownError;
                laid.push_back(*pair);
            }
            for (const std::vector<int>& view : views)
                for (size_t k = 0; k + 1 < view.size(); ++k) {
                    const auto joins = [&](const MatchingImgPair* pair) { return pair->joins(view[k], view[k + 1]); };
                    // Exposures far apart may match neither where they lie nor as the matching linked them.
                    if (const auto found = std::ranges::find_if(pairs, joins);
                        std::ranges::none_of(laid, joins) && found != pairs.end())
                        laid.push_back(*found);
                }
        };
        install();
        if ((ring ? closesRound(laid, /*alongRow=*/true) : alongChain(laid)) && !repeats.empty()) {
            debug_message("Laid in the order of capture, the %s links every shot to the next; %d links to copies of "
                          "a repeated part of the scene are left out",
                          ring ? "ring" : "row", int(repeats.size()));
            putBack();
            install();
            for (MatchingImgPair* pair : copiedMotions)
                std::erase_if(pair->inliers,
                              [](const VxMatching::_ControlPointPair& point) { return point.secondMotion; });
            return repeats;
        }
        putBack();
        // The match may hold `pairs` as its largest set, from which deleting a pair also takes it out: each link laid
        // here leaves the list before it is deleted, or a link found before would go in its place.
        while (pairs.pairs.size() > firstAdded) {
            MatchingImgPair* added = pairs.pairs.back();
            pairs.pairs.pop_back();
            match.deletePair(added);
        }
        repeats.clear();
        copiedMotions.clear();
    }

    // Where the matching's links were in doubt and nothing here told the true ones, they stay as found, and the
    // alignment may fold onto the copies: that is said, not a focal length that folded overlaps fit.
    const auto untold = [&] {
        if (inDoubt && repeats.empty())
            repeatsUntold = order;
    };
    turning = order;
    ImagePairsList chain = shootingOrderChain(pairs);
    if (chain.empty() || chain.size() == pairs.size()) {
        untold();
        return {};
    }
    alongChain(chain);
    putBack();
    for (MatchingImgPair* pair : copiedMotions)
        std::erase_if(pair->inliers, [](const VxMatching::_ControlPointPair& point) { return point.secondMotion; });
    untold();
    return repeats;
}

std::vector<MatchingImgPair*> ImageAdjustment::refitsApart(ImagePairsList& pairs, ImageMatch& match)
{
    std::vector<MatchingImgPair*> refitted;
    for (MatchingImgPair* pair : pairs)
        if (pair->turnRefitted && !pair->inliers.empty())
            refitted.push_back(pair);
    if (refitted.empty() || !joinedWithout(pairs, refitted))
        return {};

    // The others are aligned alone from scratch and everything put back afterwards, as for the links of a ring.
    const KeptAlignment kept = keptAlignment(pairs);
    ImagePairsList others;
    for (MatchingImgPair* pair : pairs)
        if (std::ranges::find(refitted, pair) == refitted.end())
            others.push_back(pair);
    linksCloseNoLoop = VxRegistration::linksCloseNoLoop(others);
    std::vector<MatchingImgPair*> apart;
    // The far scene beside a near object lies where both frames see it; a copy of a panel that repeats along an
    // object one or two metres away can be matched by frames turned further apart than the lens sees, and its points
    // then fit one turn through a lens of another length.
    if (IncrementalRun(*this, others, match).run({}))
        for (MatchingImgPair* pair : refitted) {
            double closeness = 0;
            if (!doesOverlap(images[pair->image1], images[pair->image2], tInputSize::full, closeness, 0))
                apart.push_back(pair);
        }
    putBack(pairs, kept);
    if (!apart.empty())
        debug_message("Placed by the other pairs, %d pairs refitted as one turn join frames that share no direction",
                      int(apart.size()));
    return apart;
}

} // namespace vlx::VxRegistration

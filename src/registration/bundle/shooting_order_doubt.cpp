#include "registration/bundle/shooting_order_doubt.h"

#include "core/interface/debug_message.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>

namespace vlx::VxRegistration {

using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

namespace {

/// How far most control points of `pair`, which holds some, lie from where they lie in the other image, as a share of
/// the first image's width. Point by point, as the mean of a link that holds both a place and its copy may come out
/// small too.
double usualShift(const InputImages& images, const MatchingImgPair& pair)
{
    std::vector<double> lengths;
    for (const VxMatching::_ControlPointPair& point : pair.inliers)
        lengths.push_back(std::hypot(point.x1 - point.x2, point.y1 - point.y2));
    std::ranges::nth_element(lengths, lengths.begin() + std::ssize(lengths) / 2);
    return lengths[lengths.size() / 2] / double(images[pair.image1]->fullImage->dimension().width);
}

/// Whether the files of both images tell one exposure: the frames of a stack, shot in turn, differ in it.
bool sameExposure(const InputImage& a, const InputImage& b)
{
    // In exposure steps: well below the third of a step that brackets differ by at least.
    constexpr double sameWithin = 1.0 / 6;
    double evA = ImgMetadata::invalidEV, evB = ImgMetadata::invalidEV;
    a.metadata.EVfromExif(evA);
    b.metadata.EVfromExif(evB);
    return evA != ImgMetadata::invalidEV && evB != ImgMetadata::invalidEV && std::abs(evA - evB) < sameWithin;
}

} // namespace

bool showsOneView(const InputImages& images, const MatchingImgPair& pair)
{
    // Of the width of a frame: how far most points of two frames of one view, as of a stack of exposures, lie apart.
    constexpr double oneViewStep = 0.1;
    return !pair.inliers.empty() && usualShift(images, pair) < oneViewStep;
}

std::vector<std::vector<int>> viewsAlongOrder(const InputImages& images, const std::vector<int>& order,
                                              const ImagePairsList& pairs)
{
    // Of the width of a frame: how far frames shot by hand at one place, a degree or so apart, lie apart at most.
    constexpr double onePlace = 0.025;
    // Of the step beside them: how far apart frames shot again at one place lie at most, where the hand moves them
    // further than onePlace. The shots of a slow pan take like steps.
    constexpr double againAtOnePlace = 0.3;
    const auto shiftBetween = [&](int a, int b) -> std::optional<double> {
        const auto link = std::ranges::find_if(
            pairs, [&](const MatchingImgPair* pair) { return pair->joins(a, b) && !pair->inliers.empty(); });
        return link == pairs.end() ? std::nullopt : std::optional(usualShift(images, **link));
    };
    std::vector<std::vector<int>> views;
    for (size_t k = 0; k < order.size(); ++k) {
        const int number = order[k];
        const auto link = views.empty() ? pairs.end() : std::ranges::find_if(pairs, [&](const MatchingImgPair* pair) {
            return pair->joins(views.back().back(), number) && !pair->inliers.empty();
        });
        // A slow pan steps so little from shot to shot that its points lie within a tenth of a frame too, but each
        // shot of it is a view of its own: laid at one place, its neighbours match nowhere. The frames of a stack
        // differ in exposure, and frames shot again at one exposure lie on one another, or much closer together than
        // either lies to the shot beside them.
        const auto onOneAnother = [&] {
            const double shift = usualShift(images, **link);
            if (shift < onePlace)
                return true;
            const auto stepBeside = std::max(k >= 2 ? shiftBetween(order[k - 2], order[k - 1]) : std::nullopt,
                                             k + 1 < order.size() ? shiftBetween(number, order[k + 1]) : std::nullopt);
            return stepBeside && shift < againAtOnePlace * *stepBeside;
        };
        const bool oneView = link != pairs.end() && showsOneView(images, **link) &&
                             (!sameExposure(*images[views.back().back()], *images[number]) || onOneAnother());
        // The exposures of a stack found in the files lie at one place also where the matching left the link between
        // two of them without points: a stack split in two views laid the row one view too long, and folded it.
        const bool sameStack = !views.empty() && images[number]->stackIndex >= 0 &&
                               images[number]->stackIndex == images[views.back().back()]->stackIndex;
        if (!sameStack && !oneView)
            views.emplace_back();
        views.back().push_back(number);
    }
    return views;
}

bool shootingOrderInDoubt(const InputImages& images, const std::vector<int>& order, const ImagePairsList& pairs)
{
    // Of the width of a frame: how far a step may stray from the others, as hand-held shots do, before it doubts.
    constexpr double strayStep = 0.25;
    const size_t count = order.size();
    if (count < 3)
        return false;
    std::vector<size_t> rank(size_t(images.size()));
    for (size_t k = 0; k < count; ++k)
        rank[size_t(order[k])] = k;
    const auto linkOf = [&](size_t k, size_t l) -> const MatchingImgPair* {
        const auto pair = std::ranges::find_if(pairs, [&](const MatchingImgPair* pair) {
            return pair->joins(order[k], order[l]) && !pair->inliers.empty();
        });
        return pair == pairs.end() ? nullptr : *pair;
    };
    const auto widthOf = [&](int number) { return double(images[number]->fullImage->dimension().width); };
    std::vector<const MatchingImgPair*> steps(count - 1);
    for (size_t k = 0; k + 1 < count; ++k)
        steps[k] = linkOf(k, k + 1);
    const auto oneView = [&](size_t k) { return steps[k] && showsOneView(images, *steps[k]); };
    // Where a link joins frames of unequal sizes, as a reduced copy and a whole frame, its points lie in pixels of two
    // scales: their offsets are no motion that compares with the others, and such a link shows neither a step nor a
    // place twice. It still links its shots.
    const auto comparable = [&](const MatchingImgPair& pair) { return pair.size1 == pair.size2; };
    // The motion of each step, from the shot to the next, in pixels of the first, and the usual one, where three or
    // more steps show it. Frames of one view take no step along the row: where most shots are stacks of exposures the
    // usual step would be none.
    std::vector<std::optional<_tpointd>> motions(count - 1);
    std::vector<double> xs, ys;
    for (size_t k = 0; k + 1 < count; ++k)
        if (steps[k] && comparable(*steps[k])) {
            const _tpointd offset = steps[k]->averageInlierOffset();
            motions[k] = steps[k]->image1 == order[k] ? offset : offset * -1;
            if (!oneView(k)) {
                xs.push_back(motions[k]->x);
                ys.push_back(motions[k]->y);
            }
        }
    std::ranges::nth_element(xs, xs.begin() + std::ssize(xs) / 2);
    std::ranges::nth_element(ys, ys.begin() + std::ssize(ys) / 2);
    const bool stepKnown = xs.size() >= 3;
    const _tpointd usual = stepKnown ? _tpointd{xs[xs.size() / 2], ys[ys.size() / 2]} : _tpointd{0, 0};
    const double usualLength = std::hypot(usual.x, usual.y);
    // Across the row: a step up to the next row strays that way, a copy of the scene lies along the row.
    const auto alongRow = [&](const _tpointd& motion, int number) {
        return usualLength > 0 &&
               std::abs(motion.x * usual.y - motion.y * usual.x) / usualLength <= strayStep * widthOf(number);
    };

    // A link across to a frame of one view with the shot passed over, as to the next frame of its stack, links that
    // shot too: the darkest frame of a stack and the brightest of the next may link nothing for their exposures alone.
    for (size_t k = 0; k + 1 < count; ++k)
        for (const MatchingImgPair* across : {k > 0 && !oneView(k - 1) ? linkOf(k - 1, k + 1) : nullptr,
                                              k + 2 < count && !oneView(k + 1) ? linkOf(k, k + 2) : nullptr})
            if (!steps[k] && across &&
                (!stepKnown || (comparable(*across) && alongRow(across->averageInlierOffset(), across->image1)))) {
                debug_message("Shots %d and %d, taken one after the other, are not linked, those beside them are",
                              order[k], order[k + 1]);
                return true;
            }
    // Shots taken apart whose points lie much less than a step apart show one place twice, or two like parts of it,
    // unless every shot between them shows it too, as a stack of exposures does.
    const auto close = [&](const MatchingImgPair& pair) {
        if (!comparable(pair))
            return false;
        const _tpointd offset = pair.averageInlierOffset();
        const double length = std::hypot(offset.x, offset.y);
        return length < strayStep * widthOf(pair.image1) && (!stepKnown || length < usualLength / 2);
    };
    for (const MatchingImgPair* pair : pairs) {
        const auto [first, last] = std::minmax(rank[size_t(pair->image1)], rank[size_t(pair->image2)]);
        const size_t apart = last - first;
        if (apart >= 2 && apart + 1 < count && !pair->inliers.empty() && close(*pair) &&
            !std::ranges::all_of(std::views::iota(first, last),
                                 [&](size_t k) { return steps[k] && close(*steps[k]); })) {
            debug_message("Shots %d and %d, taken %d apart, link points that lie close together", pair->image1,
                          pair->image2, int(apart));
            return true;
        }
    }
    if (!stepKnown)
        return false;
    const auto strayOf = [&](size_t k) { return std::hypot(motions[k]->x - usual.x, motions[k]->y - usual.y); };
    const auto keeps = [&](size_t k) { return motions[k] && strayOf(k) <= strayStep * widthOf(order[k]); };
    // A row shot back and forth turns many steps the other way at once; a copy takes one step aside. The frames of a
    // stack take none.
    for (size_t k = 0; k + 1 < count; ++k)
        if (motions[k] && !keeps(k) && !oneView(k) && alongRow(*motions[k], order[k]) && (k == 0 || keeps(k - 1)) &&
            (k + 2 == count || keeps(k + 1))) {
            debug_message("Shots %d and %d, taken one after the other, link a step %.0f pixels off the others",
                          order[k], order[k + 1], strayOf(k));
            return true;
        }
    // Along a stretch of like steps that reaches less than a frame, shots further apart lie further apart than one
    // step: a link that shows less, or the other way, holds a copy. Round a ring a stretch reaching past a frame
    // meets its start again.
    for (const MatchingImgPair* pair : pairs) {
        const auto [first, last] = std::minmax(rank[size_t(pair->image1)], rank[size_t(pair->image2)]);
        if (last - first < 2 || pair->inliers.empty() ||
            !std::ranges::all_of(std::views::iota(first, last), [&](size_t k) { return keeps(k); }))
            continue;
        _tpointd added{0, 0};
        for (size_t k = first; k < last; ++k)
            added = added + *motions[k];
        const _tpointd offset = pair->averageInlierOffset();
        const _tpointd motion = pair->image1 == order[first] ? offset : offset * -1;
        if (std::hypot(added.x, added.y) < images[order[first]]->fullImage->dimension().width &&
            (motion.x * usual.x + motion.y * usual.y) / usualLength < usualLength) {
            debug_message("Shots %d and %d, taken %d apart, link less than a step apart", pair->image1, pair->image2,
                          int(last - first));
            return true;
        }
    }
    return false;
}

} // namespace vlx::VxRegistration

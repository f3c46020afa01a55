#include "photo/input_images.h"
#include "photo/options/registration_config.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/neighbours/feature_match.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

using VxMatching::ImagePairsList;
using VxMatching::MatchingImgPair;

ImageAdjustment::LinksAlongRow ImageAdjustment::neighbourLinksAlongRow(const std::vector<std::vector<int>>& views,
                                                                       const ImagePairsList& pairs) const
{
    // Of the diagonal: how far from where the laid row puts it a feature is looked for, wide enough for the shake of a
    // hand-held camera, a degree or two up, down or round. The steps tried lie so much of it apart that one of them
    // comes near enough the true step for most of the overlap to match.
    constexpr double radius = 0.06, stepShare = 0.4;
    // Shares of the field across a frame: the shortest and longest steps tried, each way. Shorter steps are those of
    // the frames of one view; longer ones leave too thin an overlap to match.
    constexpr double shortestStep = 0.1, longestStep = 0.9;
    // A step links too thinly with fewer points than this; a pair's usual share is about thirty.
    constexpr size_t fewestPoints = 12;

    if (views.size() < 3)
        return {};
    // Each view links to the next through its middle frame, of the middle exposure where the frames are a bracket.
    std::vector<int> order;
    order.reserve(views.size());
    for (const std::vector<int>& view : views)
        order.push_back(view[view.size() / 2]);
    const auto fieldOf = [&](int number) {
        const lensImageGroup& lens = lensGroups.at(size_t(images[number]->stitchParams.alignGroup));
        return lens.startFov(number, images[number]->fullImage->dimension());
    };
    double field = 0;
    for (const std::vector<int>& view : views)
        for (const int number : view)
            field = std::max(field, fieldOf(number));
    const tImageDimension& size = images[order.front()]->fullImage->dimension();
    const double planeDistance = size.width / 2.0 / std::tan(toRadians(field / 2));
    const double stepOfScan = stepShare * toDegrees(2 * std::atan(radius * size.diagonal() / 2 / planeDistance));
    const std::vector<tImageProjection> starts = projectionsOf();
    const auto trialOf = [&](int a, int b) {
        const auto pair = std::ranges::find_if(pairs, [&](const MatchingImgPair* pair) { return pair->joins(a, b); });
        return pair == pairs.end() ? MatchingImgPair(images, a, b)
                                   : MatchingImgPair(images, (*pair)->image1, (*pair)->image2);
    };

    // The verified points of two images whose features are looked for where their projections put them.
    const auto matchedWhereLaid = [&](int a, int b) {
        MatchingImgPair trial = trialOf(a, b);
        trial.setCandidates(VxMatching::FeatureMatch::findMostSimilarFeatureListProjection(
            *images[trial.image1], *images[trial.image2], nullptr, nullptr, radius, GlobalRegConfig));
        trial.ransacFiltration(GlobalRegConfig);
        return trial;
    };

    // Bands across the height of a frame: a copy of the place beside it shares with the frame only the rows where the
    // scene repeats, the place itself every row of the overlap.
    constexpr int bands = 12;
    const auto bandsHeld = [&](const MatchingImgPair& link) {
        std::array<bool, bands> held{};
        for (const VxMatching::_ControlPointPair& point : link.inliers)
            held[size_t(std::clamp(int(point.y1 * bands / link.size1.y), 0, bands - 1))] = true;
        return int(std::ranges::count(held, true));
    };
    struct Laid {
        std::vector<MatchingImgPair> links;
        int held = 0;        ///< bands, summed over the links
        double density = 0;  ///< points per degree of overlap
        bool partly = false; ///< where some neighbours link too few points: whether those before them link
    };
    // The links of neighbours with the views laid `step` apart, every frame of one view at one place, and round a
    // ring the last view's link to the first where `closing`; none where some neighbours link too few points.
    const auto layView = [&](size_t k, double yaw, double pitch = 0) {
        for (const int number : views[k])
            images[number]->projection.orientation = {.yaw = yaw, .pitch = pitch, .roll = 0, .fov = fieldOf(number)};
    };
    // Degrees: how far a view is moved about where the like step lays it where the two neighbours link too few points
    // there, about the reach of the search, as the shake of a hand-held camera moves one place against the next.
    const double shakeReach = toDegrees(std::atan(radius * size.diagonal() / 2 / planeDistance));
    // Where `shaken`, a view that links too few points with the one before it where the step lays it is tried
    // shakeReach up, down or round from there, the place that links most kept, and the views after it moved with it.
    const auto laidAt = [&](double step, bool closing, bool shaken) {
        for (size_t k = 0; k < views.size(); ++k)
            layView(k, step * double(k));
        Laid laid;
        size_t points = 0;
        // Yaw and pitch of the view `to` where the step lays it.
        const auto link = [&](size_t from, size_t to, double yaw, double pitch) {
            MatchingImgPair trial = matchedWhereLaid(order[from], order[to]);
            std::pair<double, double> moved{0, 0};
            for (const double round : {-shakeReach, 0.0, shakeReach})
                for (const double up : {-shakeReach, 0.0, shakeReach}) {
                    if (!shaken || trial.inliers.size() >= fewestPoints || (round == 0 && up == 0))
                        continue;
                    layView(to, yaw + round, pitch + up);
                    if (MatchingImgPair movedTrial = matchedWhereLaid(order[from], order[to]);
                        movedTrial.inliers.size() > trial.inliers.size()) {
                        trial = std::move(movedTrial);
                        moved = {round, up};
                    }
                }
            layView(to, yaw + moved.first, pitch + moved.second);
            if (trial.inliers.size() < fewestPoints)
                return std::optional<std::pair<double, double>>{};
            points += trial.inliers.size();
            laid.held += bandsHeld(trial);
            laid.links.push_back(std::move(trial));
            return std::optional(moved);
        };
        double yawMoved = 0, pitch = 0; ///< how far the views from the last one linked lie beyond the steps
        for (size_t k = 0; k + 1 < order.size(); ++k) {
            const auto moved = link(k, k + 1, step * double(k + 1) + yawMoved, pitch);
            if (!moved) {
                Laid failed;
                failed.partly = k > 0;
                return failed;
            }
            if (moved->first != 0 || moved->second != 0) {
                yawMoved += moved->first;
                pitch += moved->second;
                for (size_t later = k + 2; later < views.size(); ++later)
                    layView(later, step * double(later) + yawMoved, pitch);
            }
        }
        laid.density = double(points) / (field - std::abs(step));
        // Round a ring the last view comes back beside the first, a step before it.
        layView(views.size() - 1, -step);
        if (closing)
            link(views.size() - 1, 0, 0, 0);
        return laid;
    };
    // A copy of the place beside it shares only its repeated part with the frame, the place itself all of its
    // overlap: the true step holds points in the most bands, and per degree of overlap matches the most.
    // A step that takes the shots further round than a ring goes lays neither a row that reaches less than once round
    // nor a ring that closes, as rows above rows shot one after the other would.
    const double farthestStep = fullTurn * mostTurnSpread / double(order.size());
    // Whether neighbours link, all or the first of them, with the views laid a step back and a step on.
    std::array<bool, 2> linkedEachWay{};
    const auto widestStep = [&](bool shaken) -> std::optional<std::pair<double, Laid>> {
        std::vector<std::pair<double, Laid>> linked;
        for (double step = -longestStep * field; step <= longestStep * field; step += stepOfScan)
            if (std::abs(step) >= shortestStep * field && std::abs(step) <= farthestStep) {
                Laid laid = laidAt(step, /*closing=*/false, shaken);
                if (laid.partly || !laid.links.empty())
                    linkedEachWay[step > 0 ? 1 : 0] = true;
                if (!laid.links.empty())
                    linked.emplace_back(step, std::move(laid));
            }
        const auto widest = std::ranges::max_element(
            linked, {}, [](const auto& laid) { return std::pair(laid.second.held, laid.second.density); });
        if (widest == linked.end())
            return std::nullopt;
        return std::move(*widest);
    };
    // Frames of one view laid on one another match where they lie, as the exposures of a stack do, and not where a
    // copy of a part of the scene in one frame lies near another in the other.
    std::vector<MatchingImgPair> withinViews;
    const auto linkWithinViews = [&] {
        for (const std::vector<int>& view : views)
            for (size_t k = 0; k + 1 < view.size(); ++k) {
                if (MatchingImgPair trial = matchedWhereLaid(view[k], view[k + 1]);
                    trial.inliers.size() >= fewestPoints)
                    withinViews.push_back(std::move(trial));
            }
    };
    std::vector<MatchingImgPair> best;
    std::optional<std::pair<double, Laid>> widest = widestStep(/*shaken=*/false);
    // A part of the scene that repeats, as a fence along the row, links neighbours laid the other way round too; only
    // there can a step whose links hold few bands have matched the copies alone. Where the views link one way only,
    // as where the other exposures of a bracket come last in a row of single frames, the first scan tells.
    const bool alongRepeat = linkedEachWay[0] && linkedEachWay[1];
    if (widest) {
        best = laidAt(widest->first, /*closing=*/true, /*shaken=*/true).links;
        linkWithinViews();
    } else if (alongRepeat) {
        for (size_t k = 0; k < views.size(); ++k)
            layView(k, 0);
        linkWithinViews();
    }
    // The frames of a view hold points in every band that the scene fills; a step whose links hold clearly fewer, or
    // none at all, may have matched only the repeated part, where the shake of the camera from one place to the next
    // took the true overlaps beyond the search at every like step. Only the views moved for that shake tell then.
    double viewBands = 0;
    for (const MatchingImgPair& link : withinViews)
        viewBands += bandsHeld(link);
    viewBands /= double(std::max<size_t>(withinViews.size(), 1));
    if (alongRepeat && !withinViews.empty() &&
        (!widest || 4 * double(widest->second.held) < 3 * viewBands * double(order.size() - 1)))
        if (std::optional<std::pair<double, Laid>> moved = widestStep(/*shaken=*/true);
            moved && (!widest || moved->second.held > widest->second.held)) {
            best = laidAt(moved->first, /*closing=*/true, /*shaken=*/true).links;
        }
    for (int number = 0; number < images.size(); ++number)
        images[number]->projection = starts[size_t(number)];
    // A link found before that shows the same motion as the one found here, within a tenth of the frame, is the same
    // link; copies lie a period apart.
    constexpr double sameMotion = 0.1;
    const auto linkedAlready = [&](const MatchingImgPair& link) {
        return std::ranges::any_of(pairs, [&](const MatchingImgPair* pair) {
            return pair->image1 == link.image1 && pair->image2 == link.image2 && !pair->inliers.empty() &&
                   std::hypot(pair->averageInlierOffset().x - link.averageInlierOffset().x,
                              pair->averageInlierOffset().y - link.averageInlierOffset().y) < sameMotion * link.size1.x;
        });
    };
    if (std::ranges::all_of(best, linkedAlready))
        return {};
    const size_t usual = std::ranges::max(pairs.pairs, {}, [](const MatchingImgPair* pair) {
                             return pair->inliers.size();
                         })->inliers.size();
    for (std::vector<MatchingImgPair>* links : {&best, &withinViews})
        for (MatchingImgPair& link : *links) {
            link.inlierCount = int(link.inliers.size());
            link.areaFiltration(int(usual));
        }
    return {.steps = std::move(best), .withinViews = std::move(withinViews)};
}

} // namespace vlx::VxRegistration

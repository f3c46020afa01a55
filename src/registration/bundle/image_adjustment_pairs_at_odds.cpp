#include "photo/input_images.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/bundle/pairs_at_odds_settling.h"
#include "registration/image_angles.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <tuple>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

using VxMatching::ImagePairsList;

namespace {

/// How many of the control points of `points` lie among `among`.
size_t sharedPoints(const VxMatching::ControlPoints& points, VxMatching::ControlPoints among)
{
    const auto place = [](const VxMatching::_ControlPointPair& point) {
        return std::tuple{point.x1, point.y1, point.x2, point.y2};
    };
    std::ranges::sort(among, {}, place);
    return size_t(std::ranges::count_if(points, [&](const VxMatching::_ControlPointPair& point) {
        return std::ranges::binary_search(among, place(point), {}, place);
    }));
}

} // namespace

void ImageAdjustment::PairsAtOddsSettling::run()
{
    // Judged before any of them is settled: once the lens may follow, the others take up much of their pull. Each is
    // then outvoted while the others are judged.
    for (Pair* pair : pairs) {
        pair->standing = VxMatching::LinkStanding::placing;
        pair->nearObjectLeftOut = pair->nearObjectAlone = false;
    }
    odd = pairsAtOdds(pairs);
    missedByFew = pairsMissedByFew(pairs);
    markNearPairsAlone();
    findNearPairs();
    owner.nearLinks.clear();
    for (const Pair* pair : near)
        owner.nearLinks.emplace_back(pair->image1, pair->image2);
    nearPoints.resize(near.size());
    std::ranges::transform(near, nearPoints.begin(), &Pair::inliers);
    lookAgainWithoutNearPairs();
    takeNearPairsAmongOdd();
    splitIntoGroups();
    // Where the pairs at odds cut the others in two, each of them judged alone has the other's outvoted points to
    // close the ring whichever group it keeps, and only judged together do the groups show which add up to its turns.
    std::vector<std::vector<size_t>> meetings = meetingGroups(odd);
    if (!joinedWithout(pairs, odd)) {
        meetings = {std::vector<size_t>(odd.size())};
        std::iota(meetings.front().begin(), meetings.front().end(), size_t(0));
    }
    for (const std::vector<size_t>& meeting : meetings)
        judgeMeeting(meeting);
    outvoteThinPairsAcrossObjects();
    settleMissedByFew();
    if (!odd.empty() || !missedByFew.empty())
        adjustAll();
    // A pair on a near object that places its images by other points than it had keeps the far scene beside it.
    const auto samePlace = [](const VxMatching::_ControlPointPair& a, const VxMatching::_ControlPointPair& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    };
    for (size_t i = 0; i < near.size(); ++i)
        near[i]->nearObjectLeftOut = near[i]->standing == VxMatching::LinkStanding::placing &&
                                     !std::ranges::equal(near[i]->inliers, nearPoints[i], samePlace);
    // The group that a pair on a near object left out may be no far scene but matches of a pattern that repeats across
    // the object: the pair then kept the object whole, and said to be left to the far scene beside it, it bent the
    // ring by the object's extra turn. So both pairs of a board 1.2 m away that filled one shot of 16 at 35 mm bent
    // the ring by half a degree, and the pair of one 1 m away that filled the overlap of two shots of 12 at 28 mm
    // by as much.
    for (size_t i = 0; i < near.size(); ++i)
        if (near[i]->nearObjectLeftOut && near[i]->standing == VxMatching::LinkStanding::placing &&
            leftOutOnlyRepeats(*near[i], nearPoints[i]))
            keptObjectWhole.push_back(near[i]);
    outvoteWholeNearPairsOfFilledShots();
    outvoteNearPairsKeptWhole();
}

void ImageAdjustment::PairsAtOddsSettling::outvoteNearPairsKeptWhole()
{
    // Where the others join every image without such a pair, its points still place its images at a low weight, and
    // the far scene alone closes the ring.
    bool outvoted = false;
    for (Pair* pair : keptObjectWhole)
        if (pair->standing == VxMatching::LinkStanding::placing && pair->nearObjectLeftOut &&
            outvoteWhereOthersJoinAll(*pair)) {
            pair->nearObjectLeftOut = false;
            outvoted = true;
        }
    if (outvoted)
        adjustAll();
}

void ImageAdjustment::PairsAtOddsSettling::markNearPairsAlone()
{
    // Along links that close no loop, each pair is all that joins its images, and one on a near object places them
    // by the object's extra turn, which nothing else can take back; it is only told. The images stay where they are.
    // But where the far scene shows beside the object, above or below a board, its points still turn the images as
    // the scene does, and the pair keeps them alone.
    if (owner.linksCloseNoLoop)
        for (Pair* pair : owner.pairsOnNearObjects(pairs, odd))
            if (!keepFarSceneBeside(*pair))
                pair->nearObjectAlone = true;
}

bool ImageAdjustment::PairsAtOddsSettling::keepFarSceneBeside(Pair& pair)
{
    Groups groups = partedByTurns(pair, {pair.inliers, {}}, /*fewBeside=*/true);
    // Where the object fills all but the edges of the overlap, its points are nearly all the pair kept; the far scene
    // above or below it may still be among the matches that the verification left out, which one turn fits apart
    // from the stray ones.
    if (groups.second.empty()) {
        Pair widened = pair;
        const VxMatching::ControlPoints off = owner.farBesideNearObject(
            pair, typicalPairError(pairs) * pair.size1.x * errorUnit, /*placedByObject=*/true);
        widened.inliers.insert(widened.inliers.end(), off.begin(), off.end());
        if (!off.empty())
            groups = partedByTurns(widened, {widened.inliers, {}}, /*fewBeside=*/true, /*dropStrays=*/true);
    }
    if (groups.second.empty())
        return false;
    const std::vector<tImageProjection> placed = owner.projectionsOf();
    const VxMatching::ControlPoints all = pair.inliers;
    struct Placed {
        tmatrix4x4<double> turn;
        bool fits;
    };
    const auto placedBy = [&](const VxMatching::ControlPoints& group) {
        pair.inliers = group;
        adjustAll();
        return Placed{turnOf(owner.images, pair), fitsAmongOthers(pairs, pair)};
    };
    const Placed byFirst = placedBy(groups.first), bySecond = placedBy(groups.second);
    // Nothing else holds the pair's images, so the others fit either group alike; only the near object's extra turn
    // about the same axis tells the groups apart, and the far scene's group must fit where it is all the pair holds.
    const VxMatching::ControlPoints* far = nullptr;
    if (byFirst.fits && turnsAsFarAndNear(byFirst.turn, bySecond.turn))
        far = &groups.first;
    else if (bySecond.fits && turnsAsFarAndNear(bySecond.turn, byFirst.turn))
        far = &groups.second;
    pair.inliers = far ? *far : all;
    if (far) {
        adjustAll();
        pair.nearObjectLeftOut = true;
    } else {
        for (int number = 0; number < owner.images.size(); ++number)
            owner.images[number]->projection = placed[size_t(number)];
        pairs.updateRmsErrors();
    }
    return far != nullptr;
}

void ImageAdjustment::PairsAtOddsSettling::findNearPairs()
{
    // A near object that fills a whole overlap leaves nothing at odds within its pair, and round a ring the focal
    // length takes up its extra turn almost for free: only the perspective of its own overlap tells.
    // Without a loop nothing is bent round, and each pair is all that joins its images.
    std::vector<Pair*> onNearObjects =
        owner.linksCloseNoLoop ? std::vector<Pair*>{} : owner.pairsOnNearObjects(pairs, odd);
    // Where shots overlap their second neighbours, an object that fills the overlap of two of them fills the thin
    // overlaps beside it too, as that of the third shot that sees it with the first, which lies where the first two
    // overlap. Such a pair's few points tell no length, but kept, they bend the ring by the object's extra turn all
    // the same. A pair whose points in one image all lie where those of a pair on the object do there, none of which
    // misses the others, sees the object too.
    std::vector<Pair*> wholly;
    for (Pair* pair : onNearObjects)
        if (std::ranges::find(odd, pair) == odd.end() && std::ranges::find(missedByFew, pair) == missedByFew.end())
            wholly.push_back(pair);
    for (Pair* pair : pairs)
        if (std::ranges::find(onNearObjects, pair) == onNearObjects.end() &&
            std::ranges::any_of(wholly, [&](const Pair* object) {
                return liesAmong(*pair, *object, pair->image1) || liesAmong(*pair, *object, pair->image2);
            }))
            onNearObjects.push_back(pair);
    // Each is judged with the pairs at odds, also where outvoted all they would leave an image to nothing, as where a
    // near object seen in three shots fills both overlaps of the middle one: each then keeps the far scene beside the
    // object where its matches show any. Held back at full weight instead until another pair's far points placed that
    // shot, such a pair was never searched for its own; outvoted whole in the end, it left the ring open there, and
    // a length fitted freely drifted by a twentieth of a degree to a tenth all round. Where neither keeps any, their
    // outvoted points still place the shot, which nothing else pulls, and only the far scene places the others.
    near = std::move(onNearObjects);
}

void ImageAdjustment::PairsAtOddsSettling::lookAgainWithoutNearPairs()
{
    // Where shots overlap their second neighbours, the near object's pairs may outweigh the few far pairs beside them,
    // so that those were taken for the pairs at odds, and outvoted all, they would leave an image to nothing. Once the
    // near pairs no longer pull, the far scene alone tells which are.
    std::vector<Pair*> settled = odd;
    settled.insert(settled.end(), near.begin(), near.end());
    if (near.empty() || joinedWithout(pairs, settled))
        return;
    std::vector<std::vector<double>> weights;
    for (Pair* pair : near) {
        std::vector<double>& own = weights.emplace_back();
        std::ranges::transform(pair->inliers, std::back_inserter(own), &VxMatching::_ControlPointPair::weight);
        outvote(*pair);
    }
    adjustAll();
    odd = pairsAtOdds(pairs);
    missedByFew = pairsMissedByFew(pairs);
    for (size_t i = 0; i < near.size(); ++i) {
        near[i]->standing = VxMatching::LinkStanding::placing;
        for (size_t k = 0; k < near[i]->inliers.size(); ++k)
            near[i]->inliers[k].weight = weights[i][k];
    }
}

void ImageAdjustment::PairsAtOddsSettling::takeNearPairsAmongOdd()
{
    // A pair on a near object whose few missing points stand out by no clear step from the others is settled as one at
    // odds: left to neither, it kept all its points at full weight and bent the ring by the object's extra turn.
    std::erase_if(missedByFew, [&](const Pair* pair) {
        return std::ranges::find(near, pair) != near.end() &&
               splitAtLargestGap(pair->inliers, /*fewestAbove=*/2).second.empty();
    });
    // A pair that only the length its whole overlap calls for shows to be on a near object misses nowhere by a step
    // of its own: where it still pulls the others, the errors of its points spread smoothly from the middle of the
    // overlap to its corners, where the object's perspective parts from any turn, and a cut there halves the object.
    for (Pair* pair : near)
        if (std::ranges::find(odd, pair) == odd.end() && std::ranges::find(missedByFew, pair) == missedByFew.end()) {
            odd.push_back(pair);
            nearByLength.push_back(pair);
        }
    for (Pair* pair : odd) {
        own.push_back(pair->inliers);
        outvote(*pair);
    }
}

void ImageAdjustment::PairsAtOddsSettling::splitIntoGroups()
{
    // Where the alignment lies between the groups, their errors may show no clear step, but the verification may have
    // found them apart. Where it did not either, the errors show the step once the others alone place the pair's
    // images: the far scene beside a near object then misses by the object's extra turn, and the object's points
    // hardly at all, or the other way round. Left whole, such a pair opened the ring, whose far pairs along the open
    // chain hold the focal length too loosely to bring it back from where the object had pulled it.
    for (size_t i = 0; i < own.size(); ++i) {
        const bool byLength = std::ranges::find(nearByLength, odd[i]) != nearByLength.end();
        groupsOf.push_back(byLength ? std::pair{own[i], VxMatching::ControlPoints{}} : splitAtLargestGap(own[i]));
        if (groupsOf.back().second.empty())
            groupsOf.back() = splitByMotion(own[i]);
        // The verification parts a pair's matches by homographies within a loose bound, and the step between errors
        // runs where it may: the group of a board in the middle of an overlap took in the far scene above it, and
        // that of the far scene the board's lower half, so that neither group turned the images as the far scene
        // does, and the pair kept the board's points and bent the ring by its extra turn.
        if (!groupsOf.back().second.empty())
            groupsOf.back() = partedByTurns(*odd[i], std::move(groupsOf.back()));
    }
    if (std::ranges::none_of(groupsOf, [](const Groups& groups) { return groups.second.empty(); }))
        return;
    adjustAll();
    for (size_t i = 0; i < odd.size(); ++i) {
        if (!groupsOf[i].second.empty())
            continue;
        VxMatching::ControlPoints placedByOthers = own[i];
        for (size_t k = 0; k < placedByOthers.size(); ++k)
            placedByOthers[k].error = odd[i]->inliers[k].error;
        groupsOf[i] = splitAtLargestGap(placedByOthers);
        if (groupsOf[i].second.empty())
            groupsOf[i] = splitWhereGroupsLieApart(placedByOthers);
        // Where the object fills all but the edges of the overlap, its points are all the pair kept; the far scene
        // beside it may still be among the matches that the verification left out. The pair's points may also be the
        // far scene and part of the object, which one loose homography took together while their errors show no
        // step, and the matches left out that lie off them the rest of the object: taken for the far scene against
        // all the pair's points, neither group turned the images as the far scene does, and the pair kept the
        // object's. Parted again by the turns that they fit, the far scene's group holds the far scene. Where no more
        // than a few stray points of the pair's go with the matches left out, the groups stay as they were.
        if (groupsOf[i].second.empty())
            if (VxMatching::ControlPoints far =
                    owner.farBesideNearObject(*odd[i], typicalPairError(pairs) * odd[i]->size1.x * errorUnit);
                !far.empty()) {
                // The fewest of the pair's points that fix a turn of their own with the matches left out.
                constexpr size_t fewestJoining = 4;
                Groups parted = partedByTurns(*odd[i], {far, own[i]});
                if (sharedPoints(far, parted.second) > sharedPoints(far, parted.first))
                    std::swap(parted.first, parted.second);
                groupsOf[i] = sharedPoints(own[i], parted.first) >= fewestJoining ? std::move(parted)
                                                                                  : Groups{std::move(far), own[i]};
            }
    }
    // Where the pairs at odds cut the others in two, as two near objects on opposite sides of a ring do, nothing but
    // their own points joins the parts, and wherever the others place the images the far scene beside an object
    // misses as much as the object does, so that the errors show no step. The few far points that the verification
    // kept beside the object still fit one turn of the two images, and the object's another: left whole, such a pair
    // joined the halves by the object's extra turn, and the ring came out with a step at each object.
    if (joinedWithout(pairs, odd))
        return;
    for (size_t i = 0; i < odd.size(); ++i)
        if (groupsOf[i].second.empty())
            groupsOf[i] = partedByTurns(*odd[i], {own[i], {}}, /*fewBeside=*/true);
}

ImageAdjustment::PairsAtOddsSettling::Groups ImageAdjustment::PairsAtOddsSettling::partedByTurns(const Pair& pair,
                                                                                                 Groups groups,
                                                                                                 bool fewBeside,
                                                                                                 bool dropStrays) const
{
    // The fewest points that fix the turn between two images, and so a seed of one.
    constexpr size_t fewestPoints = 4;
    // A point lies with a turn where it misses it by no more than this many times the pairs' middle error: a near
    // object's extra turn moves its points by tens of pixels, the noise of the far scene by less than one.
    constexpr double agreeing = 4;
    // Two turns explain at least this share of the points, or the points do not part as the far scene and one near
    // object do: stray matches, or an overlap that the object fills, leave many that neither fits.
    constexpr double explained = 0.75;
    // The set that one turn fits grows as its own turn, fitted to it, reaches further; a few rounds settle it.
    constexpr int mostRounds = 4;
    VxMatching::ControlPoints all = groups.first;
    all.insert(all.end(), groups.second.begin(), groups.second.end());
    if (fewBeside ? all.size() < 2 * fewestPoints
                  : groups.first.size() < fewestPoints || groups.second.size() < fewestPoints)
        return groups;
    const double bound = agreeing * typicalPairError(pairs) * pair.size1.x * errorUnit;
    const std::vector<int> both{std::min(pair.image1, pair.image2), std::max(pair.image1, pair.image2)};
    // The lenses as they stand, bent as the images hold them: without the bend, the far scene at the top of a frame
    // and at its bottom call for turns some tens of pixels apart.
    std::vector<lensImageGroup> held = owner.lensGroups;
    for (lensImageGroup& lens : held)
        lens.bendKept = true;
    // The misses of all the points where the images turn as the points of `seed`, positions in `all`, alone turn them.
    const auto missesOf = [&](const std::vector<size_t>& seed) {
        Pair own = pair, candidates = pair;
        own.inliers.clear();
        for (const size_t k : seed)
            own.inliers.push_back(all[k]);
        candidates.inliers = all;
        for (VxMatching::_ControlPointPair& point : candidates.inliers)
            point.weight = 1e-9;
        ImagePairsList two;
        two.push_back(&own);
        two.push_back(&candidates);
        std::vector<double> misses = owner.solve(both, two, {.final = true}, held, nullptr)->pixelErrors();
        if (misses.size() != seed.size() + all.size())
            return std::vector<double>{};
        misses.erase(misses.begin(), misses.begin() + std::ssize(seed));
        return misses;
    };
    const auto agreeingWith = [&](const std::vector<double>& misses, const std::vector<bool>& taken) {
        std::vector<size_t> members;
        for (size_t k = 0; k < misses.size(); ++k)
            if (!taken[k] && misses[k] <= bound)
                members.push_back(k);
        return members;
    };
    // The largest set of the points not yet `taken` that one turn fits, from seeds of each point and its nearest
    // neighbours in the first image, which mostly lie on one thing; the set's own turn then gathers it again.
    const auto largestAgreeing = [&](const std::vector<bool>& taken) {
        std::vector<size_t> best;
        for (size_t k = 0; k < all.size(); ++k) {
            if (taken[k])
                continue;
            std::vector<size_t> nearest;
            for (size_t j = 0; j < all.size(); ++j)
                if (!taken[j])
                    nearest.push_back(j);
            if (nearest.size() < fewestPoints)
                return best;
            const auto distance = [&](size_t j) { return std::hypot(all[j].x1 - all[k].x1, all[j].y1 - all[k].y1); };
            std::ranges::partial_sort(nearest, nearest.begin() + fewestPoints, {}, distance);
            nearest.resize(fewestPoints);
            const std::vector<double> misses = missesOf(nearest);
            if (misses.empty())
                continue;
            if (std::vector<size_t> members = agreeingWith(misses, taken); members.size() > best.size())
                best = std::move(members);
        }
        for (int round = 0; round < mostRounds && best.size() >= fewestPoints; ++round) {
            const std::vector<double> misses = missesOf(best);
            std::vector<size_t> members = misses.empty() ? best : agreeingWith(misses, taken);
            if (members.size() < best.size() || members == best)
                break;
            best = std::move(members);
        }
        return best;
    };
    std::vector<bool> taken(all.size());
    const std::vector<size_t> first = largestAgreeing(taken);
    if (first.size() < fewestPoints)
        return groups;
    for (const size_t k : first)
        taken[k] = true;
    const std::vector<size_t> second = largestAgreeing(taken);
    if (second.size() < fewestPoints ||
        (!fewBeside && double(first.size() + second.size()) < explained * double(all.size())))
        return groups;
    // The points that neither turn fits closely go with the one that they miss less.
    const std::vector<double> byFirst = missesOf(first), bySecond = missesOf(second);
    if (byFirst.empty() || bySecond.empty())
        return groups;
    // Where nothing asks that two turns explain most of the points, their turns also lie as far apart as a near
    // object's extra turn moves its points: one thing of some depth, or one whose perspective its single turn fits
    // loosely, fills an overlap with points that two turns a few pixels apart fit, and the group kept as the far
    // scene then turned the images as the object does and bent the ring by its extra turn.
    if (fewBeside) {
        std::vector<double> secondByFirst;
        secondByFirst.reserve(second.size());
        for (const size_t k : second)
            secondByFirst.push_back(byFirst[k]);
        const auto middle = secondByFirst.begin() + std::ssize(secondByFirst) / 2;
        std::ranges::nth_element(secondByFirst, middle);
        if (*middle < agreeing * bound)
            return groups;
    }
    const bool twoMotions = std::ranges::none_of(groups.first, &VxMatching::_ControlPointPair::secondMotion) &&
                            std::ranges::all_of(groups.second, &VxMatching::_ControlPointPair::secondMotion);
    Groups parted;
    for (size_t k = 0; k < all.size(); ++k) {
        const bool inFirst = std::ranges::find(first, k) != first.end();
        const bool inSecond = std::ranges::find(second, k) != second.end();
        if (dropStrays && !inFirst && !inSecond)
            continue;
        const bool withFirst = inFirst || (!inSecond && byFirst[k] <= bySecond[k]);
        VxMatching::_ControlPointPair& point = (withFirst ? parted.first : parted.second).emplace_back(all[k]);
        if (twoMotions)
            point.secondMotion = !withFirst;
    }
    return parted;
}

void ImageAdjustment::PairsAtOddsSettling::outvoteThinPairsAcrossObjects()
{
    // A pair at odds that keeps none of its points to place its images lies wholly on a near object. Where shots
    // overlap their second neighbours, the thin overlaps across the object lie where it fills that pair's, and their
    // points, too few and too close to the frames' edges to tell a length clearly, closed the ring by the object's
    // extra turn in its place. A pair whose points in one image lie, but for a few, where those of such a pair do
    // there sees the object too, as the same pixels show it; it is outvoted where the pairs that still place images
    // join every image without it. A pair with points beside the object, on the far scene, keeps them. Where two such
    // pairs meet in a shot, the object may fill it, and the thin pairs of that shot are what is left to place it: they
    // stay.
    const auto wholeObject = [](const Pair* pair) { return pair->standing == VxMatching::LinkStanding::outvoted; };
    const auto filledShot = [&](int image) {
        return std::ranges::count_if(
                   odd, [&](const Pair* other) { return wholeObject(other) && other->involves(image); }) > 1;
    };
    // The object's own points are those that one turn fits, which a near object's perspective allows only about the
    // middle of its overlap: where it runs past the frames, as a post does at their top and bottom, they stop short
    // of its ends, while the thin overlaps' points reach along the object to the frames' edges. A few past the object's
    // points still see it; held to all of them, the thin pairs across a post kept its points at full weight, and a
    // ring of 28 and 45 mm shots came out bent by most of a degree though the post's own pair was outvoted.
    constexpr double pastObjectsPoints = 0.25;
    for (const Pair* object : odd) {
        if (!wholeObject(object))
            continue;
        for (Pair* pair : pairs) {
            if (pair->standing != VxMatching::LinkStanding::placing || std::ranges::find(odd, pair) != odd.end() ||
                filledShot(pair->image1) || filledShot(pair->image2) ||
                std::ranges::find(missedByFew, pair) != missedByFew.end() ||
                !(liesAmong(*pair, *object, pair->image1, pastObjectsPoints) ||
                  liesAmong(*pair, *object, pair->image2, pastObjectsPoints)))
                continue;
            outvoteWhereOthersJoinAll(*pair);
        }
    }
}

void ImageAdjustment::PairsAtOddsSettling::settleMissedByFew()
{
    // Where only a few of a pair's points miss, they are stray matches, or the far scene beside a near object that
    // holds the rest and turns the pair's images its own way, and the ring with them. The images follow each group in
    // turn; where the others then fit one clearly better, the pair keeps that group alone. Where they cannot tell, as
    // where many others hold the pair's images, a group that misses even alone is stray and the pair keeps the
    // other, and a group that turns them as a near object does leaves them to the other; otherwise all.
    for (Pair* pair : missedByFew) {
        const VxMatching::ControlPoints all = pair->inliers;
        auto [within, missing] = splitAtLargestGap(all, /*fewestAbove=*/2);
        if (missing.empty())
            continue;
        std::vector<Pair*> judged = odd;
        judged.push_back(pair);
        pair->inliers = missing;
        adjustAll();
        const OthersFit byMissing = fitOfOthers(pairs, judged);
        const bool missingFits = fitsAmongOthers(pairs, *pair);
        const tmatrix4x4<double> missingTurn = turnOf(owner.images, *pair);
        pair->inliers = within;
        adjustAll();
        const OthersFit byWithin = fitOfOthers(pairs, judged);
        const bool withinFits = fitsAmongOthers(pairs, *pair);
        // A few points that turn the images further than the rest, about the same axis, lie on a near object. Where
        // the rest turn them further than the few, the rest do, as a person who fills all but the top of an overlap,
        // and so they do where the perspective of the whole overlap calls for the longer lens of a near object. The
        // few are then the far scene where they fit alone; where they do not, they are stray, and the other pairs
        // alone place the images.
        constexpr size_t fewestFarPoints = 4;
        const tmatrix4x4<double> withinTurn = turnOf(owner.images, *pair);
        const bool missingNear = turnsAsFarAndNear(withinTurn, missingTurn);
        const bool wholeNear = std::ranges::find(near, pair) != near.end();
        // But a thing that moved between the shots along with the camera, as a person walking the way the ring
        // turns, turns them less than the far scene too, so that the many far points look like a near object's; a
        // focal length that follows takes up its step round the ring, and the others' fit tells nothing. Where the
        // others alone place the images, the far scene lies where they put them, and the pair keeps it alone.
        const bool turnedAsNear = missing.size() >= fewestFarPoints && turnsAsFarAndNear(missingTurn, withinTurn) &&
                                  !clearlyBetter(byWithin, byMissing);
        const bool movedAlong = !wholeNear && turnedAsNear && liesWhereOthersPlace(*pair, within, missing);
        const bool withinNear = wholeNear || (turnedAsNear && !movedAlong);
        if (movedAlong)
            continue;
        // The few alone are kept only where they fit even alone. Two stray matches hold the pair's images so loosely
        // that the others, left to close the ring without it, fit better by their noise and the lens's small misfits
        // alone: kept for that, they opened a still ring of 18 shots at that pair, which came out wavy and a third of
        // a degree off where it closed.
        if (withinNear) {
            if (missingFits && !missingNear) {
                pair->inliers = std::move(missing);
            } else {
                pair->inliers = all;
                outvote(*pair);
            }
        } else if (!missingNear && missingFits &&
                   (clearlyBetter(byMissing, byWithin) || (!clearlyBetter(byWithin, byMissing) && !withinFits))) {
            pair->inliers = std::move(missing);
        } else if (!missingNear && !clearlyBetter(byWithin, byMissing) && missingFits == withinFits) {
            pair->inliers = all;
            pair->standing = VxMatching::LinkStanding::undecided;
        }
    }
}

bool ImageAdjustment::PairsAtOddsSettling::liesWhereOthersPlace(Pair& pair, const VxMatching::ControlPoints& kept,
                                                                const VxMatching::ControlPoints& other)
{
    const VxMatching::ControlPoints held = std::exchange(pair.inliers, kept);
    pair.inliers.insert(pair.inliers.end(), other.begin(), other.end());
    bool nearer = false;
    {
        const OutvotedForNow left({&pair});
        // Also along the open ring that the pair leaves, with a length that no file names: the others' overlaps still
        // show the lens's perspective and tell the length from it, while one that the pair had kept followed the
        // mover's step round the ring. Held back here, a ring shot without lens data kept the mover's few points and
        // came out bent by its step.
        const std::vector<tImageProjection> placed = owner.projectionsOf();
        adjustAll();
        nearer = owner.nearerWhereOthersPlace(pairs, pair, kept, other) == true;
        for (int number = 0; number < owner.images.size(); ++number)
            owner.images[number]->projection = placed[size_t(number)];
    }
    pair.inliers = held;
    return nearer;
}

void ImageAdjustment::PairsAtOddsSettling::outvoteWholeNearPairsOfFilledShots()
{
    // A near object seen whole in one shot fills both its overlaps, and neither pair keeps any far scene: a few stray
    // matches beside the object's points may still have made two groups, and the tests kept the object's. At full
    // weight the two pairs turned the shots beside it apart by twice the object's extra turn, and round a ring the
    // far pairs and the length took that up: a board 1.5 m away in three of 18 shots bent the whole ring by a third
    // of a degree. Outvoted, their points still place the shot, which nothing else pulls, and the far pairs alone
    // close the ring. Only where those still join every other image: a pair that joins two halves keeps its points.
    // So also where such a pair left out only matches of a pattern repeated across the object (keptObjectWhole).
    const auto wholeNear = [&](const Pair* pair) {
        return std::ranges::find(near, pair) != near.end() && pair->standing == VxMatching::LinkStanding::placing &&
               (!pair->nearObjectLeftOut || std::ranges::find(keptObjectWhole, pair) != keptObjectWhole.end()) &&
               !pair->nearObjectAlone;
    };
    const auto placedBesides = [&](int image) {
        return std::ranges::any_of(pairs, [&](const Pair* pair) {
            return pair->involves(image) && pair->standing == VxMatching::LinkStanding::placing && !wholeNear(pair);
        });
    };
    std::vector<Pair*> filling;
    for (Pair* pair : pairs)
        if (wholeNear(pair) && (!placedBesides(pair->image1) || !placedBesides(pair->image2)))
            filling.push_back(pair);
    if (filling.empty())
        return;
    // The pairs between the other images, and of those the ones that place no image.
    VxMatching::ImagePairsList others;
    std::vector<Pair*> notPlacing;
    for (Pair* pair : pairs)
        if (placedBesides(pair->image1) && placedBesides(pair->image2)) {
            others.push_back(pair);
            if (pair->standing != VxMatching::LinkStanding::placing)
                notPlacing.push_back(pair);
        }
    if (others.empty() || !joinedWithout(others, notPlacing))
        return;
    for (Pair* pair : filling) {
        pair->nearObjectLeftOut = false;
        outvote(*pair);
    }
    adjustAll();
}

bool ImageAdjustment::PairsAtOddsSettling::leftOutOnlyRepeats(const Pair& pair,
                                                              const VxMatching::ControlPoints& all) const
{
    // A near object's extra turn is the step of the camera's lens between the shots over the object's distance: a
    // lens 10 cm ahead of the point that it turns about, 40 cm from the object, moves its points by a quarter of the
    // turn between the shots, one 5 cm ahead, a metre from it, by a twentieth. Matches of a pattern that repeats
    // across the object, or of one patch of it to another, miss by a whole repeat: some 30 degrees on a board that
    // filled shots 22.5 degrees apart.
    constexpr double farthestExtraTurn = 0.25; // of the turn between the shots
    const auto samePlace = [](const VxMatching::_ControlPointPair& a, const VxMatching::_ControlPointPair& b) {
        return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
    };
    const InputImage& first = *owner.images[pair.image1];
    const InputImage& second = *owner.images[pair.image2];
    const tImageDimension& firstSize = first.fullImage->dimension();
    const tImageDimension& secondSize = second.fullImage->dimension();
    std::vector<double> misses;
    for (const VxMatching::_ControlPointPair& point : all)
        if (std::ranges::none_of(pair.inliers, [&](const auto& kept) { return samePlace(kept, point); }))
            misses.push_back(angleBetween(first.projection.seenDirection(firstSize, {point.x1, point.y1, 0}).xyz(),
                                          second.projection.seenDirection(secondSize, {point.x2, point.y2, 0}).xyz()));
    if (misses.empty())
        return false;
    tvec4<double> firstAxis, secondAxis;
    first.projection.getImgCenter(firstSize, firstAxis);
    second.projection.getImgCenter(secondSize, secondAxis);
    const auto least = std::ranges::min_element(misses);
    return *least > farthestExtraTurn * angleBetween(firstAxis.xyz(), secondAxis.xyz());
}

void ImageAdjustment::PairsAtOddsSettling::outvote(Pair& pair) const
{
    pair.standing = VxMatching::LinkStanding::outvoted;
    for (VxMatching::_ControlPointPair& point : pair.inliers)
        point.weight = std::min(point.weight, outvotedWeight);
}

bool ImageAdjustment::PairsAtOddsSettling::outvoteWhereOthersJoinAll(Pair& pair) const
{
    std::vector<Pair*> without{&pair};
    for (Pair* other : pairs)
        if (other->standing != VxMatching::LinkStanding::placing)
            without.push_back(other);
    if (!joinedWithout(pairs, without))
        return false;
    outvote(pair);
    return true;
}

void ImageAdjustment::PairsAtOddsSettling::adjustAll()
{
    owner.adjust(pairs.imageIndices(), pairs,
                 AdjustOptions{.optimiseLens = true, .optimiseViewpoint = true, .final = true});
}

void ImageAdjustment::settlePairsAtOdds(ImagePairsList& pairs)
{
    PairsAtOddsSettling(*this, pairs).run();
}

tmatrix4x4<double> ImageAdjustment::PairsAtOddsSettling::turnOf(const InputImages& images, const Pair& pair)
{
    return rotationOf(images[pair.image1]->projection.orientation).transposed() *
           rotationOf(images[pair.image2]->projection.orientation);
}

} // namespace vlx::VxRegistration

#include "core/math/angle_units.h"
#include "photo/input_images.h"
#include "registration/bundle/image_adjustment.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/links_round.h"
#include "registration/image_angles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

using VxMatching::ImagePairsList;

namespace {

/// The turn from the first image of `pair` to the second.
tmatrix4x4<double> turnOf(const InputImages& images, const VxMatching::MatchingImgPair& pair)
{
    return rotationOf(images[pair.image1]->projection.orientation).transposed() *
           rotationOf(images[pair.image2]->projection.orientation);
}

/// Which of two groups of a pair's points turns its images as the far scene beside a near object does, where its
/// images turn by `firstTurn` with the first and by `secondTurn` with the second: true for the first; none where
/// neither does.
std::optional<bool> farByTurn(const tmatrix4x4<double>& firstTurn, const tmatrix4x4<double>& secondTurn)
{
    if (turnsAsFarAndNear(firstTurn, secondTurn))
        return true;
    if (turnsAsFarAndNear(secondTurn, firstTurn))
        return false;
    return std::nullopt;
}

/// Which of two groups of a pair's points the others fit clearly better, where they fit `first` and `second`, the
/// alignments that follow them: true for the first; none where neither.
std::optional<bool> fittedBetter(const OthersFit& first, const OthersFit& second)
{
    if (clearlyBetter(first, second))
        return true;
    if (clearlyBetter(second, first))
        return false;
    return std::nullopt;
}

/// Which of two groups of a pair's points the pair keeps, from what farByTurn() and fittedBetter() tell of them
/// (`byTurn`, `byFit`, and `byNamedLength` where the lengths are held at those that the files name): the one that turns
/// the images as the far scene beside a near object does, or else the one that the others fit clearly better; none
/// where neither tells. A turn further about the same axis is the near object's own mark; the others' fit is not, as
/// the focal length may have followed the object's group, so that they fit it the better. But an object that moved
/// between the shots, as a passing bus or a drifting cloud, turns the images less than the far scene where it moves
/// along with the camera, and then the far scene's group looks like that of a near object. Where the others' fit does
/// not bear out the turn, `byPlace` tells which group lies clearly nearer where the others alone place the images.
/// Where it does not tell, and the others fit the other group clearly better with the lengths held at those that the
/// files name, that group is kept: at those lengths the turns round a ring must add up, which a free length lets the
/// groups of a moved object escape; otherwise the turn decides.
std::optional<bool> keepsFirst(std::optional<bool> byTurn, std::optional<bool> byFit, std::optional<bool> byPlace,
                               std::optional<bool> byNamedLength)
{
    if (byTurn && byFit != byTurn && byPlace)
        return byPlace;
    if (byTurn && byNamedLength && byNamedLength != byTurn)
        return byNamedLength;
    return byTurn ? byTurn : byFit;
}

/// Whether the turn chooses a group of a pair's points and the others' fit does not bear it out.
bool disagree(std::optional<bool> byTurn, std::optional<bool> byFit)
{
    return byTurn && byFit != byTurn;
}

/// Outvotes pairs as on an object while it lives, and gives them back their standing and weights when it goes.
class OutvotedForNow {
public:
    explicit OutvotedForNow(std::vector<VxMatching::MatchingImgPair*> pairs) : pairs(std::move(pairs))
    {
        for (VxMatching::MatchingImgPair* pair : this->pairs) {
            standings.push_back(std::exchange(pair->standing, VxMatching::LinkStanding::outvoted));
            std::vector<double>& weights = this->weights.emplace_back();
            for (VxMatching::_ControlPointPair& point : pair->inliers)
                weights.push_back(std::exchange(point.weight, std::min(point.weight, outvotedWeight)));
        }
    }
    ~OutvotedForNow()
    {
        for (size_t i = 0; i < pairs.size(); ++i) {
            pairs[i]->standing = standings[i];
            for (size_t k = 0; k < pairs[i]->inliers.size(); ++k)
                pairs[i]->inliers[k].weight = weights[i][k];
        }
    }
    OutvotedForNow(const OutvotedForNow&) = delete;
    OutvotedForNow& operator=(const OutvotedForNow&) = delete;

private:
    std::vector<VxMatching::MatchingImgPair*> pairs;
    std::vector<VxMatching::LinkStanding> standings;
    std::vector<std::vector<double>> weights;
};

/// Names `lengths` for the lenses of `lenses` while it lives, as the files would, and gives them back the lengths that
/// the files name when it goes.
class NamedForNow {
public:
    NamedForNow(std::vector<lensImageGroup>& lenses, const std::vector<double>& lengths) : lenses(lenses)
    {
        for (size_t group = 0; group < lenses.size(); ++group)
            named.push_back(std::exchange(lenses[group].namedFocalLength, lengths.at(group)));
    }
    ~NamedForNow()
    {
        for (size_t group = 0; group < lenses.size(); ++group)
            lenses[group].namedFocalLength = named[group];
    }
    NamedForNow(const NamedForNow&) = delete;
    NamedForNow& operator=(const NamedForNow&) = delete;

private:
    std::vector<lensImageGroup>& lenses;
    std::vector<double> named;
};

} // namespace

void ImageAdjustment::settlePairsAtOdds(ImagePairsList& pairs)
{
    // Judged before any of them is settled: once the lens may follow, the others take up much of their pull. Each is
    // then outvoted while the others are judged.
    for (VxMatching::MatchingImgPair* pair : pairs)
        pair->standing = VxMatching::LinkStanding::placing;
    std::vector<VxMatching::MatchingImgPair*> odd = pairsAtOdds(pairs);
    std::vector<VxMatching::MatchingImgPair*> missedByFew = pairsMissedByFew(pairs);
    // A near object that fills a whole overlap leaves nothing at odds within its pair, and round a ring the focal
    // length takes up its extra turn almost for free: only the perspective of its own overlap tells.
    std::vector<VxMatching::MatchingImgPair*> onNearObjects = pairsOnNearObjects(pairs, odd);
    // Where shots overlap their second neighbours, an object that fills the overlap of two of them fills the thin
    // overlaps beside it too, as that of the third shot that sees it with the first, which lies where the first two
    // overlap. Such a pair's few points tell no length, but kept, they bend the ring by the object's extra turn all
    // the same. A pair whose points in one image all lie where those of a pair on the object do there, none of which
    // misses the others, sees the object too.
    std::vector<VxMatching::MatchingImgPair*> wholly;
    for (VxMatching::MatchingImgPair* pair : onNearObjects)
        if (std::ranges::find(odd, pair) == odd.end() && std::ranges::find(missedByFew, pair) == missedByFew.end())
            wholly.push_back(pair);
    for (VxMatching::MatchingImgPair* pair : pairs)
        if (std::ranges::find(onNearObjects, pair) == onNearObjects.end() &&
            std::ranges::any_of(wholly, [&](const VxMatching::MatchingImgPair* object) {
                return liesAmong(*pair, *object, pair->image1) || liesAmong(*pair, *object, pair->image2);
            }))
            onNearObjects.push_back(pair);
    // Outvoted all, they could leave an image that nothing else holds: a near object seen in three shots fills both
    // overlaps of the middle one. Such a pair waits until the others are settled.
    // Two objects in a ring of neighbours' overlaps leave two rows of far pairs once both are outvoted; each row holds
    // its own images, and the two objects' pairs, which pull the rows apart by their extra turns, but each the other
    // way, still place the rows between them. Held, the second bent the ring by its own turn, unsaid.
    const auto eachImageKeepsAPair = [&](const std::vector<VxMatching::MatchingImgPair*>& without) {
        return std::ranges::all_of(pairs.imageIndices(), [&](int image) {
            return std::ranges::any_of(pairs, [&](const VxMatching::MatchingImgPair* other) {
                return other->involves(image) && std::ranges::find(without, other) == without.end();
            });
        });
    };
    std::vector<VxMatching::MatchingImgPair*> near, nearHolding;
    for (VxMatching::MatchingImgPair* pair : onNearObjects) {
        std::vector<VxMatching::MatchingImgPair*> without = near;
        without.push_back(pair);
        if (joinedWithout(pairs, without) || eachImageKeepsAPair(without))
            near = std::move(without);
        else
            nearHolding.push_back(pair);
    }
    const auto outvote = [&](VxMatching::MatchingImgPair& pair) {
        pair.standing = VxMatching::LinkStanding::outvoted;
        for (VxMatching::_ControlPointPair& point : pair.inliers)
            point.weight = std::min(point.weight, outvotedWeight);
    };
    // Outvotes `pair` where the pairs that still place images at full weight join every image without it; whether it
    // did.
    const auto outvoteWhereOthersJoinAll = [&](VxMatching::MatchingImgPair& pair) {
        std::vector<VxMatching::MatchingImgPair*> without{&pair};
        for (VxMatching::MatchingImgPair* other : pairs)
            if (other->standing != VxMatching::LinkStanding::placing)
                without.push_back(other);
        if (!joinedWithout(pairs, without))
            return false;
        outvote(pair);
        return true;
    };
    const auto adjustAll = [&] {
        adjust(pairs.imageIndices(), pairs,
               AdjustOptions{.optimiseLens = true, .optimiseViewpoint = true, .final = true});
    };
    // Where shots overlap their second neighbours, the near object's pairs may outweigh the few far pairs beside them,
    // so that those were taken for the pairs at odds, and outvoted all, they would leave an image to nothing. Once the
    // near pairs no longer pull, the far scene alone tells which are.
    std::vector<VxMatching::MatchingImgPair*> settled = odd;
    settled.insert(settled.end(), near.begin(), near.end());
    if (!near.empty() && !joinedWithout(pairs, settled)) {
        std::vector<std::vector<double>> weights;
        for (VxMatching::MatchingImgPair* pair : near) {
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
    std::vector<size_t> heldPoints(nearHolding.size());
    std::ranges::transform(nearHolding, heldPoints.begin(),
                           [](const VxMatching::MatchingImgPair* pair) { return pair->inliers.size(); });
    // A pair on a near object whose few missing points stand out by no clear step from the others is settled as one at
    // odds: left to neither, it kept all its points at full weight and bent the ring by the object's extra turn.
    std::erase_if(missedByFew, [&](const VxMatching::MatchingImgPair* pair) {
        return std::ranges::find(near, pair) != near.end() &&
               splitAtLargestGap(pair->inliers, /*fewestAbove=*/2).second.empty();
    });
    // A pair that only the length its whole overlap calls for shows to be on a near object misses nowhere by a step
    // of its own: where it still pulls the others, the errors of its points spread smoothly from the middle of the
    // overlap to its corners, where the object's perspective parts from any turn, and a cut there halves the object.
    std::vector<VxMatching::MatchingImgPair*> nearByLength;
    for (VxMatching::MatchingImgPair* pair : near)
        if (std::ranges::find(odd, pair) == odd.end() && std::ranges::find(missedByFew, pair) == missedByFew.end()) {
            odd.push_back(pair);
            nearByLength.push_back(pair);
        }
    std::vector<VxMatching::ControlPoints> own;
    for (VxMatching::MatchingImgPair* pair : odd) {
        own.push_back(pair->inliers);
        outvote(*pair);
    }
    // Where the alignment lies between the groups, their errors may show no clear step, but the verification may have
    // found them apart. Where it did not either, the errors show the step once the others alone place the pair's
    // images: the far scene beside a near object then misses by the object's extra turn, and the object's points
    // hardly at all, or the other way round. Left whole, such a pair opened the ring, whose far pairs along the open
    // chain hold the focal length too loosely to bring it back from where the object had pulled it.
    std::vector<std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints>> groupsOf;
    for (size_t i = 0; i < own.size(); ++i) {
        const bool byLength = std::ranges::find(nearByLength, odd[i]) != nearByLength.end();
        groupsOf.push_back(byLength ? std::pair{own[i], VxMatching::ControlPoints{}} : splitAtLargestGap(own[i]));
        if (groupsOf.back().second.empty())
            groupsOf.back() = splitByMotion(own[i]);
    }
    if (std::ranges::any_of(groupsOf, [](const auto& groups) { return groups.second.empty(); })) {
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
            // Where the object fills all but the edges of the overlap, its points are all the pair kept; the far
            // scene beside it may still be among the matches that the verification left out.
            if (groupsOf[i].second.empty())
                if (VxMatching::ControlPoints far =
                        farBesideNearObject(*odd[i], typicalPairError(pairs) * odd[i]->size1.x * errorUnit);
                    !far.empty())
                    groupsOf[i] = {std::move(far), own[i]};
        }
    }

    for (const std::vector<size_t>& meeting : meetingGroups(odd)) {
        // Where all its points lie on one object, only the others can tell where its images go.
        std::vector<size_t> split;
        std::vector<std::pair<VxMatching::ControlPoints, VxMatching::ControlPoints>> groups;
        for (const size_t i : meeting) {
            if (!groupsOf[i].second.empty()) {
                split.push_back(i);
                groups.push_back(std::move(groupsOf[i]));
            }
        }

        // Each choice of groups turns the pairs' images its own way, and the other pairs follow as far as the lens
        // lets them. Pairs that meet in an image are judged together: with the other outvoted, that image would
        // follow whichever group one of them kept, and the others could tell neither apart. A pair takes its group
        // of the best choice where that is clearly better than the same choice with its other group, or else the
        // group that turns its images as the far scene does, or where neither tells, the one group that fits where it
        // is all that the pair holds; otherwise all its points stay.
        constexpr size_t mostJudgedTogether = 4;
        for (size_t from = 0; from < split.size(); from += mostJudgedTogether) {
            const size_t together = std::min(split.size() - from, mostJudgedTogether);
            const auto pairAt = [&](size_t k) { return odd[split[from + k]]; };
            const auto groupOf = [&](size_t k, unsigned choice) -> VxMatching::ControlPoints& {
                return (choice >> k & 1) ? groups[from + k].second : groups[from + k].first;
            };
            // A pair that is not judged but sees in both its images what the groups that a choice leaves out see there,
            // as that of two shots whose overlap holds nothing but an object that moved past them, goes with those
            // groups: kept, it made the others fit the object's groups the better, and bent the ring by how far the
            // object had moved. Only groups that the verification found as two motions of their own tell so; those
            // that the errors alone part, as beside a near object, are left to the thin overlaps' own judgement below.
            const auto twoMotions = [&](size_t k) {
                const auto& [first, second] = groups[from + k];
                const auto secondMotion = [](const VxMatching::_ControlPointPair& point) { return point.secondMotion; };
                return !first.empty() && !second.empty() &&
                       (std::ranges::all_of(first, secondMotion)
                            ? std::ranges::none_of(second, secondMotion)
                            : std::ranges::none_of(first, secondMotion) && std::ranges::all_of(second, secondMotion));
            };
            const auto followersOf = [&](unsigned choice) {
                std::vector<VxMatching::MatchingImgPair*> following;
                for (VxMatching::MatchingImgPair* pair : pairs) {
                    if (pair->standing != VxMatching::LinkStanding::placing ||
                        std::ranges::find(odd, pair) != odd.end())
                        continue;
                    const auto seesLeftOut = [&](int image) {
                        return std::ranges::any_of(std::views::iota(size_t(0), together), [&](size_t k) {
                            return twoMotions(k) && liesWithGroup(*pair, image, *pairAt(k),
                                                                  groupOf(k, choice ^ (1u << k)), groupOf(k, choice));
                        });
                    };
                    if (seesLeftOut(pair->image1) && seesLeftOut(pair->image2))
                        following.push_back(pair);
                }
                return following;
            };
            std::vector<OthersFit> fits(size_t(1) << together);
            std::vector<std::vector<VxMatching::MatchingImgPair*>> following(fits.size());
            // Each choice is judged by the same points: those of the pairs that any choice leaves out are not counted.
            std::vector<VxMatching::MatchingImgPair*> uncounted = odd;
            for (unsigned choice = 0; choice < fits.size(); ++choice) {
                following[choice] = followersOf(choice);
                for (VxMatching::MatchingImgPair* pair : following[choice])
                    if (std::ranges::find(uncounted, pair) == uncounted.end())
                        uncounted.push_back(pair);
            }
            std::vector<std::vector<tmatrix4x4<double>>> turns(fits.size());
            std::vector<unsigned> fitting(fits.size()); // by choice, a bit for each pair whose points then fit
            std::vector<std::vector<double>> lengthsOf(fits.size());       // by choice, the lengths fitted freely
            for (unsigned choice = unsigned(fits.size()); choice-- > 0;) { // the upper groups first
                for (size_t k = 0; k < together; ++k)
                    pairAt(k)->inliers = groupOf(k, choice);
                const OutvotedForNow left(following[choice]);
                adjustAll();
                fits[choice] = fitOfOthers(pairs, uncounted);
                lengthsOf[choice] = centreLengths(pairs.imageIndices());
                for (size_t k = 0; k < together; ++k) {
                    turns[choice].push_back(turnOf(images, *pairAt(k)));
                    fitting[choice] |= unsigned(fitsAmongOthers(pairs, *pairAt(k))) << k;
                }
            }
            const auto best = unsigned(std::ranges::min_element(fits, {}, &OthersFit::squares) - fits.begin());
            std::vector<std::optional<bool>> byTurn(together), byFit(together), byPlace(together),
                byNamedLength(together);
            for (size_t k = 0; k < together; ++k) {
                const unsigned other = best ^ (1u << k);
                byTurn[k] = farByTurn(turns[best][k], turns[other][k]);
                byFit[k] = fittedBetter(fits[best], fits[other]);
            }
            // The lengths that the others alone hold the scale by: those that the files name, and where they name
            // none but the verification found two motions in a judged pair, the one that the others alone tell.
            // Without the judged pairs and those that go with any of their groups, the ring is a row whose overlaps
            // still show the lens's perspective, and nothing of the object's motion is left in it. Fitted freely
            // instead, the length took up the motion of an object that moved round the ring, and the turn that marks
            // a near object kept the groups of one moving on with the camera, which turn the images less than the
            // still scene does. Groups that only the errors part, as beside a near object, keep to the turn.
            std::vector<double> heldLengths(lensGroups.size());
            std::ranges::transform(lensGroups, heldLengths.begin(),
                                   [](const lensImageGroup& lens) { return lens.namedFocalLength; });
            if (std::ranges::any_of(std::views::iota(size_t(0), together),
                                    [&](size_t k) { return byTurn[k] && twoMotions(k); }) &&
                std::ranges::any_of(heldLengths, [](double length) { return !(length > 0); }) &&
                std::ranges::all_of(lensGroups, [](const lensImageGroup& lens) {
                    return lens.detectLens && lens.lensType == tLens::regular;
                })) {
                const std::vector<tImageProjection> placed = projectionsOf();
                const std::vector<lensImageGroup> free = lensGroups;
                for (size_t k = 0; k < together; ++k)
                    pairAt(k)->inliers = own[split[from + k]];
                {
                    const OutvotedForNow left(uncounted);
                    adjustAll();
                }
                const std::vector<double> others = centreLengths(pairs.imageIndices());
                for (size_t group = 0; group < heldLengths.size(); ++group)
                    if (!(heldLengths[group] > 0))
                        heldLengths[group] = others[group];
                lensGroups = free;
                for (int number = 0; number < images.size(); ++number)
                    images[number]->projection = placed[size_t(number)];
            }
            const bool lengthsHeld =
                std::ranges::all_of(std::views::iota(size_t(0), lensGroups.size()), [&](size_t group) {
                    return lensGroups[group].detectLens && heldLengths[group] > 0;
                });
            // Where the fit does not bear out the turn, the others alone place the images, all the judged pairs
            // outvoted, to tell which group lies where the far scene puts them; the alignment then goes back to where
            // it was.
            if (std::ranges::any_of(std::views::iota(size_t(0), together),
                                    [&](size_t k) { return disagree(byTurn[k], byFit[k]); })) {
                for (size_t k = 0; k < together; ++k) {
                    pairAt(k)->inliers = own[split[from + k]];
                    outvote(*pairAt(k));
                }
                const OutvotedForNow left(following[best]);
                // Only where the others alone still hold the scale, as a way round the ring or the lengths held do:
                // along the open ring that the judged pairs leave, a length fitted freely stays where a near
                // object's points had pulled it, and the others put the images as the object does.
                if (linksGoRound(images, placingLinks(pairs)) || lengthsHeld) {
                    const std::vector<tImageProjection> placed = projectionsOf();
                    {
                        const NamedForNow held(lensGroups, heldLengths);
                        adjustAll();
                    }
                    for (size_t k = 0; k < together; ++k)
                        if (disagree(byTurn[k], byFit[k]))
                            byPlace[k] = nearerWhereOthersPlace(pairs, *pairAt(k), groupOf(k, best),
                                                                groupOf(k, best ^ (1u << k)));
                    for (int number = 0; number < images.size(); ++number)
                        images[number]->projection = placed[size_t(number)];
                }
            }
            // Where the turn chooses and the others alone do not tell, as where only the judged pairs hold an image,
            // the lengths held for every lens tell which groups add up to the ring's turns: held there, the others fit
            // the still scene's, while the groups of an object that moved leave the turns off by its motion, which a
            // free length took up as though the files named the length wrongly.
            const bool turnAlone = std::ranges::any_of(std::views::iota(size_t(0), together),
                                                       [&](size_t k) { return byTurn[k] && !byPlace[k]; });
            const bool allNamed = std::ranges::all_of(
                lensGroups, [](const lensImageGroup& lens) { return lens.detectLens && lens.namedFocalLength > 0; });
            // A length that the others alone tell is not as sure as one that the files name: held there, the
            // others may fit a near object's extra turn the better for how little it is off. Only a choice whose
            // free lengths lie clearly farther from it than the other's leaves the turns off by an object's motion.
            if (turnAlone && lengthsHeld && !allNamed) {
                // Less than this apart, as a share of the length, the lengths of two choices tell nothing: the
                // others alone tell a length some tenths of a percent off along their open row, and a near object's
                // extra turn of a degree or so moves a ring's length by as much. An object that moves a few degrees
                // a shot past a ring of some twenty shots moves it by more with each pair.
                constexpr double lengthsApart = 0.005;
                const auto offBy = [&](unsigned choice) {
                    double off = 0;
                    for (size_t group = 0; group < heldLengths.size(); ++group)
                        off = std::max(off, std::abs(lengthsOf[choice].at(group) / heldLengths[group] - 1));
                    return off;
                };
                for (size_t k = 0; k < together; ++k)
                    if (const double bestOff = offBy(best), otherOff = offBy(best ^ (1u << k));
                        byTurn[k] && !byPlace[k] && std::abs(bestOff - otherOff) > lengthsApart)
                        byNamedLength[k] = bestOff < otherOff;
            }
            if (turnAlone && lengthsHeld && allNamed) {
                const std::vector<tImageProjection> placed = projectionsOf();
                const std::vector<lensImageGroup> free = lensGroups;
                for (size_t group = 0; group < lensGroups.size(); ++group) {
                    lensGroups[group].focalHeld = true;
                    lensGroups[group].namedFocalLength = heldLengths[group];
                }
                const auto fitHeld = [&](unsigned choice) {
                    for (size_t k = 0; k < together; ++k)
                        pairAt(k)->inliers = groupOf(k, choice);
                    const OutvotedForNow left(following[choice]);
                    adjustAll();
                    return fitOfOthers(pairs, uncounted);
                };
                const OthersFit bestHeld = fitHeld(best);
                for (size_t k = 0; k < together; ++k)
                    if (byTurn[k] && !byPlace[k])
                        byNamedLength[k] = fittedBetter(bestHeld, fitHeld(best ^ (1u << k)));
                lensGroups = free;
                for (int number = 0; number < images.size(); ++number)
                    images[number]->projection = placed[size_t(number)];
            }
            std::vector<std::optional<bool>> keeps(together);
            unsigned kept = 0;
            for (size_t k = 0; k < together; ++k) {
                const unsigned other = best ^ (1u << k);
                keeps[k] = keepsFirst(byTurn[k], byFit[k], byPlace[k], byNamedLength[k]);
                if (const bool fitsBest = (fitting[best] >> k & 1) != 0;
                    !keeps[k] && fitsBest != ((fitting[other] >> k & 1) != 0))
                    keeps[k] = fitsBest;
                if (keeps[k])
                    kept |= (*keeps[k] ? best : other) & (1u << k);
            }
            const std::vector<VxMatching::MatchingImgPair*> left =
                std::ranges::all_of(keeps, [](std::optional<bool> first) { return first.has_value(); })
                    ? following[kept]
                    : std::vector<VxMatching::MatchingImgPair*>{};
            for (size_t k = 0; k < together; ++k) {
                const unsigned other = best ^ (1u << k);
                const std::optional<bool> first = keeps[k];
                pairAt(k)->inliers = first ? std::move(groupOf(k, *first ? best : other)) : own[split[from + k]];
                pairAt(k)->standing = first ? VxMatching::LinkStanding::placing : VxMatching::LinkStanding::undecided;
            }
            for (VxMatching::MatchingImgPair* pair : left)
                outvoteWhereOthersJoinAll(*pair);
        }
    }

    // A pair at odds that keeps none of its points to place its images lies wholly on a near object. Where shots
    // overlap their second neighbours, the thin overlaps across the object lie where it fills that pair's, and their
    // points, too few and too close to the frames' edges to tell a length clearly, closed the ring by the object's
    // extra turn in its place. A pair whose points in one image all lie where those of such a pair do there sees the
    // object too, as the same pixels show it; it is outvoted where the pairs that still place images join every image
    // without it. A pair with points beside the object, on the far scene, keeps them. Where two such pairs meet in a
    // shot, the object may fill it, and the thin pairs of that shot are what is left to place it: they stay.
    const auto wholeObject = [](const VxMatching::MatchingImgPair* pair) {
        return pair->standing == VxMatching::LinkStanding::outvoted;
    };
    const auto filledShot = [&](int image) {
        return std::ranges::count_if(odd, [&](const VxMatching::MatchingImgPair* other) {
                   return wholeObject(other) && other->involves(image);
               }) > 1;
    };
    for (const VxMatching::MatchingImgPair* object : odd) {
        if (!wholeObject(object))
            continue;
        for (VxMatching::MatchingImgPair* pair : pairs) {
            if (pair->standing != VxMatching::LinkStanding::placing || std::ranges::find(odd, pair) != odd.end() ||
                filledShot(pair->image1) || filledShot(pair->image2) ||
                std::ranges::find(missedByFew, pair) != missedByFew.end() ||
                !(liesAmong(*pair, *object, pair->image1) || liesAmong(*pair, *object, pair->image2)))
                continue;
            outvoteWhereOthersJoinAll(*pair);
        }
    }

    // Where only a few of a pair's points miss, they are stray matches, or the far scene beside a near object that
    // holds the rest and turns the pair's images its own way, and the ring with them. The images follow each group in
    // turn; where the others then fit one clearly better, the pair keeps that group alone. Where they cannot tell, as
    // where many others hold the pair's images, a group that misses even alone is stray and the pair keeps the
    // other, and a group that turns them as a near object does leaves them to the other; otherwise all.
    for (VxMatching::MatchingImgPair* pair : missedByFew) {
        const VxMatching::ControlPoints all = pair->inliers;
        auto [within, missing] = splitAtLargestGap(all, /*fewestAbove=*/2);
        if (missing.empty())
            continue;
        std::vector<VxMatching::MatchingImgPair*> judged = odd;
        judged.push_back(pair);
        pair->inliers = missing;
        adjustAll();
        const OthersFit byMissing = fitOfOthers(pairs, judged);
        const bool missingFits = fitsAmongOthers(pairs, *pair);
        const tmatrix4x4<double> missingTurn = turnOf(images, *pair);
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
        const tmatrix4x4<double> withinTurn = turnOf(images, *pair);
        const bool missingNear = turnsAsFarAndNear(withinTurn, missingTurn);
        const bool wholeNear = std::ranges::find(near, pair) != near.end();
        const bool withinNear =
            wholeNear || (missing.size() >= fewestFarPoints && turnsAsFarAndNear(missingTurn, withinTurn) &&
                          !clearlyBetter(byWithin, byMissing));
        if (withinNear) {
            if (missingFits && !missingNear) {
                pair->inliers = std::move(missing);
            } else {
                pair->inliers = all;
                outvote(*pair);
            }
        } else if (!missingNear && (clearlyBetter(byMissing, byWithin) ||
                                    (!clearlyBetter(byWithin, byMissing) && missingFits && !withinFits))) {
            pair->inliers = std::move(missing);
        } else if (!missingNear && !clearlyBetter(byWithin, byMissing) && missingFits == withinFits) {
            pair->inliers = all;
            pair->standing = VxMatching::LinkStanding::undecided;
        }
    }
    // Once the far scene of another pair holds the image, a pair that kept all the points of a near object would bend
    // the ring by the object's extra turn: it is outvoted as well where the pairs that still place images at full
    // weight join every image without it.
    bool lateOutvoted = false;
    for (size_t i = 0; i < nearHolding.size(); ++i) {
        VxMatching::MatchingImgPair& pair = *nearHolding[i];
        if (pair.standing != VxMatching::LinkStanding::placing || pair.inliers.size() != heldPoints[i] ||
            std::ranges::find(odd, &pair) != odd.end())
            continue;
        if (outvoteWhereOthersJoinAll(pair))
            lateOutvoted = true;
    }
    if (!odd.empty() || !missedByFew.empty() || lateOutvoted)
        adjustAll();
}

} // namespace vlx::VxRegistration

#include "core/math/angle_units.h"
#include "photo/input_images.h"
#include "registration/bundle/links_at_odds.h"
#include "registration/bundle/links_round.h"
#include "registration/bundle/minimize_pano_features_task.h"
#include "registration/bundle/pairs_at_odds_settling.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace vlx::VxRegistration {

namespace {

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

OutvotedForNow::OutvotedForNow(std::vector<VxMatching::MatchingImgPair*> pairs) : pairs(std::move(pairs))
{
    for (VxMatching::MatchingImgPair* pair : this->pairs) {
        standings.push_back(std::exchange(pair->standing, VxMatching::LinkStanding::outvoted));
        std::vector<double>& weights = this->weights.emplace_back();
        for (VxMatching::_ControlPointPair& point : pair->inliers)
            weights.push_back(std::exchange(point.weight, std::min(point.weight, outvotedWeight)));
    }
}

OutvotedForNow::~OutvotedForNow()
{
    for (size_t i = 0; i < pairs.size(); ++i) {
        pairs[i]->standing = standings[i];
        for (size_t k = 0; k < pairs[i]->inliers.size(); ++k)
            pairs[i]->inliers[k].weight = weights[i][k];
    }
}

void ImageAdjustment::PairsAtOddsSettling::judgeMeeting(const std::vector<size_t>& meeting)
{
    // Where all its points lie on one object, only the others can tell where its images go.
    std::vector<size_t> split;
    std::vector<Groups> groups;
    for (const size_t i : meeting) {
        if (!groupsOf[i].second.empty()) {
            split.push_back(i);
            groups.push_back(std::move(groupsOf[i]));
        }
    }
    // Each choice of groups turns the pairs' images its own way, and the other pairs follow as far as the lens lets
    // them. Pairs that meet in an image are judged together: with the other outvoted, that image would follow
    // whichever group one of them kept, and the others could tell neither apart. A pair takes its group of the best
    // choice where that is clearly better than the same choice with its other group, or else the group that turns its
    // images as the far scene does, or where neither tells, the one group that fits where it is all that the pair
    // holds; otherwise all its points stay.
    constexpr size_t mostJudgedTogether = 4;
    for (size_t from = 0; from < split.size(); from += mostJudgedTogether) {
        const size_t together = std::min(split.size() - from, mostJudgedTogether);
        JudgedTogether(*this, std::span<const size_t>(split).subspan(from, together),
                       std::span<Groups>(groups).subspan(from, together))
            .decide();
    }
}

void ImageAdjustment::PairsAtOddsSettling::JudgedTogether::decide()
{
    fitEachChoice();
    holdLengthsOfOthers();
    placeWhereFitDisagrees();
    judgeByHeldLengths();
    keepChosenGroups();
}

bool ImageAdjustment::PairsAtOddsSettling::JudgedTogether::onNearObject(size_t k) const
{
    return std::ranges::find(settling.near, pairAt(k)) != settling.near.end();
}

bool ImageAdjustment::PairsAtOddsSettling::JudgedTogether::twoMotions(size_t k) const
{
    const auto& [first, second] = groups[k];
    const auto secondMotion = [](const VxMatching::_ControlPointPair& point) { return point.secondMotion; };
    return !first.empty() && !second.empty() &&
           (std::ranges::all_of(first, secondMotion)
                ? std::ranges::none_of(second, secondMotion)
                : std::ranges::none_of(first, secondMotion) && std::ranges::all_of(second, secondMotion));
}

std::vector<VxMatching::MatchingImgPair*>
ImageAdjustment::PairsAtOddsSettling::JudgedTogether::followersOf(unsigned choice) const
{
    // A pair that is not judged but sees in both its images what the groups that a choice leaves out see there, as
    // that of two shots whose overlap holds nothing but an object that moved past them, goes with those groups: kept,
    // it made the others fit the object's groups the better, and bent the ring by how far the object had moved. Only
    // groups that the verification found as two motions of their own tell so; those that the errors alone part, as
    // beside a near object, are left to the thin overlaps' own judgement (see outvoteThinPairsAcrossObjects()).
    // An object that moves on with the camera shows in shots two apart, whose frames share nothing of the still scene,
    // and such a pair's points in one of them may lie beyond all that the judged pair there matched of the object. Its
    // points match the same things in both images, so where they lie with a left-out group in one image, and within
    // that group's span, the pair sees the object as well, unless its points in the other lie with a group kept.
    // Nearer a left-out group alone tells nothing here: the points of the next shot's overlap lie at the frame's far
    // edge, where whichever group reaches furthest is the nearer.
    const auto liesWith = [&](const Pair& pair, int image, bool leftOut, bool within) {
        return std::ranges::any_of(std::views::iota(size_t(0), together), [&](size_t k) {
            const unsigned with = leftOut ? choice ^ (1u << k) : choice;
            return twoMotions(k) &&
                   liesWithGroup(pair, image, *pairAt(k), groupOf(k, with), groupOf(k, with ^ (1u << k))) &&
                   (!within || liesAmong(pair, *pairAt(k), groupOf(k, with), image));
        });
    };
    std::vector<Pair*> following;
    for (Pair* pair : settling.pairs) {
        if (pair->standing != VxMatching::LinkStanding::placing ||
            std::ranges::find(settling.odd, pair) != settling.odd.end())
            continue;
        const auto seenFrom = [&](int image, int other) {
            return liesWith(*pair, image, /*leftOut=*/true, /*within=*/true) &&
                   !liesWith(*pair, other, /*leftOut=*/false, /*within=*/false);
        };
        if ((liesWith(*pair, pair->image1, /*leftOut=*/true, /*within=*/false) &&
             liesWith(*pair, pair->image2, /*leftOut=*/true, /*within=*/false)) ||
            seenFrom(pair->image1, pair->image2) || seenFrom(pair->image2, pair->image1))
            following.push_back(pair);
    }
    return following;
}

void ImageAdjustment::PairsAtOddsSettling::JudgedTogether::fitEachChoice()
{
    const size_t choices = size_t(1) << together;
    fits.resize(choices);
    following.resize(choices);
    turns.resize(choices);
    fitting.resize(choices);
    lengthsOf.resize(choices);
    // Each choice is judged by the same points: those of the pairs that any choice leaves out are not counted.
    uncounted = settling.odd;
    for (unsigned choice = 0; choice < choices; ++choice) {
        following[choice] = followersOf(choice);
        for (Pair* pair : following[choice])
            if (std::ranges::find(uncounted, pair) == uncounted.end())
                uncounted.push_back(pair);
    }
    // Each choice starts from where the one before left the images. From a ring that an object's groups had bent by
    // some degrees, with the length some percent short, the solver stopped on its way back, though started again it
    // went on: the still scene's groups still missed by degrees, and the others fitted the bent ring the better. A
    // choice is aligned again while the others' fit changes clearly, which on the way back may first grow.
    constexpr int mostAlignments = 10;
    for (unsigned choice = unsigned(choices); choice-- > 0;) { // the upper groups first
        for (size_t k = 0; k < together; ++k)
            pairAt(k)->inliers = groupOf(k, choice);
        const OutvotedForNow left(following[choice]);
        const auto aligned = [&] {
            settling.adjustAll();
            return fitOfOthers(settling.pairs, uncounted);
        };
        fits[choice] = aligned();
        for (int alignment = 1; alignment < mostAlignments; ++alignment) {
            const OthersFit before = std::exchange(fits[choice], aligned());
            if (!clearlyBetter(fits[choice], before) && !clearlyBetter(before, fits[choice]))
                break;
        }
        lengthsOf[choice] = owner.centreLengths(settling.pairs.imageIndices());
        for (size_t k = 0; k < together; ++k) {
            turns[choice].push_back(turnOf(owner.images, *pairAt(k)));
            fitting[choice] |= unsigned(fitsAmongOthers(settling.pairs, *pairAt(k))) << k;
        }
    }
    best = unsigned(std::ranges::min_element(fits, {}, &OthersFit::squares) - fits.begin());
    byTurn.resize(together);
    byOwnTurn.resize(together);
    byFit.resize(together);
    byPlace.resize(together);
    byNamedLength.resize(together);
    for (size_t k = 0; k < together; ++k) {
        const unsigned other = best ^ (1u << k);
        byTurn[k] = farByTurn(turns[best][k], turns[other][k]);
        byFit[k] = fittedBetter(fits[best], fits[other]);
        // Not where other pairs go with the groups left out: those see a thing that moved past the shots, whose
        // group may turn the images less than the still scene's, so that the still scene looks like a near object.
        if (!byTurn[k] && following[best].empty() && following[other].empty())
            byOwnTurn[k] = farByTurn(ownTurnOf(k, best), ownTurnOf(k, other));
    }
}

tmatrix4x4<double> ImageAdjustment::PairsAtOddsSettling::JudgedTogether::ownTurnOf(size_t k, unsigned choice) const
{
    const Pair& pair = *pairAt(k);
    Pair alone = pair;
    alone.inliers = groupOf(k, choice);
    VxMatching::ImagePairsList single;
    single.push_back(&alone);
    const std::vector<int> both{std::min(pair.image1, pair.image2), std::max(pair.image1, pair.image2)};
    std::vector<lensImageGroup> held = owner.lensGroups;
    for (lensImageGroup& lens : held)
        lens.detectLens = false;
    const std::vector<tImageProjection> placed = owner.projectionsOf();
    owner.solve(both, single, {.final = true}, held, nullptr)->setDetectedParameters();
    const tmatrix4x4<double> turn = turnOf(owner.images, pair);
    for (const int number : both)
        owner.images[number]->projection = placed[size_t(number)];
    return turn;
}

void ImageAdjustment::PairsAtOddsSettling::JudgedTogether::holdLengthsOfOthers()
{
    // The lengths that the others alone hold the scale by: those that the files name, and where they name none but the
    // verification found two motions in a judged pair, the one that the others alone tell. Without the judged pairs
    // and those that go with any of their groups, the ring is a row whose overlaps still show the lens's perspective,
    // and nothing of the object's motion is left in it. Fitted freely instead, the length took up the motion of an
    // object that moved round the ring, and the turn that marks a near object kept the groups of one moving on with
    // the camera, which turn the images less than the still scene does. Groups that only the errors part, as beside a
    // near object, keep to the turn.
    std::vector<lensImageGroup>& lensGroups = owner.lensGroups;
    heldLengths.resize(lensGroups.size());
    std::ranges::transform(lensGroups, heldLengths.begin(),
                           [](const lensImageGroup& lens) { return lens.namedFocalLength; });
    if (std::ranges::any_of(std::views::iota(size_t(0), together),
                            [&](size_t k) { return byTurn[k] && twoMotions(k); }) &&
        std::ranges::any_of(heldLengths, [](double length) { return !(length > 0); }) &&
        std::ranges::all_of(lensGroups, [](const lensImageGroup& lens) {
            return lens.detectLens && lens.lensType == tLens::regular;
        })) {
        const std::vector<tImageProjection> placed = owner.projectionsOf();
        const std::vector<lensImageGroup> free = lensGroups;
        for (size_t k = 0; k < together; ++k)
            pairAt(k)->inliers = settling.own[split[k]];
        {
            const OutvotedForNow left(uncounted);
            settling.adjustAll();
        }
        const std::vector<double> others = owner.centreLengths(settling.pairs.imageIndices());
        for (size_t group = 0; group < heldLengths.size(); ++group)
            if (!(heldLengths[group] > 0))
                heldLengths[group] = others[group];
        lensGroups = free;
        for (int number = 0; number < owner.images.size(); ++number)
            owner.images[number]->projection = placed[size_t(number)];
    }
    lengthsHeld = std::ranges::all_of(std::views::iota(size_t(0), lensGroups.size()), [&](size_t group) {
        return lensGroups[group].detectLens && heldLengths[group] > 0;
    });
}

void ImageAdjustment::PairsAtOddsSettling::JudgedTogether::placeWhereFitDisagrees()
{
    // Where the fit does not bear out the turn, the others alone place the images, all the judged pairs outvoted, to
    // tell which group lies where the far scene puts them; the alignment then goes back to where it was.
    if (std::ranges::none_of(std::views::iota(size_t(0), together),
                             [&](size_t k) { return disagree(byTurn[k], byFit[k]); }))
        return;
    for (size_t k = 0; k < together; ++k) {
        pairAt(k)->inliers = settling.own[split[k]];
        settling.outvote(*pairAt(k));
    }
    const OutvotedForNow left(following[best]);
    // Where the others alone still hold the scale, as a way round the ring or the lengths held do, they tell of every
    // pair. Along the open ring that the judged pairs leave, they hold a free length only by the perspective of their
    // overlaps, which is what their fit with each group measures. Where that fit tells the groups apart no better than
    // noise, as beside a board whose extra turn moves the length by a few tenths of a percent, a placement by the
    // others rests on a length as unsure, and it put the images as the board does, half a degree off. Where it
    // clearly prefers the group that the turn does not choose, as for a person walking the way the ring turns, the
    // placement tells; not asked there, the pair kept the walker's points and the ring came out bent by its step.
    const bool othersHoldScale = linksGoRound(owner.images, placingLinks(settling.pairs)) || lengthsHeld;
    const auto tells = [&](size_t k) { return disagree(byTurn[k], byFit[k]) && (othersHoldScale || byFit[k]); };
    if (std::ranges::none_of(std::views::iota(size_t(0), together), tells))
        return;
    const std::vector<tImageProjection> placed = owner.projectionsOf();
    {
        const NamedForNow held(owner.lensGroups, heldLengths);
        settling.adjustAll();
    }
    for (size_t k = 0; k < together; ++k)
        if (tells(k))
            byPlace[k] = owner.nearerWhereOthersPlace(settling.pairs, *pairAt(k), groupOf(k, best),
                                                      groupOf(k, best ^ (1u << k)));
    for (int number = 0; number < owner.images.size(); ++number)
        owner.images[number]->projection = placed[size_t(number)];
}

void ImageAdjustment::PairsAtOddsSettling::JudgedTogether::judgeByHeldLengths()
{
    // Where the turn chooses and the others alone do not tell, as where only the judged pairs hold an image, the
    // lengths held for every lens tell which groups add up to the ring's turns: held there, the others fit the still
    // scene's, while the groups of an object that moved leave the turns off by its motion, which a free length took up
    // as though the files named the length wrongly.
    std::vector<lensImageGroup>& lensGroups = owner.lensGroups;
    const bool turnAlone =
        std::ranges::any_of(std::views::iota(size_t(0), together), [&](size_t k) { return byTurn[k] && !byPlace[k]; });
    if (!turnAlone || !lengthsHeld)
        return;
    const bool allNamed = std::ranges::all_of(
        lensGroups, [](const lensImageGroup& lens) { return lens.detectLens && lens.namedFocalLength > 0; });
    // A length that the others alone tell is not as sure as one that the files name: held there, the others may fit a
    // near object's extra turn the better for how little it is off. Only a choice whose free lengths lie clearly
    // farther from it than the other's leaves the turns off by an object's motion.
    if (!allNamed) {
        // Less than this apart, as a share of the length, the lengths of two choices tell nothing: the others alone
        // tell a length some tenths of a percent off along their open row, and a near object's extra turn of a degree
        // or so moves a ring's length by as much. An object that moves a few degrees a shot past a ring of some
        // twenty shots moves it by more with each pair.
        constexpr double lengthsApart = 0.005;
        // A pair whose own overlap calls for the longer lens of a near object is not one of an object that moved: its
        // turn tells its groups apart. Along the open row that three such pairs of a board leave, the others tell the
        // length so loosely that the board's group of one of them seemed to leave the lengths nearer, and the ring
        // came out bent by 0.3 degrees.
        const auto offBy = [&](unsigned choice) {
            double off = 0;
            for (size_t group = 0; group < heldLengths.size(); ++group)
                off = std::max(off, std::abs(lengthsOf[choice].at(group) / heldLengths[group] - 1));
            return off;
        };
        for (size_t k = 0; k < together; ++k)
            if (const double bestOff = offBy(best), otherOff = offBy(best ^ (1u << k));
                byTurn[k] && !byPlace[k] && std::abs(bestOff - otherOff) > lengthsApart && !onNearObject(k))
                byNamedLength[k] = bestOff < otherOff;
        return;
    }
    const std::vector<tImageProjection> placed = owner.projectionsOf();
    const std::vector<lensImageGroup> free = lensGroups;
    for (size_t group = 0; group < lensGroups.size(); ++group) {
        lensGroups[group].focalHeld = true;
        lensGroups[group].namedFocalLength = heldLengths[group];
    }
    const auto fitHeld = [&](unsigned choice) {
        for (size_t k = 0; k < together; ++k)
            pairAt(k)->inliers = groupOf(k, choice);
        const OutvotedForNow left(following[choice]);
        settling.adjustAll();
        return fitOfOthers(settling.pairs, uncounted);
    };
    const OthersFit bestHeld = fitHeld(best);
    for (size_t k = 0; k < together; ++k)
        if (byTurn[k] && !byPlace[k])
            byNamedLength[k] = fittedBetter(bestHeld, fitHeld(best ^ (1u << k)));
    lensGroups = free;
    for (int number = 0; number < owner.images.size(); ++number)
        owner.images[number]->projection = placed[size_t(number)];
}

void ImageAdjustment::PairsAtOddsSettling::JudgedTogether::keepChosenGroups()
{
    std::vector<std::optional<bool>> keeps(together);
    unsigned kept = 0;
    // A pair whose own overlap calls for the longer lens of a near object, and that meets no other pair at odds, keeps
    // a group only where the turn tells that it is the far scene beside the object and it fits where it is all that
    // the pair holds: the others' fit, their place for the images and the lengths that they hold follow the object's
    // extra turn as far as the lens lets them, and a group that misses even alone is stray, which tells nothing where
    // it is weighed against the object. Where the object fills the whole overlap and the rest are stray matches, the
    // pair kept the object's points by those tests, bent the ring by its extra turn, and the line said that the far
    // scene placed it. Such a pair is outvoted where the others join every image without it; otherwise, and where it
    // meets another pair at odds in a shot that the object may fill, the tests decide as for any pair.
    const auto alone = [&](size_t k) {
        return std::ranges::none_of(settling.odd, [&](const Pair* other) {
            return other != pairAt(k) && (other->involves(pairAt(k)->image1) || other->involves(pairAt(k)->image2));
        });
    };
    std::vector<size_t> unshown;
    for (size_t k = 0; k < together; ++k) {
        const unsigned other = best ^ (1u << k);
        const bool fitsBest = (fitting[best] >> k & 1) != 0, fitsOther = (fitting[other] >> k & 1) != 0;
        const bool byTurnAlone = onNearObject(k) && alone(k);
        const bool farByTurn = byTurn[k] && (*byTurn[k] ? fitsBest : fitsOther);
        if (byTurnAlone && !farByTurn)
            unshown.push_back(k);
        keeps[k] = byTurnAlone && farByTurn ? byTurn[k] : keepsFirst(byTurn[k], byFit[k], byPlace[k], byNamedLength[k]);
        // Where the turn does not tell the groups apart, the others' fit may still favour the near object's: the lens
        // follows its group, and the more so the more pairs see the object. But a group that misses the others even
        // where it is all that the pair holds is torn from them by more than chance, while the far scene's fits
        // there. Between two rows with a board 0.7 m away in four shots, the others fit the board's groups a few
        // percent better, three of its pairs kept them at a hundred times the pairs' middle error, and the ring came
        // out pulled by a tenth of a degree.
        if (fitsBest != fitsOther && (!keeps[k] || !byTurn[k]))
            keeps[k] = fitsBest;
        // Where the choices turn the images alike, as where so many others hold them that neither group moves them,
        // the pair's own fit of each group still shows which turns them further, as the near object does. Between
        // two open rows with a board 1 m away in the middle shots of both, the others' fit chose some of the board's
        // groups and the rows came out bent by half a degree to a degree and more.
        if (byOwnTurn[k])
            keeps[k] = byOwnTurn[k];
        if (keeps[k])
            kept |= (*keeps[k] ? best : other) & (1u << k);
    }
    const std::vector<Pair*> left =
        std::ranges::all_of(keeps, [](std::optional<bool> first) { return first.has_value(); }) ? following[kept]
                                                                                                : std::vector<Pair*>{};
    for (size_t k = 0; k < together; ++k) {
        const unsigned other = best ^ (1u << k);
        const std::optional<bool> first = keeps[k];
        pairAt(k)->inliers = first ? std::move(groupOf(k, *first ? best : other)) : settling.own[split[k]];
        pairAt(k)->standing = first ? VxMatching::LinkStanding::placing : VxMatching::LinkStanding::undecided;
    }
    // Where two objects each fill an overlap on opposite sides of a ring, the far pairs leave the ring in two halves,
    // and the others can do without either object's pair, as the other joins the halves; outvoted one after the
    // other, the second then kept a group of its object's points by the tests, which turned the ring by the object's
    // extra turn, laid some rings on their side, and the line said that the far scene placed it. Outvoted both, their
    // points held the halves so loosely that these lay turned by degrees about any axis. Such pairs keep all their
    // points: the objects' extra turns then only lengthen the lens a little, and the line tells which images only
    // they place. Beside such a pair, so does one that meets no other pair at odds and whose groups the turn does not
    // tell apart, as where a board farther away fills an overlap with a perspective that calls for no longer lens:
    // the fit that chose its group rests on halves that only these pairs join, and it kept a group of that board's
    // points and left out the other's pair, so that the ring came out torn at a board and turned by degrees. Groups
    // that the verification found as two motions of their own are a moving thing's, and the tests decide. A pair at
    // odds beside it that the tests left undecided keeps all its points, as one never at odds does, and shares no
    // choice with it: where two large boards pulled the far pairs beside them to odds, each board's pair, judged with
    // those, kept the group that the others' fit chose, a part of the board that turns the images as no far scene
    // does, and the ring came out in two halves twisted against each other by 15 degrees.
    const auto keptWhole = [&](const Pair* pair) {
        for (size_t j = 0; j < together; ++j)
            if (pairAt(j) == pair)
                return !keeps[j];
        return false;
    };
    const auto besideNoneDecided = [&](size_t k) {
        return std::ranges::none_of(settling.odd, [&](const Pair* other) {
            return other != pairAt(k) && !keptWhole(other) &&
                   (other->involves(pairAt(k)->image1) || other->involves(pairAt(k)->image2));
        });
    };
    std::vector<size_t> across = unshown;
    const bool nearByLength =
        std::ranges::any_of(std::views::iota(size_t(0), together), [&](size_t k) { return onNearObject(k); });
    for (size_t k = 0; k < together; ++k)
        if (nearByLength && besideNoneDecided(k) && !byTurn[k] && !twoMotions(k) &&
            std::ranges::find(across, k) == across.end())
            across.push_back(k);
    // An undecided pair places its images by all its points, as any other does.
    std::vector<Pair*> notPlacing;
    for (Pair* pair : settling.pairs)
        if (pair->standing == VxMatching::LinkStanding::outvoted &&
            std::ranges::none_of(across, [&](size_t k) { return pairAt(k) == pair; }))
            notPlacing.push_back(pair);
    std::vector<Pair*> notFar = notPlacing;
    for (const size_t k : across)
        notFar.push_back(pairAt(k));
    const auto joinsHalves = [&](size_t k) {
        std::vector<Pair*> without = notPlacing;
        without.push_back(pairAt(k));
        return !joinedWithin(settling.pairs, *pairAt(k), settling.pairs.size(), notFar) &&
               joinedWithout(settling.pairs, without);
    };
    std::vector<size_t> joiningHalves;
    std::ranges::copy_if(across, std::back_inserter(joiningHalves), joinsHalves);
    for (const size_t k : joiningHalves) {
        pairAt(k)->inliers = settling.own[split[k]];
        pairAt(k)->standing = VxMatching::LinkStanding::placing;
        pairAt(k)->nearObjectAlone = true;
        std::erase(unshown, k);
    }
    for (const size_t k : unshown) {
        VxMatching::ControlPoints chosen = std::exchange(pairAt(k)->inliers, settling.own[split[k]]);
        if (!settling.outvoteWhereOthersJoinAll(*pairAt(k)))
            pairAt(k)->inliers = std::move(chosen);
    }
    for (Pair* pair : left)
        settling.outvoteWhereOthersJoinAll(*pair);
}

} // namespace vlx::VxRegistration

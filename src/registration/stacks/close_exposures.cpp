// Which frames are the exposures of one view by where they lie, far closer to one another than to any other frame,
// and how the groups kept by the other tests are completed with them.

#include "registration/stacks/stack_detection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <ranges>
#include <utility>

namespace vlx::hdr::hdrClassification {

namespace {

/// How much closer to one another than to any other frame the exposures of one view lie at the least; and those
/// that their tags and dates tell a bracket fired in one go.
constexpr double exposuresCloserByAtLeast = 4;
constexpr double burstCloserByAtLeast = 2;

/// The least overlap of two exposures of a bracket fired in one go that the hand drifted: a hand that holds the camera
/// through a burst moves it by a few degrees a frame at most, under half a field of view however long the lens.
constexpr float driftedBurstOverlap = 0.5f;

/// The least overlap of two exposures of a bracket that the hand drifted by a few degrees, half as far as a
/// neighbouring view reaches: three frames of a row turned by a neighbour's step each lie further apart.
constexpr float handDriftOverlap = (1 + neighbourOverlap) / 2;

constexpr int noSitting = -1;

/// The dated images of `list`, numbered by their place in it, in the order they were shot.
std::vector<int> inOrderShot(const ImageList& list)
{
    std::vector<int> dated;
    for (int image = 0; image < std::ssize(list); ++image)
        if (exifDate(list[image]) > 0)
            dated.push_back(image);
    std::ranges::stable_sort(dated, {}, [&](int image) { return exifDate(list[image]); });
    return dated;
}

/// The frames `others`, in the order shot, repeat the exposures of the bracket `members`, in the order shot, each
/// shifted by one amount within the tags' rounding, and that amount lies within the span of the bracket: the bracket of
/// the next view, metered on its own. A row whose automatic exposure climbs frame by frame repeats a climb of three
/// frames only beyond it.
bool repeatsTheBracket(const ImageList& list, const std::vector<int>& members, const std::vector<int>& others)
{
    if (others.size() != members.size() || members.empty())
        return false;
    const auto exposure = [&](int image) { return exifEV(list[image]); };
    const auto [darkest, brightest] = std::ranges::minmax(members | std::views::transform(exposure));
    const double shift = exposure(others[0]) - exposure(members[0]);
    if (std::abs(shift) >= brightest - darkest - evThreshold)
        return false;
    for (size_t k = 0; k < members.size(); ++k)
        if (std::abs(exposure(others[k]) - exposure(members[k]) - shift) > evThreshold)
            return false;
    return true;
}

/// The sitting in which each image of `list` was shot, counted from 0: dated images sorted by date, a new sitting where
/// one was shot more than a wait after the one before (shotWithinAWait()). Undated images are in none, noSitting.
std::vector<int> sittings(const ImageList& list)
{
    const std::vector<int> dated = inOrderShot(list);
    std::vector<int> sittingOf(list.size(), noSitting);
    int sitting = 0;
    for (size_t next = 0; next < dated.size(); ++next) {
        if (next > 0 && !shotWithinAWait(list[dated[next - 1]], list[dated[next]]))
            ++sitting;
        sittingOf[size_t(dated[next])] = sitting;
    }
    return sittingOf;
}

} // namespace

std::vector<tvec3<double>> viewCentres(const ImageList& list)
{
    std::vector<tvec3<double>> centres;
    for (const InputImage* image : list) {
        tvec4<double> direction;
        image->projection.getImgCenter(image->fullImage->dimension(), direction);
        centres.push_back(direction.xyz());
    }
    return centres;
}

std::vector<std::vector<int>> closeExposures(const ImageList& list)
{
    constexpr size_t mostExposures = 9;
    const std::vector<tvec3<double>> centres = viewCentres(list);
    const auto angle = [&](int a, int b) { return angleBetween(centres[a], centres[b]); };
    const std::vector<int> shotInOrder = inOrderShot(list);
    // `inABracket` marks the exposures of brackets already found; they are no single shots.
    const auto isBracket = [&](const std::vector<int>& members, const std::vector<bool>& inABracket) {
        const auto isMember = [&](int image) { return std::ranges::find(members, image) != members.end(); };
        const auto shotApart = [&](int other) {
            return std::ranges::all_of(members,
                                       [&](int member) { return shotAtAnotherTime(list[member], list[other]); });
        };
        double widest = 0;
        bool oneView = true;
        bool neighbours = true;
        bool withinAHandsDrift = true;
        for (const int member : members) {
            for (const int other : members) {
                if (other == member)
                    continue;
                const float overlap = viewOverlap(*list[member], *list[other]);
                if (overlap < driftedBurstOverlap)
                    return false;
                neighbours = neighbours && overlap >= neighbourOverlap;
                withinAHandsDrift = withinAHandsDrift && overlap >= handDriftOverlap;
                oneView = oneView && showSameView(*list[member], *list[other]);
                widest = std::max(widest, angle(member, other));
            }
        }
        ImageList frames;
        for (const int member : members)
            frames.push_back(list[member]);
        const bool dated = std::ranges::all_of(frames, [](const InputImage* frame) { return exifDate(frame) > 0; });
        const bool quick = dated && firedInOneGo(frames);
        const bool eachApart = eachExposureApart(list, members);
        const bool byHand = dated && setByHand(list, members);
        if (!neighbours && !((quick || byHand) && eachApart))
            return false;

        double nearestOther = std::numeric_limits<double>::max();
        double nearestSingle = std::numeric_limits<double>::max();
        double nearestAtTheTime = std::numeric_limits<double>::max();
        bool neighbourAtTheTime = false;
        for (const int member : members) {
            for (int other = 0; other < std::ssize(list); ++other) {
                if (isMember(other))
                    continue;
                nearestOther = std::min(nearestOther, angle(member, other));
                if (!inABracket[size_t(other)])
                    nearestSingle = std::min(nearestSingle, angle(member, other));
                if (!shotApart(other)) {
                    nearestAtTheTime = std::min(nearestAtTheTime, angle(member, other));
                    neighbourAtTheTime = neighbourAtTheTime || showNeighbouringView(*list[member], *list[other]);
                }
            }
        }
        // Drifted further than one view, the frames must lie that much closer together than to some other frame:
        // with none beside them, they might be all of a dense row or grid. Not where their tags and dates tell a
        // bracket fired in one go or set by hand between the shots: a row is not shot a second a frame, each at an
        // exposure a bracket's step apart, nor a few seconds a frame, three of them within a view each at an exposure
        // of its own. Nor where, shot alone and undated, each exposure lies a bracket's step from every other: three
        // frames of a row or grid within a view of one another are metered alike.
        const bool byTags = taggedAsBracket(list, members);
        const bool threeExposures = holdsThreeExposures(list, members);
        const bool toldByTagsAndDates = byTags && threeExposures && (quick || byHand);
        const bool alone = nearestOther == std::numeric_limits<double>::max();
        const bool toldByExposures = alone && !dated && eachApart;
        const bool standApart = oneView || !alone || toldByTagsAndDates || toldByExposures;
        // Three neighbours of a row lie four times closer together than to the next frame only where the hand turned
        // the camera by steps eight times unequal, twice closer where by steps four times unequal; but in a row at
        // half overlap, a hand-held bracket drifts by up to a fifth of a step. Where the tags and dates tell the
        // bracket, a frame shot beside it at another time, by a row that passed there before or after, is no
        // neighbour of a row that its frames might be of, however close it lies.
        // Set by hand, a few seconds a frame, the frames may also be of a dense row whose automatic exposure follows a
        // sunset by half a stop or more a frame, three of them bunched by the hand: where a frame shot at the time
        // shows a neighbouring view, they must lie as much closer together as frames the tags and dates do not tell.
        const bool clearOfADenseRow = quick || !neighbourAtTheTime;
        // Fired in one go, each exposure a bracket's step from every other, with no frame shot at the time in a
        // neighbouring view: the hand may have drifted past a neighbouring view between the exposures, or by up to half
        // the step to the next view of a bracketed row, whose frames the photographer shot after turning the camera.
        // Three frames of a row shot in one burst as the camera was turned, each metered half a stop from the others,
        // may lie closer together than to the next frame where the hand turned it by unequal steps; but there the
        // light changes along the row, and the frames fired in the same burst before and after them are metered
        // darker or brighter than all three, where the frames of the next views of a bracketed row lie within the
        // bracket's exposures.
        const auto withinItsBurst = [&] {
            const auto [darkest, brightest] =
                std::ranges::minmax(members | std::views::transform([&](int member) { return exifEV(list[member]); }));
            return std::ranges::none_of(std::views::iota(0, int(std::ssize(list))), [&](int other) {
                const double ev = exifEV(list[other]);
                if (isMember(other) || (ev >= darkest - evThreshold && ev <= brightest + evThreshold))
                    return false;
                ImageList withOther = frames;
                withOther.push_back(list[other]);
                return firedInOneGo(std::move(withOther));
            });
        };
        const bool driftedInOneGo = toldByTagsAndDates && quick && !neighbourAtTheTime && eachApart && withinItsBurst();
        // Set by hand, a few seconds a frame, the hand that holds the camera between the exposures drifts further than
        // through a burst, past a neighbouring view too. With no frame shot at the time in a neighbouring view and
        // every frame shot at the time within the bracket's exposures, the frames are no three of a row whose automatic
        // exposure follows the light along it; they must still lie twice closer together than to any frame shot at the
        // time, or each exposure closer to the one shot before it than any frame shot at the time lies to any of them:
        // the hand drifts a few degrees between exposures, so that a bracket spans several such steps, and the bracket
        // of the next view, drifted back towards this one, may lie nearer than twice that span but no nearer than one
        // step. Where each view was metered on its own, the frames of the views before and after lie outside the
        // bracket's exposures, but as a bracket of their own that repeats its steps in the order shot, shifted by less
        // than its span: a row climbing frame by frame never comes back within the exposures of three of its frames.
        const std::vector<int> membersInOrder = [&] {
            std::vector<int> inOrder = members;
            std::ranges::stable_sort(inOrder, {}, [&](int member) { return exifDate(list[member]); });
            return inOrder;
        }();
        const auto inABracketOfItsOwn = [&](int other) {
            const auto at = std::ranges::find(shotInOrder, other);
            if (at == shotInOrder.end())
                return false;
            const std::ptrdiff_t place = at - shotInOrder.begin();
            const std::ptrdiff_t size = std::ssize(members);
            for (std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, place - size + 1);
                 first <= place && first + size <= std::ssize(shotInOrder); ++first) {
                const std::vector<int> others(shotInOrder.begin() + first, shotInOrder.begin() + first + size);
                if (std::ranges::none_of(others, isMember) && setByHand(list, others) &&
                    repeatsTheBracket(list, membersInOrder, others))
                    return true;
            }
            return false;
        };
        const auto withinItsSitting = [&] {
            const auto [darkest, brightest] =
                std::ranges::minmax(members | std::views::transform([&](int member) { return exifEV(list[member]); }));
            return std::ranges::none_of(std::views::iota(0, int(std::ssize(list))), [&](int other) {
                const double ev = exifEV(list[other]);
                return !isMember(other) && !shotApart(other) &&
                       !(ev >= darkest - evThreshold && ev <= brightest + evThreshold) && !inABracketOfItsOwn(other);
            });
        };
        const bool driftedByHand = toldByTagsAndDates && byHand && !neighbourAtTheTime && withinItsSitting();
        if (!neighbours && !driftedInOneGo && !driftedByHand)
            return false;
        const bool asAnyFrames = !driftedInOneGo && !(toldByTagsAndDates && clearOfADenseRow);
        // Exposures a whole stop or more apart each, by their tags or by the fit, within a hand's drift of one
        // another and with no frame shot at the time in a neighbouring view, are no frames of a row metered frame by
        // frame, and lie as much closer together as a bracket that the tags and dates tell, undated or untagged: the
        // hand may drift such a bracket by five degrees in a row twenty degrees a step, and in a row of such brackets
        // none need be found first.
        const bool stopsApart =
            withinAHandsDrift && !neighbourAtTheTime && threeExposures && eachAStopApart(list, members);
        const double closerBy = driftedInOneGo               ? 1
                                : asAnyFrames && !stopsApart ? exposuresCloserByAtLeast
                                                             : burstCloserByAtLeast;
        const double nearest = toldByTagsAndDates ? nearestAtTheTime : nearestOther;
        // The next view of a bracketed panorama is a bracket too. Where the tags and dates do not tell the bracket,
        // but each exposure lies a bracket's step from every other and no frame shows a neighbouring view, the
        // exposures of brackets found beside need only lie twice as far as the frames' width, as the frames of a row
        // of brackets that the tags and dates tell do; single shots as far as ever: three of a row are metered alike,
        // and lie that much closer together only where the hand turned the camera by very unequal steps.
        const bool besideBrackets = asAnyFrames && eachApart && !neighbourAtTheTime &&
                                    widest * burstCloserByAtLeast < nearest &&
                                    widest * exposuresCloserByAtLeast < nearestSingle;
        const auto longestStep = [&] {
            double longest = 0;
            for (size_t next = 1; next < membersInOrder.size(); ++next)
                longest = std::max(longest, angle(membersInOrder[next - 1], membersInOrder[next]));
            return longest;
        };
        const bool steppedApart = driftedByHand && longestStep() < nearest;
        if (!(widest * closerBy < nearest || besideBrackets || steppedApart) || !(byTags || untagged(list, members)) ||
            !((oneView && byTags) || (threeExposures && standApart)))
            return false;
        return !dated || quick || byHand;
    };
    // The frame adds an exposure that none of `members` holds, told apart as holdsThreeExposures() tells them.
    const auto addsAnExposure = [&](const std::vector<int>& members, int frame) {
        const bool byFit = untagged(list, members) && !(exifEV(list[frame]) > ImgMetadata::invalidEV);
        const auto exposure = [byFit](const InputImage* image) {
            return byFit ? static_cast<double>(calculatedEV(image)) : exifEV(image);
        };
        constexpr double fittedStep = 0.5;
        const double step = byFit ? fittedStep : evThreshold;
        return std::ranges::none_of(
            members, [&](int member) { return std::abs(exposure(list[member]) - exposure(list[frame])) <= step; });
    };

    // A frame that repeats one of the exposures of `members` and was shot at another time than each of them is no
    // exposure of theirs, however close it lies: the photographer came back to the view, or a row passed it, and took
    // the frame again. It may lie closer to one exposure than the others do, where the hand drifted between them.
    const auto shotAgain = [&](const std::vector<int>& members, int frame) {
        return !addsAnExposure(members, frame) &&
               std::ranges::all_of(members, [&](int member) { return shotAtAnotherTime(list[member], list[frame]); });
    };

    // A bracket fired in one go or set by hand follows one frame within a wait of the one before, so that all its
    // frames were shot in one sitting. A frame shot in another, at the bracket's place, is a frame taken again when
    // the photographer came back or a row passed there, whatever its exposure: gathered among the bracket's frames
    // because it lies close to one of them, it would keep the bracket from being found, and a frame shot again with
    // it at another of the bracket's exposures would pass for one of that sitting too.
    const std::vector<int> sittingOf = sittings(list);
    const auto inAnotherSitting = [&](int image, int frame) {
        return sittingOf[size_t(image)] != noSitting && sittingOf[size_t(frame)] != noSitting &&
               sittingOf[size_t(image)] != sittingOf[size_t(frame)];
    };

    // Around each image outside the brackets `taken`, the fewest of its nearest frames that make a bracket, and then
    // as many of the next nearest as still make one, each with an exposure of its own. Where two such share a frame,
    // the one that lies closer together wins: a frame shot a little way off a bracket whose exposures coincide finds
    // them as its nearest frames, but they lie closer to one another than to it, and it repeats one of their
    // exposures. Two exposures of a bracket that happen to coincide, with the third drifted a little further, keep
    // that third: it brings the exposure that they lack.
    std::vector<std::vector<int>> brackets;
    std::vector<bool> taken(list.size());
    const auto findBrackets = [&] {
        const std::vector<bool> inABracket = taken;
        const auto isFreeBracket = [&](const std::vector<int>& members) {
            return std::ranges::none_of(members, [&](int member) { return inABracket[size_t(member)]; }) &&
                   isBracket(members, inABracket);
        };
        std::vector<std::pair<double, std::vector<int>>> candidates;
        for (int image = 0; image < std::ssize(list); ++image) {
            if (inABracket[size_t(image)])
                continue;
            std::vector<int> nearest;
            for (int other = 0; other < std::ssize(list); ++other)
                if (other != image)
                    nearest.push_back(other);
            std::ranges::sort(nearest, {}, [&](int other) { return angle(image, other); });
            std::vector<int> members = {image};
            size_t next = 0;
            bool makesOne = false;
            for (; next < nearest.size() && members.size() < mostExposures && !makesOne; ++next) {
                if (inAnotherSitting(image, nearest[next]) || shotAgain(members, nearest[next]))
                    continue;
                members.push_back(nearest[next]);
                std::ranges::sort(members);
                makesOne = isFreeBracket(members);
            }
            if (!makesOne)
                continue;
            int farthest = nearest[next - 1];
            for (; next < nearest.size() && members.size() < mostExposures; ++next) {
                if (inAnotherSitting(image, nearest[next]) || shotAgain(members, nearest[next]))
                    continue;
                std::vector<int> more = members;
                more.push_back(nearest[next]);
                std::ranges::sort(more);
                if (!addsAnExposure(members, nearest[next]) || !isFreeBracket(more))
                    break;
                members = std::move(more);
                farthest = nearest[next];
            }
            candidates.emplace_back(angle(image, farthest), std::move(members));
        }
        std::ranges::stable_sort(candidates, {}, [](const auto& candidate) { return candidate.first; });
        // Two exposures of a longer bracket that coincide make a bracket of their own, closer together than the
        // whole, and the frame next to them, shot a little further on, may lie as close to the others as to them. The
        // most frames that hold all of a candidate's and each an exposure apart from the others are that bracket
        // whole; a candidate whose whole another took keeps its own frames.
        const auto taking = [&](const std::vector<int>& members) {
            return std::ranges::none_of(members, [&](int member) { return taken[size_t(member)]; });
        };
        const size_t found = brackets.size();
        for (const auto& [spread, members] : candidates) {
            const std::vector<int>* whole = &members;
            for (const auto& [otherSpread, other] : candidates)
                if (other.size() > whole->size() && std::ranges::includes(other, members) &&
                    eachExposureApart(list, other))
                    whole = &other;
            if (!taking(*whole))
                whole = &members;
            if (!taking(*whole))
                continue;
            for (const int member : *whole)
                taken[size_t(member)] = true;
            brackets.push_back(*whole);
        }
        return brackets.size() > found;
    };
    // Once, and again beside the brackets found, where any were.
    if (findBrackets() && std::ranges::find(taken, false) != taken.end())
        findBrackets();
    return brackets;
}

void keepCloseExposures(const ImageList& list, const std::vector<std::vector<int>>& brackets,
                        std::vector<std::vector<int>>& groups, std::vector<size_t>& kept)
{
    constexpr double halfAStop = 0.5;
    const std::vector<tvec3<double>> centres = viewCentres(list);
    const auto nearest = [&](int image, const auto& among) {
        double nearestAngle = std::numeric_limits<double>::max();
        for (int other = 0; other < std::ssize(list); ++other)
            if (other != image && among(other))
                nearestAngle = std::min(nearestAngle, angleBetween(centres[image], centres[other]));
        return nearestAngle;
    };
    std::vector<int> keptIn(list.size(), noStack);
    for (const size_t group : kept)
        for (const int member : groups[group])
            keptIn[member] = static_cast<int>(group);
    for (const std::vector<int>& bracket : brackets) {
        // The group that the other tests kept of the bracket's frames, if only one; the frames they kept in none join
        // it: the alignment may lay one exposure a little further from the others than one view.
        const auto inSomeGroup = std::ranges::find_if(bracket, [&](int member) { return keptIn[member] != noStack; });
        const int group = inSomeGroup == bracket.end() ? noStack : keptIn[*inSomeGroup];
        if (!std::ranges::all_of(bracket,
                                 [&](int member) { return keptIn[member] == group || keptIn[member] == noStack; }))
            continue;
        if (group == noStack) {
            kept.push_back(groups.size());
            groups.push_back(bracket);
            continue;
        }
        for (const int member : bracket) {
            if (keptIn[member] == noStack) {
                keptIn[member] = group;
                groups[group].push_back(member);
            }
        }
        std::ranges::sort(groups[group]);
        const auto inBracket = [&](int image) { return std::ranges::find(bracket, image) != bracket.end(); };
        const auto outsideGroup = [&](int image) { return keptIn[image] != group; };
        // A bracket without tags was told by the exposures fitted, and so is a frame that repeats one of them.
        const bool byFit = untagged(list, bracket);
        const auto exposure = [byFit](const InputImage* image) {
            return byFit ? static_cast<double>(calculatedEV(image)) : exifEV(image);
        };
        std::erase_if(groups[group], [&](int member) {
            return !inBracket(member) && std::ranges::any_of(bracket, [&](int level) {
                return std::abs(exposure(list[member]) - exposure(list[level])) < halfAStop;
            }) && !(nearest(member, inBracket) * exposuresCloserByAtLeast < nearest(member, outsideGroup));
        });
    }
}

} // namespace vlx::hdr::hdrClassification

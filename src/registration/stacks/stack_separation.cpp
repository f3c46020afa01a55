// Which frames of a group are taken out of it as shot apart from its bracket, beside it or again at one of its
// exposures, and whether a group among single shots was shot as one view.

#include "registration/stacks/stack_detection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

namespace vlx::hdr::hdrClassification {

namespace {

/// Keeps `bracket` as the group `group` of `groups` and puts each of `frames`, taken out of it, into a group of its
/// own.
void keepApart(std::vector<std::vector<int>>& groups, size_t group, std::vector<int>& groupOf, std::vector<int> bracket,
               const std::vector<int>& frames)
{
    std::ranges::sort(bracket);
    groups[group] = std::move(bracket);
    for (const int frame : frames) {
        groupOf[frame] = static_cast<int>(groups.size());
        groups.emplace_back(1, frame);
    }
}

} // namespace

bool separateFramesShotApart(const ImageList& list, std::vector<std::vector<int>>& groups, size_t group,
                             std::vector<int>& groupOf)
{
    std::vector<int> burst = longestBurst(list, groups[group]);
    if (burst.size() == groups[group].size() || aStopApartInOneView(list, groups[group]))
        return false;
    // Exposures set slowly make no burst, and a frame shot just before them at one of those makes one with the first:
    // where the burst is no bracket, the frames of a bracket are told by where they lie.
    if (!holdsThreeExposures(list, burst) && separateRepeatedExposures(list, groups, group, groupOf))
        return true;
    if (burst.size() < 2 || !taggedAsBracket(list, burst))
        return false;
    std::ranges::sort(burst);
    std::vector<int> frames;
    std::ranges::set_difference(groups[group], burst, std::back_inserter(frames));
    keepApart(groups, group, groupOf, std::move(burst), frames);
    return true;
}

bool separateFramesBeside(const ImageList& list, const MetadataOrGridAlign* grid, std::vector<std::vector<int>>& groups,
                          size_t group, std::vector<int>& groupOf)
{
    // Exposures set slowly within one view are one bracket, however long the photographer took between them.
    const std::vector<int> burst =
        aStopApartInOneView(list, groups[group]) ? groups[group] : longestBurst(list, groups[group]);
    const auto shotApart = [&](int member) { return std::ranges::find(burst, member) == burst.end(); };
    // A frame that a row shot at the bracket's place at another time does not chain the bracket on: the row went on
    // from it, not from the bracket.
    std::vector<int> bracket, beside, frames;
    for (const int member : groups[group]) {
        bool showsAnotherView = false;
        for (int other = 0; other < std::ssize(list) && !showsAnotherView; ++other)
            showsAnotherView = groupOf[other] != groupOf[member] && !shotAtAnotherTime(list[member], list[other]) &&
                               sameStackConnected(list[member], list[other], grid, member, other);
        (shotApart(member) ? frames : showsAnotherView ? beside : bracket).push_back(member);
    }
    if (beside.empty() && frames.empty())
        return bracket.size() > 1 && taggedAsBracket(list, bracket);
    if (bracket.empty())
        return false;

    constexpr double halfAStop = 0.5;
    const std::vector<int> apart = bracket;
    const auto repeatsAnExposure = [&](int frame) {
        return std::ranges::any_of(
            apart, [&](int member) { return std::abs(exifEV(list[frame]) - exifEV(list[member])) < halfAStop; });
    };
    for (const int member : beside)
        (repeatsAnExposure(member) ? frames : bracket).push_back(member);
    // The alignment lays the exposures of one view a little apart, so that a frame beside may reach all of them but
    // one. Kept around that one alone, they must be three or more, each more than half a stop from the others: two
    // neighbours of a dense row whose automatic exposure differs would pass for a bracket too.
    const auto exposuresApart = [&] {
        for (size_t first = 0; first < bracket.size(); ++first)
            for (size_t second = first + 1; second < bracket.size(); ++second)
                if (std::abs(exifEV(list[bracket[first]]) - exifEV(list[bracket[second]])) <= halfAStop)
                    return false;
        return true;
    };
    constexpr size_t fewestAroundOne = 3;
    if (bracket.size() < 2 || !taggedAsBracket(list, bracket) ||
        (apart.size() == 1 && (bracket.size() < fewestAroundOne || !exposuresApart())))
        return false;
    keepApart(groups, group, groupOf, std::move(bracket), frames);
    return true;
}

bool liesAmongSingleShots(const ImageList& list, const std::vector<int>& members, const std::vector<int>& groupOf,
                          const std::vector<bool>& brackets)
{
    const int group = groupOf[members.front()];
    for (const int member : members)
        for (int other = 0; other < std::ssize(list); ++other)
            if (groupOf[other] != group && !brackets[groupOf[other]] &&
                showNeighbouringView(*list[member], *list[other]))
                return true;
    return false;
}

bool shotAsOneView(const ImageList& list, const std::vector<int>& members)
{
    const auto dated = [&](int image) { return exifDate(list[image]) > 0; };
    const auto isMember = [&](int image) { return std::ranges::find(members, image) != members.end(); };
    const auto closerThanAnyOther = [&] {
        const auto centre = [&](int image) {
            tvec4<double> direction;
            list[image]->projection.getImgCenter(list[image]->fullImage->dimension(), direction);
            return direction.xyz();
        };
        double widest = 0;
        double nearestOther = std::numeric_limits<double>::max();
        for (const int member : members) {
            for (int other = 0; other < std::ssize(list); ++other) {
                const double angle = angleBetween(centre(member), centre(other));
                if (isMember(other))
                    widest = std::max(widest, angle);
                else
                    nearestOther = std::min(nearestOther, angle);
            }
        }
        return widest < nearestOther;
    };
    if (!holdsThreeExposures(list, members))
        return false;
    if (!std::ranges::all_of(members, dated))
        return closerThanAnyOther();
    // However slowly their exposures were set, and a frame shot beside them at one of those is a layer of its own.
    if (aStopApartInOneView(list, members) && closerThanAnyOther())
        return true;

    ImageList byDate;
    for (const int member : members)
        byDate.push_back(list[member]);
    std::ranges::stable_sort(byDate, {}, exifDate);
    if (std::ranges::adjacent_find(byDate, std::not_fn(shotWithinAWait)) != byDate.end())
        return false;
    int64_t longestPause = 0;
    for (size_t next = 1; next < byDate.size(); ++next)
        longestPause = std::max(longestPause, exifDate(byDate[next]) - exifDate(byDate[next - 1]));
    const auto quickerThanTheFramesBeside = [&] {
        for (int other = 0; other < std::ssize(list); ++other)
            for (const int member : members)
                if (!isMember(other) && dated(other) && showNeighbouringView(*list[member], *list[other]) &&
                    std::abs(exifDate(list[other]) - exifDate(list[member])) <= longestPause)
                    return false;
        return true;
    };
    // Lying close together tells a bracket only of frames fired in one go. A row shot at a pace of seconds lays three
    // neighbours as close by the way the hand turned, each at an exposure that the camera metered for it.
    return quickerThanTheFramesBeside() || (firedInOneGo(byDate) && closerThanAnyOther());
}

bool separateRepeatedExposures(const ImageList& list, std::vector<std::vector<int>>& groups, size_t group,
                               std::vector<int>& groupOf)
{
    constexpr double halfAStop = 0.5;
    constexpr size_t fewestExposures = 3;

    // The levels as holdsThreeExposures() takes fitted exposures: from the darkest up, each more than half a stop above
    // the first exposure of the level below. Tags closer than that are one exposure repeated too.
    std::vector<int> members = groups[group];
    const bool byFit = untagged(list, members);
    const auto exposure = [&](int member) { return byFit ? calculatedEV(list[member]) : exifEV(list[member]); };
    std::ranges::sort(members, {}, exposure);
    std::vector<std::vector<int>> levels;
    for (const int member : members)
        if (levels.empty() || exposure(member) - exposure(levels.back().front()) > halfAStop)
            levels.push_back({member});
        else
            levels.back().push_back(member);
    if (levels.size() < fewestExposures)
        return false;

    const std::vector<tvec3<double>> centres = viewCentres(list);
    const auto angle = [&](int a, int b) { return angleBetween(centres[a], centres[b]); };
    // Of the frames of one level, the one that lies closest to all the other levels' is the bracket's.
    std::vector<int> bracket, frames;
    for (const std::vector<int>& level : levels) {
        const auto farthestFromOthers = [&](int frame) {
            double farthest = 0;
            for (const std::vector<int>& other : levels)
                if (&other != &level)
                    for (const int member : other)
                        farthest = std::max(farthest, angle(frame, member));
            return farthest;
        };
        const int kept = *std::ranges::min_element(level, {}, farthestFromOthers);
        bracket.push_back(kept);
        for (const int member : level)
            if (member != kept)
                frames.push_back(member);
    }

    double widest = 0;
    double nearestOther = std::numeric_limits<double>::max();
    for (const int member : bracket)
        for (int other = 0; other < std::ssize(list); ++other) {
            if (other == member)
                continue;
            if (std::ranges::find(bracket, other) != bracket.end())
                widest = std::max(widest, angle(member, other));
            else
                nearestOther = std::min(nearestOther, angle(member, other));
        }
    if (!(widest < nearestOther) || (!byFit && !aStopApartInOneView(list, bracket)))
        return false;

    keepApart(groups, group, groupOf, std::move(bracket), frames);
    return true;
}

} // namespace vlx::hdr::hdrClassification

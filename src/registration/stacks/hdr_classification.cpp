#include "registration/stacks/hdr_classification.h"

#include "geometry/photometric/exposure_correction.h"
#include "photo/input_images.h"
#include "registration/placement/metadata_or_grid_align.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <numeric>
#include <ranges>

namespace vlx::hdr::hdrClassification {

namespace {

constexpr float notComparable = -1;
constexpr int noStack = -1;

template <class Images>
void dissolve(const Images& images)
{
    for (InputImage* image : images) {
        image->stackIndex = noStack;
        image->stackOrder = 0;
    }
}

void record(const std::vector<ImageList>& stacks)
{
    for (int index = 0; index < std::ssize(stacks); ++index) {
        int order = 0;
        for (InputImage* image : stacks[index]) {
            image->stackIndex = index;
            image->stackOrder = order++;
        }
    }
}

bool showSameView(const InputImage& a, const InputImage& b)
{
    constexpr double maxYawDifference = 5;
    return approxImageOverlap(a.projection, a.fullImage->dimension(), b.projection, b.fullImage->dimension(),
                              maxYawDifference) >= stackOverlapThreshold;
}

float calculatedEV(const InputImage* image)
{
    const float factor = image->projection.exposure ? image->projection.exposure->imageExposure() : 1;
    return factor > 0 ? std::log2(factor) : 0;
}

double exifEV(const InputImage* image)
{
    double ev = ImgMetadata::invalidEV;
    image->metadata.EVfromExif(ev);
    return ev;
}

int64_t exifDate(const InputImage* image)
{
    return image->metadata.exifCreationDateInSeconds();
}

/// The lowest exposure value of every level, rising. Empty unless every image has a value and all levels hold the
/// same number of images.
std::vector<double> exposureLevels(ImageList images)
{
    std::ranges::sort(images, {}, exifEV);
    std::vector<double> levels;
    std::vector<int> counts;
    for (const InputImage* image : images) {
        const double ev = exifEV(image);
        if (!(ev > ImgMetadata::invalidEV))
            return {};
        if (levels.empty() || ev - levels.back() > evThreshold) {
            levels.push_back(ev);
            counts.push_back(0);
        }
        ++counts.back();
    }
    return std::ranges::min(counts) == std::ranges::max(counts) ? levels : std::vector<double>();
}

bool hasEveryLevelOnce(const ImageList& stack, const std::vector<double>& levels)
{
    std::vector<bool> taken(levels.size());
    for (const InputImage* image : stack) {
        const double ev = exifEV(image);
        const auto level =
            std::ranges::find_if(levels, [ev](double value) { return std::abs(value - ev) <= evThreshold; });
        if (level == levels.end() || taken[level - levels.begin()])
            return false;
        taken[level - levels.begin()] = true;
    }
    return true;
}

/// Images without a date are not timed.
bool shotInQuickSuccession(const ImageList& stack)
{
    const auto pauseBetween = [](const InputImage* earlier, const InputImage* later) {
        const auto seconds = static_cast<double>(exifDate(later) - exifDate(earlier));
        return exifDate(earlier) > 0 && seconds - earlier->metadata.exifExposureTime() > timeThreshold;
    };
    return std::ranges::adjacent_find(stack, pauseBetween) == stack.end();
}

/// The images look nearly the same way: the camera was turned by less than a seventh of its diagonal field of view,
/// much less than anybody turns it between the views of a bracketed panorama.
bool showNeighbouringView(const InputImage& a, const InputImage& b)
{
    constexpr float neighbourOverlap = 0.85f;
    constexpr double anyYaw = 180;
    return approxImageOverlap(a.projection, a.fullImage->dimension(), b.projection, b.fullImage->dimension(), anyYaw) >=
           neighbourOverlap;
}

/// The places in `list` in the order in which they seed the groups of one view. The frames that show one view with a
/// frame tagged more than half a stop apart, as the exposures of a bracket do, come first, the closest such pairs
/// first; then the others in the order of `list`. Frames without tags are compared with the others without tags, by
/// the exposures last fitted. A frame shot beside a bracket that seeded first would take the bracket's frame next to
/// it into a group of its own, or one of the bracket's frames would leave out the frame beside that its neighbour
/// takes in, and the other exposures would look as if they chained on through a dense row: the order in which the
/// files were given would decide whether the bracket is merged.
std::vector<int> seedOrder(const ImageList& list, const MetadataOrGridAlign* grid)
{
    constexpr double halfAStop = 0.5;
    constexpr double anyYaw = 180;
    const auto tagged = [](double ev) { return ev > ImgMetadata::invalidEV; };
    // The overlap with the closest frame of another exposure that shows the same view; below the lowest overlap for
    // none.
    const auto closestOtherExposure = [&](int image) {
        float closest = std::numeric_limits<float>::lowest();
        const bool byTags = tagged(exifEV(list[image]));
        const auto exposure = [&](int frame) { return byTags ? exifEV(list[frame]) : calculatedEV(list[frame]); };
        for (int other = 0; other < std::ssize(list); ++other) {
            if (other == image || tagged(exifEV(list[other])) != byTags ||
                std::abs(exposure(other) - exposure(image)) <= halfAStop ||
                !sameStackConnected(list[image], list[other], grid, image, other))
                continue;
            const InputImage& a = *list[image];
            const InputImage& b = *list[other];
            closest = std::max(closest, approxImageOverlap(a.projection, a.fullImage->dimension(), b.projection,
                                                           b.fullImage->dimension(), anyYaw));
        }
        return closest;
    };
    std::vector<float> closeness(list.size());
    for (int image = 0; image < std::ssize(list); ++image)
        closeness[image] = closestOtherExposure(image);
    std::vector<int> order(list.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::ranges::greater{}, [&](int image) { return closeness[image]; });
    return order;
}

/// One of the `members` of a group, numbered by their place in `list`, shows the view of an image outside it. The
/// images of an exposure stack show one view and the next view lies well away; shots a few degrees apart, as a
/// dense row takes them, chain on from one to the next and form no stack.
bool chainsOn(const ImageList& list, const MetadataOrGridAlign* grid, const std::vector<int>& members,
              const std::vector<int>& groupOf)
{
    const int group = groupOf[members.front()];
    for (const int member : members)
        for (int other = 0; other < std::ssize(list); ++other)
            if (groupOf[other] != group && sameStackConnected(list[member], list[other], grid, member, other))
                return true;
    return false;
}

/// The tags of the images give them exposures that differ as a bracket's do: the darkest and the brightest lie more
/// than half a stop apart, where the automatic exposure of neighbouring shots changes by a step of a third.
bool taggedAsBracket(const ImageList& list, const std::vector<int>& members)
{
    constexpr double smallestSpread = 0.5;
    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    for (const int member : members) {
        const double ev = exifEV(list[member]);
        if (!(ev > ImgMetadata::invalidEV))
            return false;
        lowest = std::min(lowest, ev);
        highest = std::max(highest, ev);
    }
    return highest - lowest > smallestSpread;
}

/// None of `members`, numbered by their place in `list`, carries an exposure tag.
bool untagged(const ImageList& list, const std::vector<int>& members)
{
    return std::ranges::none_of(members, [&](int member) { return exifEV(list[member]) > ImgMetadata::invalidEV; });
}

/// Among the exposures of `members`, numbered by their place in `list`, three or more differ from each other by more
/// than the tags' rounding, as the levels of a bracket do. Two neighbours of a dense row whose automatic exposure
/// differs look like a bracket of two, and so do three of which two share an exposure; three shots of a row within a
/// view of one another, each at an exposure of its own, are rare. A camera brackets in steps of a third or a half of a
/// stop as well as of whole stops, and the frames of one step must count as exposures of their own.
/// Where no member is tagged, the exposures are those that the fit found from the overlaps, and they count as levels
/// of their own only more than half a stop apart: the metered exposures of neighbouring shots of a row may differ by
/// about that much, but three within one view seldom span a stop. A bracket in finer steps is told only by its tags.
bool holdsThreeExposures(const ImageList& list, const std::vector<int>& members)
{
    constexpr int fewestExposures = 3;
    constexpr double fittedStep = 0.5;
    const bool byFit = untagged(list, members);
    const double step = byFit ? fittedStep : evThreshold;
    std::vector<double> exposures(members.size());
    std::ranges::transform(members, exposures.begin(),
                           [&](int member) { return byFit ? calculatedEV(list[member]) : exifEV(list[member]); });
    std::ranges::sort(exposures);
    // Taken from the darkest up, each next one told apart from the last taken, they are as many as can be.
    int apart = 0;
    double last = std::numeric_limits<double>::lowest();
    for (const double exposure : exposures) {
        if (apart == 0 || exposure - last > step) {
            ++apart;
            last = exposure;
        }
    }
    return apart >= fewestExposures;
}

/// The later image was shot within the few seconds that a photographer on a tripod waits between exposures set by
/// hand, or more quickly. Images without a date are not timed.
bool shotWithinAWait(const InputImage* earlier, const InputImage* later)
{
    constexpr double longestWait = 6;
    const auto seconds = static_cast<double>(exifDate(later) - exifDate(earlier));
    return exifDate(earlier) > 0 && seconds - earlier->metadata.exifExposureTime() <= longestWait;
}

/// Both images are dated and were shot more than a wait apart.
bool shotAtAnotherTime(const InputImage* a, const InputImage* b)
{
    const bool aFirst = exifDate(a) <= exifDate(b);
    const InputImage* earlier = aFirst ? a : b;
    return exifDate(earlier) > 0 && !shotWithinAWait(earlier, aFirst ? b : a);
}

/// Each of `frames` was shot within a second of the end of the one before, as far as whole-second dates tell: the
/// exposures of a bracket fired in one go. All must be dated.
bool firedInOneGo(ImageList frames)
{
    constexpr double longestStep = 1;
    std::ranges::stable_sort(frames, {}, exifDate);
    return std::ranges::adjacent_find(frames, [](const InputImage* earlier, const InputImage* later) {
               const auto seconds = static_cast<double>(exifDate(later) - exifDate(earlier));
               return seconds - earlier->metadata.exifExposureTime() > longestStep;
           }) == frames.end();
}

/// Of `members`, numbered by their place in `list`, those shot in one burst, each within a wait of the one before: the
/// burst of the most frames, and of those the one whose exposures span the most. All of them where any is undated. A
/// frame shot at a bracket's place at another time, by a row that passed there, lies within a view of the bracket's
/// exposures but is no exposure of it.
std::vector<int> longestBurst(const ImageList& list, std::vector<int> members)
{
    if (!std::ranges::all_of(members, [&](int member) { return exifDate(list[member]) > 0; }))
        return members;
    std::ranges::stable_sort(members, {}, [&](int member) { return exifDate(list[member]); });
    const auto span = [&](const std::vector<int>& burst) {
        const auto [darkest, brightest] =
            std::ranges::minmax(burst | std::views::transform([&](int member) { return exifEV(list[member]); }));
        return brightest - darkest;
    };
    std::vector<int> longest, burst;
    for (size_t next = 0; next <= members.size(); ++next) {
        if (next < members.size() && (burst.empty() || shotWithinAWait(list[burst.back()], list[members[next]]))) {
            burst.push_back(members[next]);
            continue;
        }
        if (burst.size() > longest.size() || (burst.size() == longest.size() && span(burst) > span(longest)))
            longest = burst;
        burst.clear();
        if (next < members.size())
            burst.push_back(members[next]);
    }
    return longest;
}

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

/// Takes out of a tagged group apart from the rest, the group `group` of `groups`, the members shot at another time
/// than its longest burst, each into a group of its own, and tells whether it did: only where the burst still makes a
/// bracket by its tags. A row that passed the place of a bracket left a frame there that shows the same view; once
/// taken out, it touches the bracket without chaining it on.
bool separateFramesShotApart(const ImageList& list, std::vector<std::vector<int>>& groups, size_t group,
                             std::vector<int>& groupOf)
{
    std::vector<int> burst = longestBurst(list, groups[group]);
    if (burst.size() == groups[group].size() || burst.size() < 2 || !taggedAsBracket(list, burst))
        return false;
    std::ranges::sort(burst);
    std::vector<int> frames;
    std::ranges::set_difference(groups[group], burst, std::back_inserter(frames));
    keepApart(groups, group, groupOf, std::move(burst), frames);
    return true;
}

/// Takes out of a tagged bracket, the group `group` of `groups`, the members that show the view of an image outside
/// it and were shot at one of the others' exposures, each into a group of its own, and tells whether the others still
/// make a bracket by their tags; if not, the group stays as it was. A frame shot close beside a bracket comes into its
/// group when it is within a view of it, and the next frame beside it then chains the whole bracket on as if it were a
/// dense row. Such a frame is shot at one of the bracket's exposures, or a third of a stop off it as the automatic
/// exposure sets it. A member further than half a stop from every other exposure is one of the bracket's own, turned a
/// little further by hand or lying next to a frame shot beside the bracket: it stays in the bracket.
bool separateFramesBeside(const ImageList& list, const MetadataOrGridAlign* grid, std::vector<std::vector<int>>& groups,
                          size_t group, std::vector<int>& groupOf)
{
    const std::vector<int> burst = longestBurst(list, groups[group]);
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

/// One of the `members` of a group lies close to an image outside every group of `brackets`. In a dense set, shots a
/// few degrees apart lie all around, and two that happen to come within a degree or two of each other are neighbours,
/// not a stack. The next view of a bracketed panorama is a bracket too, however little the camera was turned.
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

/// The `members` of a tagged bracket, numbered by their place in `list`, were shot as the exposures of one view. The
/// camera fires a bracket in one burst without being turned; a row is shot frame by frame at the photographer's pace,
/// and where it is dense two neighbours lie within a view of each other and may differ in their automatic exposure as
/// a bracket's frames do. Where the images are dated, the bracket's frames follow one another more quickly than any
/// image beside them follows or precedes them; without dates they lie closer to one another than any of them lies to
/// another image, where neighbours of a row lie as far from the next frame as from each other, and hold three exposures
/// or more. The hand turns the camera by unequal steps, so that two neighbours of a row often lie closer to each other
/// than to the frames before and after them, and the first or last two of a row have a neighbour on one side only:
/// without the time of the shots, two exposures tell nothing of a bracket. Nor do they with it: dates count whole
/// seconds, and in a row shot a second or three between frames, two neighbours one second apart whose next frames came
/// two or three seconds later follow each other more quickly than the frames beside them, as a bracket of two does.
/// Dated or not, a bracket among single shots holds three exposures or more. And a bracket fired within one second
/// boundary's reach of the row's frames beside it looks, by those dates, as slow as the row: where its frames are
/// dated and each followed the one before within a second, lying closer together than to any other frame tells it as
/// well.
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

/// How much closer to one another than to any other frame the exposures of one view lie at the least; and those
/// that their tags and dates tell a bracket fired in one go.
constexpr double exposuresCloserByAtLeast = 4;
constexpr double burstCloserByAtLeast = 2;

/// The direction of the centre of each image of `list`, in the panorama's frame.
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

/// Takes out of a group without exposure tags, the group `group` of `groups`, the frames that repeat one of its fitted
/// exposures within half a stop and lie further from its other exposures than the frame they repeat, each into a group
/// of its own, and tells whether the rest make a bracket that stands apart from the frames beside it: three exposures
/// or more, each once, lying closer to one another than to any other frame. A bracket fires each exposure once; a
/// frame shot close beside it, at the exposure that the camera metered there, comes into its group when it lies
/// within a view of it, or takes one of its exposures into a group of its own, and so chains the bracket on as if it
/// were a dense row. Neighbours of such a row lie as far from the next frame as from each other.
bool separateRepeatedExposures(const ImageList& list, std::vector<std::vector<int>>& groups, size_t group,
                               std::vector<int>& groupOf)
{
    constexpr double halfAStop = 0.5;
    constexpr size_t fewestExposures = 3;

    // The levels as holdsThreeExposures() takes them: from the darkest up, each more than half a stop above the first
    // exposure of the level below.
    std::vector<int> members = groups[group];
    std::ranges::sort(members, {}, [&](int member) { return calculatedEV(list[member]); });
    std::vector<std::vector<int>> levels;
    for (const int member : members)
        if (levels.empty() || calculatedEV(list[member]) - calculatedEV(list[levels.back().front()]) > halfAStop)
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
    if (!(widest < nearestOther))
        return false;

    keepApart(groups, group, groupOf, std::move(bracket), frames);
    return true;
}

/// The exposures of one view fired in one go: frames of `list` that show one view and lie far closer to one another
/// than any of them lies to another frame, tagged more than half a stop apart or, untagged, holding three fitted
/// exposures (holdsThreeExposures()), and, where all are dated, each shot within a second of the one before. The
/// camera is not turned between the exposures of a bracket, so that the alignment lays them apart by its own error and
/// the shake of the hand only, while the next frame of a row lies a step of the hand away, however dense the row.
/// Dates count whole seconds and tell a bracket from two neighbours of a row shot a second apart no better than the
/// geometry does. The hand turns the camera by unequal steps, but seldom by one a quarter of the next, so that two
/// neighbours of a row that happen to lie closer together than to the frames beside them do not lie that much closer.
/// A hand that holds the camera through a slow bracket may drift by more than the overlap asked of one view, the
/// more so in frames cut small: three exposures or more that lie that much closer together still show one view where
/// each pair shows a neighbouring one. Where their tags and dates tell three exposures or more fired in one go, half as
/// much closer together is enough, and no other frame need be shot. Each group is numbered by the places in `list`,
/// rising.
std::vector<std::vector<int>> closeExposures(const ImageList& list)
{
    constexpr size_t mostExposures = 9;
    const std::vector<tvec3<double>> centres = viewCentres(list);
    const auto angle = [&](int a, int b) { return angleBetween(centres[a], centres[b]); };
    const auto isBracket = [&](const std::vector<int>& members) {
        const auto isMember = [&](int image) { return std::ranges::find(members, image) != members.end(); };
        double widest = 0;
        double nearestOther = std::numeric_limits<double>::max();
        bool oneView = true;
        for (const int member : members) {
            for (int other = 0; other < std::ssize(list); ++other) {
                if (other == member)
                    continue;
                if (!isMember(other)) {
                    nearestOther = std::min(nearestOther, angle(member, other));
                    continue;
                }
                if (!showNeighbouringView(*list[member], *list[other]))
                    return false;
                oneView = oneView && showSameView(*list[member], *list[other]);
                widest = std::max(widest, angle(member, other));
            }
        }
        ImageList frames;
        for (const int member : members)
            frames.push_back(list[member]);
        const bool dated = std::ranges::all_of(frames, [](const InputImage* frame) { return exifDate(frame) > 0; });
        const bool quick = dated && firedInOneGo(frames);
        // Drifted further than one view, the frames must lie that much closer together than to some other frame:
        // with none beside them, they might be all of a dense row or grid. Not where their tags and dates tell a
        // bracket fired in one go: a row is not shot a second a frame, each at an exposure a bracket's step apart.
        const bool byTags = taggedAsBracket(list, members);
        const bool threeExposures = holdsThreeExposures(list, members);
        const bool toldByTagsAndDates = byTags && threeExposures && quick;
        const bool alone = nearestOther == std::numeric_limits<double>::max();
        const bool standApart = oneView || !alone || toldByTagsAndDates;
        // Three neighbours of a row lie four times closer together than to the next frame only where the hand turned
        // the camera by steps eight times unequal, twice closer where by steps four times unequal; but in a row at
        // half overlap, a hand-held bracket drifts by up to a fifth of a step.
        const double closerBy = toldByTagsAndDates ? burstCloserByAtLeast : exposuresCloserByAtLeast;
        if (!(widest * closerBy < nearestOther) || !(byTags || untagged(list, members)) ||
            !((oneView && byTags) || (threeExposures && standApart)))
            return false;
        return !dated || quick;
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

    // Around each image, the fewest of its nearest frames that make a bracket, and then as many of the next nearest
    // as still make one, each with an exposure of its own. Where two such share a frame, the one that lies closer
    // together wins: a frame shot a little way off a bracket whose exposures coincide finds them as its nearest
    // frames, but they lie closer to one another than to it, and it repeats one of their exposures. Two exposures of a
    // bracket that happen to coincide, with the third drifted a little further, keep that third: it brings the
    // exposure that they lack.
    std::vector<std::pair<double, std::vector<int>>> candidates;
    for (int image = 0; image < std::ssize(list); ++image) {
        std::vector<int> nearest;
        for (int other = 0; other < std::ssize(list); ++other)
            if (other != image)
                nearest.push_back(other);
        std::ranges::sort(nearest, {}, [&](int other) { return angle(image, other); });
        size_t others = 1;
        std::vector<int> members;
        for (; others < mostExposures && others <= nearest.size(); ++others) {
            members.assign(nearest.begin(), nearest.begin() + std::ptrdiff_t(others));
            members.push_back(image);
            std::ranges::sort(members);
            if (isBracket(members))
                break;
        }
        if (others >= mostExposures || others > nearest.size())
            continue;
        for (; others < mostExposures - 1 && others < nearest.size(); ++others) {
            std::vector<int> more = members;
            more.push_back(nearest[others]);
            std::ranges::sort(more);
            if (!addsAnExposure(members, nearest[others]) || !isBracket(more))
                break;
            members = std::move(more);
        }
        candidates.emplace_back(angle(image, nearest[others - 1]), std::move(members));
    }
    std::ranges::stable_sort(candidates, {}, [](const auto& candidate) { return candidate.first; });
    std::vector<std::vector<int>> brackets;
    std::vector<bool> taken(list.size());
    for (auto& [spread, members] : candidates) {
        if (std::ranges::any_of(members, [&](int member) { return taken[member]; }))
            continue;
        for (const int member : members)
            taken[member] = true;
        brackets.push_back(std::move(members));
    }
    return brackets;
}

/// Makes a stack of each of `brackets` (see closeExposures()) whose frames the other tests left outside every group of
/// `kept`, completes with the rest of one a kept group that holds only some of its frames and no frame of another kept
/// group, and takes out of a kept group that holds the whole of one the frames that lie further from it and repeat
/// one of its exposures within half a stop: a row's frame shot beside the bracket, at the exposure that the camera
/// metered there, which lies about as far from the bracket as from the next frame of the row. A frame further than
/// half a stop from each of them may be an exposure of the bracket that the alignment laid a little apart; it stays,
/// and so does one that lies as much closer to the bracket than to any frame outside the group as the exposures of
/// one view lie to one another: on a tripod, the alignment's error alone may lay two exposures of a bracket closer
/// together than a third, or than one shot again at a repeated exposure.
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

} // namespace

bool holdsBracket(const ImageList& list, const std::vector<std::vector<int>>& stacks)
{
    const auto inList = [&list](int place) { return place >= 0 && place < std::ssize(list); };
    return std::ranges::any_of(stacks, [&](const std::vector<int>& stack) {
        return stack.size() > 1 && std::ranges::all_of(stack, inList) &&
               (taggedAsBracket(list, stack) || (untagged(list, stack) && holdsThreeExposures(list, stack)));
    });
}

float approxImageOverlap(const tImageProjection& a, const tImageDimension& sizeA, const tImageProjection& b,
                         const tImageDimension& sizeB, double maxYawDifference)
{
    const auto aspect = [](const tImageDimension& size) { return static_cast<double>(size.width) / size.height; };
    if (std::abs(aspect(sizeA) / aspect(sizeB) - 1) > stackOverlapThreshold)
        return notComparable;
    if (std::abs(std::remainder(a.orientation.yaw - b.orientation.yaw, 360)) > maxYawDifference)
        return notComparable;

    constexpr double maxFovRatio = 1.05;
    const double fovA = tImageProjection::dfovFromDimensionAndDistance(sizeA, a.planeDistance(sizeA), a.lensType());
    const double fovB = tImageProjection::dfovFromDimensionAndDistance(sizeB, b.planeDistance(sizeB), b.lensType());
    if (fovB > maxFovRatio * fovA || fovA > maxFovRatio * fovB)
        return notComparable;

    tvec4<double> centreA, centreB;
    a.getImgCenter(sizeA, centreA);
    b.getImgCenter(sizeB, centreB);
    const double angle = angleBetween(centreA.xyz(), centreB.xyz());
    const double meanFov = (fovA + fovB) / 2;
    return angle < meanFov ? static_cast<float>(1 - angle / meanFov) : notComparable;
}

bool sameStackConnected(const InputImage* a, const InputImage* b, const MetadataOrGridAlign* grid, int i, int j)
{
    return showSameView(*a, *b) || (grid && grid->sameGridStackConnected(i, j));
}

bool sameStackInput(const InputImage* a, const InputImage* b, const MetadataOrGridAlign* grid, int i, int j)
{
    return showSameView(*a, *b) || (grid && grid->sameGridStackInput(i, j));
}

bool findImageStacksByMetadata(const InputImages& images, int& stackCount, int& stackSize)
{
    constexpr int fewestImages = 5;
    constexpr size_t fewestLevels = 3;
    stackCount = 0;
    stackSize = 1;
    dissolve(images);
    if (images.size() < fewestImages)
        return false;

    ImageList byDate(images.begin(), images.end());
    const std::vector<double> levels = exposureLevels(byDate);
    if (levels.size() < fewestLevels)
        return false;

    // Dates count whole seconds, so a fast camera gives many equal ones; those keep the order of the list.
    std::ranges::stable_sort(byDate, {}, exifDate);
    std::vector<ImageList> stacks;
    for (auto first = byDate.begin(); first != byDate.end(); first += std::ssize(levels)) {
        const ImageList& stack = stacks.emplace_back(first, first + std::ssize(levels));
        if (!hasEveryLevelOnce(stack, levels) || !shotInQuickSuccession(stack))
            return false;
    }

    record(stacks);
    stackCount = static_cast<int>(stacks.size());
    stackSize = static_cast<int>(levels.size());
    return true;
}

bool findImageStacksByAlignment(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                                int& stackCount, int& stackSize, bool keepOrder)
{
    dissolve(images);
    std::vector<std::vector<int>> groups;
    std::vector<int> groupOf(list.size(), noStack);
    for (const int seed : seedOrder(list, grid)) {
        if (groupOf[seed] != noStack)
            continue;
        std::vector<int>& members = groups.emplace_back(1, seed);
        for (int other = 0; other < std::ssize(list); ++other)
            if (other != seed && groupOf[other] == noStack &&
                sameStackConnected(list[seed], list[other], grid, seed, other))
                members.push_back(other);
        std::ranges::sort(members);
        for (const int member : members)
            groupOf[member] = static_cast<int>(groups.size()) - 1;
    }

    // A group apart from the rest is a stack unless a single shot lies close by. Where such groups lie close to one
    // another, only the exposure tags tell brackets from the chance pairs of a dense row, and the tags tell it only
    // with the time of the shots: a row's automatic exposure differs from frame to frame too. A bracket stays a stack
    // beside single shots: a frame shot beside it is a layer of its own. Without tags, a group that holds three fitted
    // exposures each more than half a stop apart, closer together than to any other frame, is such a bracket too, once
    // the frames beside it that repeat one of its exposures are taken out.
    std::vector<bool> separated(groups.size());
    for (size_t group = 0; group < separated.size(); ++group)
        separated[group] = groups[group].size() > 1 && chainsOn(list, grid, groups[group], groupOf) &&
                           taggedAsBracket(list, groups[group]) &&
                           separateFramesBeside(list, grid, groups, group, groupOf);
    separated.resize(groups.size());

    for (size_t group = 0; group < separated.size(); ++group)
        if (!separated[group] && groups[group].size() > 1 && taggedAsBracket(list, groups[group]) &&
            !chainsOn(list, grid, groups[group], groupOf))
            separated[group] = separateFramesShotApart(list, groups, group, groupOf);
    separated.resize(groups.size());

    for (size_t group = 0; group < separated.size(); ++group)
        if (!separated[group] && untagged(list, groups[group]))
            separated[group] = separateRepeatedExposures(list, groups, group, groupOf);
    separated.resize(groups.size());

    std::vector<bool> apart(groups.size()), brackets(groups.size());
    for (size_t group = 0; group < groups.size(); ++group) {
        apart[group] = groups[group].size() > 1 && (separated[group] || !chainsOn(list, grid, groups[group], groupOf));
        brackets[group] = apart[group] && (taggedAsBracket(list, groups[group]) || untagged(list, groups[group])) &&
                          shotAsOneView(list, groups[group]);
    }

    // Stacks are numbered in the order of their first images in `list`, as their images are.
    std::vector<size_t> kept;
    for (size_t group = 0; group < groups.size(); ++group)
        if (apart[group] && (brackets[group] || !liesAmongSingleShots(list, groups[group], groupOf, brackets)))
            kept.push_back(group);
    keepCloseExposures(list, closeExposures(list), groups, kept);
    std::ranges::sort(kept, {}, [&groups](size_t group) { return groups[group].front(); });
    std::vector<ImageList> stacks;
    for (const size_t group : kept) {
        ImageList& stack = stacks.emplace_back();
        for (const int member : groups[group])
            stack.push_back(list[member]);
    }

    record(stacks);
    stackCount = static_cast<int>(stacks.size());
    if (!keepOrder)
        sortStacksByEV(list, stackCount, /*dropFlat=*/true);
    updateMaxStackSize(list, stackSize);
    return stackCount > 0;
}

void sortStacksByEV(const ImageList& list, int& stackCount, bool dropFlat)
{
    std::vector<ImageList> stacks(std::max(stackCount, 0));
    for (InputImage* image : list)
        if (image->stackIndex >= 0 && image->stackIndex < stackCount)
            stacks[image->stackIndex].push_back(image);
    for (ImageList& stack : stacks) {
        std::ranges::stable_sort(stack, {}, calculatedEV);
        dissolve(stack);
    }
    if (dropFlat)
        std::erase_if(stacks, [](const ImageList& stack) {
            return stack.empty() || calculatedEV(stack.back()) - calculatedEV(stack.front()) < evThreshold;
        });
    record(stacks);
    stackCount = static_cast<int>(stacks.size());
}

bool updateImageStacks(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                       int& stackCount, std::vector<std::vector<int>>& stacks, int& maxStackSize)
{
    stacks.clear();
    if (!findImageStacksByAlignment(images, list, grid, stackCount, maxStackSize, /*keepOrder=*/false))
        return false;

    stacks.resize(stackCount);
    for (int position = 0; position < std::ssize(list); ++position) {
        if (const int index = list[position]->stackIndex; index == noStack)
            stacks.push_back({position});
        else
            stacks[index].push_back(position);
    }
    return true;
}

bool updateImageStacks(const InputImages& images, const ImageList& list, const MetadataOrGridAlign* grid,
                       PanoHdrProperties& properties)
{
    const std::lock_guard lock(properties.mutex);
    return updateImageStacks(images, list, grid, properties.stackCount, properties.stacks, properties.maxStackSize);
}

HeldStacks::HeldStacks(const InputImages& images) : images_(images)
{
    held_.reserve(images.size());
    for (const InputImage* image : images)
        held_.push_back({image->stackIndex, image->stackOrder});
}

HeldStacks::~HeldStacks()
{
    for (int i = 0; i < std::ssize(held_); ++i) {
        images_[i]->stackIndex = held_[i].index;
        images_[i]->stackOrder = held_[i].order;
    }
}

void updateMaxStackSize(const ImageList& list, int& stackSize)
{
    stackSize = 1;
    for (const InputImage* image : list)
        if (image->stackIndex != noStack)
            stackSize = std::max(stackSize, image->stackOrder + 1);
}

bool calculateMeanAndStdDev(const std::vector<double>& values, double& mean, double& deviation)
{
    if (values.empty())
        return false;
    const auto count = static_cast<double>(values.size());
    mean = std::accumulate(values.begin(), values.end(), 0.0) / count;
    double squares = 0;
    for (const double value : values)
        squares += (value - mean) * (value - mean);
    deviation = std::sqrt(squares / count);
    return true;
}

} // namespace vlx::hdr::hdrClassification

bool vlx::hdr::hdrTools::singleImageStack(const std::vector<InputImage*>& images, const PanoHdrProperties& properties)
{
    if (images.size() < 2)
        return !images.empty();
    const int stack = images.front()->stackIndex;
    return properties.stackCount == 1 && stack >= 0 &&
           std::ranges::all_of(images, [stack](const InputImage* image) { return image->stackIndex == stack; });
}

// Whether frames are a bracket by their exposure tags, or without tags by the exposures fitted, and by the dates
// they were shot at: fired in one go, or in one burst apart from the frames shot at another time.

#include "registration/stacks/stack_detection.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>

namespace vlx::hdr::hdrClassification {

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

bool untagged(const ImageList& list, const std::vector<int>& members)
{
    return std::ranges::none_of(members, [&](int member) { return exifEV(list[member]) > ImgMetadata::invalidEV; });
}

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

bool shotWithinAWait(const InputImage* earlier, const InputImage* later)
{
    // Setting each exposure by hand, the photographer turns a dial of thirds by up to six clicks for two stops and
    // may look at the last frame before releasing again: brackets set so were shot nine seconds a frame.
    constexpr double longestWait = 12;
    const auto seconds = static_cast<double>(exifDate(later) - exifDate(earlier));
    return exifDate(earlier) > 0 && seconds - earlier->metadata.exifExposureTime() <= longestWait;
}

bool shotAtAnotherTime(const InputImage* a, const InputImage* b)
{
    const bool aFirst = exifDate(a) <= exifDate(b);
    const InputImage* earlier = aFirst ? a : b;
    return exifDate(earlier) > 0 && !shotWithinAWait(earlier, aFirst ? b : a);
}

bool firedInOneGo(ImageList frames)
{
    constexpr double longestStep = 1;
    std::ranges::stable_sort(frames, {}, exifDate);
    return std::ranges::adjacent_find(frames, [](const InputImage* earlier, const InputImage* later) {
               const auto seconds = static_cast<double>(exifDate(later) - exifDate(earlier));
               return seconds - earlier->metadata.exifExposureTime() > longestStep;
           }) == frames.end();
}

namespace {

/// Three or more `members`, each more than `step` stops from every other by their tags or, where none is tagged, by
/// the exposures last fitted.
bool eachApartBy(const ImageList& list, const std::vector<int>& members, double step)
{
    constexpr size_t fewestExposures = 3;
    const bool byFit = untagged(list, members);
    std::vector<double> exposures;
    for (const int member : members) {
        const double ev = byFit ? calculatedEV(list[member]) : exifEV(list[member]);
        if (!byFit && !(ev > ImgMetadata::invalidEV))
            return false;
        exposures.push_back(ev);
    }
    std::ranges::sort(exposures);
    return exposures.size() >= fewestExposures &&
           std::ranges::adjacent_find(
               exposures, [step](double lower, double higher) { return higher - lower <= step; }) == exposures.end();
}

} // namespace

bool eachExposureApart(const ImageList& list, const std::vector<int>& members)
{
    constexpr double halfAStop = 0.5;
    return eachApartBy(list, members, halfAStop);
}

bool eachAStopApart(const ImageList& list, const std::vector<int>& members)
{
    // Tags round an exposure time to the camera's thirds, which may take a quarter of a stop off a step, and a fit
    // finds the step about as closely.
    constexpr double shortestStep = 1 - evThreshold;
    return eachApartBy(list, members, shortestStep);
}

bool aStopApartInOneView(const ImageList& list, const std::vector<int>& members)
{
    const auto eachPairOneView = [&] {
        return std::ranges::all_of(members, [&](int member) {
            return std::ranges::all_of(
                members, [&](int other) { return other == member || showSameView(*list[member], *list[other]); });
        });
    };
    return !untagged(list, members) && eachAStopApart(list, members) && eachPairOneView();
}

bool setByHand(const ImageList& list, const std::vector<int>& members)
{
    ImageList byDate;
    for (const int member : members)
        byDate.push_back(list[member]);
    std::ranges::stable_sort(byDate, {}, exifDate);
    return !untagged(list, members) && eachExposureApart(list, members) &&
           std::ranges::all_of(byDate, [](const InputImage* frame) { return exifDate(frame) > 0; }) &&
           std::ranges::adjacent_find(byDate, std::not_fn(shotWithinAWait)) == byDate.end();
}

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

} // namespace vlx::hdr::hdrClassification

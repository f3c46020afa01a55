/*
 * Looks for a cheaper course for each movable stretch of a contour. `run` walks the stretches and
 * `route` has the search find a way for each, then tests whether old and new course enclose a gap.
 * A way that fails the test is dropped, and a long enough stretch goes through `route` again as
 * four pieces. Accepted routes gather in one list that is handed down the recursion; a stretch
 * without one is missing from it.
 */
#include "render/seams/path_finder.h"

#include "core/stream/stream_image.h"
#include "render/seams/contour_drawer.h"
#include "render/seams/seam_guides.h"

#include <ranges>

namespace vlx::VxRenderer {
namespace {

constexpr int shortestRouted = 3;
constexpr int shortestSplit = 25;
constexpr int maxSplits = 2;

} // namespace

PathFinder::PathFinder(const StreamImage& energy, const trect& rect, bool singleRowOverlap, ProgressCallback progress)
    : energy_(energy), search_(energy, rect, singleRowOverlap), checkHoles_(!singleRowOverlap),
      progress_(std::move(progress))
{
}

std::vector<MoveablePath> PathFinder::run(const Contour& contour)
{
    std::vector<MoveablePath> routed;
    for (const MoveablePath& stretch : findMoveablePaths(contour)) {
        reportProgress(progress_, unknownProgress);
        route(contour, stretch, maxSplits, routed);
    }
    return routed;
}

void PathFinder::route(const Contour& contour, MoveablePath stretch, int splitsLeft, std::vector<MoveablePath>& routed)
{
    stretch.path = optimizeMoveablePath(contour, stretch);
    if (stretch.path.empty())
        return;
    if (!checkHoles_ || !checkOptimizedPathForHoles(contour, stretch)) {
        routed.push_back(std::move(stretch));
    } else if (splitsLeft > 0 && stretch.length(contour) >= shortestSplit) {
        for (const MoveablePath& piece : splitPaths(contour, stretch))
            route(contour, piece, splitsLeft - 1, routed);
    }
}

PixelPath PathFinder::optimizeMoveablePath(const Contour& contour, const MoveablePath& stretch)
{
    tpoint start = contour[stretch.indexOf(0, contour)].start;
    if (stretch.isWholeContour()) {
        // An island with no gap to hold on to shrinks to nearly nothing.
        tpoint ref = start;
        // `start` and `ref` go in equal and are set by this call, because `cheapestCycle` needs a
        // `ref` in the row of `start` and not to its right.
        ContourDrawer::findInContour(energy_, contour, impassable, start, ref);
        return search_.cheapestCycle(start, ref);
    }
    // With `first` 10 and `last` 12 the difference is 2 and nothing is searched; 13 is the nearest
    // end that gets a route.
    if (std::abs(stretch.last - stretch.first) < shortestRouted)
        return {};
    return search_.cheapestPath(start, contour[stretch.last].start);
}

bool PathFinder::checkOptimizedPathForHoles(const Contour& contour, const MoveablePath& stretch) const
{
    // Out along the old course and back along the new one.
    Contour ring;
    for (int k = 0; k < stretch.length(contour); ++k)
        ring.push_back(contour[stretch.indexOf(k, contour)]);
    // A cycle may begin at another pixel than the contour does. The old course is turned to begin
    // there too, so that both halves of the ring meet.
    if (stretch.isWholeContour())
        std::ranges::rotate(ring, std::ranges::find(ring, stretch.path.front(), &_Segment::start));
    for (const tpoint point : stretch.path | std::views::reverse)
        ring.push_back({point});
    return ContourDrawer::coversArea(energy_, ring, impassable);
}

std::array<MoveablePath, 4> PathFinder::splitPaths(const Contour& contour, const MoveablePath& stretch) const
{
    const int length = stretch.length(contour);
    const auto cheapestPoint = [&](int fromPercent, int toPercent) {
        const auto energyAt = [&](int k) { return energy_.getPixel8bit(contour[stretch.indexOf(k, contour)].start); };
        return std::ranges::min(std::views::iota(fromPercent * length / 100, toPercent * length / 100 + 1), {},
                                energyAt);
    };
    // For 25 segments the windows are 2 to 7, 10 to 15 and 17 to 22. They do not overlap, so the
    // cuts rise and no piece is empty.
    const std::array cuts{cheapestPoint(10, 30), cheapestPoint(40, 60), cheapestPoint(70, 90)};

    std::array<MoveablePath, 4> pieces;
    pieces.front().first = stretch.first;
    pieces.back().last = stretch.last;
    for (size_t i = 0; i < cuts.size(); ++i) {
        // The segment at a cut opens the next piece: a cut at 5 ends one piece at 4 and starts the
        // other at 5.
        pieces[i].last = stretch.indexOf(cuts[i] - 1, contour);
        pieces[i + 1].first = stretch.indexOf(cuts[i], contour);
    }
    return pieces;
}

} // namespace vlx::VxRenderer

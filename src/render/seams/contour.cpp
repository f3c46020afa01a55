/*
 * Finds the outlines in a mask, marks which of their points may move, and splices new routes into
 * them. The steps build on each other: findContours() yields the closed outlines,
 * detectMoveableSegments() sets the flags that findMoveablePaths() groups into stretches, and
 * insertOptimizedPaths() swaps in the routes that the stretches have been given meanwhile.
 * Stretches refer to points by index, so the contour must not change between the last two steps.
 */
#include "render/seams/contour.h"

#include "core/stream/stream_image.h"
#include "render/seams/seam_guides.h"

namespace vlx::VxRenderer {
namespace {

/// Walks along the edge of the accumulated side, with the layer's side on its right hand.
class ContourTracer {
public:
    ContourTracer(StreamImage& mask, const trect& area) : area_(area)
    {
        for (int y = area.top; y < area.bottom; ++y)
            rows_.emplace_back(mask, y);
    }

    // A traced pixel no longer equals side::accumulated, so an outline is not started again from a
    // pixel it has passed.
    bool startsContour(tpoint p) const { return at(p) == side::accumulated && !isInside(p + west); }

    Contour traceContour(tpoint start)
    {
        // Heading east, as if coming from the empty west neighbour, makes the search begin with
        // south, which keeps that neighbour on the right hand.
        const tpoint firstStep = nextStep(start, /*heading=*/tpoint{} - west);
        Contour contour;
        tpoint position = start;
        tpoint step = firstStep;
        // An outline may touch its start on the way; it is closed once it would also repeat its first step.
        do {
            contour.push_back({position});
            at(position) = traced;
            position = position + step;
            step = nextStep(position, step);
        } while (position != start || step != firstStep);
        return contour;
    }

private:
    // Still counts as inside for isInside(), so a later outline can run along pixels of an earlier
    // one.
    static constexpr uint8_t traced = side::accumulated - 1;
    static constexpr tpoint west{-1, 0};

    uint8_t& at(tpoint p) const { return rows_[p.y - area_.top][p.x]; }
    bool isInside(tpoint p) const { return area_.contains(p) && at(p) >= traced; }

    /// Tries right, straight on, left and back; a lone pixel gives no step.
    tpoint nextStep(tpoint from, tpoint heading) const
    {
        // Right of the heading, with y pointing down: east (1, 0) gives south (0, 1). Each turn
        // then rotates to the left, through east and north to west.
        tpoint step{-heading.y, heading.x};
        for (int turn = 0; turn < 4; ++turn, step = {step.y, -step.x})
            if (isInside(from + step))
                return step;
        return {};
    }

    trect area_;
    std::vector<LockedRow<uint8_t>> rows_;
};

} // namespace

std::vector<Contour> findContours(StreamImage& mask, const trect& area)
{
    std::vector<Contour> contours;
    ContourTracer tracer(mask, area);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (tracer.startsContour({x, y}))
                contours.push_back(tracer.traceContour({x, y}));
    return contours;
}

void detectMoveableSegments(Contour& contour, const StreamImage& covered)
{
    // Shrinking by one pixel leaves columns 1 to 8 of a canvas 10 wide. Testing this first also
    // keeps points outside the canvas from being looked up.
    trect interior = covered.bounds();
    trectExpand(interior, -1);
    for (_Segment& segment : contour)
        segment.startMoveable =
            interior.contains(segment.start) && covered.getPixel8bit(segment.start) == coverage::both;
}

std::vector<MoveablePath> findMoveablePaths(const Contour& contour)
{
    const int count = int(contour.size());
    const auto endMoveable = [&](int index) { return contour[(index + 1) % count].startMoveable; };
    // all_of() is true for an empty contour, hence the count. The default path, 0 to 0, stands for
    // the whole contour; stretches found below start at a fixed point and end at a movable one, so
    // their two indices differ.
    if (count > 0 && std::ranges::all_of(contour, &_Segment::startMoveable))
        return {MoveablePath{}};

    std::vector<MoveablePath> stretches;
    for (int first = 0; first < count; ++first) {
        if (contour[first].startMoveable || !endMoveable(first))
            continue;
        // Stops at the latest at the fixed point of `first`. With 6 points of which 5, 0 and 1 are
        // movable, `first` is 4 and `last` runs to 7, stored as 1; length() gives 1 - 4 + 6 = 3.
        int last = first + 1;
        while (endMoveable(last))
            ++last;
        stretches.push_back({first, last % count, {}});
    }
    return stretches;
}

void insertOptimizedPaths(Contour& contour, const std::vector<MoveablePath>& stretches)
{
    std::vector<const MoveablePath*> replacement(contour.size());
    for (const MoveablePath& stretch : stretches)
        for (int k = 0; !stretch.path.empty() && k < stretch.length(contour); ++k)
            replacement[stretch.indexOf(k, contour)] = &stretch;

    Contour spliced;
    for (int index = 0; index < std::ssize(contour); ++index) {
        const MoveablePath* stretch = replacement[index];
        if (!stretch) {
            // A route goes in once, at its first movable point, and the other points of the
            // stretch are dropped. For the stretch from 4 to 1 of 6 points, 0 and 1 are skipped, 2
            // to 4 copied, and the route follows at 5.
            spliced.push_back(contour[index]);
        } else if (index == stretch->indexOf(0, contour)) {
            for (const tpoint point : stretch->path)
                spliced.push_back({point, /*startMoveable=*/true});
            // The route is a cycle here, and its repeated first pixel would make a step of length
            // zero.
            if (stretch->isWholeContour())
                spliced.pop_back();
        }
    }
    contour = std::move(spliced);
}

} // namespace vlx::VxRenderer

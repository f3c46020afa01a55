/*
 * Chooses which control points to keep, judging their spread by their position in image 1.
 * Thinning sorts the points, takes the convex hull, reduces it to its most important vertices and
 * fills up with random inner points. The seed of the random choice comes from the geometry, so
 * equal input gives equal output. Marking the enclosing points uses the same hull but neither
 * removes nor reorders a point.
 */
#include "registration/matching/area_filtration.h"

#include "core/math/random.h"

#include <cmath>
#include <ranges>

namespace vlx::VxMatching {
namespace {

std::pair<double, double> position(const _ControlPointPair& point)
{
    return {point.x1, point.y1};
}

/// Twice the signed area of a triangle; positive for a turn in the direction of the hull.
double turn(const _ControlPointPair& a, const _ControlPointPair& b, const _ControlPointPair& c)
{
    // For (0,0), (2,0) and (0,2) this is 2 * 2 - 0 * 0 = 4, twice the area of 2. Points on one
    // line give 0.
    return (b.x1 - a.x1) * (c.y1 - a.y1) - (c.x1 - a.x1) * (b.y1 - a.y1);
}

/// One side of the hull, without its last vertex, which starts the other side.
template <typename Range>
void appendChain(ControlPoints& hull, Range&& points)
{
    const size_t start = hull.size();
    for (const _ControlPointPair& point : points) {
        // Only vertices of the current side may be popped, hence the offset by start. Popping at 0
        // as well removes points on an edge and repeated positions.
        while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), point) <= 0)
            hull.pop_back();
        hull.push_back(point);
    }
    hull.pop_back();
}

ControlPoints sortedByPosition(ControlPoints points)
{
    std::ranges::stable_sort(points, {}, position);
    return points;
}

/// Andrew's monotone chain. Points on an edge are no vertices.
ControlPoints chainHull2D(const ControlPoints& sorted)
{
    if (sorted.empty())
        return {};
    // Sorted ends at the same position mean that all points coincide. A single point would
    // otherwise be popped as the last vertex of both sides and leave the hull empty.
    if (position(sorted.front()) == position(sorted.back()))
        return {sorted.front()};
    ControlPoints hull;
    appendChain(hull, sorted);
    appendChain(hull, sorted | std::views::reverse);
    return hull;
}

bool liesOnVertex(const _ControlPointPair& point, const ControlPoints& hull)
{
    return std::ranges::find(hull, position(point), position) != hull.end();
}

/// Drops the vertices that add least area, but never goes below a triangle.
void reduceHull(ControlPoints& hull, size_t vertexCount)
{
    while (hull.size() > std::max<size_t>(vertexCount, 3)) {
        const size_t n = hull.size();
        // The triangle of a vertex with its two neighbours is what the hull loses without it. It
        // is computed anew in every round, because a removal changes the triangles of both
        // neighbours; the modulo closes the ring.
        const auto lostArea = [&](size_t i) { return turn(hull[(i + n - 1) % n], hull[i], hull[(i + 1) % n]); };
        hull.erase(hull.begin() + ptrdiff_t(std::ranges::min(std::views::iota(size_t(0), n), {}, lostArea)));
    }
}

/// A seed that depends only on where the points lie.
unsigned geometrySeed(const ControlPoints& interior, const ControlPoints& hull)
{
    double largest = 0;
    for (const _ControlPointPair& point : interior) {
        double sum = 0;
        for (const _ControlPointPair& vertex : hull)
            sum += std::hypot(point.x1 - vertex.x1, point.y1 - vertex.y1);
        largest = std::max(largest, sum);
    }
    // Capped because converting a double beyond the range of the integer is undefined.
    return unsigned(std::min(largest, double(INT32_MAX)));
}

bool contains(const trect& rect, double x, double y)
{
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

} // namespace

void AreaFiltration::execute(ControlPoints& points, int maxPoints)
{
    constexpr size_t choosyDrawsPerPoint = 5;
    // Here the points stay untouched, order included; otherwise the result lists the hull vertices
    // first, then the inner points as drawn.
    if (maxPoints <= 0 || size_t(maxPoints) >= points.size())
        return;

    ControlPoints interior = sortedByPosition(std::move(points));
    points = chainHull2D(interior);
    // Compares positions, so duplicates of a vertex go too. It has to run on the full hull, before
    // vertices are dropped from it.
    std::erase_if(interior, [&](const _ControlPointPair& point) { return liesOnVertex(point, points); });
    // A limit of 40 leaves at most 10 vertices; a limit of 10 would allow 2, but a triangle
    // remains.
    reduceHull(points, maxPoints / 4);

    unsigned seed = geometrySeed(interior, points);
    // With 20 inner points the first 100 draws accept only weights of 1 or more, and a rejected
    // point can be drawn again. After that any drawn point is taken, so the loop ends even if no
    // point has full weight.
    const size_t choosyDraws = choosyDrawsPerPoint * interior.size();
    for (size_t draw = 0; points.size() < size_t(maxPoints) && !interior.empty(); ++draw) {
        const auto drawn = interior.begin() + vlx::rand_r(&seed) % std::ssize(interior);
        if (draw >= choosyDraws || drawn->weight >= 1) {
            points.push_back(*drawn);
            interior.erase(drawn);
        }
    }
}

void AreaFiltration::keepInside(ControlPoints& points, const trect& rect1, const trect& rect2)
{
    std::erase_if(points, [&](const _ControlPointPair& point) {
        return !contains(rect1, point.x1, point.y1) || !contains(rect2, point.x2, point.y2);
    });
}

void AreaFiltration::findEnclosingPoints(ControlPoints& points)
{
    const ControlPoints hull = chainHull2D(sortedByPosition(points));
    // The flag is also cleared where it no longer applies, and points sharing a vertex's position
    // are all marked.
    for (_ControlPointPair& point : points)
        point.onHull = liesOnVertex(point, hull);
}

} // namespace vlx::VxMatching

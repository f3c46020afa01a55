/*
 * Samples a curve through control points into a table, one segment at a time. renderCurve gives
 * each point and its neighbours to renderSegment, which draws a line or a Catmull-Rom stretch;
 * then it levels the table before the first and after the last point. Positions are clamped and
 * rounded to entries, which keeps writes inside the table.
 */
#include "color/tone/tone_curve.h"

#include "color/unit_lut.h"

#include <cmath>

namespace vlx::ToneCurve {

namespace {

/// One coordinate of a Catmull-Rom segment from p1 to p2.
class CatmullRom {
public:
    CatmullRom(float p0, float p1, float p2, float p3)
        : constant(2 * p1), linear(p2 - p0), quadratic(2 * p0 - 5 * p1 + 4 * p2 - p3), cubic(-p0 + 3 * p1 - 3 * p2 + p3)
    {
    }

    double at(double t) const { return 0.5 * (constant + (linear + (quadratic + cubic * t) * t) * t); }

private:
    float constant, linear, quadratic, cubic;
};

int nearestEntry(double x, int scale)
{
    return static_cast<int>(clampToUnit(x) * scale + 0.5);
}

void renderSpline(tpointf p0, tpointf p1, tpointf p2, tpointf p3, float* table, int size)
{
    // The last sample to round to an entry wins, so the steps in x must be finer than the entries
    // or gaps remain. t stops short of 1, leaving p2 to the next segment.
    constexpr int samples = 4096;
    const CatmullRom x(p0.x, p1.x, p2.x, p3.x), y(p0.y, p1.y, p2.y, p3.y);
    for (int sample = 0; sample < samples; ++sample) {
        const double t = static_cast<double>(sample) / samples;
        table[nearestEntry(x.at(t), size - 1)] = static_cast<float>(clampToUnit(y.at(t)));
    }
}

} // namespace

void renderLine(int i1, int i2, const std::vector<tpointf>& points, float* table, int size)
{
    const tpointf from = points[i1], to = points[i2];
    const double start = std::floor((size - 1.0) * from.x + 0.5);
    const double end = std::floor((size - 1.0) * to.x + 0.5);
    if (from.x == to.x || !(start <= end))
        return;

    const double slope = start < end ? (static_cast<double>(to.y) - from.y) / (end - start) : 0;
    // A start left of the table begins at entry 0, but values still count from the unclamped
    // start, so the slope is not shifted.
    for (int entry = nearestEntry(from.x, size - 1); entry < size && entry >= start && entry <= end; ++entry)
        table[entry] = static_cast<float>(from.y + (entry - start) * slope);
}

void renderSegment(int i0, int i1, int i2, int i3, tCurveMode mode, const std::vector<tpointf>& points, float* table,
                   int size)
{
    if (mode == tCurveMode::lines)
        renderLine(i1, i2, points, table, size);
    else
        renderSpline(points[i0], points[i1], points[i2], points[i3], table, size);
}

void renderCurve(tCurveMode mode, const std::vector<tpointf>& points, float* table, int size)
{
    if (points.empty() || size < 1)
        return;
    const int last = static_cast<int>(points.size()) - 1;
    // The final pass runs from the last point to itself, which is how a spline gets that point
    // written; for lines it does nothing.
    for (int i = 0; i <= last; ++i)
        renderSegment(std::max(i - 1, 0), i, std::min(i + 1, last), std::min(i + 2, last), mode, points, table, size);

    // With size as the scale, x = 1 yields size and the second fill is empty. A single point gives
    // both fills the same border, so the whole table becomes level.
    std::fill(table, table + nearestEntry(points.front().x, size), points.front().y);
    std::fill(table + nearestEntry(points.back().x, size), table + size, points.back().y);
}

} // namespace vlx::ToneCurve

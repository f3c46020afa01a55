/*
 * Evaluates cubic Hermite curves, either through a stored list of knots or between evenly spaced
 * samples passed directly. Both ways end in hermite() and differ in how the tangents are chosen.
 * The spline scales its tangents to the segment width, whereas the sample functions have a spacing
 * of 1 and use plain differences as secants.
 */
#include "color/tone/cubic_interpolation.h"

#include <cmath>

namespace vlx {

namespace {

/// Tangents are per unit of t.
double hermite(double t, double from, double to, double startTangent, double endTangent)
{
    // The coefficients make the polynomial hit `from` at t = 0 and `to` at t = 1 whatever the
    // tangents are. From 0 to 1 with level tangents, t = 0.25 gives 0.15625.
    const double rise = to - from;
    const double quadratic = 3 * rise - 2 * startTangent - endTangent;
    const double cubic = startTangent + endTangent - 2 * rise;
    return from + (startTangent + (quadratic + cubic * t) * t) * t;
}

float hermiteInRange(float t, float from, float to, double startTangent, double endTangent)
{
    return std::clamp(static_cast<float>(hermite(t, from, to, startTangent, endTangent)), std::min(from, to),
                      std::max(from, to));
}

std::vector<float> averagedSecants(const std::vector<tpointf>& knots)
{
    const auto secant = [&](size_t k) { return (knots[k + 1].y - knots[k].y) / (knots[k + 1].x - knots[k].x); };
    std::vector<float> tangents(knots.size());
    // A single knot has no secant, and the size minus 2 used below would wrap around. Its tangent
    // stays 0.
    if (knots.size() < 2)
        return tangents;
    for (size_t k = 0; k < knots.size(); ++k) {
        // The first and last knots have one neighbour only, so both secants are the same there and
        // the tangent equals it.
        const float before = secant(k == 0 ? 0 : k - 1);
        const float after = secant(std::min(k, knots.size() - 2));
        const bool level = std::min(std::abs(before), std::abs(after)) < 1e-10f;
        tangents[k] = level ? 0 : (before + after) / 2;
    }
    return tangents;
}

/// The mean of two secants, or 0 unless both rise or both fall.
double meanTangent(double before, double after)
{
    return before * after > 0 ? (before + after) / 2 : 0;
}

/// The factor that brings a segment's tangents into the circle within which its cubic is monotone.
double fritschCarlsonLimit(double secant, double startTangent, double endTangent)
{
    // The radius is 3. Tangents of 3 and 4 times the secant have length 5 and are scaled by 0.6;
    // shorter ones keep the factor 1.
    return secant == 0 ? 1 : 3 / std::max(3.0, std::hypot(startTangent / secant, endTangent / secant));
}

} // namespace

CubicHermiteSpline::CubicHermiteSpline(std::vector<tpointf> knots, std::vector<float> tangents)
    : knots(std::move(knots)), tangents(std::move(tangents))
{
}

float CubicHermiteSpline::get_interpolated_value(float x) const
{
    // Finds the first knot strictly to the right, so an x exactly on a knot starts the segment
    // there, and one on the last knot returns its value.
    const size_t next = std::ranges::upper_bound(knots, x, {}, &tpointf::x) - knots.begin();
    if (next == 0)
        return knots.front().y;
    if (next == knots.size())
        return knots.back().y;
    const tpointf from = knots[next - 1], to = knots[next];
    const float width = to.x - from.x;
    // Stored tangents are per unit of x, and the width converts them: a slope of 0.5 over a
    // segment 4 wide is 2 per unit of t.
    return static_cast<float>(
        hermite((x - from.x) / width, from.y, to.y, width * tangents[next - 1], width * tangents[next]));
}

MonotoneCubicInterpolation::MonotoneCubicInterpolation(const std::vector<tpointf>& knots)
    : CubicHermiteSpline(knots, averagedSecants(knots))
{
}

float hdr::interpolateCubicMonotonic(float t, float y0, float y1, float y2, float y3)
{
    const double rise = y2 - y1;
    const auto tangent = [rise](double outer) {
        // With an outer difference of 1 and a rise of 10, the mean of 5.5 is cut to 3.
        const double limit = 3 * std::min(std::abs(rise), std::abs(outer));
        return std::clamp(meanTangent(outer, rise), -limit, limit);
    };
    return hermiteInRange(t, y1, y2, tangent(y1 - y0), tangent(y3 - y2));
}

float hdr::interpolateCubicMonotonicFritschCarlson(float t, float y0, float y1, float y2, float y3, float y4, float y5)
{
    // Tiny differences count as exactly 0, which fritschCarlsonLimit() tests for before dividing.
    const auto secant = [](float from, float to) { return std::abs(to - from) < 1e-8f ? 0.0 : to - from; };
    const double before = secant(y1, y2), middle = secant(y2, y3), after = secant(y3, y4);
    const double m1 = meanTangent(y1 - y0, before), m2 = meanTangent(before, middle);
    const double m3 = meanTangent(middle, after), m4 = meanTangent(after, y5 - y4);

    const double limit = fritschCarlsonLimit(middle, m2, m3);
    // Each tangent is shared with the adjoining segment, so the stricter of the two segments'
    // limits applies.
    return hermiteInRange(t, y2, y3, m2 * std::min(limit, fritschCarlsonLimit(before, m1, m2)),
                          m3 * std::min(limit, fritschCarlsonLimit(after, m3, m4)));
}

} // namespace vlx

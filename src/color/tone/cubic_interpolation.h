#pragma once

#include "core/math/rect.h"

#include <vector>

namespace vlx {

/// A cubic through knots of strictly rising x, with one given tangent each. Needs at least one knot.
class CubicHermiteSpline {
public:
    CubicHermiteSpline(std::vector<tpointf> knots, std::vector<float> tangents);

    /// Level outside the knots.
    float get_interpolated_value(float x) const;

private:
    std::vector<tpointf> knots;
    std::vector<float> tangents;
};

/// The spline whose tangents are the means of the neighbouring secants. Level stretches stay level.
class MonotoneCubicInterpolation : public CubicHermiteSpline {
public:
    explicit MonotoneCubicInterpolation(const std::vector<tpointf>& knots);
};

namespace hdr {

/// The value at t, 0..1, between the two middle ones of evenly spaced samples. It never leaves their range.
float interpolateCubicMonotonic(float t, float y0, float y1, float y2, float y3);
/// The same with the tangent limits of Fritsch and Carlson.
float interpolateCubicMonotonicFritschCarlson(float t, float y0, float y1, float y2, float y3, float y4, float y5);

} // namespace hdr

} // namespace vlx

#pragma once

#include <algorithm>
#include <cstdint>

namespace vlx {

/// A point in pixel coordinates; y points down.
template <class T>
struct BasicPoint {
    T x = 0;
    T y = 0;

    friend constexpr bool operator==(const BasicPoint&, const BasicPoint&) = default;
    friend constexpr BasicPoint operator+(BasicPoint a, BasicPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr BasicPoint operator-(BasicPoint a, BasicPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr BasicPoint operator*(BasicPoint a, T factor) { return {a.x * factor, a.y * factor}; }
};

/// Each operation states whether right and bottom are inclusive. The members here take them as exclusive.
template <class T>
struct BasicRect {
    T left = 0;
    T top = 0;
    T right = 0;
    T bottom = 0;

    constexpr T width() const { return right - left; }
    constexpr T height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(BasicPoint<T> p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    constexpr BasicRect intersected(const BasicRect& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const BasicRect&, const BasicRect&) = default;
};

using tpoint = BasicPoint<int32_t>;
using tpointf = BasicPoint<float>;
using _tpointd = BasicPoint<double>;
using trect = BasicRect<int32_t>;
using _trectd = BasicRect<double>;

/// Grows `a` to the bounding box of both.
template <class T>
constexpr void trectOR(BasicRect<T>& a, const BasicRect<T>& b)
{
    a = {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

constexpr void trectExpand(trect& r, int margin)
{
    r = {r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
}

constexpr void trectTranslate(trect& r, int dx, int dy)
{
    r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

constexpr double tDeterminant2D(double a, double b, double c, double d)
{
    return a * d - b * c;
}

/// The direction of p - q in radians, 0 up to 2 pi; pi / 2 for equal points.
double getAngle(_tpointd p, _tpointd q);

/// `p` turned about `center` by `angle` radians, from +x towards +y.
_tpointd rotatePoint(_tpointd p, _tpointd center, double angle);

} // namespace vlx

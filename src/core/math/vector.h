#pragma once

#include <cmath>

namespace vlx {

/// A point or direction in space.
template <class T>
struct tvec3 {
    T x{}, y{}, z{};

    friend constexpr bool operator==(const tvec3&, const tvec3&) = default;
    friend constexpr tvec3 operator+(const tvec3& a, const tvec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr tvec3 operator-(const tvec3& a, const tvec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr tvec3 operator-(const tvec3& v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr tvec3 operator*(const tvec3& v, T s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr tvec3 operator*(T s, const tvec3& v) { return v * s; }
    friend constexpr tvec3 operator/(const tvec3& v, T s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr tvec3& operator+=(const tvec3& other) { return *this = *this + other; }
    constexpr tvec3& operator-=(const tvec3& other) { return *this = *this - other; }

    T length() const { return std::sqrt(x * x + y * y + z * z); }

    /// The vector scaled to length 1; one that is no longer than `minLength` is returned as it is.
    tvec3 normalized(T minLength = 0) const
    {
        const T size = length();
        return size > minLength ? *this / size : *this;
    }
};

template <class T>
constexpr T dot(const tvec3<T>& a, const tvec3<T>& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <class T>
constexpr tvec3<T> cross(const tvec3<T>& a, const tvec3<T>& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// The angle between two directions of any length, in radians.
template <class T>
T angleBetween(const tvec3<T>& a, const tvec3<T>& b)
{
    return std::atan2(cross(a, b).length(), dot(a, b));
}

/// A homogeneous point. `tvec4{x, y, z}` has w = 1; lengths ignore w.
template <class T>
struct tvec4 {
    T x{}, y{}, z{}, w{1};

    friend constexpr bool operator==(const tvec4&, const tvec4&) = default;

    constexpr tvec3<T> xyz() const { return {x, y, z}; }
    T length() const { return xyz().length(); }

    /// x, y and z scaled to length 1 unless they are no longer than `minLength`; w is kept.
    tvec4 normalized(T minLength = 0) const { return homogeneous(xyz().normalized(minLength), w); }
};

template <class T>
constexpr tvec4<T> homogeneous(const tvec3<T>& v, T w = 1)
{
    return {v.x, v.y, v.z, w};
}

} // namespace vlx

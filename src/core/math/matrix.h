#pragma once

#include "core/math/vector.h"

#include <array>
#include <cmath>

namespace vlx {

/// A square matrix, row-major, applied to column vectors. It starts as the identity; `{{a, b, c, ...}}` lists the
/// elements row by row.
template <class T, int N>
struct SquareMatrix {
    static constexpr std::size_t elementCount = std::size_t(N) * N;

    std::array<T, elementCount> m = identityElements();

    static constexpr SquareMatrix identity() { return {}; }
    static constexpr SquareMatrix zero() { return {std::array<T, elementCount>{}}; }

    constexpr T& operator()(int row, int column) { return m[N * row + column]; }
    constexpr const T& operator()(int row, int column) const { return m[N * row + column]; }

    friend constexpr bool operator==(const SquareMatrix&, const SquareMatrix&) = default;

    constexpr SquareMatrix operator*(const SquareMatrix& other) const
    {
        SquareMatrix product = zero();
        for (int row = 0; row < N; ++row)
            for (int k = 0; k < N; ++k)
                for (int column = 0; column < N; ++column)
                    product(row, column) += (*this)(row, k) * other(k, column);
        return product;
    }

    constexpr SquareMatrix transposed() const
    {
        SquareMatrix result;
        for (int row = 0; row < N; ++row)
            for (int column = 0; column < N; ++column)
                result(row, column) = (*this)(column, row);
        return result;
    }

private:
    static constexpr std::array<T, elementCount> identityElements()
    {
        std::array<T, elementCount> elements{};
        for (int i = 0; i < N; ++i)
            elements[N * i + i] = 1;
        return elements;
    }
};

template <class T>
using tmatrix3x3 = SquareMatrix<T, 3>;
template <class T>
using tmatrix4x4 = SquareMatrix<T, 4>;

template <class T>
constexpr tvec3<T> operator*(const tmatrix3x3<T>& a, const tvec3<T>& v)
{
    const auto row = [&](int r) { return a(r, 0) * v.x + a(r, 1) * v.y + a(r, 2) * v.z; };
    return {row(0), row(1), row(2)};
}

template <class T>
constexpr tvec4<T> operator*(const tmatrix4x4<T>& a, const tvec4<T>& v)
{
    const auto row = [&](int r) { return a(r, 0) * v.x + a(r, 1) * v.y + a(r, 2) * v.z + a(r, 3) * v.w; };
    return {row(0), row(1), row(2), row(3)};
}

template <class T>
constexpr T determinant(const tmatrix3x3<T>& a)
{
    return a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) - a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
           a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
}

/// The inverse of a regular matrix; a singular one gives elements that are not finite.
template <class T>
constexpr tmatrix3x3<T> inverse(const tmatrix3x3<T>& a)
{
    const T det = determinant(a);
    tmatrix3x3<T> result;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int r1 = (row + 1) % 3, r2 = (row + 2) % 3, c1 = (column + 1) % 3, c2 = (column + 2) % 3;
            result(column, row) = (a(r1, c1) * a(r2, c2) - a(r1, c2) * a(r2, c1)) / det;
        }
    }
    return result;
}

/// Turns +y towards +z: with y pointing down, a positive angle (radians) raises the viewing axis.
inline tmatrix4x4<double> rotationX(double angle)
{
    const double s = std::sin(angle), c = std::cos(angle);
    return {{1, 0, 0, 0, /**/ 0, c, -s, 0, /**/ 0, s, c, 0, /**/ 0, 0, 0, 1}};
}

/// Turns +z towards +x: a positive angle (radians) swings the viewing axis to the right.
inline tmatrix4x4<double> rotationY(double angle)
{
    const double s = std::sin(angle), c = std::cos(angle);
    return {{c, 0, s, 0, /**/ 0, 1, 0, 0, /**/ -s, 0, c, 0, /**/ 0, 0, 0, 1}};
}

/// Turns +x towards +y by `angle` radians.
inline tmatrix4x4<double> rotationZ(double angle)
{
    const double s = std::sin(angle), c = std::cos(angle);
    return {{c, -s, 0, 0, /**/ s, c, 0, 0, /**/ 0, 0, 1, 0, /**/ 0, 0, 0, 1}};
}

constexpr tmatrix4x4<double> translation(double x, double y, double z)
{
    return {{1, 0, 0, x, /**/ 0, 1, 0, y, /**/ 0, 0, 1, z, /**/ 0, 0, 0, 1}};
}

/// Scales x and y, and leaves z alone.
constexpr tmatrix4x4<double> planeScaling(double factor)
{
    return {{factor, 0, 0, 0, /**/ 0, factor, 0, 0, /**/ 0, 0, 1, 0, /**/ 0, 0, 0, 1}};
}

} // namespace vlx

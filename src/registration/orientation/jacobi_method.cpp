/*
 * Diagonalises a symmetric 3x3 matrix by plane rotations, applying each turn to the matrix and
 * gathering it in the vectors, so that diagonal and columns stay paired.
 */
#include "registration/orientation/jacobi_method.h"

#include <limits>

namespace vlx {
namespace {

using Matrix = tmatrix3x3<double>;

/// Turns the plane of axes k and m, by at most 45 degrees, so that element (k, m) vanishes.
void eliminate(Matrix& matrix, Matrix& vectors, int k, int m)
{
    // Element (k, m) must not be zero, which the caller checks; equal diagonal elements give 0
    // here, hence tangent 1 and a turn of 45 degrees.
    const double cotangent2 = (matrix(k, k) - matrix(m, m)) / (2 * matrix(k, m));
    const double tangent = (cotangent2 < 0 ? -1 : 1) / (std::abs(cotangent2) + std::hypot(cotangent2, 1.0));
    Matrix turn;
    turn(k, k) = turn(m, m) = 1 / std::hypot(tangent, 1.0);
    turn(m, k) = tangent * turn(k, k);
    turn(k, m) = -turn(m, k);
    matrix = turn.transposed() * matrix * turn;
    matrix(k, m) = matrix(m, k) = 0;
    vectors = vectors * turn;
}

} // namespace

EigenSystem JacobiCyclicMethod(Matrix matrix)
{
    constexpr std::pair<int, int> offDiagonal[] = {{0, 1}, {0, 2}, {1, 2}};
    Matrix vectors;
    double threshold = std::sqrt(2.0) * std::hypot(matrix(0, 1), matrix(0, 2), matrix(1, 2));
    // Relative to the input's own scale; a diagonal matrix gives 0 for both, so the loop is
    // skipped.
    const double negligible = threshold * std::numeric_limits<double>::epsilon();
    while (threshold > negligible) {
        // One sweep per tenfold drop, about 16 in all before epsilon is passed.
        threshold /= 10;
        for (const auto& [k, m] : offDiagonal)
            if (matrix(k, m) != 0 && std::abs(matrix(k, m)) >= threshold)
                eliminate(matrix, vectors, k, m);
    }
    return {{matrix(0, 0), matrix(1, 1), matrix(2, 2)}, vectors};
}

} // namespace vlx

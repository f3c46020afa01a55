#pragma once

#include "core/math/matrix.h"

namespace vlx {

struct EigenSystem {
    std::array<double, 3> values; ///< Unsorted: value k belongs to the vector that grew out of axis k.
    tmatrix3x3<double> vectors;   ///< Column k, of length 1, belongs to value k.
};

/// The eigenvalues and eigenvectors of a symmetric matrix, by cyclic Jacobi rotations with a falling threshold.
EigenSystem JacobiCyclicMethod(tmatrix3x3<double> matrix);

} // namespace vlx

/*
 * Gathers the entries that can be other than zero into compressed rows, then improves a solution
 * from zero until the residual is small enough. Each step moves along `direction`, updates the
 * residual without recomputing it from `x`, and bends the next direction by the ratio of the new
 * `alignment` to the old. The solution stays in `x` until it has converged, so a failure leaves y
 * alone.
 */
#include "geometry/solver/conjugate_gradients.h"

#include "geometry/solver/solver_math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vlx::VxRegistration {

using SolverMath::dot;

bool ConjugateGradients::solve(std::span<const double> A, std::span<const double> damping, std::span<const double> b,
                               std::span<double> y, std::span<const std::vector<int>> related, int maxIterations)
{
    constexpr double relativeTolerance = 1e-10;
    const size_t size = b.size();
    if (A.size() != size * size || related.size() != size)
        return false;

    rowStarts.assign(1, 0);
    columns.clear();
    values.clear();
    diagonal.resize(size);
    for (size_t row = 0; row < size; ++row) {
        const double* entries = A.data() + row * size;
        diagonal[row] = entries[row] + damping[row];
        // A positive definite matrix has a positive diagonal, and the preconditioner divides by
        // it; NaN is refused as well.
        if (!(diagonal[row] > 0))
            return false;
        for (const int column : related[row]) {
            columns.push_back(column);
            values.push_back(entries[column]);
        }
        rowStarts.push_back(static_cast<int>(columns.size()));
    }

    x.assign(size, 0);
    residual.assign(b.begin(), b.end());
    preconditioned.resize(size);
    product.resize(size);
    for (size_t i = 0; i < size; ++i)
        preconditioned[i] = residual[i] / diagonal[i];
    direction = preconditioned;
    double alignment = dot(residual, preconditioned);
    const double goal = relativeTolerance * relativeTolerance * dot(b, b);

    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        // Both sides are squared lengths. A zero b passes at once, before its zero curvature would
        // count as a failure.
        if (dot(residual, residual) <= goal) {
            std::ranges::copy(x, y.begin());
            return true;
        }
        multiply(direction, product);
        const double curvature = dot(direction, product);
        if (!(curvature > 0))
            return false;
        // The step that minimises the quadratic along `direction`: a lone diagonal of 4 with b = 8
        // has alignment 16 and curvature 16, so x becomes 2.
        const double length = alignment / curvature;
        SolverMath::axpy(length, direction, x);
        SolverMath::axpy(-length, product, residual);
        for (size_t i = 0; i < size; ++i)
            preconditioned[i] = residual[i] / diagonal[i];
        const double previous = std::exchange(alignment, dot(residual, preconditioned));
        for (size_t i = 0; i < size; ++i)
            direction[i] = preconditioned[i] + alignment / previous * direction[i];
    }
    return false;
}

void ConjugateGradients::multiply(std::span<const double> v, std::span<double> out) const
{
    for (size_t row = 0; row < diagonal.size(); ++row) {
        double sum = diagonal[row] * v[row];
        for (int entry = rowStarts[row]; entry < rowStarts[row + 1]; ++entry)
            sum += values[entry] * v[columns[entry]];
        out[row] = sum;
    }
}

} // namespace vlx::VxRegistration

#pragma once

#include <span>
#include <vector>

namespace vlx::VxRegistration {

/// Solves damped normal equations iteratively, by conjugate gradients with the diagonal as preconditioner. Each
/// iteration costs one product with the entries of A that can be other than zero, so a large system whose variables
/// are all coupled through a few steps, such as the exposures of a dense set, is solved for much less than a
/// factorisation, which would be nearly dense. Storage is reused from one solve to the next.
class ConjugateGradients {
public:
    /// Solves (A + diag(damping)) y = b for a symmetric row-major A of which only the diagonal and, for each
    /// variable, the entries with the variables in `related` are read. Stops once the residual is below a 10^10th of
    /// b. False, with y untouched, after `maxIterations` without that, or when the matrix shows not to be positive
    /// definite.
    bool solve(std::span<const double> A, std::span<const double> damping, std::span<const double> b,
               std::span<double> y, std::span<const std::vector<int>> related, int maxIterations);

private:
    /// out = (A + diag(damping)) v
    void multiply(std::span<const double> v, std::span<double> out) const;

    // The matrix in compressed rows.
    std::vector<int> rowStarts, columns;
    std::vector<double> values, diagonal;
    std::vector<double> x, residual, preconditioned, direction, product;
};

} // namespace vlx::VxRegistration

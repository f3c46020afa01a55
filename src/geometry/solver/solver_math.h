#pragma once

#include <limits>
#include <span>
#include <vector>

namespace vlx::VxRegistration {

/// The limits of one parameter; open by default.
struct Bound {
    static constexpr double open = std::numeric_limits<double>::max();

    double lower = -open;
    double upper = open;
    /// When positive, one step keeps a value x between x * stepRatio and x / stepRatio.
    double stepRatio = -1;

    static constexpr Bound symmetric(double limit) { return {-limit, limit}; }
    bool hasLower() const { return lower != -open; }
    bool hasUpper() const { return upper != open; }
    bool isHitBy(double value) const { return value <= lower || value >= upper; }
};

using ParameterBounds = std::vector<Bound>;

/// Vector operations and small dense solvers. Matrices are square and row-major.
namespace SolverMath {

double dot(std::span<const double> x, std::span<const double> y);
double squaredNorm(std::span<const double> x);
double norm(std::span<const double> x);
double infinityNorm(std::span<const double> x);
/// dst = x - y
void a_sub(std::span<double> dst, std::span<const double> x, std::span<const double> y);
/// y += a x
void axpy(double a, std::span<const double> x, std::span<double> y);

/// dst = x + step, held first to the step ratio, then to the lower, then to the upper bound. True when a limit
/// changed an element.
bool a_add_boxed(std::span<double> dst, std::span<const double> x, std::span<const double> step,
                 std::span<const Bound> bounds);

/// Solves A x = b with partial pivoting. False, with x untouched, when A is singular.
bool Axb_Lu(std::span<const double> A, std::span<const double> b, std::span<double> x);
/// Solves A x = b. False, with x untouched, unless A is symmetric and positive definite.
bool Axb_Cholesky(std::span<const double> A, std::span<const double> b, std::span<double> x);
/// Replaces an n x n matrix by its lower Cholesky factor. False when a pivot is not positive.
bool cholesky_factorize(std::span<double> matrix, size_t n);

} // namespace SolverMath

} // namespace vlx::VxRegistration

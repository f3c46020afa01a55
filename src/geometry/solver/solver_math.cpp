/*
 * Provides the vector loops and dense solvers that the rest of the solver code builds on. The
 * solvers reduce their inner loops to dot() and axpy() on pieces of rows, which suits row-major
 * storage. Both linear solvers work on copies and write the solution only once the factorization
 * has succeeded.
 */
#include "geometry/solver/solver_math.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRegistration::SolverMath {

// The length of `x` alone counts, and `y` may be longer; callers use this to pass a short row
// piece with a whole vector.
double dot(std::span<const double> x, std::span<const double> y)
{
    // Four sums hide the latency of the additions; their fixed order keeps results reproducible.
    double sums[4] = {};
    size_t i = 0;
    for (; i + 4 <= x.size(); i += 4)
        for (size_t lane = 0; lane < 4; ++lane)
            sums[lane] += x[i + lane] * y[i + lane];
    // The remainder goes into the first sum: of six products, the fifth and sixth join the first.
    for (; i < x.size(); ++i)
        sums[0] += x[i] * y[i];
    return (sums[0] + sums[2]) + (sums[1] + sums[3]);
}

double squaredNorm(std::span<const double> x)
{
    return dot(x, x);
}

double norm(std::span<const double> x)
{
    return std::sqrt(squaredNorm(x));
}

double infinityNorm(std::span<const double> x)
{
    double largest = 0;
    for (const double value : x)
        largest = std::max(largest, std::abs(value));
    return largest;
}

void a_sub(std::span<double> dst, std::span<const double> x, std::span<const double> y)
{
    std::ranges::transform(x, y, dst.begin(), std::minus());
}

void axpy(double a, std::span<const double> x, std::span<double> y)
{
    for (size_t i = 0; i < x.size(); ++i)
        y[i] += a * x[i];
}

bool a_add_boxed(std::span<double> dst, std::span<const double> x, std::span<const double> step,
                 std::span<const Bound> bounds)
{
    // A ratio would pin a value near zero to where it is.
    constexpr double smallestLimitedByRatio = 0.01;
    bool limited = false;
    for (size_t i = 0; i < x.size(); ++i) {
        const Bound& bound = bounds[i];
        const double wanted = x[i] + step[i];
        double value = wanted;
        if (bound.stepRatio > 0 && std::abs(x[i]) > smallestLimitedByRatio) {
            // Sorting the two limits covers negative values: -2 with a ratio of 0.5 gives -1 and
            // -4, so the range is -4 to -1.
            const auto [low, high] = std::minmax({x[i] * bound.stepRatio, x[i] / bound.stepRatio});
            value = std::clamp(value, low, high);
        }
        dst[i] = std::min(std::max(value, bound.lower), bound.upper);
        // The result is compared with the plain sum, so a value that a limit leaves as it was does
        // not count as limited.
        limited = limited || dst[i] != wanted;
    }
    return limited;
}

bool Axb_Lu(std::span<const double> A, std::span<const double> b, std::span<double> x)
{
    const size_t n = b.size();
    std::vector<double> upper(A.begin(), A.end());
    std::vector<double> right(b.begin(), b.end());
    const auto row = [&](size_t index) { return std::span(upper).subspan(index * n, n); };

    for (size_t k = 0; k < n; ++k) {
        // Taking the largest entry as pivot keeps the factors below at most 1 in size, which
        // limits the growth of rounding errors.
        size_t pivot = k;
        for (size_t i = k + 1; i < n; ++i)
            if (std::abs(row(i)[k]) > std::abs(row(pivot)[k]))
                pivot = i;
        if (row(pivot)[k] == 0)
            return false;
        if (pivot != k) {
            std::ranges::swap_ranges(row(k), row(pivot));
            std::swap(right[k], right[pivot]);
        }
        for (size_t i = k + 1; i < n; ++i) {
            const double factor = row(i)[k] / row(k)[k];
            // Whole rows are combined, which may leave rounding residue below the diagonal. The
            // back substitution reads only the diagonal and what lies right of it.
            axpy(-factor, row(k), row(i));
            right[i] -= factor * right[k];
        }
    }
    for (size_t i = n; i-- > 0;)
        x[i] = (right[i] - dot(row(i).subspan(i + 1), x.subspan(i + 1))) / row(i)[i];
    return true;
}

// Works row by row from the lower triangle alone, using the finished rows above. The rows (4, 2)
// and (2, 5) become (2, 0) and (1, 2).
bool cholesky_factorize(std::span<double> matrix, size_t n)
{
    bool positive = true;
    for (size_t i = 0; i < n; ++i) {
        const std::span<double> row = matrix.subspan(i * n, n);
        for (size_t j = 0; j < i; ++j)
            row[j] = (row[j] - dot(row.first(j), matrix.subspan(j * n, j))) / matrix[j * n + j];
        const double pivot = row[i] - squaredNorm(row.first(i));
        positive = positive && pivot > 0;
        // A failed pivot becomes zero and later rows divide by it, so after a false result the
        // matrix holds no usable factor.
        row[i] = pivot > 0 ? std::sqrt(pivot) : 0;
        std::ranges::fill(row.subspan(i + 1), 0.0);
    }
    return positive;
}

bool Axb_Cholesky(std::span<const double> A, std::span<const double> b, std::span<double> x)
{
    const size_t n = b.size();
    // The comparison is exact, so even a rounding difference between the triangles is refused.
    // Jacobi::square() meets this by writing one sum to both places.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < i; ++j)
            if (A[i * n + j] != A[j * n + i])
                return false;
    std::vector<double> factor(A.begin(), A.end());
    if (!cholesky_factorize(factor, n))
        return false;

    const auto leftOfDiagonal = [&](size_t i) { return std::span(factor).subspan(i * n, i); };
    // Forward substitution: the row piece has i elements, so entries of `x` that are not yet
    // computed are not read.
    for (size_t i = 0; i < n; ++i)
        x[i] = (b[i] - dot(leftOfDiagonal(i), x)) / factor[i * n + i];
    // Back substitution with the transposed factor, whose columns are the rows stored here. Once
    // x[i] is final, its share is taken from all earlier entries at once, which avoids stepping
    // down a column.
    for (size_t i = n; i-- > 0;) {
        x[i] /= factor[i * n + i];
        axpy(-x[i], leftOfDiagonal(i), x);
    }
    return true;
}

} // namespace vlx::VxRegistration::SolverMath

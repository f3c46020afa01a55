#pragma once

#include <span>
#include <vector>

namespace vlx::VxRegistration {

/// Solves damped normal equations by a sparse, row-by-row Cholesky factorisation guided by the elimination tree.
/// The variables are eliminated in an order that keeps the factor sparse, found by the first solve of each size from
/// the pattern of A; later matrices of that size should share it. Storage is reused from one solve to the next.
class CholeskySolver {
public:
    /// Solves (A + diag(damping)) y = b for a symmetric row-major A. False, with y untouched, when that matrix is
    /// not positive definite. `related`, when given, lists for each variable all others with which A may have an
    /// entry off the diagonal; only those are read, so that a large sparse A costs no more than its entries.
    bool solve(std::span<const double> A, std::span<const double> damping, std::span<const double> b,
               std::span<double> y, std::span<const std::vector<int>> related = {});

    /// About the number of multiplications that the last factorisation took; 0 before the first.
    double factorisationCost() const;

private:
    /// The entries of a column of the factor below its diagonal.
    struct Column {
        std::vector<int> rows;
        std::vector<double> values;

        /// x -= factor * column
        void subtractFrom(std::vector<double>& x, double factor) const;
    };

    /// The variables in the order of elimination.
    static std::vector<int> eliminationOrder(std::span<const double> A, int size);
    bool factorise(std::span<const double> A, std::span<const double> damping,
                   std::span<const std::vector<int>> related);
    /// Scatters row k into `work` and returns the columns in which the factor's row k has entries, each before the
    /// ones that it updates.
    std::span<const int> loadRow(std::span<const double> A, int k, std::span<const std::vector<int>> related);
    void substitute();

    int size = 0;
    std::vector<int> order;    ///< the variable that is eliminated k-th
    std::vector<int> position; ///< by variable, its place in `order`
    std::vector<int> earlier;  ///< the places before k of the variables related to the k-th
    std::vector<Column> factor;
    std::vector<double> diagonal, work;
    std::vector<int> parent;    ///< elimination tree; -1 at a root
    std::vector<int> visitedBy; ///< the last row whose pattern holds the column
    std::vector<int> pattern;
};

} // namespace vlx::VxRegistration

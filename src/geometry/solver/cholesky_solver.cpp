#include "geometry/solver/cholesky_solver.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRegistration {

void CholeskySolver::Column::subtractFrom(std::vector<double>& x, double factor) const
{
    for (size_t entry = 0; entry < rows.size(); ++entry)
        x[rows[entry]] -= values[entry] * factor;
}

bool CholeskySolver::solve(std::span<const double> A, std::span<const double> damping, std::span<const double> b,
                           std::span<double> y)
{
    size = static_cast<int>(b.size());
    if (A.size() != b.size() * b.size() || !factorise(A, damping))
        return false;
    std::ranges::reverse_copy(b, work.begin());
    substitute();
    std::ranges::reverse_copy(work, y.begin());
    return true;
}

std::span<const int> CholeskySolver::loadRow(std::span<const double> A, int k)
{
    // Reversing the order of the variables reverses the row-major array as a whole.
    const auto row = A.rbegin() + static_cast<ptrdiff_t>(k) * size;
    work[k] = row[k];
    visitedBy[k] = k;
    int top = size;
    for (int column = 0; column < k; ++column) {
        if (row[column] == 0)
            continue;
        work[column] = row[column];
        // The path up the tree collects at the front of `pattern`, then moves onto the stack at its back.
        int length = 0;
        for (int node = column; visitedBy[node] != k; node = parent[node]) {
            if (parent[node] < 0)
                parent[node] = k;
            visitedBy[node] = k;
            pattern[length++] = node;
        }
        while (length > 0)
            pattern[--top] = pattern[--length];
    }
    return std::span(pattern).subspan(top);
}

bool CholeskySolver::factorise(std::span<const double> A, std::span<const double> damping)
{
    factor.resize(size);
    diagonal.resize(size);
    pattern.resize(size);
    visitedBy.resize(size);
    parent.assign(size, -1);
    work.assign(size, 0);

    for (int k = 0; k < size; ++k) {
        factor[k].rows.clear();
        factor[k].values.clear();
        const std::span<const int> columns = loadRow(A, k);
        double pivot = work[k] + damping[size - 1 - k];
        work[k] = 0;
        for (const int column : columns) {
            const double value = work[column] / diagonal[column];
            work[column] = 0;
            factor[column].subtractFrom(work, value);
            factor[column].rows.push_back(k);
            factor[column].values.push_back(value);
            pivot -= value * value;
        }
        if (!(pivot > 0))
            return false;
        diagonal[k] = std::sqrt(pivot);
    }
    return true;
}

void CholeskySolver::substitute()
{
    for (int k = 0; k < size; ++k) {
        work[k] /= diagonal[k];
        factor[k].subtractFrom(work, work[k]);
    }
    for (int k = size - 1; k >= 0; --k) {
        const Column& column = factor[k];
        double rest = work[k];
        for (size_t entry = 0; entry < column.rows.size(); ++entry)
            rest -= column.values[entry] * work[column.rows[entry]];
        work[k] = rest / diagonal[k];
    }
}

} // namespace vlx::VxRegistration

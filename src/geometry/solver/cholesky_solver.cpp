/*
 * Factors the permuted, damped matrix as L times its transpose, one row at a time, then solves by
 * two triangular sweeps. The order of elimination is kept between calls of one size, while the
 * factor is rebuilt by each. `work` is the shared scratch vector: it holds the row being
 * eliminated and must be zero again before the next one, then carries the right-hand side, which
 * substitute() turns into the solution in place.
 */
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
                           std::span<double> y, std::span<const std::vector<int>> related)
{
    if (A.size() != b.size() * b.size() || (!related.empty() && related.size() != b.size()))
        return false;
    // A matrix of the same size but another pattern can still be solved with the old order, only
    // perhaps with more fill.
    if (std::ssize(order) != std::ssize(b)) {
        size = static_cast<int>(b.size());
        order = eliminationOrder(A, size);
        position.resize(size);
        for (int k = 0; k < size; ++k)
            position[order[k]] = k;
    }
    if (!factorise(A, damping, related))
        return false;
    for (int k = 0; k < size; ++k)
        work[k] = b[order[k]];
    substitute();
    for (int k = 0; k < size; ++k)
        y[order[k]] = work[k];
    return true;
}

double CholeskySolver::factorisationCost() const
{
    // Row k subtracts every earlier column that reaches it, as far as that column has grown.
    double cost = 0;
    // A column with 3 entries was subtracted at lengths 0, 1 and 2 and gave 3 squares to pivots, 6
    // products in all.
    for (const Column& column : factor)
        cost += 0.5 * double(column.rows.size()) * double(column.rows.size() + 1);
    return cost;
}

std::vector<int> CholeskySolver::eliminationOrder(std::span<const double> A, int size)
{
    // Greedy minimum degree on the pattern of A: a variable with few neighbours left adds little fill when it goes.
    // Ties go to the later variable, which keeps the order of a dense matrix from last to first.
    std::vector<std::vector<char>> linked(size, std::vector<char>(size));
    std::vector<int> degree(size);
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j)
            if (i != j && (A[static_cast<size_t>(i) * size + j] != 0 || A[static_cast<size_t>(j) * size + i] != 0)) {
                linked[i][j] = 1;
                ++degree[i];
            }

    std::vector<int> eliminated;
    std::vector<char> done(size);
    std::vector<int> neighbours;
    while (std::ssize(eliminated) < size) {
        int next = -1;
        for (int i = size - 1; i >= 0; --i)
            if (!done[i] && (next < 0 || degree[i] < degree[next]))
                next = i;
        const int remaining = size - static_cast<int>(eliminated.size());
        // The smallest degree is already the largest possible, so all that remain are linked. A
        // star with centre 0 and leaves 1 to 3 loses 3, then 2, and ends here with 1 and 0,
        // without fill.
        if (degree[next] == remaining - 1) {
            // What is left is one clique, in which any order fills alike.
            for (int i = size - 1; i >= 0; --i)
                if (!done[i])
                    eliminated.push_back(i);
            break;
        }

        neighbours.clear();
        for (int j = 0; j < size; ++j)
            if (linked[next][j] && !done[j])
                neighbours.push_back(j);
        // Eliminating a variable couples its neighbours with each other, so they lose the link to
        // it and gain the missing ones among themselves.
        for (const int a : neighbours) {
            --degree[a];
            for (const int c : neighbours)
                if (a != c && !linked[a][c]) {
                    linked[a][c] = 1;
                    ++degree[a];
                }
        }
        done[next] = 1;
        eliminated.push_back(next);
    }
    return eliminated;
}

std::span<const int> CholeskySolver::loadRow(std::span<const double> A, int k,
                                             std::span<const std::vector<int>> related)
{
    const double* row = A.data() + static_cast<ptrdiff_t>(order[k]) * size;
    work[k] = row[order[k]];
    // Ends the walks below at k, and overwrites what an earlier solve left here, which is why
    // factorise() need not clear the array.
    visitedBy[k] = k;
    // In rising order either way, so that the sums come out the same to the last bit.
    earlier.clear();
    if (related.empty()) {
        for (int column = 0; column < k; ++column)
            earlier.push_back(column);
    } else {
        for (const int variable : related[order[k]])
            if (position[variable] < k)
                earlier.push_back(position[variable]);
        std::ranges::sort(earlier);
    }
    int top = size;
    for (const int column : earlier) {
        const double value = row[order[column]];
        if (value == 0)
            continue;
        work[column] = value;
        // The path up the tree collects at the front of `pattern`, then moves onto the stack at its back.
        int length = 0;
        for (int node = column; visitedBy[node] != k; node = parent[node]) {
            if (parent[node] < 0)
                parent[node] = k;
            visitedBy[node] = k;
            pattern[length++] = node;
        }
        // A later path goes in front of the earlier ones, so columns come before their ancestors.
        // If 1 has parent 3, and both 3 and 2 have parent 5, the columns 1 and 2 give 2, 1, 3, 5.
        while (length > 0)
            pattern[--top] = pattern[--length];
    }
    return std::span(pattern).subspan(top);
}

bool CholeskySolver::factorise(std::span<const double> A, std::span<const double> damping,
                               std::span<const std::vector<int>> related)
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
        const std::span<const int> columns = loadRow(A, k, related);
        double pivot = work[k] + damping[order[k]];
        work[k] = 0;
        for (const int column : columns) {
            const double value = work[column] / diagonal[column];
            work[column] = 0;
            // Must precede the push of k: otherwise the column would also write into work[k],
            // which has to stay zero.
            factor[column].subtractFrom(work, value);
            factor[column].rows.push_back(k);
            factor[column].values.push_back(value);
            pivot -= value * value;
        }
        // Written this way round so that NaN fails too.
        if (!(pivot > 0))
            return false;
        diagonal[k] = std::sqrt(pivot);
    }
    return true;
}

void CholeskySolver::substitute()
{
    // Each solved entry is at once taken out of the later rows. For the matrix (4 2; 2 5),
    // eliminated from first to last, and b = (2, 5) this leaves (1, 2), and the sweep back gives
    // (0, 1).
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

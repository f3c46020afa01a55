#pragma once

#include "geometry/solver/solver_math.h"

#include <span>
#include <vector>

namespace vlx::VxRegistration {

/// A run of consecutive residuals.
struct samplesRange {
    int first = 0;
    int count = 0;
    bool operator==(const samplesRange&) const = default;
};

/// Ascending runs that do not overlap.
using RowRuns = std::vector<samplesRange>;

/// Adds rows that lie after all others, keeping the runs maximal.
inline void appendRun(RowRuns& runs, samplesRange rows)
{
    if (!runs.empty() && runs.back().first + runs.back().count == rows.first)
        runs.back().count += rows.count;
    else if (rows.count > 0)
        runs.push_back(rows);
}

/// A least-squares problem for TrustRegionLM. A subclass fills `parameters` and `numResiduals` and overrides
/// evaluate(). A sparse problem also overrides encodeJacobiColumn() and evaluateColumn(), and ends its constructor
/// with computeValidEntries().
class MinimizeTask {
public:
    virtual ~MinimizeTask() = default;

    /// Computes all residuals at `point`. Called on the solver's thread only.
    virtual void evaluate(std::span<const double> point, std::span<double> residuals) = 0;

    /// Computes the residuals in `rows`, ascending runs within validEntries[changedParameter], at a point that
    /// differs from that of the last evaluate() in this parameter alone; other entries of `residuals` may change too.
    /// Called for sparse problems only, from many threads at once, and a long column in parts on several threads.
    /// Each residual must come out the same whatever the parts are.
    virtual void evaluateColumn(std::span<const double> point, std::span<double> residuals, int changedParameter,
                                std::span<const samplesRange> rows) const;

    /// How far a parameter of this value is moved to take a finite difference.
    virtual double differenceStep(double value) const;
    /// Overwrites the entries that the task constrains; all arrive open.
    virtual void getBounds(ParameterBounds&) const {}
    /// True lets the solver shorten every step by a line search. Bounds hold in either case.
    virtual bool isConstrained() const { return false; }
    /// Receives the accepted point at the top of every iteration.
    virtual void iterationCallback(std::span<const double>) {}

    ParameterBounds bounds() const;
    bool isSparse() const { return !validEntries.empty(); }

    /// True when a parameter lies within 0.1 % of a bound or beyond it; the task has then had the chance to move it
    /// back inside, and another solve may pay.
    bool checkAndResetBoundConstraints();

    /// The start point, and after a solve the best point found.
    std::vector<double> parameters;
    int numResiduals = 0;
    /// Per parameter the residuals that depend on it; empty for a dense problem.
    std::vector<RowRuns> validEntries;

protected:
    /// The residuals that depend on a parameter.
    virtual RowRuns encodeJacobiColumn(int /*column*/) const { return {{0, numResiduals}}; }
    void computeValidEntries();
    /// May change `parameters` after one of them has hit the slightly shrunk bounds.
    virtual void resetBoundContraints(const ParameterBounds&) {}
};

} // namespace vlx::VxRegistration

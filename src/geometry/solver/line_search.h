#pragma once

#include "geometry/solver/evaluator.h"

#include <optional>

namespace vlx::VxRegistration {

/// The cost and its derivative at the step length x.
struct SamplePoint {
    double x = 0;
    double value = 0;
    double gradient = 0;
};

/// Where in [xMin, xMax] the polynomial through the samples' values and derivatives is lowest; xMin when the samples
/// define none.
double minimizeInterpolatingPolynomial(std::span<const SamplePoint> samples, double xMin, double xMax);

/// Backtracks along a step until the cost falls enough (Armijo's condition).
class LineSearch {
public:
    LineSearch(Evaluator& evaluator, const SolverOptions& options) : evaluator(evaluator), options(options) {}

    /// The share of `direction` to take from `position`, where the cost and its derivative along the direction are
    /// as given. Nothing when the trials or the step length run out.
    std::optional<double> search(std::span<const double> position, std::span<const double> direction, double cost,
                                 double derivative);

private:
    Evaluator& evaluator;
    const SolverOptions& options;
    std::vector<double> trialPoint;
};

} // namespace vlx::VxRegistration

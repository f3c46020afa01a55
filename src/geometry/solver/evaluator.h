#pragma once

#include "geometry/solver/minimize_task.h"
#include "geometry/solver/solver_options.h"

#include <cmath>

namespace vlx::VxRegistration {

class Jacobi;

/// Quadratic up to the threshold and linear beyond. An infinite threshold gives plain least squares.
struct HuberLoss {
    double threshold = std::numeric_limits<double>::infinity();

    double squaredNorm(std::span<const double> residuals) const;
    /// The factor on a residual and its Jacobian row. The test is signed: negative residuals keep their weight.
    double sqrtRho(double residual) const { return residual > threshold ? std::sqrt(threshold / residual) : 1.0; }
};

/// Evaluates a task under the loss. It remembers the last point, so asking about one point twice costs nothing.
class Evaluator {
public:
    Evaluator(MinimizeTask& task, const SolverOptions& options);

    /// Half the sum of the losses.
    double cost(std::span<const double> point);
    /// Fills the residuals and their Jacobian at `point`, both weighted by the loss.
    void linearise(std::span<const double> point, std::span<double> weightedResiduals, Jacobi& jacobi);
    /// The derivative of the cost along `direction`, for the price of one evaluation.
    double slope(std::span<const double> point, std::span<const double> direction);

private:
    void moveTo(std::span<const double> point);

    MinimizeTask& task;
    HuberLoss loss;
    bool evaluated = false;
    std::vector<double> lastPoint, residuals, weights, baseResiduals, nudgedPoint;
};

} // namespace vlx::VxRegistration

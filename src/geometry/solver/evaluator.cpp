/*
 * Turns the raw residuals of a task into a cost, a weighted linear model or a slope along a
 * direction. All three go through moveTo(), which leaves `residuals` belonging to `lastPoint`, so
 * work that needs those of two points must copy the first.
 */
#include "geometry/solver/evaluator.h"

#include "geometry/solver/jacobi.h"

#include <algorithm>

namespace vlx::VxRegistration {

double HuberLoss::squaredNorm(std::span<const double> residuals) const
{
    double sum = 0;
    for (const double residual : residuals) {
        const double size = std::abs(residual);
        // With threshold 1 a residual of 3 counts 1 * (6 - 1) = 5 instead of 9; both branches meet
        // at the threshold.
        sum += size <= threshold ? size * size : threshold * (2 * size - threshold);
    }
    return sum;
}

Evaluator::Evaluator(MinimizeTask& task, const SolverOptions& options)
    : task(task), residuals(task.numResiduals), weights(task.numResiduals)
{
    if (options.useRobustLoss)
        loss.threshold = options.huberThreshold;
}

void Evaluator::moveTo(std::span<const double> point)
{
    if (evaluated && std::ranges::equal(point, lastPoint))
        return;
    task.evaluate(point, residuals);
    lastPoint.assign(point.begin(), point.end());
    evaluated = true;
}

double Evaluator::cost(std::span<const double> point)
{
    moveTo(point);
    return 0.5 * loss.squaredNorm(residuals);
}

void Evaluator::linearise(std::span<const double> point, std::span<double> weightedResiduals, Jacobi& jacobi)
{
    moveTo(point);
    for (size_t row = 0; row < residuals.size(); ++row) {
        weights[row] = loss.sqrtRho(residuals[row]);
        weightedResiduals[row] = residuals[row] * weights[row];
    }
    jacobi.computeJacobi(task, point, residuals, weights);
}

double Evaluator::slope(std::span<const double> point, std::span<const double> direction)
{
    constexpr double relativeNudge = 1e-8;
    const double length = SolverMath::infinityNorm(direction);
    if (length == 0)
        return 0;
    // Scaled so that the largest component moves by 1e-8 of the point's size, or of 1 if that is
    // larger: size 200 and length 4 give 5e-7.
    const double nudge = relativeNudge * std::max(1.0, SolverMath::infinityNorm(point)) / length;

    moveTo(point);
    baseResiduals = residuals;
    nudgedPoint = lastPoint;
    SolverMath::axpy(nudge, direction, nudgedPoint);
    moveTo(nudgedPoint);

    double change = 0;
    for (size_t row = 0; row < residuals.size(); ++row) {
        const double base = baseResiduals[row];
        const double weight = loss.sqrtRho(base);
        // The weights are those of the base point, as in linearise(). With threshold 1 a residual
        // of 4 pulls with 1/4 * 4 = 1.
        change += weight * weight * base * (residuals[row] - base);
    }
    return change / nudge;
}

} // namespace vlx::VxRegistration

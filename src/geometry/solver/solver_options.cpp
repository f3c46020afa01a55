/*
 * Judges a set of solver options against a table of rules and answers with the reason of the first
 * one that fails, or an empty string. The helpers above the table also turn away NaN, because
 * every comparison with it is false.
 */
#include "geometry/solver/solver_options.h"

#include <cmath>

namespace vlx::VxRegistration {
namespace {

bool isTolerance(double value)
{
    return std::isfinite(value) && value >= 0;
}

/// Strictly between 0 and 1.
bool isShare(double value)
{
    return value > 0 && value < 1;
}

} // namespace

std::string SolverOptions::check() const
{
    // Order matters only for which reason is reported when several rules fail. The Huber threshold
    // counts only while the robust loss is on, so a threshold of 0 passes with the loss off.
    const struct {
        bool fine;
        const char* reason;
    } rules[] = {
        {maxIterations >= 0 && maxInvalidSteps >= 0 && maxLineSearchIterations >= 0, "an iteration limit is negative"},
        {!useRobustLoss || (std::isfinite(huberThreshold) && huberThreshold > 0),
         "the Huber threshold is not a positive number"},
        {isTolerance(gradientTolerance) && isTolerance(functionTolerance) && isTolerance(parameterTolerance),
         "a tolerance is negative or not a number"},
        {isTolerance(minTrustRegionRadius), "the smallest trust region is negative or not a number"},
        {minRelativeDecrease >= 0 && minRelativeDecrease < 1, "the decrease a step must achieve is not a share"},
        {isShare(sufficientDecrease), "the Armijo constant is not a share"},
        {isTolerance(minStepSize), "the shortest step is negative or not a number"},
        {std::isfinite(maxStepFactor) && minStepFactor > 0 && minStepFactor <= maxStepFactor,
         "the line search's step factors are not positive and in order"},
    };
    for (const auto& [fine, reason] : rules)
        if (!fine)
            return reason;
    return {};
}

} // namespace vlx::VxRegistration

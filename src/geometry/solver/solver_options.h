#pragma once

#include <string>

namespace vlx::VxRegistration {

struct SolverOptions {
    /// Why the solver cannot work with these values; empty when it can. Limits may not be negative, tolerances and
    /// the smallest radius and step must be finite and not negative, a robust loss needs a positive threshold, the
    /// two decrease shares lie below 1 (the Armijo constant above 0), and the step factors are positive and in order.
    std::string check() const;

    int maxIterations = 50; ///< steps computed, accepted or not
    bool useRobustLoss = false;
    double huberThreshold = 1;

    double gradientTolerance = 1e-16;
    double functionTolerance = 1e-16; ///< relative to the cost
    double parameterTolerance = 1e-8; ///< relative to the norm of the parameters
    double minTrustRegionRadius = 1e-32;
    double minRelativeDecrease = 1e-3; ///< share of the predicted decrease that a step must achieve
    int maxInvalidSteps = 5;

    // Line search
    double sufficientDecrease = 1e-4; ///< Armijo constant
    double minStepSize = 1e-8;
    int maxLineSearchIterations = 16;
    double maxStepFactor = 0.9; ///< limits of a trial's length relative to the one before
    double minStepFactor = 0.001;
};

enum solverTerminationType {
    termNone = 0,
    termParameterTolerance = 2,
    termFunctionTolerance = 3,
    termIterationLimit = 4,
    termGradientTolerance = 5,
    termMinRadius = 6,
    termInvalidSteps = 8,
    termEvaluationFailed = 9, ///< the cost at the start point is not a finite number
    termLinearSolveFailed = 10,
    termInvalidOptions = 11, ///< nothing was tried: the options' check() names the reason
};

} // namespace vlx::VxRegistration

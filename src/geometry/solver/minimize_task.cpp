/*
 * Supplies the shared parts of a least-squares task: the size of difference steps, the collected
 * bounds, the test for parameters stuck at a bound, and the row lists that make a task sparse.
 */
#include "geometry/solver/minimize_task.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vlx::VxRegistration {

void MinimizeTask::evaluateColumn(std::span<const double>, std::span<double>, int, std::span<const samplesRange>) const
{
    throw std::logic_error("A sparse task must override evaluateColumn()");
}

double MinimizeTask::differenceStep(double value) const
{
    constexpr double rootOfEpsilon = 0x1p-26;
    // The relative step takes over above about 0.015: a value of 2 moves by 2e-6, while 0.001 and
    // 0 move by 2^-26.
    return std::max(rootOfEpsilon, std::abs(1e-6 * value));
}

ParameterBounds MinimizeTask::bounds() const
{
    ParameterBounds result(parameters.size());
    getBounds(result);
    return result;
}

bool MinimizeTask::checkAndResetBoundConstraints()
{
    constexpr double shrink = 0.999;
    ParameterBounds shrunk = bounds();
    bool hit = false;
    for (size_t i = 0; i < parameters.size(); ++i) {
        Bound& bound = shrunk[i];
        // An open limit is recognised by its exact value, so scaling it would turn it into a real
        // one.
        if (bound.hasUpper())
            bound.upper *= shrink;
        // A lower limit must rise whatever its sign: -10 becomes -9.99, and 10 becomes about
        // 10.01.
        if (bound.hasLower())
            bound.lower = bound.lower < 0 ? bound.lower * shrink : bound.lower / shrink;
        hit = hit || bound.isHitBy(parameters[i]);
    }
    if (hit)
        resetBoundContraints(shrunk);
    return hit;
}

void MinimizeTask::computeValidEntries()
{
    validEntries.clear();
    for (int column = 0; column < std::ssize(parameters); ++column)
        validEntries.push_back(encodeJacobiColumn(column));
}

} // namespace vlx::VxRegistration

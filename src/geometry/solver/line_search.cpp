/*
 * Finds how much of a step to take by trying lengths, the full step first, and fitting a
 * polynomial to the costs and slopes seen so far. Each rejected finite trial becomes a sample, and
 * the lowest point of the fit within a range around the last length is tried next. The fit solves
 * a small linear system, and its minimum is found by scanning, which needs no derivatives or roots
 * and stays inside the range.
 */
#include "geometry/solver/line_search.h"

#include <algorithm>

namespace vlx::VxRegistration {

namespace {

/// Coefficients, highest power first; all zero when the samples define no polynomial.
std::vector<double> findPolynomialInterpolation(std::span<const SamplePoint> samples)
{
    // A sample gives two equations, one for the value and one for the slope. Two samples therefore
    // fix a cubic and three a quintic.
    const int count = 2 * static_cast<int>(samples.size());
    std::vector<double> matrix, right;
    for (const SamplePoint& sample : samples) {
        for (int power = count - 1; power >= 0; --power)
            matrix.push_back(std::pow(sample.x, power));
        // The constant term has no slope. Leaving it to the formula would compute 0 times infinity
        // at x = 0, where the first sample lies.
        for (int power = count - 1; power >= 0; --power)
            matrix.push_back(power > 0 ? power * std::pow(sample.x, power - 1) : 0);
        right.insert(right.end(), {sample.value, sample.gradient});
    }
    std::vector<double> coefficients(count);
    SolverMath::Axb_Lu(matrix, right, coefficients);
    return coefficients;
}

double polynomialAt(std::span<const double> coefficients, double x)
{
    double value = 0;
    for (const double coefficient : coefficients)
        value = value * x + coefficient;
    return value;
}

/// Scans a grid, then ever finer ones around the lowest point.
double minimizePolynomial(std::span<const double> coefficients, double from, double to)
{
    constexpr int passes = 4;
    constexpr int intervals = 63;
    double best = from;
    double lowest = polynomialAt(coefficients, from);
    for (int pass = 0; pass < passes; ++pass) {
        // The next range is at most two spacings wide, so four passes end with a spacing of about
        // 5e-7 of the first range.
        const double spacing = (to - from) / intervals;
        for (int i = 0; i <= intervals; ++i) {
            const double x = from + i * spacing;
            // Only a strictly lower value replaces the best, so a flat polynomial yields the left
            // end.
            if (const double value = polynomialAt(coefficients, x); value < lowest) {
                lowest = value;
                best = x;
            }
        }
        from = std::max(from, best - spacing);
        to = std::min(to, best + spacing);
    }
    return best;
}

} // namespace

double minimizeInterpolatingPolynomial(std::span<const SamplePoint> samples, double xMin, double xMax)
{
    return minimizePolynomial(findPolynomialInterpolation(samples), xMin, xMax);
}

std::optional<double> LineSearch::search(std::span<const double> position, std::span<const double> direction,
                                         double cost, double derivative)
{
    if (options.sufficientDecrease <= 0 || options.sufficientDecrease >= 1)
        return std::nullopt;

    // The start, the latest trial and the one before it.
    constexpr size_t samplesKept = 3;
    std::vector<SamplePoint> samples{{0, cost, derivative}};
    const double directionLength = SolverMath::infinityNorm(direction);
    double length = 1;
    for (int trial = 1; trial < options.maxLineSearchIterations; ++trial) {
        trialPoint.assign(position.begin(), position.end());
        SolverMath::axpy(length, direction, trialPoint);
        const double value = evaluator.cost(trialPoint);
        // With cost 10, derivative -4 and a sufficient decrease of 0.1, the full step must reach
        // 9.6 and half of it 9.8. A cost that is not a number fails the comparison and is handled
        // below.
        if (value <= cost + options.sufficientDecrease * length * derivative)
            return length;

        const double shortest = length * options.minStepFactor, longest = length * options.maxStepFactor;
        if (std::isfinite(value)) {
            // The newest trial goes right behind the start, so the cut to three samples drops the
            // oldest trial and keeps the start.
            samples.insert(samples.begin() + 1, {length, value, evaluator.slope(trialPoint, direction)});
            samples.resize(std::min(samples.size(), samplesKept));
            length = minimizeInterpolatingPolynomial(samples, shortest, longest);
        } else {
            // An infinite or undefined cost cannot be fitted. Only the start is kept, and the
            // length is halved as far as the allowed range permits.
            samples.resize(1);
            length = std::min(longest, std::max(shortest, length / 2));
        }
        if (directionLength * length < options.minStepSize)
            break;
    }
    return std::nullopt;
}

} // namespace vlx::VxRegistration

/*
 * Poses the inversion of a lens polynomial as a dense least-squares problem. Each residual sends a
 * radius through the known model and then through the candidate, and measures how far it ends from
 * where it began.
 */
#include "geometry/solver/old_distortion_fit.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRegistration {

namespace {

// The samples reach an eighth beyond the corners.
constexpr int sampleCount = 150;
constexpr int samplesPerHalfDiagonal = 133;

constexpr std::array<double, 4> std_distortion_limits{0.05, 0.08, 0.1, 0.1};
constexpr std::array<double, 4> strong_distortion_limits{5, 5, 5, 5};

} // namespace

// innerRadius is computed from halfDiagonal, so halfDiagonal must stay declared before it.
MinimizeDistortionOldTask::MinimizeDistortionOldTask(const std::array<double, 4>& coeffs, double halfWidth,
                                                     double halfHeight, tLens limitSet)
    : forwardCoeffs(coeffs), halfDiagonal(std::hypot(halfWidth, halfHeight)),
      innerRadius(std::min(halfWidth, halfHeight) / halfDiagonal), limitSet(limitSet)
{
    // With all coefficients zero the polynomial is 1 and distort() returns the radius unchanged,
    // so the solve starts from the identity.
    parameters.assign(coeffs.size(), 0);
    numResiduals = sampleCount;
}

double MinimizeDistortionOldTask::sampleRadius(int sample) const
{
    // Counting from one skips the centre, where the residual is zero for any coefficients. Sample
    // 132 falls on the corner.
    return halfDiagonal * (sample + 1) / samplesPerHalfDiagonal;
}

double MinimizeDistortionOldTask::distort(double radius, std::span<const double> coeffs) const
{
    return radius * oldLensPolynomial(coeffs, radius / halfDiagonal) / oldLensPolynomial(coeffs, innerRadius);
}

void MinimizeDistortionOldTask::evaluate(std::span<const double> point, std::span<double> residuals)
{
    for (int sample = 0; sample < sampleCount; ++sample) {
        const double radius = sampleRadius(sample);
        residuals[sample] = distort(distort(radius, forwardCoeffs), point) - radius;
    }
}

void MinimizeDistortionOldTask::getBounds(ParameterBounds& bounds) const
{
    const auto& limits = limitSet == tLens::regular ? std_distortion_limits : strong_distortion_limits;
    // The regular limits thus become 0.15, 0.24, 0.3 and 0.3 to either side of zero.
    std::ranges::transform(limits, bounds.begin(), [](double limit) { return Bound::symmetric(3 * limit); });
}

} // namespace vlx::VxRegistration

#pragma once

#include "geometry/projection_types.h"
#include "geometry/solver/minimize_task.h"

#include <array>

namespace vlx::VxRegistration {

/// The quartic of the old lens model, 1 at the centre. The coefficients start with the highest power.
inline double oldLensPolynomial(std::span<const double> coeffs, double radius)
{
    return 1 + radius * (coeffs[3] + radius * (coeffs[2] + radius * (coeffs[1] + radius * coeffs[0])));
}

/// The old lens model has no closed inverse. This problem finds the quartic that takes its ideal radii back to
/// recorded ones; after a solve `parameters` holds the four coefficients, the highest power first.
class MinimizeDistortionOldTask : public MinimizeTask {
public:
    /// `coeffs` are a, b, c, d of the forward model. The regular lens type limits the result narrowly, others widely.
    MinimizeDistortionOldTask(const std::array<double, 4>& coeffs, double halfWidth, double halfHeight, tLens limitSet);

    void evaluate(std::span<const double> point, std::span<double> residuals) override;
    void getBounds(ParameterBounds& bounds) const override;
    bool isConstrained() const override { return true; }

private:
    double sampleRadius(int sample) const;
    /// Either model; both map half the shorter side to itself.
    double distort(double radius, std::span<const double> coeffs) const;

    std::array<double, 4> forwardCoeffs;
    double halfDiagonal;
    double innerRadius; ///< in half diagonals
    tLens limitSet;
};

} // namespace vlx::VxRegistration

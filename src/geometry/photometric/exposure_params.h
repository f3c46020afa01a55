#pragma once

#include "geometry/photometric/inverse_response.h"

#include <span>
#include <vector>

namespace vlx::VxRegistration {

/// Factors that are divided out, in the order red, green, blue (pixels have blue first). Green is the reference: its
/// entry is kept but never used.
using WhiteBalance = std::array<float, 3>;
inline constexpr WhiteBalance neutralWhiteBalance{1, 1, 1};
inline constexpr int whiteBalanceRed = 0;
inline constexpr int whiteBalanceBlue = 2;

/// The coefficients of r^6, r^4 and r^2, with r in half diagonals.
using VignettingCoeffs = std::array<float, 3>;

/// The share of the centre's light that arrives at `radius`, unclamped.
template <class T, class Coeffs>
constexpr T vignettingFalloff(T radius, const Coeffs& coeffs)
{
    const T squared = radius * radius;
    return 1 + squared * (coeffs[2] + squared * (coeffs[1] + squared * coeffs[0]));
}

/// The parameters of a photometric model, without its output levels. Exposure factors are divided out.
struct _ExposureCorrectionParams {
    bool vignettingEnabled = false;
    float imageExposureFactor = 1; ///< found by the fit; larger for a brighter image
    VignettingCoeffs vignettingCoeffs{0.1f, 0.1f, 0.1f};
    EmorParams emorParams{3.55, -0.6, 0.17, -0.03, 0};
    float manualExposure = 1;
    float correctionStrength = 1; ///< 0..1: how much of the fitted exposure and vignetting is corrected
    float globalExposure = 1;     ///< panorama-wide
    WhiteBalance imageWhiteBalance = neutralWhiteBalance; ///< found by the fit
    WhiteBalance globalWhiteBalance = neutralWhiteBalance;
    WhiteBalance manualWhiteBalance = neutralWhiteBalance; ///< multiplied, not divided out

    bool operator==(const _ExposureCorrectionParams&) const = default;
};

/// What the photometric fit takes and gives for one image.
struct _ImgExposureParams {
    static constexpr double unknownEV = -1000;

    float exposure = 1;
    double metadataEV = unknownEV;
    EmorParams emorParams = default_emor;
    VignettingCoeffs vignettingCoeffs{};
    bool vignettingValid = false;
    WhiteBalance whiteBalance = neutralWhiteBalance;
    bool whiteBalanceValid = false;
    bool referenceImage = false; ///< the fit holds its exposure and white balance
    /// Images of one exposure bracket share a number of 0 or more. Where all of them carry an exposure value, the
    /// fit places the bracket as a whole and its steps are those of the values.
    int bracket = -1;
};

/// Sets the exposures relative to the mean of the known exposure values; images without one get 1.
void initFromMetadataEV(std::span<_ImgExposureParams> images);

/// The indices of the images of each bracket that holds two images or more, all with an exposure value; in image
/// order, the brackets by their numbers.
std::vector<std::vector<int>> taggedBrackets(std::span<const _ImgExposureParams> images);

} // namespace vlx::VxRegistration

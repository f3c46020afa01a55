#pragma once

#include "core/math/rect.h"
#include "geometry/projection_types.h"

#include <array>
#include <memory>
#include <vector>

namespace vlx::VxRenderer {
struct mappingTransform;
}

namespace vlx::VxRegistration {

/// The result of an inverse lens mapping that has none. Test for z < 0.
inline constexpr _t2DR invalidCoord{-2e20, -2e20, -2e20};

/// The lens of one image: its type, a radial polynomial and a centre shift.
///
/// "Forward" leads from the recorded image to that of an ideal pinhole camera, "inverse" back. Shifts are in units of
/// half the shorter side; there is one for portrait (and square) and one for landscape frames, so that one set of
/// parameters serves both. The old model, kept for early projects, knows neither shifts nor fisheyes.
///
/// Copies are cheap. The const members may run on several threads while nobody changes the parameters.
class ImageDistortion {
public:
    explicit ImageDistortion(bool oldModel = false) : oldModel_(oldModel) {}

    void copyDistortion(const ImageDistortion& other) { *this = other; }

    /// Clears coefficients and shifts; the lens type stays.
    void reset();

    /// `a` belongs to the highest power. Rebuilds the inverse, which serves every frame of this aspect ratio.
    void setLensTypeAndDistortion(double a, double b, double c, double d, _tpointd shiftPortrait,
                                  _tpointd shiftLandscape, tLens type, int width, int height);
    /// Null pointers are skipped.
    void getLensTypeAndDistortion(double* a, double* b, double* c, double* d, _tpointd* shiftPortrait,
                                  _tpointd* shiftLandscape, tLens* type) const;

    tLens lensType() const { return type_; }
    bool oldModel() const { return oldModel_; }
    const std::array<double, 4>& coefficients() const { return coeffs_; } ///< a, b, c, d
    _tpointd shiftPortrait() const { return {shifts_[0], shifts_[1]}; }
    _tpointd shiftLandscape() const { return {shifts_[2], shifts_[3]}; }
    /// The largest ideal radius before the polynomial turns back, in half shorter sides; -1 when it keeps rising.
    double peakRadius() const { return peakRadius_; }

    /// Forward mapping in pixels. `centred`: the point is an offset from the centre. `lensTypeOnly` leaves out
    /// polynomial and shift.
    void applyDistortionAndLensType(double& x, double& y, double focalDistance, const tpoint& size, bool centred,
                                    bool lensTypeOnly) const;
    void applyDistortionAndLensType(double& x, double& y, const VxRenderer::mappingTransform& image, bool centred,
                                    bool lensTypeOnly = false) const;

    /// Forward mapping of a centred point with trial parameters. `coeffs`: a, b, c, d. `shifts`: portrait x, y, then
    /// landscape x, y. `scale` multiplies both.
    static void applyDistortionAndLensType(double& x, double& y, const double* coeffs, const double* shifts,
                                           double halfWidth, double halfHeight, double scale, double focalDistance,
                                           tLens type, bool lensTypeOnly);
    static void applyDistortionAndLensType_innerRadius(double& x, double& y, const double* coeffs, const double* shifts,
                                                       double radius, bool landscape, double scale,
                                                       double focalDistance, tLens type, bool lensTypeOnly);

    /// Inverse mapping of a centred point that lies `radius` pixels from the centre. The result is centred too, with
    /// its radius in half diagonals in z, or it is `invalidCoord`.
    void applyInverseLensTypeAndDistortion(_t2DR& p, double radius, const VxRenderer::mappingTransform& image) const;

    /// The same for line[x0], line[x0 + step], ... below x1, with each radius in z, and on to pixel positions.
    /// Points with a negative z are skipped; those that the lens cannot show become (-1, -1, negative). Where
    /// takesAngularPoints(), the points are those of an ideal equidistant fisheye, not of the flat view.
    void applyInverseToLine(_t2DR* line, int x0, int x1, int step, const VxRenderer::mappingTransform& image) const;
    /// A fisheye of the present model sees past 90 degrees from its axis, where no flat view reaches: a circular one
    /// as far as its circle, a full-frame one in the corners of a wide lens. The points of a line are given to it at
    /// their angle from the axis.
    bool takesAngularPoints() const { return isFisheye(type_) && !oldModel_; }
    /// Where takesAngularPoints(): the angle in radians from the axis at which the centred pixel offset (x, y) of
    /// `image` sees, past 90 degrees too, where the forward mapping into a flat view stops.
    double angleFromAxis(double x, double y, const VxRenderer::mappingTransform& image) const;

    /// Equidistant to rectilinear radius, and back. The inverse refuses radii that are practically at 90 degrees.
    static void applyFisheyeEquidistant(double& x, double& y, double focalDistance);
    static bool applyInverseFisheyeEquidistant(double& x, double& y, double& r, double focalDistance);

    /// The old forward model on a centred point. `innerRadius` is half the shorter side divided by `radius`, the half
    /// diagonal.
    static void applyDistortionOld(double& x, double& y, double a, double b, double c, double d, double halfWidth,
                                   double halfHeight);
    static void applyDistortion2Old(double& x, double& y, double a, double b, double c, double d, double innerRadius,
                                    double radius);
    /// Replaces the fitted inverse polynomial of the old model; `q0` belongs to the highest power.
    void setInverseDistortionOld(double q0, double q1, double q2, double q3, double width, double height);

private:
    class Inverse;
    static constexpr int tableUnitsPerHalfDiagonal = 1024;
    using InverseTable = std::vector<double>;

    void rebuild(int width, int height);
    void calculateInverseDistortionLUT(int width, int height);
    void calculateInverseDistortionOld(tLens type, double width, double height);
    void calculatePeakRadius(int width, int height);
    void applyForward(double& x, double& y, double halfWidth, double halfHeight, double focalDistance, bool centred,
                      bool lensTypeOnly) const;

    std::array<double, 4> coeffs_{};
    std::array<double, 4> shifts_{};
    std::shared_ptr<const InverseTable> inverseLut_; ///< Recorded radius by ideal radius; none without distortion.
    /// In half diagonals, the largest ideal radius that the inverse mapping serves. A cut-out's centre lies far from
    /// the lens's, as its shift says, and its far corner far out.
    double reach_ = 2;
    double peakRadius_ = -1;
    tLens type_ = tLens::regular;
    bool oldModel_;
    std::array<double, 4> inverseOldCoeffs_{};
    double inverseOldNorm_ = 1;
};

} // namespace vlx::VxRegistration

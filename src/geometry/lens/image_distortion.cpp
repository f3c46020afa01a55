/*
 * Maps points between the recorded image of a lens and the ideal image without distortion, in both
 * directions. Forwards, a point is shifted, stretched by a polynomial of its radius and, for a
 * fisheye, moved from equidistant to rectilinear; Inverse undoes these steps in the opposite
 * order. The polynomial is inverted beforehand: setLensTypeAndDistortion() stores the parameters
 * and rebuild() derives the table, or for the old model a fitted second polynomial, that Inverse
 * reads. Parameters and derived data must therefore change together. A shift in pixels depends on
 * the shorter side and on whether the image is landscape.
 */
#include "geometry/lens/image_distortion.h"

#include "geometry/mapping_transform.h"
#include "geometry/solver/old_distortion_fit.h"
#include "geometry/solver/trust_region_lm.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRegistration {

namespace {

/// Marks ideal radii that no recorded radius leads to.
constexpr double unreached = -100000;

/// By how much the polynomial stretches a radius given in half shorter sides; 1 at radius 1.
double radialFactor(const double* coeffs, double r, double scale = 1)
{
    // With b = 0.1 alone and r = 0.5 the result is 1 + 0.00625 - 0.1 = 0.90625. Subtracting the
    // sum of the coefficients keeps the radius 1 fixed, so the centre is scaled instead.
    const auto [a, b, c, d] = std::array{coeffs[0], coeffs[1], coeffs[2], coeffs[3]};
    return 1 + scale * ((((a * r + b) * r + c) * r + d) * r * r - (a + b + c + d));
}

/// Half the shorter side in half diagonals.
double innerRadius(double width, double height)
{
    // Only the ratio of the sides counts, so whole and half sizes serve equally: 6000 by 4000
    // gives 0.555.
    return std::min(width, height) / std::hypot(width, height);
}

} // namespace

/// The inverse mapping for one image, with everything that does not depend on the point worked out.
class ImageDistortion::Inverse {
public:
    /// `angular`: the points are already at the radius of an ideal equidistant fisheye.
    Inverse(const ImageDistortion& lens, const VxRenderer::mappingTransform& image, bool angular = false)
        : lens_(lens), image_(image), table_(lens.inverseLut_.get()), fisheye_(isFisheye(lens.type_) && !angular),
          shift_((image.width > image.height ? lens.shiftLandscape() : lens.shiftPortrait()) * image.halfShortSide)
    {
        // Without an active crop cropRadius_ stays 0, which insideCrop() takes as no limit.
        if (lens.type_ == tLens::circularFisheye && image.crop && image.crop->isActive()) {
            // The crop centre is given as a share of the image size, while insideCrop() compares
            // points relative to the image centre.
            cropCentre_ = {image.width * image.crop->centreX - image.centreX,
                           image.height * image.crop->centreY - image.centreY};
            cropRadius_ = image.crop->radius * image.halfShortSide;
        }
    }

    _t2DR operator()(double x, double y, double radius) const
    {
        return lens_.oldModel_ ? oldModel(x, y, radius) : currentModel(x, y, radius);
    }

private:
    _t2DR currentModel(double x, double y, double radius) const
    {
        // The forward mapping applies the fisheye last, so it comes off first. This also rescales
        // the local radius, which the steps below rely on.
        if (fisheye_ && !applyInverseFisheyeEquidistant(x, y, radius, image_.focal))
            return invalidCoord;
        const double ideal = radius * image_.invHalfDiagonal;
        // Written as a negation so that a NaN radius is refused too. The upper bound keeps the
        // index in lookUp() inside the table.
        if (!(ideal >= 0 && ideal <= lens_.reach_))
            return invalidCoord;

        const double recorded = table_ ? lookUp(ideal) : ideal;
        if (recorded < 0)
            return invalidCoord;
        // Within a pixel of the centre the quotient would become unsteady and finally 0 / 0, so
        // such points keep their place.
        const double scale = table_ && radius >= 1 ? recorded / ideal : 1;
        // The shift goes last, as it comes first in the forward mapping. The third component is
        // the radius in half diagonals before the shift is taken off.
        const _t2DR result{x * scale - shift_.x, y * scale - shift_.y, recorded};
        return insideCrop(result) ? result : invalidCoord;
    }

    /// Both radii are in half diagonals. Negative beyond the reach of the polynomial.
    double lookUp(double ideal) const
    {
        const double position = ideal * tableUnitsPerHalfDiagonal;
        const int index = static_cast<int>(position);
        const double low = (*table_)[index];
        // At the very end of the table there is no next entry, and the last one is used twice.
        const double high = (*table_)[std::min<size_t>(index + 1, table_->size() - 1)];
        // Entries are filled from the centre outwards, so unreached ones form the tail. If only
        // the upper neighbour is unreached, blending it in would give nonsense, so the lower one
        // stands alone; if both are, the result is negative.
        return (high < 0 ? low : low + (high - low) * (position - index)) / tableUnitsPerHalfDiagonal;
    }

    bool insideCrop(const _t2DR& p) const
    {
        const double dx = p.x - cropCentre_.x, dy = p.y - cropCentre_.y;
        return cropRadius_ <= 0 || dx * dx + dy * dy <= cropRadius_ * cropRadius_;
    }

    _t2DR oldModel(double x, double y, double radius) const
    {
        // The old model accepts only ideal points inside the frame; NaN fails these comparisons as
        // well.
        if (!(std::abs(x) <= image_.centreX && std::abs(y) <= image_.centreY && radius >= 0))
            return invalidCoord;
        const double ideal = radius * image_.invHalfDiagonal;
        // The division by the norm makes the scale 1 at half the shorter side, as in
        // applyDistortion2Old().
        const double scale = oldLensPolynomial(lens_.inverseOldCoeffs_, ideal) / lens_.inverseOldNorm_;
        return {x * scale, y * scale, ideal * scale};
    }

    // The lens, the image and the table are borrowed: an Inverse must not outlive them, nor be
    // used after the lens is rebuilt.
    const ImageDistortion& lens_;
    const VxRenderer::mappingTransform& image_;
    // Null when all coefficients are zero; ideal and recorded radii are then equal.
    const InverseTable* table_;
    bool fisheye_;
    _tpointd shift_;
    _tpointd cropCentre_;
    double cropRadius_ = 0;
};

void ImageDistortion::reset()
{
    // The lens type survives a reset. With zero coefficients and shifts the reach and the peak
    // radius do not depend on the size, so 1 by 1 will do for them.
    setLensTypeAndDistortion(0, 0, 0, 0, {}, {}, type_, 1, 1);
}

void ImageDistortion::setLensTypeAndDistortion(double a, double b, double c, double d, _tpointd shiftPortrait,
                                               _tpointd shiftLandscape, tLens type, int width, int height)
{
    coeffs_ = {a, b, c, d};
    // Portrait first, then landscape: applyDistortionAndLensType_innerRadius() finds the landscape
    // pair at offset 2.
    shifts_ = {shiftPortrait.x, shiftPortrait.y, shiftLandscape.x, shiftLandscape.y};
    type_ = type;
    // Must come after the assignments, since it reads them. Sizes of at least 1 avoid 0 / 0 in
    // innerRadius().
    rebuild(std::max(width, 1), std::max(height, 1));
}

void ImageDistortion::getLensTypeAndDistortion(double* a, double* b, double* c, double* d, _tpointd* shiftPortrait,
                                               _tpointd* shiftLandscape, tLens* type) const
{
    // Null targets are skipped, so a caller can ask for some of the values only.
    const auto store = [](auto* target, auto value) {
        if (target)
            *target = value;
    };
    store(a, coeffs_[0]);
    store(b, coeffs_[1]);
    store(c, coeffs_[2]);
    store(d, coeffs_[3]);
    store(shiftPortrait, this->shiftPortrait());
    store(shiftLandscape, this->shiftLandscape());
    store(type, type_);
}

void ImageDistortion::rebuild(int width, int height)
{
    // Ordinary lenses, whose centre lies near the frame's, keep twice the half diagonal. A shift read from a project
    // may be any number: beyond the corner of a cut-out of a thirtieth of its frame the table grows no further.
    constexpr double ordinaryReach = 2;
    constexpr double farthestReach = 64;
    constexpr double cornerStretch = 1.5;
    const _tpointd shift = width > height ? shiftLandscape() : shiftPortrait();
    // Shifts count in half shorter sides and the reach in half diagonals, hence innerRadius(). A
    // shift of 1 at 6000 by 4000 gives 1.5 * 1.555 = 2.33. The order of arguments matters for a
    // NaN shift: std::max then returns its first one, ordinaryReach.
    reach_ = std::min(farthestReach, std::max(ordinaryReach, cornerStretch * (1 + std::hypot(shift.x, shift.y) *
                                                                                      innerRadius(width, height))));
    if (oldModel_)
        calculateInverseDistortionOld(type_, width, height);
    else
        calculateInverseDistortionLUT(width, height);
    calculatePeakRadius(width, height);
}

void ImageDistortion::calculateInverseDistortionLUT(int width, int height)
{
    // Dropped before the early return, or a table for earlier coefficients would remain in use.
    inverseLut_.reset();
    if (coeffs_ == std::array<double, 4>{})
        return;

    // Rounding up and adding one gives the radius reach_ itself a valid index.
    auto table = std::make_shared<InverseTable>(size_t(std::ceil(reach_ * tableUnitsPerHalfDiagonal)) + 1, unreached);
    table->front() = 0;

    // Walk outwards and note, between two samples, where the ideal radius first passes each whole number.
    constexpr int samplesPerUnit = 10;
    // Table units in half the shorter side, to convert radii for radialFactor().
    const double unit = tableUnitsPerHalfDiagonal * innerRadius(width, height);
    size_t next = 1;
    double previous = 0;
    for (int sample = 1; sample < int(table->size() - 1) * samplesPerUnit; ++sample) {
        const double recorded = double(sample) / samplesPerUnit;
        // With a steady stretch of 1.02, the samples 4.9 and 5.0 lead to 4.998 and 5.1. Entry 5
        // lies between them and becomes 5.0 - 0.1 / 0.102 / 10 = 4.902, which is 5 / 1.02.
        const double ideal = recorded * radialFactor(coeffs_.data(), recorded / unit);
        for (; next < table->size() && double(next) <= ideal; ++next)
            (*table)[next] = recorded - (ideal - double(next)) / (ideal - previous) / samplesPerUnit;
        // The next entry is still above this value, so the difference of the two ideal radii is
        // positive whenever an entry is filled. Where the polynomial turns back, no entry is
        // filled until it passes the next one, and the innermost solution stays.
        previous = ideal;
    }
    inverseLut_ = std::move(table);
}

void ImageDistortion::calculatePeakRadius(int width, int height)
{
    constexpr int lastSample = 2 * tableUnitsPerHalfDiagonal;
    const double unit = tableUnitsPerHalfDiagonal * innerRadius(width, height);
    // The peak is the largest ideal radius, in half shorter sides, that the polynomial reaches
    // before it turns back. It stays -1 if the radius is still growing to a new maximum at the
    // last sample, two half diagonals out.
    peakRadius_ = -1;
    for (int sample = 0; sample <= lastSample; ++sample) {
        const double ideal = sample / unit * radialFactor(coeffs_.data(), sample / unit);
        // Past a negative radius the image would be mirrored through the centre; the peak found so
        // far is kept.
        if (ideal < 0)
            break;
        if (ideal > peakRadius_)
            peakRadius_ = sample < lastSample ? ideal : -1;
    }
}

void ImageDistortion::calculateInverseDistortionOld(tLens type, double width, double height)
{
    // The inverse is approximated by a polynomial of the same form, whose four coefficients the
    // solver leaves in task.parameters.
    MinimizeDistortionOldTask task(coeffs_, width / 2, height / 2,
                                   type == tLens::strongDistortion ? type : tLens::regular);
    TrustRegionLM::solve(task);
    const std::vector<double>& q = task.parameters;
    setInverseDistortionOld(q[0], q[1], q[2], q[3], width, height);
}

void ImageDistortion::setInverseDistortionOld(double q0, double q1, double q2, double q3, double width, double height)
{
    inverseOldCoeffs_ = {q0, q1, q2, q3};
    inverseOldNorm_ = oldLensPolynomial(inverseOldCoeffs_, innerRadius(width, height));
}

void ImageDistortion::applyForward(double& x, double& y, double halfWidth, double halfHeight, double focalDistance,
                                   bool centred, bool lensTypeOnly) const
{
    // Centred points are already relative to the middle of the image; others are moved there and
    // back again.
    const _tpointd centre = centred ? _tpointd{} : _tpointd{halfWidth, halfHeight};
    x -= centre.x;
    y -= centre.y;
    // The old model uses neither shifts, lens type nor focal distance, and lensTypeOnly has no
    // effect on it.
    if (oldModel_)
        applyDistortionOld(x, y, coeffs_[0], coeffs_[1], coeffs_[2], coeffs_[3], halfWidth, halfHeight);
    else
        applyDistortionAndLensType(x, y, coeffs_.data(), shifts_.data(), halfWidth, halfHeight, 1, focalDistance, type_,
                                   lensTypeOnly);
    x += centre.x;
    y += centre.y;
}

void ImageDistortion::applyDistortionAndLensType(double& x, double& y, double focalDistance, const tpoint& size,
                                                 bool centred, bool lensTypeOnly) const
{
    applyForward(x, y, size.x / 2.0, size.y / 2.0, focalDistance, centred, lensTypeOnly);
}

void ImageDistortion::applyDistortionAndLensType(double& x, double& y, const VxRenderer::mappingTransform& image,
                                                 bool centred, bool lensTypeOnly) const
{
    applyForward(x, y, image.centreX, image.centreY, image.focal, centred, lensTypeOnly);
}

void ImageDistortion::applyDistortionAndLensType(double& x, double& y, const double* coeffs, const double* shifts,
                                                 double halfWidth, double halfHeight, double scale,
                                                 double focalDistance, tLens type, bool lensTypeOnly)
{
    // A square image counts as portrait, as it does in rebuild() and Inverse; all three must agree
    // for the shifts to cancel.
    applyDistortionAndLensType_innerRadius(x, y, coeffs, shifts, std::min(halfWidth, halfHeight),
                                           halfWidth > halfHeight, scale, focalDistance, type, lensTypeOnly);
}

void ImageDistortion::applyDistortionAndLensType_innerRadius(double& x, double& y, const double* coeffs,
                                                             const double* shifts, double radius, bool landscape,
                                                             double scale, double focalDistance, tLens type,
                                                             bool lensTypeOnly)
{
    // A radius of 0 would be a divisor below.
    if (!lensTypeOnly && radius > 0) {
        const double* shift = landscape ? shifts + 2 : shifts;
        // The shift stays in the result, so the stretch and the fisheye step are both measured
        // from the shifted centre. At a scale of 0 the shift vanishes and the factor is 1.
        x += shift[0] * radius * scale;
        y += shift[1] * radius * scale;
        const double factor = radialFactor(coeffs, std::sqrt(x * x + y * y) / radius, scale);
        x *= factor;
        y *= factor;
    }
    if (isFisheye(type))
        applyFisheyeEquidistant(x, y, focalDistance);
}

double ImageDistortion::angleFromAxis(double x, double y, const VxRenderer::mappingTransform& image) const
{
    // Passing a regular lens leaves out the tangent step, so for an equidistant fisheye the radius
    // divided by the focal distance is the angle in radians.
    applyDistortionAndLensType(x, y, coeffs_.data(), shifts_.data(), image.centreX, image.centreY, 1, image.focal,
                               tLens::regular, /*lensTypeOnly=*/false);
    return std::hypot(x, y) / image.focal;
}

void ImageDistortion::applyInverseLensTypeAndDistortion(_t2DR& p, double radius,
                                                        const VxRenderer::mappingTransform& image) const
{
    // The radius must be the length of (p.x, p.y) in pixels. The result stays relative to the
    // image centre, unlike that of applyInverseToLine().
    p = Inverse(*this, image)(p.x, p.y, radius);
}

[[gnu::flatten]] void ImageDistortion::applyInverseToLine(_t2DR* line, int x0, int x1, int step,
                                                          const VxRenderer::mappingTransform& image) const
{
    // Built once for the whole line. Points already at their angular radius must not go through
    // the fisheye step again.
    const Inverse inverse(*this, image, /*angular=*/takesAngularPoints());
    const double centreX = image.centreX, centreY = image.centreY;
    // The index is the pixel's own x, so line points to pixel 0 and not to x0; entries between the
    // steps stay untouched.
    for (int x = x0; x < x1; x += step) {
        _t2DR& p = line[x];
        // A negative z marks a point that is already invalid, and it is left as it is.
        if (p.z < 0)
            continue;
        const _t2DR recorded = inverse(p.x, p.y, p.z);
        p.x = recorded.z < 0 ? -1 : recorded.x + centreX;
        p.y = recorded.z < 0 ? -1 : recorded.y + centreY;
        p.z = recorded.z;
    }
}

void ImageDistortion::applyFisheyeEquidistant(double& x, double& y, double focalDistance)
{
    // The tangent grows without bound towards 90 degrees and is negative just beyond, so the angle
    // is held below that.
    constexpr double widestAngle = 0.999 * halfPi;
    const double angle = std::min(widestAngle, std::sqrt(x * x + y * y) / focalDistance);
    // The centre stays in place; the quotient below would be 0 / 0.
    if (angle == 0)
        return;
    // From radius f * angle to f * tan(angle): at a focal distance of 1000, 785.4 becomes 1000.
    const double scale = std::tan(angle) / angle;
    x *= scale;
    y *= scale;
}

bool ImageDistortion::applyInverseFisheyeEquidistant(double& x, double& y, double& r, double focalDistance)
{
    constexpr double largestRadius = 500000;
    if (r > largestRadius)
        return false;
    if (r > 0) {
        // The reverse, from 1000 back to 785.4. The radius is scaled with x and y so that it
        // remains their length.
        const double scale = focalDistance * std::atan(r / focalDistance) / r;
        x *= scale;
        y *= scale;
        r *= scale;
    }
    return true;
}

void ImageDistortion::applyDistortionOld(double& x, double& y, double a, double b, double c, double d, double halfWidth,
                                         double halfHeight)
{
    // The old polynomial takes radii in half diagonals, not in half shorter sides as
    // radialFactor() does.
    applyDistortion2Old(x, y, a, b, c, d, innerRadius(halfWidth, halfHeight), std::hypot(halfWidth, halfHeight));
}

void ImageDistortion::applyDistortion2Old(double& x, double& y, double a, double b, double c, double d,
                                          double innerRadius, double radius)
{
    // Here innerRadius is the parameter, a share of the half diagonal, and hides the function of
    // that name; radius is in pixels.
    const std::array coeffs{a, b, c, d};
    const double scale =
        oldLensPolynomial(coeffs, std::sqrt(x * x + y * y) / radius) / oldLensPolynomial(coeffs, innerRadius);
    x *= scale;
    y *= scale;
}

} // namespace vlx::VxRegistration

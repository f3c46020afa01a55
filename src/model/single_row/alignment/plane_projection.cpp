/*
 * Finds, for a pixel of the unrolled picture, the place in the photograph to sample, and evens out
 * the light of what was sampled there. The settings gather geometry and corrections from the
 * configuration and the image's own record; the constructor turns them into pixel units. Its steps
 * build on one another: the tilt decides which columns are valid, and their number scales the
 * radial correction. Afterwards the const methods only read that state.
 */
#include "model/single_row/alignment/plane_projection.h"

#include "color/hsb.h"
#include "color/level_luts.h"
#include "core/image/image_properties.h"
#include "geometry/camera/image_projection.h"
#include "geometry/photometric/exposure_correction.h"
#include "photo/options/pano_config.h"

#include <cmath>

namespace vlx::singlerow {
namespace {

double length(_tpointd p)
{
    return std::sqrt(p.x * p.x + p.y * p.y);
}

} // namespace

PlaneSettings PlaneSettings::uncorrected(const _panoconfig& config, double focalLength, bool oldModel)
{
    // Stored alignments depend on the film size being taken in whole millimetres.
    const auto whole = [](double side) { return std::max(1.0, std::trunc(side)); };
    // Sides of 36 and 24 mm give a diagonal of 43.27. As each side counts as at least 1, the
    // projection can divide by it.
    return {.oldModel = oldModel,
            .focalLength = focalLength,
            .filmDiagonal = std::hypot(whole(config.filmWidth), whole(config.filmHeight)),
            .horizon = config.horizonSet ? config.horizon : 0.5,
            .spherical = config.spherical};
}

PlaneSettings PlaneSettings::of(const _panoconfig& config, const tImageProjection& image, bool oldModel)
{
    PlaneSettings settings = uncorrected(config, config.focalLength, oldModel);
    // The old model leaves both pointers null, so that the corrections set by hand below apply to
    // it even where the image has a fitted model.
    if (!oldModel) {
        settings.lens = image.lens.get();
        settings.exposure = image.exposure.get();
    }
    if (config.srBarrelMode != 0 && !settings.lens)
        settings.radialAmount = config.barrelDistortion;
    if (config.srFalloffMode != 0 && !settings.exposure) {
        // The new model's configuration holds a fraction: 0.3 becomes 30 percent.
        settings.vignettingAmount = config.vignettingAmount * (oldModel ? 1 : 100);
        settings.vignettingShape = config.vignettingShape;
    }
    return settings;
}

// A photograph of 4000 by 3000 pixels has a diagonal of 5000; with 43.27 mm of film and a focal
// length of 40 mm, `focal_` is about 4622 pixels. `mapping_` reads `focal_`, which must stay
// declared before it.
SRPlaneProjection::SRPlaneProjection(const tbaseImageProperties& source, const PlaneSettings& settings)
    : settings_(settings), focal_(std::max(1.0, source.diagonal() / settings.filmDiagonal * settings.focalLength)),
      centre_{source.width() / 2.0, source.height() / 2.0}, halfDiagonal_(source.diagonal() / 2),
      horizonRow_(source.height() * settings.horizon), radialK_(settings.radialAmount / 750),
      mapping_(tTransformType::rectilinear, source.width(), source.height(), focal_, 0, 0, {}, settings.lens)
{
    const double lastRow = source.height() - 1;
    // With 3000 rows and a horizon of 0.25, the new model gets (2250 - 1500) / focal_, the old one
    // (750 - 1500) / focal_: the signs are opposite, and each getPixel variant expects its own.
    tanTilt_ =
        (std::min(lastRow, settings.oldModel ? horizonRow_ : source.height() - horizonRow_) - centre_.y) / focal_;
    cosTilt_ = std::cos(std::atan(tanTilt_));

    findValidColumns(source.width());
    // The radial factor is 1 at this distance from the centre, which therefore stays in place. It
    // needs `newWidth_` from the step before.
    radialNorm_ = radialK_ > 0 ? std::hypot(centre_.y, newWidth_ / 2.0) : newWidth_ / 2.0;
    prepareVignetting(source.pixelType());
}

// Defined here because the header only declares ExposureCorrection, which the unique_ptr needs
// complete to delete.
SRPlaneProjection::~SRPlaneProjection() = default;

/// The source column that the result shows on the horizon at `offset` from its centre; NaN beyond a right angle.
double SRPlaneProjection::horizonColumn(double offset) const
{
    const double angle = offset / focal_;
    if (settings_.oldModel)
        return centre_.x + offset * std::hypot(1.0, angle);
    // Past a right angle the tangent starts again from the other side and would give columns that
    // look valid.
    return std::abs(angle) < halfPi ? centre_.x + focal_ * std::tan(angle) / cosTilt_ : std::nan("");
}

void SRPlaneProjection::findValidColumns(int width)
{
    int first = 0, last = width - 1;
    // The negated comparison also skips NaN. For the 4000-pixel example with a level camera,
    // columns 113 to 3887 remain, so the width is 3775 and the offset 112.
    while (first < last && !(horizonColumn(first - centre_.x) >= 0))
        ++first;
    while (last > first && !(horizonColumn(last - centre_.x) < width))
        --last;
    newWidth_ = last - first + 1;
    columnOffset_ = std::max(first - 1, 0);
}

_tpointd SRPlaneProjection::radiallyCorrected(_tpointd offset) const
{
    const double radius = length(offset) / radialNorm_;
    // With `radialK_` at 0.1 the factor grows from 0.9 in the centre to 1 at `radialNorm_`.
    return offset * (radialK_ * radius * radius + 1 - radialK_);
}

_tpointd SRPlaneProjection::getPixel(double x, double y) const
{
    if (settings_.oldModel)
        return getPixel_old(x, y);

    _tpointd offset{columnOffset_ + x - centre_.x, y - centre_.y};
    if (radialK_ != 0)
        offset = radiallyCorrected(offset);

    // From the cylinder onto the plane of a level camera ...
    const double elevation = (offset.y + centre_.y - horizonRow_) / focal_;
    _t2DR p{focal_ * std::tan(offset.x / focal_), 0, 0};
    // The distance to the cylinder's axis grows towards the sides, and heights on the plane grow
    // with it.
    p.y = length({p.x, focal_}) * (settings_.spherical ? std::tan(elevation) : elevation);

    // ... and from there onto that of the tilted one.
    if (const double depth = p.y * tanTilt_ + focal_; tanTilt_ != 0 && depth != 0) {
        // `depth` was taken from the level camera's `p.y`, so it must not be recomputed between
        // these two lines. A point on the horizon, `p.y` = 0, lands at -focal_ * tanTilt_ from the
        // centre, which is the horizon's row.
        p.x *= focal_ / (depth * cosTilt_);
        p.y = focal_ * (p.y - focal_ * tanTilt_) / depth;
    }
    if (settings_.lens)
        settings_.lens->applyInverseLensTypeAndDistortion(p, length({p.x, p.y}), mapping_);
    return centre_ + _tpointd{p.x, p.y};
}

_tpointd SRPlaneProjection::getPixel_old(double x, double y) const
{
    // Tilt is approximated by a distance that changes from row to row and equals `focal_` on the
    // horizon. It uses `y` as it was before the radial correction.
    const double distance = focal_ + tanTilt_ * (y - horizonRow_);
    _tpointd offset{columnOffset_ + x - centre_.x, y - centre_.y};
    if (radialK_ != 0)
        offset = radiallyCorrected(offset);

    const double planeX = length({offset.x / distance, 1}) * distance * offset.x / focal_;
    const double slant = length({distance, planeX});
    const double height = offset.y + centre_.y - horizonRow_;
    const double planeY = height * (settings_.spherical ? length({height, slant}) : slant) / focal_;
    return {centre_.x + planeX, horizonRow_ + planeY};
}

void SRPlaneProjection::prepareVignetting(tPixelType type)
{
    constexpr int contrast = 40;
    constexpr double gamma = 0.6;

    if (const auto* model = settings_.exposure; model && model->hasVignetting()) {
        exposure_ = std::make_unique<VxRegistration::ExposureCorrection>();
        exposure_->setParameters(&model->getVignetting(), model->getEMoRParams(), /*exposure=*/1, nullptr);
    } else if (settings_.vignettingAmount != 0 && type == tPixelType::rgba16) {
        // One entry for each code of the source's pixel type, as brightenedByHand() indexes the
        // curve by code. Pixels passed in later must have that same type.
        contrastCurve_.resize(Pixel16::maxValue + 1);
        fill_cbg_lut_16(contrastCurve_.data(), contrast, 0, gamma);
    } else if (settings_.vignettingAmount != 0) {
        std::array<uint8_t, Pixel8::maxValue + 1> curve;
        fill_cbg_lut(curve.data(), contrast, 0, gamma);
        contrastCurve_.assign(curve.begin(), curve.end());
    }
}

template <class P>
P SRPlaneProjection::brightened(P pixel, _tpointd source) const
{
    const auto radius = float(length(source - centre_) / halfDiagonal_);
    if (!exposure_)
        return brightenedByHand(pixel, radius);

    if constexpr (P::type == tPixelType::rgba8) {
        const auto& tables = exposure_->byteLuts(radius);
        for (int c = 0; c < 3; ++c)
            pixel[c] = tables[c][pixel[c]];
    } else {
        PixelFloat linear;
        exposure_->getLinear_(pixel, linear, radius);
        for (int c = 0; c < 3; ++c)
            pixel[c] =
                uint16_t(clampToUnit(interpolateLut(exposure_->outputLutFloat(), linear[c])) * P::maxValue + 0.5f);
    }
    return pixel;
}

/// Brightening moves towards white, and a contrast curve makes up for the paleness that this brings.
template <class P>
P SRPlaneProjection::brightenedByHand(P pixel, double radius) const
{
    const double falloff = std::lerp(std::pow(radius, 4), radius, settings_.vignettingShape);
    // Amounts to falloff * amount / 100, held within -1 and 1: 50 percent in a corner, where the
    // radius is 1, gives 0.5.
    const float lift = 2 * clampToUnit(float(falloff * settings_.vignettingAmount / 200 + 0.5)) - 1;

    constexpr float full = P::maxValue;
    _tHSB hsb = rgb2hsb({pixel[channel::red] / full, pixel[channel::green] / full, pixel[channel::blue] / full});
    hsb.s *= 1 - std::max(lift, 0.0f);
    // A lift of 0.5 takes a brightness of 0.4 to 0.7, and one of -0.5 takes it to 0.2.
    hsb.b += lift * (lift >= 0 ? 1 - hsb.b : hsb.b);
    const _tRGBF rgb = hsb2rgb(hsb);

    // The curve is blended in by the lift, so darkened pixels do not get any of it.
    const auto finished = [&](float value) {
        const int code = int(clampToUnit(value) * full + 0.5f);
        return typename P::Component(std::lerp(float(code), float(contrastCurve_[code]), std::max(lift, 0.0f)));
    };
    return {finished(rgb.b), finished(rgb.g), finished(rgb.r), pixel[channel::alpha]};
}

// The header's applyVignetting() calls this template, whose body is visible only here; another
// pixel type needs its own line to link.
template Pixel8 SRPlaneProjection::brightened(Pixel8, _tpointd) const;
template Pixel16 SRPlaneProjection::brightened(Pixel16, _tpointd) const;

} // namespace vlx::singlerow

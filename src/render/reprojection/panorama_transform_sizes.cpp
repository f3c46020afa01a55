// How large an output is, and where a rectilinear view meets the panorama's edges.

#include "geometry/mapping/map_section.h"
#include "render/reprojection/panorama_transform.h"

#include <algorithm>

namespace vlx {

using enum tTransformType;

// Relates rows of a rectilinear view to rows of the panorama, and works out how much of the render
// size an output fills. A source row becomes an offset on the tilted view plane, which divided by
// the source pixels per view pixel gives a view row. getRectilinearHeight() trims uncovered rows
// that way, filledSize() builds on it, and the fitting methods build on filledSize(). Angles
// passed between them are radians with pitch growing downwards, while camera_ holds degrees.
double PanoramaTransform::pixelScale(double fov) const
{
    const int halfWidth = std::max(renderSize_.width / 2, 1);
    return std::tan(fov / 2) * pixelsPerRadian_ / halfWidth;
}

// Distance below the horizon on a cylinder touching the sphere, in source pixels. Spherical rows
// are evenly spaced in angle and need the tangent; other types are taken as such heights already.
double PanoramaTransform::heightOfRow(double row) const
{
    const double belowHorizon = row - horizonRow_;
    return srcProjectionType_ == spherical ? std::tan(belowHorizon / pixelsPerRadian_) * pixelsPerRadian_
                                           : belowHorizon;
}

double PanoramaTransform::viewOffsetOfRow(double row, double pitch) const
{
    // The row's angle less the pitch is measured from the view axis. The offset is in source
    // pixels, so callers divide it by pixelScale().
    return pixelsPerRadian_ * std::tan(std::atan(heightOfRow(row) / pixelsPerRadian_) - pitch);
}

void PanoramaTransform::transform(_t2DR& p, double yaw, double pitch, double fov, int width, int height) const
{
    // Puts the view plane at distance 1: at 90 degrees and width 1000, unit is 0.002 and column 0
    // lies at x = -1, 45 degrees left of the axis.
    const double unit = std::tan(fov / 2) / (width / 2.0);
    const tvec4<double> v =
        rotationX(-pitch) * tvec4<double>{(p.x - width / 2.0) * unit, (p.y - height / 2.0) * unit, 1};
    const double rowPitch = std::atan2(v.y, std::hypot(v.x, v.z));

    const double column = (yaw + std::atan2(v.x, v.z)) * pixelsPerRadian_;
    p.x = full360() ? wrapAngle(column, srcSize_.width) : column;
    p.y = horizonRow_ + pixelsPerRadian_ * (srcProjectionType_ == spherical ? rowPitch : std::tan(rowPitch));
}

void PanoramaTransform::vectorAngles(const _tpointd& pixel, double& yaw, double& pitch, const PanoramaTransform* engine)
{
    // A copy takes the output size, so the engine's own camera stays unchanged.
    VirtualCamera camera = engine->camera_;
    camera.setDstSize(engine->dstWidth(), engine->dstHeight());
    VirtualCamera::vectorAngles(camera.pixelToDirection(pixel), yaw, pitch);
}

void PanoramaTransform::getRectilinearHeight(int& top, int& bottom, int& height) const
{
    const int lastRow = renderSize_.height - 1;
    top = 0;
    bottom = lastRow;
    if (dstProjectionType_ == rectilinear && checkConstraints_) {
        const double pitch = -toRadians(camera_.pitch), fov = toRadians(camera_.fov);
        const auto sourceRowAt = [&](int viewRow) {
            _t2DR p{renderSize_.width / 2.0, double(viewRow)};
            transform(p, toRadians(camera_.yaw), pitch, fov, renderSize_.width, renderSize_.height);
            return std::trunc(p.y);
        };
        const auto viewRowOf = [&](int sourceRow) {
            return std::clamp<double>(renderSize_.height / 2.0 + viewOffsetOfRow(sourceRow, pitch) / pixelScale(fov), 0,
                                      std::max(lastRow, 0));
        };
        // Truncation toward zero lets a view reach less than one row past the top unnoticed.
        // Beyond that, ceil here and the cast below round both edges inward.
        if (sourceRowAt(0) < 0)
            top = static_cast<int>(std::ceil(viewRowOf(0)));
        if (sourceRowAt(lastRow) >= srcSize_.height)
            bottom = static_cast<int>(viewRowOf(srcSize_.height - 1));
        // Crossed edges are set one row apart, which gives a height of 2 rather than zero or less.
        if (bottom < top)
            top = bottom - 1;
    }
    height = bottom - top + 1;
}

tSize PanoramaTransform::filledSize() const
{
    tSize size = renderSize_;
    if (int top = 0, bottom = 0; dstProjectionType_ == rectilinear)
        getRectilinearHeight(top, bottom, size.height);
    else
        outputMapping(size);
    return size;
}

void PanoramaTransform::getActualRenderSize(trect& rect, int& width, int& height) const
{
    const tSize size = filledSize();
    const int inset = (renderSize_.width - size.width) / 2;
    rect = {inset, inset, inset + size.width - 1, inset + size.height - 1};
    width = size.width;
    height = size.height;
    if (dstProjectionType_ == rectilinear)
        getRectilinearHeight(rect.top, rect.bottom, height);
}

// The incoming width and height matter only for their ratio, and the engine keeps the new render
// size. For 1600 x 900 in an 800 x 800 area that is 800 x 450; if wholly filled, it lands at x =
// 0, y = 175.
void PanoramaTransform::fitSizeIntoRectangle(int& width, int& height, int& x, int& y, int areaWidth, int areaHeight)
{
    const double aspect = double(std::max(width, 1)) / std::max(height, 1);
    if (areaWidth > aspect * areaHeight)
        setRenderSize(static_cast<int>(std::lround(areaHeight * aspect)), areaHeight);
    else
        setRenderSize(areaWidth, static_cast<int>(std::lround(areaWidth / aspect)));

    const tSize size = filledSize();
    width = size.width;
    height = std::min(areaHeight, size.height);
    x = (areaWidth - width + 1) / 2;
    y = (areaHeight - height + 1) / 2;
}

void PanoramaTransform::checkMaxMapProjectionSize(ProjectionSettings& settings) const
{
    if (!isMapProjection(settings.type))
        return;
    // Measured for the engine's current output type; settings.type only decides whether the size
    // is written.
    const tSize size = filledSize();
    settings.width = size.width;
    settings.height = size.height;
}

double PanoramaTransform::getFullDstSize(bool& isHeight) const
{
    constexpr double unknown = -1;
    isHeight = false;
    double resolution = unknown;
    if (isUprightMap(srcProjectionType_) || srcProjectionType_ == pannini)
        resolution = pixelsPerRadian_;
    else if (isTransverse(srcProjectionType_))
        resolution = srcSize_.height / section_.vSpan();
    // Written as a negation so that NaN is refused too.
    if (!(resolution > 0))
        return unknown;

    const tTransformType type = dstProjectionType_;
    const bool portrait = renderSize_.width < renderSize_.height;
    isHeight = isTransverse(type) || (portrait && (type == littlePlanet || isFisheye(type)));
    if (isPerspective(type))
        return resolution * 2 * std::tan(toRadians(camera_.fov) / 2);
    if (isMapProjection(type))
        return resolution * toRadians(sectionAngle_);
    if (type == littlePlanet) {
        constexpr double planetEnlargement = 1.273; // 4 / pi
        return resolution * toRadians(planetFov_) * planetEnlargement;
    }
    if (type == pannini) {
        // With d = 0 this equals the perspective width, 2 tan(halfFov); a larger d compresses the
        // sides.
        const double halfFov = toRadians(viewFov_) / 2, d = paniniCompression_;
        return resolution * (1 + d) * 2 * std::sin(halfFov) / (std::cos(halfFov) + d);
    }
    if (isFisheye(type)) {
        // The 85 degree limit keeps the tangent finite for wide lenses; a mix of 0 gives that flat
        // width, 1 the fisheye's own.
        const auto halfFovUpTo = [&](double limit) { return toRadians(std::clamp(fisheyeFov_ / 2, 1.0, limit)); };
        const double fisheyeSpan = type == fisheyeEquidistant ? toRadians(fisheyeFov_) : 2 * std::sin(halfFovUpTo(90));
        return resolution * std::lerp(2 * std::tan(halfFovUpTo(85)), fisheyeSpan, fisheyeMix_);
    }
    return unknown;
}

double PanoramaTransform::getDstPercentage(double width, double height) const
{
    bool isHeight = false;
    const double fullSize = getFullDstSize(isHeight);
    return (isHeight ? height : width) / fullSize * 100;
}

bool PanoramaTransform::getTotalSizeFromFOV(tTransformType type, double angle, int width, int height, tSize& total)
{
    // Without the qualifier the name would find this member and recurse endlessly.
    return vlx::getTotalSizeFromFOV(type, angle, width, height, total);
}

} // namespace vlx

// The set-up of a re-projection and the mapping records that follow from it.

#include "render/reprojection/panorama_transform.h"

#include "geometry/mapping/map_section.h"

#include <algorithm>

namespace vlx {

using enum tTransformType;
using VxRenderer::mappingTransform;

// Everything derived here depends on the source size and on `section`, so neither may change later
// without a new object.
PanoramaTransform::PanoramaTransform(tbaseImageProperties* source, const tFOVSection& section,
                                     tTransformType sourceType, ProgressCallback progress,
                                     const _tprogress_info* progressInfo)
    : source_(source), section_(section), srcProjectionType_(sourceType), progress_(std::move(progress)),
      progressInfo_(progressInfo)
{
    // Without a source the size stays at 1 x 1, which keeps the divisions below and in
    // sourceMapping() well defined.
    if (source)
        srcSize_ = {source->width(), source->height()};
    pixelsPerRadian_ = srcSize_.width / section.hSpan();

    // The rows of a cylindrical panorama are evenly spaced in the tangent of the pitch, those of a
    // spherical one in the pitch itself.
    const double top = sourceType == spherical ? section.vStart : std::tan(section.vStart);
    const double bottom = sourceType == spherical ? section.vEnd : std::tan(section.vEnd);
    // Interpolates for the row where that value is 0. With top -0.5, bottom 1 and 300 rows, this
    // gives 0.5 * 300 / 1.5 = 100. The result lies outside the image when the section does not
    // reach the horizon.
    horizonRow_ = -top * srcSize_.height / (bottom - top);
    camera_.setCamera(0, 0, 0, 45);
}

void PanoramaTransform::getRenderSize(int& width, int& height) const
{
    width = renderSize_.width;
    height = renderSize_.height;
}

bool PanoramaTransform::full360() const
{
    // The small tolerance lets a span that rounding left just short of 2 pi still count as closed.
    constexpr double almostFullCircle = 6.283183561850334; // 359.9999 degrees
    return section_.hSpan() >= almostFullCircle;
}

// The caller must pass two matrices that belong together, as nothing here checks it.
// sourceMapping() uses the inverse, while imgMatrix() hands out the other.
void PanoramaTransform::setImgMatrix(const tmatrix4x4<double>& matrix, const tmatrix4x4<double>& inverse)
{
    imgMatrix_ = matrix;
    invImgMatrix_ = inverse;
}

void PanoramaTransform::setTransform(double yaw, double pitch, double roll)
{
    const auto rotation = tImageProjection::getImageMatrix4x4(toRadians(yaw), toRadians(pitch), toRadians(roll));
    // The inverse of a pure rotation is its transpose, so no general inversion is needed.
    setImgMatrix(rotation, rotation.transposed());
}

void PanoramaTransform::setView(double yaw, double pitch, double roll, double fov)
{
    // Keeps the requested angle apart from the camera, bounded by the camera's minimum but not its
    // maximum. A positive minimum also keeps panniniMapping() from dividing by the sine of 0.
    viewFov_ = std::min(std::max(fov, camera_.minFov), 360.0);
    // Yaw is clamped, not wrapped: 370 becomes 360 and not 10. The camera's pitch has the opposite
    // sign to the one given here, which is why setMinMaxHFov() negates it before passing it back.
    camera_.setCamera(std::clamp(yaw, 0.0, 360.0), -pitch, roll, fov);
}

void PanoramaTransform::setMinMaxHFov(double minFov, double maxFov)
{
    camera_.minFov = minFov;
    camera_.maxFov = maxFov;
    setView(camera_.yaw, -camera_.pitch, 0, camera_.fov);
}

void PanoramaTransform::setFisheyeView(tTransformType type, double yaw, double pitch, double fov, double mix,
                                       bool fullFrame)
{
    // The planet has its own angle and tilt, so setting it up leaves the fisheye's angle alone.
    // The tilt keeps the sign it was given, whereas a fisheye's pitch reaches the camera negated
    // through setView().
    if (type == littlePlanet) {
        planetFov_ = fov;
        planetTilt_ = pitch;
    } else {
        fisheyeFov_ = fov;
    }
    setView(yaw, type == littlePlanet ? camera_.pitch : pitch, 0, camera_.fov);
    fisheyeMix_ = std::clamp(mix, 0.0, 1.0);
    fisheyeFullFrame_ = fullFrame;
}

void PanoramaTransform::setPaniniParams(double distance, double topCompression, double bottomCompression, double extra)
{
    paniniCompression_ = distance;
    paniniParams_ = {topCompression, bottomCompression, extra};
}

void PanoramaTransform::setImageSection(double x, double y, double angle)
{
    sectionPosition_ = {x, y};
    sectionAngle_ = angle;
}

// The roll goes into the rotation of the panorama, so the views below are set with roll 0. Values
// that belong to other projections keep what they had, and a type that no branch takes gets only
// its type and the rotation.
void PanoramaTransform::setTransformParameters(const ProjectionSettings& s, tTransformType type, bool constraints)
{
    dstProjectionType_ = type;
    setTransform(s.yaw, s.pitch, s.roll);
    if (isPerspective(type)) {
        checkConstraints_ = constraints;
        setView(s.pan, s.tilt, 0, s.hfov);
    } else if (isMapProjection(type)) {
        // Half a turn brings the centre of the panorama to the centre of the map.
        setView(180, 0, 0, 90);
        setImageSection(s.mapHorz, s.mapVert, s.mapFov);
    } else if (type == littlePlanet) {
        setFisheyeView(type, s.pan, s.planetTilt, s.planetFov, s.fisheyeEffect, s.fisheyeFullframe);
    } else if (isFisheye(type)) {
        setFisheyeView(type, s.pan, s.tilt, s.fisheyeFov, s.fisheyeEffect, s.fisheyeFullframe);
    } else if (type == pannini) {
        setView(s.pan, s.tilt, 0, s.hfov);
        setPaniniParams(s.paniniDistance, s.paniniTopCompression, s.paniniBottomCompression, s.paniniExtra);
        setVanishingPoint(s.vanishingPointX, s.vanishingPointY);
    }
}

// Describes where the panorama sits relative to the output's angles. For a map the centre yaw
// stays 0, as the half turn is already in the view that setTransformParameters() sets.
mappingTransform PanoramaTransform::sourceMapping() const
{
    double centreYaw = 0;
    if (isPerspective(dstProjectionType_) || dstProjectionType_ == pannini)
        centreYaw = section_.hSpan() / 2;
    else if (dstProjectionType_ == littlePlanet || isFisheye(dstProjectionType_))
        centreYaw = pi;

    // The pitch of the middle row, negated. From 0 to 45 degrees, a cylinder's middle row has the
    // tangent 0.5, which gives about -26.6 degrees, while a sphere's gives -22.5.
    double centrePitch = 0;
    if (srcProjectionType_ == cylindrical)
        centrePitch = std::atan(-(std::tan(section_.vStart) + std::tan(section_.vEnd)) / 2);
    else if (srcProjectionType_ == spherical)
        centrePitch = -(section_.vStart + section_.vEnd) / 2;

    return {srcProjectionType_,
            double(srcSize_.width),
            double(srcSize_.height),
            pixelsPerRadian_,
            centreYaw,
            centrePitch,
            invImgMatrix_,
            nullptr,
            nullptr,
            1 / pixelsPerRadian_};
}

mappingTransform PanoramaTransform::outputMapping(tSize& size) const
{
    const tTransformType type = dstProjectionType_;
    if (type == rectilinear)
        return camera_.getInverseMapping(size.width, size.height);
    if (type == keystone)
        return camera_.getInverseKeystoneMapping(size.width, size.height);
    if (type == pannini)
        return panniniMapping(size);
    if (type == littlePlanet || isFisheye(type))
        return azimuthalMapping(size);
    if (!isMapProjection(type))
        return {};

    // The section is needed twice: it shapes the map, and as `validRange` it bounds what counts as
    // part of it. The angle is stored in degrees and converted only here.
    const tFOVSection shown = getCurrentViewSection(type, size.width, size.height, sectionPosition_.x,
                                                    sectionPosition_.y, toRadians(sectionAngle_));
    mappingTransform map =
        mappingTransform::ofMap(type, size.width, size.height, shown, camera_.getInverseCameraMatrix());
    map.validRange = shown;
    return map;
}

mappingTransform PanoramaTransform::panniniMapping(const tSize& size) const
{
    // The picture grows without bound towards the widest angle.
    constexpr double usableShare = 0.95;
    const double d = paniniCompression_;
    // Up to a distance of 1 the limit is where cos(angle) + d reaches 0. Beyond 1 that never
    // happens, but the picture folds back once cos(angle) falls to -1 / d. The half angle is
    // therefore limited to 90 degrees for d = 0, 180 for d = 1 and 120 for d = 2, before the
    // usable share is taken.
    const double widestHalfAngle = std::acos(d > 1 ? -1 / d : -d);
    const double halfAngle = std::min(usableShare * widestHalfAngle, toRadians(viewFov_) / 2);
    // Solves x = scale * (1 + d) * sin(a) / (cos(a) + d) for the scale that puts the half angle at
    // the picture's edge. For a width of 1000 and a half angle of 45 degrees, d = 0 gives 500, the
    // rectilinear focal length, and d = 1 gives about 604.
    const double scale = size.width / 2.0 / std::sin(halfAngle) * (std::cos(halfAngle) + d) / (1 + d);

    // The order counts: the three parameters of setPaniniParams() first, then the vanishing point.
    const VxRenderer::mt_M3x3 extra{paniniParams_[0], paniniParams_[1], paniniParams_[2], vanishingPoint_.x,
                                    vanishingPoint_.y};
    return {pannini,
            double(size.width),
            double(size.height),
            scale,
            toRadians(camera_.yaw),
            toRadians(camera_.pitch),
            {},
            nullptr,
            nullptr,
            d,
            0,
            0,
            &extra};
}

mappingTransform PanoramaTransform::azimuthalMapping(const tSize& size) const
{
    // Picks the values that setFisheyeView() stored for this kind of output; yaw, mix and the
    // full-frame choice are common to both.
    const bool planet = dstProjectionType_ == littlePlanet;
    const double pitch = toRadians(planet ? planetTilt_ : camera_.pitch);
    const double halfFov = toRadians(planet ? planetFov_ : fisheyeFov_) / 2;
    const VxRenderer::mt_M3x3 extra{section_.hSpan()};
    // The scale is passed as 0 here; the record carries half the field of view instead, along with
    // the panorama's horizontal span.
    return {dstProjectionType_,
            double(size.width),
            double(size.height),
            0,
            toRadians(camera_.yaw),
            pitch,
            {},
            nullptr,
            nullptr,
            fisheyeMix_,
            halfFov,
            fisheyeFullFrame_ ? 1.0 : 0.0,
            &extra};
}

} // namespace vlx

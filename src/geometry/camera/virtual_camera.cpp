/*
 * Turns a view held in degrees into the matrices and mapping records that carry directions to
 * screen pixels and back. setCamera() brings the angles into range and stores them; the member
 * mappings hand them on as one view to static functions, which convert to radians and build the
 * perspective and the camera rotation. The keystone variants start from those records and change
 * their matrix and scales. pixelToDirection() sends a pixel through the inverse record, so
 * setDstSize() must have run before it.
 */
#include "geometry/camera/virtual_camera.h"

#include "geometry/mapping/mapper.h"

#include <algorithm>

namespace vlx {

namespace {

using Matrix = tmatrix4x4<double>;
using VxRenderer::mappingTransform;

/// Unlike std::clamp, this is defined for limits that cross: the lower one is tested first.
double limited(double value, double low, double high)
{
    // With the limits 60 and 40, a value of 50 gives 60 and a value of 70 gives 40. NaN fails both
    // comparisons and comes back unchanged.
    return value < low ? low : std::min(value, high);
}

double finiteOrZero(double angle)
{
    return std::isfinite(angle) ? angle : 0;
}

double rescaledFov(double fov, double ratio)
{
    // The extent of the image plane grows with the tangent of the half angle, not with the angle:
    // 90 degrees at a ratio of 0.5 gives about 53.1 degrees, not 45.
    return 2 * std::atan(std::tan(fov / 2) * ratio);
}

Matrix cameraMatrixOf(const tViewDirection& view)
{
    return VirtualCamera::getCameraTransform({}, toRadians(view.yaw), toRadians(view.pitch), toRadians(view.roll));
}

/// How far a keystone view is turned back towards the horizon, in radians.
double keystoneAngle(double pitchDegrees)
{
    constexpr double fadeStart = 50, fadeEnd = 60;
    // The sign opposes the pitch. A pitch of 30 degrees gives -30, 55 gives -27.5 because half of
    // the fade is over, and from 60 on the result is 0.
    return -toRadians(pitchDegrees) * std::clamp((fadeEnd - std::abs(pitchDegrees)) / (fadeEnd - fadeStart), 0.0, 1.0);
}

void normalize(double& yaw, double& pitch, double& roll, double fullTurn)
{
    const double halfTurn = fullTurn / 2;
    yaw = finiteOrZero(yaw);
    roll = finiteOrZero(roll);
    pitch = std::remainder(finiteOrZero(pitch), fullTurn);
    if (std::abs(pitch) > halfTurn / 2) {
        // Past a pole the same orientation is reached from the other side: pitch 100, yaw 30, roll
        // 0 in degrees becomes pitch 80, yaw 210, roll 180. The three changes belong together.
        pitch = std::copysign(halfTurn, pitch) - pitch;
        yaw -= halfTurn;
        roll += halfTurn;
    }
    yaw = wrapAngle(yaw, fullTurn);
    roll = wrapAngle(roll, fullTurn);
}

} // namespace

VirtualCamera::VirtualCamera(double minFov, double maxFov) : minFov(minFov), maxFov(maxFov)
{
    fov = limited(fov, minFov, maxFov);
}

void VirtualCamera::setCamera(double newYaw, double newPitch, double newRoll, double newFov)
{
    // Whole positive turns end on 360, not on 0: a view of a panorama's right edge stays there.
    yaw = wrapAngle(newYaw, 360);
    if (yaw == 0 && finiteOrZero(newYaw) > 0)
        yaw = 360;
    // Infinite and NaN pitches become 0 before the clamp, so they look at the horizon and not at a
    // pole. The roll below is not wrapped: 400 stays 400.
    pitch = std::clamp(finiteOrZero(newPitch), -90.0, 90.0);
    roll = finiteOrZero(newRoll);
    // A NaN would slip through limited() and be stored; as 0 it is raised to a positive lower
    // limit.
    fov = limited(std::isnan(newFov) ? 0 : newFov, minFov, maxFov);
}

void VirtualCamera::setDstSize(int width, int height)
{
    dstWidth = width;
    dstHeight = height;
}

Matrix VirtualCamera::getCameraTransform(const tvec4<double>& position, double yaw, double pitch, double roll)
{
    // The rightmost factor acts first: a point is moved relative to the camera, then turned by
    // roll, yaw and pitch. The inverse below has the factors in reverse order with opposite signs.
    return rotationX(-pitch) * rotationY(-yaw) * rotationZ(-roll) * translation(-position.x, -position.y, -position.z);
}

Matrix VirtualCamera::getInverseCameraTransform(const tvec4<double>& position, double yaw, double pitch, double roll)
{
    return translation(position.x, position.y, position.z) * rotationZ(roll) * rotationY(yaw) * rotationX(pitch);
}

Matrix VirtualCamera::getCameraMatrix() const
{
    return cameraMatrixOf(view());
}

Matrix VirtualCamera::getInverseCameraMatrix() const
{
    // The transpose is the inverse only because the camera sits at the origin, which leaves a pure
    // rotation. A position in getCameraMatrix() would break this.
    return getCameraMatrix().transposed();
}

Matrix VirtualCamera::getWorldTransform(const tvec4<double>& position, double yaw, double pitch, double roll)
{
    return rotationY(yaw) * rotationX(pitch) * rotationZ(roll) * translation(position.x, position.y, position.z);
}

Matrix VirtualCamera::getInverseWorldTransform(const tvec4<double>& position, double yaw, double pitch, double roll)
{
    return translation(-position.x, -position.y, -position.z) * rotationZ(-roll) * rotationX(-pitch) * rotationY(-yaw);
}

void VirtualCamera::getWorldAngles(const Matrix& m, double& yaw, double& pitch, double& roll)
{
    constexpr double atThePole = 1e-9;
    // Row 1 holds the sine and cosine of the roll, both scaled by the cosine of the pitch. Their
    // length is not negative, so the pitch comes out between the poles.
    const double cosPitch = std::hypot(m(1, 0), m(1, 1));
    pitch = std::atan2(-m(1, 2), cosPitch);
    // At a pole yaw and roll turn about the same axis, and the usual elements hold only rounding noise.
    yaw = cosPitch > atThePole ? std::atan2(m(0, 2), m(2, 2)) : std::atan2(-m(2, 0), m(0, 0));
    // With the roll set to 0 the yaw takes over the whole turn: pitch 90, yaw 50, roll 20 in
    // degrees comes back as yaw 30, roll 0.
    roll = cosPitch > atThePole ? std::atan2(m(1, 0), m(1, 1)) : 0;
    normalizeYPR(yaw, pitch, roll);
}

Matrix VirtualCamera::getRotationAroundU(const tvec4<double>& axis, double angle)
{
    constexpr double shortestAxis = 1e-7;
    // Written as a negation so that an axis of NaN length gives the identity too.
    if (!(axis.length() > shortestAxis))
        return {};
    const auto [x, y, z] = axis.xyz().normalized();
    const double c = std::cos(angle), s = std::sin(angle), g = 1 - c;
    // clang-format off
    return {{c + x * x * g,     x * y * g + z * s, x * z * g - y * s, 0,
             x * y * g - z * s, c + y * y * g,     y * z * g + x * s, 0,
             x * z * g + y * s, y * z * g - x * s, c + z * z * g,     0,
             0,                 0,                 0,                 1}};
    // clang-format on
}

Matrix VirtualCamera::getPerspectiveTransform(double fov, double aspect)
{
    Matrix m = Matrix::zero();
    m(0, 0) = 1 / std::tan(fov / 2);
    m(1, 1) = m(0, 0) / aspect;
    // Row 3 makes w equal to z. After the division by w, these two elements take the near plane to
    // -1 and the far plane to 1.
    m(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    m(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    m(3, 2) = 1;
    return m;
}

Matrix VirtualCamera::getInversePerspectiveTransform(double fov, double aspect)
{
    Matrix m = Matrix::zero();
    m(0, 0) = std::tan(fov / 2);
    m(1, 1) = m(0, 0) * aspect;
    m(2, 3) = 1;
    // The result still has to be divided by w: a depth of -1 with w = 1 gives z = 1 and w = 1 /
    // nearPlane, hence the near plane again.
    m(3, 2) = -(farPlane - nearPlane) / (2 * farPlane * nearPlane);
    m(3, 3) = (farPlane + nearPlane) / (2 * farPlane * nearPlane);
    return m;
}

mappingTransform VirtualCamera::getMapping(int width, int height, const tViewDirection& view, bool noRotation)
{
    const double w = width, h = height, fov = toRadians(view.fov);
    const Matrix perspective = getPerspectiveTransform(fov, h / w);
    return {tTransformType::rectilinear,
            w,
            h,
            w / (2 * std::tan(fov / 2)),
            nearPlane,
            farPlane,
            noRotation ? perspective : perspective * cameraMatrixOf(view)};
}

mappingTransform VirtualCamera::getInverseMapping(int width, int height, const tViewDirection& view)
{
    const double w = width, h = height, t = std::tan(toRadians(view.fov) / 2);
    // The last two values repeat the x and y scales of getPerspectiveTransform(): 1 and 2 for 90
    // degrees on 1000 x 500 pixels.
    return {tTransformType::rectilinear,       w,       h,       w / (2 * t), 0,          0,
            cameraMatrixOf(view).transposed(), nullptr, nullptr, 1 / t,       w / (h * t)};
}

mappingTransform VirtualCamera::getMapping(int width, int height, bool noRotation) const
{
    return getMapping(width, height, view(), noRotation);
}

mappingTransform VirtualCamera::getInverseMapping(int width, int height) const
{
    return getInverseMapping(width, height, view());
}

mappingTransform VirtualCamera::getKeystoneMapping(int width, int height, bool noRotation) const
{
    const double angle = keystoneAngle(pitch);
    // Taken without rotation because the shift below needs the bare vertical scale in element (1,
    // 1).
    mappingTransform record = getMapping(width, height, /*noRotation=*/true);
    record.type = tTransformType::keystone;
    // Levelling the view moves its old axis to tan(angle) times the vertical scale in clip space.
    // This shift brings it back to the screen centre, and as it is multiplied by w it survives the
    // division.
    const Matrix recentre = translation(0, -std::tan(angle) * record.matrix(1, 1), 0);
    record.matrix =
        recentre * record.matrix * rotationX(-angle) * (noRotation ? Matrix::identity() : getCameraMatrix());
    return record;
}

mappingTransform VirtualCamera::getInverseKeystoneMapping(int width, int height) const
{
    const double angle = keystoneAngle(pitch);
    const double shrink = std::cos(angle) * std::cos(angle);
    mappingTransform record = getInverseMapping(width, height);
    record.type = tTransformType::keystone;
    // The centre ray (0, 0, 1) is turned to (0, -sin(angle), cos(angle)), and the translation then
    // lifts it back onto the view axis, so the centre shows the same direction as without the
    // correction.
    record.matrix = record.matrix * translation(0, std::sin(angle), 0) * rotationX(angle);
    record.focal *= shrink;
    record.param3 /= shrink;
    record.param4 /= shrink;
    return record;
}

double VirtualCamera::hfov2vfov(double hfov, double width, double height)
{
    return rescaledFov(hfov, height / width);
}

double VirtualCamera::vfov2hfov(double vfov, double width, double height)
{
    return rescaledFov(vfov, width / height);
}

double VirtualCamera::hfov2diagfov(double hfov, double width, double height)
{
    return rescaledFov(hfov, std::hypot(width, height) / width);
}

double VirtualCamera::diagfov2hfov(double diagonalFov, double width, double height)
{
    return rescaledFov(diagonalFov, width / std::hypot(width, height));
}

double VirtualCamera::focalLengthToHFov(int width, int height, double focalLength)
{
    if (focalLength == 0)
        return 1;
    // The focal length is matched over the diagonal of a 36 x 24 frame. An image of 3600 x 2400
    // has 100 pixels per millimetre, so 18 mm gives 2 * atan(1800 / 1800), or 90 degrees.
    const double pixelsPerMillimetre = std::hypot(width, height) / std::hypot(36, 24);
    const int halfWidth = width / 2;
    return toDegrees(2 * std::atan(halfWidth / (pixelsPerMillimetre * focalLength)));
}

void VirtualCamera::fixAspectRatio(double width, double height, tFOVSection& section, tTransformType type)
{
    if (type == tTransformType::spherical && section.hSpan() / section.vSpan() != width / height)
        section.vEnd = section.vStart + section.hSpan() / (width / height);
}

void VirtualCamera::getSinCos(double degrees, double& sine, double& cosine)
{
    // Reducing in degrees first is exact, so 360 and 720 give a sine of 0 without the rounding
    // error of a multiple of pi.
    const double angle = toRadians(std::remainder(degrees, 360));
    sine = std::sin(angle);
    cosine = std::cos(angle);
}

void VirtualCamera::normalizeYPR(double& yaw, double& pitch, double& roll)
{
    normalize(yaw, pitch, roll, twoPi);
}

void VirtualCamera::normalizeYPR_deg(double& yaw, double& pitch, double& roll)
{
    normalize(yaw, pitch, roll, 360);
}

void VirtualCamera::vectorAngles(const tvec4<double>& v, double& yaw, double& pitch)
{
    // A vertical direction has no yaw of its own and gets a fixed one. A null vector ends here as
    // well, with pitch -pi / 2.
    if (v.x == 0 && v.z == 0) {
        yaw = halfPi;
        pitch = v.y > 0 ? halfPi : -halfPi;
        return;
    }
    // Yaw 0 lies along +z and pi / 2 along +x; -z gives -pi, which getDirectionAt() wraps to pi.
    yaw = halfPi - wrapAngle(std::atan2(v.z, v.x), twoPi);
    pitch = std::atan2(v.y, std::hypot(v.x, v.z));
}

tvec4<double> VirtualCamera::pixelToDirection(_tpointd pixel) const
{
    _t2DR p{pixel.x, pixel.y, 0};
    VxRenderer::Mapper(/*inverse=*/true, {}, getInverseMapping(dstWidth, dstHeight)).inverseTransform(p);
    return tvec4<double>{p.x, p.y, p.z, 0}.normalized();
}

void VirtualCamera::getDirectionAt(_tpointd pixel, double& directionYaw, double& directionPitch) const
{
    vectorAngles(pixelToDirection(pixel), directionYaw, directionPitch);
    directionYaw = wrapAngle(directionYaw, twoPi);
}

} // namespace vlx

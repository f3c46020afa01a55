/*
 * Places an image in the world and maps its pixels to viewing directions. The field of view gives
 * a plane distance in pixels; distance, orientation and viewpoint give a matrix; and imageRecord
 * packs the matrix with lens and crop into the record that a Mapper runs for the corner, edge and
 * direction queries. A planar image uses the same orientation fields differently: yaw and pitch
 * are shifts in fractions of the image size and fov is a scale. The forward and inverse matrices
 * are written out separately, so a change to one needs its counterpart in the other.
 */
#include "geometry/camera/image_projection.h"

#include "core/image/image_properties.h"
#include "geometry/camera/virtual_camera.h"
#include "geometry/lens/image_distortion.h"
#include "geometry/mapping/mapper.h"

namespace vlx {

namespace {

using Matrix = tmatrix4x4<double>;
using VxRenderer::Mapper;
using VxRenderer::mappingTransform;

// The angle in radians that a centred length in pixels covers. A fisheye spreads angle evenly
// along the radius, other lenses project onto a flat plane: 2000 pixels at distance 1000 make 2
// rad for a fisheye, but 2 * atan(1) = 90° otherwise.
double fovOfLength(double length, double distance, tLens lens)
{
    return isFisheye(lens) ? length / distance : 2 * std::atan(length / (2 * distance));
}

/// A spherical image spans its own sphere; a plane has to be moved away from the camera.
double depthOfImage(tTransformType type, double distance)
{
    return type == tTransformType::spherical ? 0 : distance;
}

// The meaning of `param3` and `param4` depends on the type: radians per pixel for a spherical
// image, the viewpoint angles for a planar one, whose matrix leaves them out. Other types carry
// the viewpoint in the matrix.
mappingTransform imageRecord(const tImageProjection& image, const tImageDimension& size, const Matrix& matrix,
                             bool withLens)
{
    mappingTransform record(image.type, size.width, size.height, image.planeDistance(size), 0, 0, matrix,
                            withLens ? image.lens.get() : nullptr, &image.crop);
    if (image.type == tTransformType::spherical) {
        record.param3 = toRadians(image.orientation.fov) / size.width;
    } else if (image.type == tTransformType::planar) {
        record.param3 = toRadians(image.vpYaw);
        record.param4 = toRadians(image.vpPitch);
    }
    return record;
}

Mapper imageToWorld(const tImageProjection& image, const tImageDimension& size)
{
    return {/*inverse=*/false, image.getMapping(size, /*withLens=*/true), {}};
}

/// The radius in pixels beyond which lens or crop show nothing; 0 or less when there is none.
double validRadius(const VxRegistration::ImageDistortion& lens, const _CircularCrop& crop, double halfShortSide)
{
    // Both radii count in halves of the shorter side, and -1 stands for no crop. The smaller
    // usable one wins: a peak of 1.4 and a crop of 0.9 with a half side of 1000 give 900 pixels.
    // With neither, the product is not positive, which the caller takes as no limit.
    const double cropRadius = isFisheye(lens.lensType()) && crop.isActive() ? crop.radius : -1;
    const double peak = lens.peakRadius();
    return halfShortSide * (peak > 0 && (cropRadius < 0 || peak < cropRadius) ? peak : cropRadius);
}

} // namespace

void tImageProjection::normalizeOrientation()
{
    // The yaw and pitch of a planar image are shifts, so wrapping them like angles would move the
    // image.
    if (type != tTransformType::planar)
        VirtualCamera::normalizeYPR_deg(orientation.yaw, orientation.pitch, orientation.roll);
}

// The inverse of hfovFromWidthAndDistance, except that this side takes degrees and that one
// answers in radians. A width of 4000 at 90° gives 4000 / (2 * tan 45°) = 2000, or 4000 / 1.571 =
// 2546 for a fisheye.
double tImageProjection::planeDistance(const tImageDimension& size, double hfovDegrees, tLens lens)
{
    const double fov = toRadians(hfovDegrees);
    return size.width / (isFisheye(lens) ? fov : 2 * std::tan(fov / 2));
}

double tImageProjection::planeDistance(const tImageDimension& size) const
{
    if (type == tTransformType::planar)
        return 1;
    // The radius in pixels of the sphere on which the image's width spans its field of view.
    if (type == tTransformType::spherical)
        return size.width / toRadians(orientation.fov);
    return planeDistance(size, orientation.fov, lensType());
}

double tImageProjection::hfovFromWidthAndDistance(const tImageDimension& size, double distance, tLens lens)
{
    return fovOfLength(size.width, distance, lens);
}

double tImageProjection::vfovFromHeightAndDistance(const tImageDimension& size, double distance, tLens lens)
{
    return fovOfLength(size.height, distance, lens);
}

double tImageProjection::dfovFromDimensionAndDistance(const tImageDimension& size, double distance, tLens lens)
{
    return fovOfLength(size.diagonal(), distance, lens);
}

// Angles are in radians. Read from the right, the viewpoint rotations act first, then the shear,
// then the orientation. The exponential keeps `depth` above zero for every finite `vpZ`, so the
// shear can be undone; a `vpZ` of 0 leaves depth unscaled.
Matrix tImageProjection::getImageMatrix4x4(double yaw, double pitch, double roll, double vpYaw, double vpPitch,
                                           double vpX, double vpY, double vpZ)
{
    const double depth = std::exp(-vpZ);
    Matrix shear;
    shear(0, 2) = vpX * depth;
    shear(1, 2) = -vpY * depth;
    shear(2, 2) = depth;
    return VirtualCamera::getWorldTransform({}, yaw, pitch, roll) * shear * rotationY(vpYaw) * rotationX(vpPitch);
}

Matrix tImageProjection::getInverseImageMatrix4x4(double yaw, double pitch, double roll, double vpYaw, double vpPitch,
                                                  double vpX, double vpY, double vpZ)
{
    // Undoes the shear in closed form. With vpX = 0.2 and vpZ = ln 2 the forward entries are 0.1
    // and 0.5, the ones here -0.2 and 2, and they cancel: -0.2 + 0.1 * 2 = 0.
    Matrix unshear;
    unshear(0, 2) = -vpX;
    unshear(1, 2) = vpY;
    unshear(2, 2) = std::exp(vpZ);
    return rotationX(-vpPitch) * rotationY(-vpYaw) * unshear *
           VirtualCamera::getInverseWorldTransform({}, yaw, pitch, roll);
}

Matrix tImageProjection::getImageMatrix(const tImageDimension& size, const _ImageOrientation& o, double distance,
                                        tTransformType type)
{
    // Rotates, then scales, then shifts, so the shift is not affected by the scale: a yaw of 0.5
    // moves an image 4000 wide by 2000 pixels whatever its `fov`.
    if (type == tTransformType::planar)
        return translation(size.width * o.yaw, size.height * o.pitch, 0) * planeScaling(o.fov) *
               rotationZ(-toRadians(o.roll));
    return VirtualCamera::getWorldTransform({0, 0, distance}, toRadians(o.yaw), toRadians(o.pitch), toRadians(o.roll));
}

Matrix tImageProjection::getInverseImageMatrix(const tImageDimension& size, const _ImageOrientation& o, double distance,
                                               tTransformType type)
{
    // Divides by the scale, so the `fov` of a planar image must not be 0.
    if (type == tTransformType::planar)
        return rotationZ(toRadians(o.roll)) * planeScaling(1 / o.fov) *
               translation(-size.width * o.yaw, -size.height * o.pitch, 0);
    return VirtualCamera::getInverseWorldTransform({0, 0, distance}, toRadians(o.yaw), toRadians(o.pitch),
                                                   toRadians(o.roll));
}

Matrix tImageProjection::getImageMatrix(const tImageDimension& size, double distance, bool viewpoint) const
{
    if (type == tTransformType::planar || !viewpoint)
        return getImageMatrix(size, orientation, distance, type);
    // The translation stands on the right because the plane has to be at its distance before the
    // viewpoint rotations and the shear act on it.
    return getImageMatrix4x4(toRadians(orientation.yaw), toRadians(orientation.pitch), toRadians(orientation.roll),
                             toRadians(vpYaw), toRadians(vpPitch), vpX, vpY, vpZ) *
           translation(0, 0, distance);
}

// Includes the viewpoint for all but planar images, so it undoes the forward matrix only when that
// was built with `viewpoint` set, or when the viewpoint values are all 0.
Matrix tImageProjection::getInverseImageMatrix(const tImageDimension& size, double distance) const
{
    if (type == tTransformType::planar)
        return getInverseImageMatrix(size, orientation, distance, type);
    return translation(0, 0, -distance) *
           getInverseImageMatrix4x4(toRadians(orientation.yaw), toRadians(orientation.pitch),
                                    toRadians(orientation.roll), toRadians(vpYaw), toRadians(vpPitch), vpX, vpY, vpZ);
}

mappingTransform tImageProjection::getMapping(const tImageDimension& size, bool withLens) const
{
    return getMapping(size, Matrix::identity(), planeDistance(size), withLens);
}

mappingTransform tImageProjection::getMapping(const tImageDimension& size, const Matrix& premultiply, double distance,
                                              bool withLens) const
{
    // `premultiply` acts after the image's own placement. `distance` reaches the matrix alone, and
    // has no effect there for spherical and planar images; the plane distance inside the record is
    // worked out again from size and field of view.
    return imageRecord(*this, size,
                       premultiply * getImageMatrix(size, depthOfImage(type, distance), /*viewpoint=*/true), withLens);
}

mappingTransform tImageProjection::getInverseMapping(const tImageDimension& size, double distance, bool withLens) const
{
    return imageRecord(*this, size, getInverseImageMatrix(size, depthOfImage(type, distance)), withLens);
}

// Takes offsets from the image centre and adds the mapping's own centre back before the transform.
// The result is not normalised.
tvec4<double> tImageProjection::imgPixelToWorldVector(const Mapper& mapper, double x, double y)
{
    _t2DR p{x + mapper.srcTransform().centreX, y + mapper.srcTransform().centreY, 0};
    mapper.transform(p);
    return {p.x, p.y, p.z};
}

tvec4<double> tImageProjection::imgPixelToWorldVector(const tImageDimension& size, double x, double y) const
{
    return imgPixelToWorldVector(imageToWorld(*this, size), x, y);
}

void tImageProjection::getImgCenter(const tImageDimension& size, tvec4<double>& centre) const
{
    centre = imgPixelToWorldVector(size, 0, 0);
}

void tImageProjection::getVertices(const tImageDimension& size, tvec4<double>& topLeft, tvec4<double>& topRight,
                                   tvec4<double>& bottomRight, tvec4<double>& bottomLeft) const
{
    // One mapper serves all four corners; the overload that takes a size would build a new one for
    // each.
    const Mapper mapper = imageToWorld(*this, size);
    topLeft = imgPixelToWorldVector(mapper, -size.centerX, -size.centerY);
    topRight = imgPixelToWorldVector(mapper, size.centerX, -size.centerY);
    bottomRight = imgPixelToWorldVector(mapper, size.centerX, size.centerY);
    bottomLeft = imgPixelToWorldVector(mapper, -size.centerX, size.centerY);
}

void tImageProjection::getEdgeMiddles(const tImageDimension& size, tvec4<double>& top, tvec4<double>& right,
                                      tvec4<double>& bottom, tvec4<double>& left) const
{
    const Mapper mapper = imageToWorld(*this, size);
    top = imgPixelToWorldVector(mapper, 0, -size.centerY);
    right = imgPixelToWorldVector(mapper, size.centerX, 0);
    bottom = imgPixelToWorldVector(mapper, 0, size.centerY);
    left = imgPixelToWorldVector(mapper, -size.centerX, 0);
}

// The direction in which the lens really saw `p`, given in pixels from the top left corner. The
// flat mapping supplies the bearing around the optical axis and the lens supplies the angle away
// from it. The flat result stands when the lens takes no angular points or the image is not
// rectilinear.
tvec4<double> tImageProjection::seenDirection(const tImageDimension& size, const _t2DR& p) const
{
    const tvec4<double> flat = imgPixelToWorldVector(size, p.x - size.centerX, p.y - size.centerY);
    if (!lens || !lens->takesAngularPoints() || type != tTransformType::rectilinear)
        return flat;
    const mappingTransform mapping = getMapping(size, /*withLens=*/true);
    _t2DR seen = p;
    if (lensType() == tLens::circularFisheye && crop.isActive()) {
        // Outside its circle the frame shows nothing; the rim at the same bearing is as far as the lens sees there.
        const _t2DR centre{crop.centreX * size.width, crop.centreY * size.height};
        // The crop radius counts in halves of the shorter side. At 0.9 and a side of 3600 the rim
        // lies at 1620 pixels, and a point 2025 from the centre is pulled in by the factor 0.8.
        const double rim = crop.radius * size.shorterSide / 2;
        if (const double off = std::hypot(p.x - centre.x, p.y - centre.y); off > rim)
            seen = {centre.x + (p.x - centre.x) * rim / off, centre.y + (p.y - centre.y) * rim / off};
    }
    const double angle = lens->angleFromAxis(seen.x - mapping.centreX, seen.y - mapping.centreY, mapping);
    // The origin of the image plane, carried into the world, lies on the optical axis.
    const tvec3<double> axis = (mapping.matrix * tvec4<double>{0, 0, 0}).xyz().normalized();
    const tvec3<double> direction = flat.xyz().normalized();
    const tvec3<double> across = direction - axis * dot(direction, axis);
    // On the axis there is no bearing to turn towards, and normalising a zero vector would be
    // meaningless. The angle may only widen the flat direction, not narrow it.
    if (across.length() == 0 || angle <= angleBetween(direction, axis))
        return flat;
    // Two perpendicular unit vectors weighted by cosine and sine give a unit vector again. Past
    // 90° the cosine turns negative and the direction points behind the image plane, where no
    // point of a flat plane could lead.
    const tvec3<double> turned = axis * std::cos(angle) + across.normalized() * std::sin(angle);
    return {turned.x, turned.y, turned.z};
}

tvec4<double> tImageProjection::direction(const tImageDimension& size, double x, double y) const
{
    constexpr double shortestDirection = 1e-7;
    // The half steps move from a pixel's corner to its middle. The last component is 0 because
    // this is a direction, which a translation must not shift.
    return homogeneous(imgPixelToWorldVector(size, x + 0.5, y + 0.5).xyz().normalized(shortestDirection), 0.0);
}

void tImageProjection::getOutlineSamples(const tImageDimension& size, int perSide, std::vector<_t2DR>& out) const
{
    getOutlineSamples(perSide, out, size.width, size.height, lens.get(), &crop);
}

void tImageProjection::getOutlineSamples(int perSide, std::vector<_t2DR>& out, int width, int height,
                                         const VxRegistration::ImageDistortion* lens, const _CircularCrop* crop)
{
    // The points run clockwise from the top left corner. Each side leaves out its end, which is
    // the first point of the next, so no corner appears twice: a width of 400 with 4 per side
    // gives x = 0, 100, 200, 300, and (400, 0) opens the right side. `perSide` must not be
    // negative; 0 gives an empty list.
    out.resize(4 * size_t(perSide));
    const double w = width, h = height;
    for (int i = 0; i < perSide; ++i) {
        const double x = w * i / perSide, y = h * i / perSide;
        out[i] = {x, 0};
        out[perSide + i] = {w, y};
        out[2 * perSide + i] = {w - x, h};
        out[3 * perSide + i] = {0, h - y};
    }

    const _CircularCrop circle = crop ? *crop : _CircularCrop{};
    // Without a lens the plain frame is the outline, even when a crop is given.
    const double limit = lens ? validRadius(*lens, circle, std::min(w, h) / 2) : 0;
    if (limit <= 0)
        return;
    const double centreX = circle.centreX * w, centreY = circle.centreY * h;
    for (_t2DR& p : out) {
        const double distance = std::hypot(p.x - centreX, p.y - centreY);
        // Points beyond the limit slide towards the crop centre, so their number and order stay
        // the same. In a 400 by 300 frame with centre (200, 150) and limit 150, the corner (0, 0)
        // is 250 away and moves by 150 / 250 to (80, 60).
        if (distance > limit)
            p = {std::lerp(centreX, p.x, limit / distance), std::lerp(centreY, p.y, limit / distance)};
    }
}

Matrix getPerspectiveTransform_inf(double fov, double aspect)
{
    Matrix m = VirtualCamera::getPerspectiveTransform(fov, aspect);
    // The depth row no longer takes in z or w, so how far away a point lies does not enter its
    // depth.
    m(2, 2) = m(2, 3) = 0;
    return m;
}

Matrix getInversePerspectiveTransform_inf(double fov, double aspect)
{
    Matrix m = VirtualCamera::getInversePerspectiveTransform(fov, aspect);
    // These entries make w = 0.5 - 0.5 * z: a depth of -1 gives w = 1, an ordinary point, and a
    // depth of 1 gives w = 0, a point at infinity.
    m(3, 2) = -0.5;
    m(3, 3) = 0.5;
    return m;
}

} // namespace vlx

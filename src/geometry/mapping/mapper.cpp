/*
 * Prepares the records of the mapper, so that the per-pixel code finds its scales, offsets and
 * rotations ready. The constructor and the setters copy a record, run update() on the copy for its
 * role and store it; the caller's record stays as it was. Setting a record while other threads map
 * is a data race.
 */
#include "geometry/mapping/mapper.h"

#include "geometry/mapping/direction_angles.h"
#include "geometry/mapping/map_scale.h"

namespace vlx::VxRenderer {

namespace {

// The long axis sets pixelsPerRadian, and the offset is the pixel at which the equator lies. A
// cylindrical map starting at -45 degrees with 500 pixels per radian has it at row 500.
void prepareMapOutput(mappingTransform& map)
{
    map.derived.radiansPerColumn = (map.param4 - map.param3) / map.width;
    map.derived.radiansPerRow = (map.param2 - map.param1) / map.height;
    const bool transverse = isTransverse(map.type);
    map.derived.pixelsPerRadian = 1 / (transverse ? map.derived.radiansPerRow : map.derived.radiansPerColumn);
    map.offset = -map.derived.pixelsPerRadian * mapDistanceOfAngle(map.type, transverse ? map.param3 : map.param1);
}

void preparePanoramicImage(mappingTransform& image)
{
    image.derived.sinRoll = std::sin(image.param5);
    image.derived.cosRoll = std::cos(image.param5);
    image.offset = image.focal * std::tan(image.param2);
}

// Expects refYaw fresh from param1, as update() leaves it; otherwise a repeated update would add
// the panorama's shift again. An extent of 2 pi shifts nothing.
void prepareAzimuthalView(mappingTransform& view)
{
    const double panoramaExtent = view.extra[0];
    if (panoramaExtent != 0)
        view.refYaw += pi - panoramaExtent / 2;
    // A little planet is tilted towards the ground, a fisheye towards the sky.
    const double upwards = view.type == tTransformType::littlePlanet ? -view.refPitch : view.refPitch;
    view.derived.viewRotation = rotationY(view.refYaw) * rotationX(upwards);
}

mappingTransform prepared(mappingTransform record, bool isSource)
{
    Mapper::update(record, isSource);
    return record;
}

} // namespace

Mapper::Mapper(bool inverse, const mappingTransform& src, const mappingTransform& dst)
{
    (inverse ? inverseSrc_ : src_) = prepared(src, /*isSource=*/true);
    (inverse ? inverseDst_ : dst_) = prepared(dst, /*isSource=*/false);
}

void Mapper::setSrcTransform(const mappingTransform& record)
{
    src_ = prepared(record, /*isSource=*/true);
}

void Mapper::setDstTransform(const mappingTransform& record)
{
    dst_ = prepared(record, /*isSource=*/false);
}

void Mapper::setInverseSrcTransform(const mappingTransform& record)
{
    inverseSrc_ = prepared(record, /*isSource=*/true);
}

void Mapper::setInverseDstTransform(const mappingTransform& record)
{
    inverseDst_ = prepared(record, /*isSource=*/false);
}

// The role matters for map projections alone, whose fields mean different things in a source and
// in an output.
void Mapper::update(mappingTransform& record, bool isSource)
{
    record.updateSize();
    record.refYaw = record.param1;
    record.refPitch = record.param2;
    if (isMapProjection(record.type))
        isSource ? preparePanoramicImage(record) : prepareMapOutput(record);
    else if (record.type == tTransformType::littlePlanet || isFisheye(record.type))
        prepareAzimuthalView(record);
}

void Mapper::vectorAngles(const tvec4<double>& v, double& yaw, double& pitch)
{
    yaw = yawOf(v);
    pitch = pitchOf(v);
}

void Mapper::vectorAngles(const _t2DR& v, double& yaw, double& pitch)
{
    vectorAngles(tvec4<double>{v.x, v.y, v.z}, yaw, pitch);
}

// Yaw 0 and pitch 0 give (0, 0, 1), and a positive pitch gives a positive y.
_t2DR Mapper::anglesToVector(double yaw, double pitch)
{
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

// The pitch has the opposite sign to that of vectorAngles(): (0, -1, 1) gives +45 degrees here and
// -45 there.
void vec2angles(const tvec4<double>& v, double& yaw, double& pitch)
{
    yaw = yawOf(v);
    pitch = -pitchOf(v);
}

} // namespace vlx::VxRenderer

// From a source pixel to a direction, and on to a destination pixel.

#include "geometry/lens/image_distortion.h"
#include "geometry/mapping/direction_angles.h"
#include "geometry/mapping/map_scale.h"
#include "geometry/mapping/mapper.h"

namespace vlx::VxRenderer {

namespace {

using enum tTransformType;
using Vector = tvec4<double>;

// A pixel comes with z = 0, so the depth of its direction can come from the matrix alone. The lens
// is undone first, while the point is still an offset from the image centre.
Vector flatImageDirection(const mappingTransform& image, const _t2DR& p)
{
    double dx = p.x - image.centreX, dy = p.y - image.centreY;
    if (image.distortion)
        image.distortion->applyDistortionAndLensType(dx, dy, image, /*centred=*/true);
    return image.matrix * Vector{dx, dy, p.z};
}

Vector panoramicImageDirection(const mappingTransform& image, const _t2DR& p)
{
    const double dx = p.x - image.centreX, dy = p.y - image.centreY;
    const double s = image.type == cylindrical ? -image.derived.sinRoll : image.derived.sinRoll;
    const double c = image.derived.cosRoll;
    const double right = dx * c - dy * s, down = dx * s + dy * c;

    const double yaw = right * image.param3 + image.refYaw;
    // Both forms give -refPitch at the image centre, since the cylindrical offset is focal *
    // tan(refPitch). A row is a tangent on the cylinder and a plain angle on the sphere.
    const double pitch = image.type == cylindrical ? std::atan((down - image.offset) / image.focal)
                                                   : down * image.param3 - image.refPitch;
    const _t2DR unit = Mapper::anglesToVector(yaw, pitch);
    return image.matrix * Vector{unit.x * image.focal, unit.y * image.focal, unit.z * image.focal};
}

/// Takes a centred ideal point through the lens, if there is one, to its pixel.
bool placeThroughLens(const mappingTransform& image, _t2DR& p)
{
    if (image.distortion) {
        image.distortion->applyInverseLensTypeAndDistortion(p, std::sqrt(p.x * p.x + p.y * p.y), image);
        // The lens answers with a negative z where it has no image of the point. That z stays as
        // the mark of failure, while p.x is replaced by -1.
        if (p.z < 0) {
            p.x = -1;
            return false;
        }
    }
    p.x += image.centreX;
    p.y += image.centreY;
    return true;
}

// Divides by w and scales to pixels around the centre, with the radius in half diagonals in p.z. A
// w of 0 skips the division, so that no infinity arises.
bool projectIntoView(const mappingTransform& view, const Vector& direction, _t2DR& p)
{
    const Vector v = view.matrix * direction;
    p.x = v.w != 0 ? view.centreX * v.x / v.w : v.x;
    p.y = v.w != 0 ? view.centreY * v.y / v.w : v.y;
    p.z = std::sqrt(p.x * p.x + p.y * p.y) * view.invHalfDiagonal;
    // The lens call must stand first: it also moves the point to its pixel, which has to happen
    // even when the depth test fails.
    return placeThroughLens(view, p) && view.param1 <= v.z && v.z <= view.param2;
}

// Takes the plane's centre off before the matrix, as the planar source adds its own centre back.
// Without a lens p.z is left as it came in.
bool projectIntoPlane(const mappingTransform& plane, const Vector& point, _t2DR& p)
{
    const Vector v = plane.matrix * Vector{point.x - plane.centreX, point.y - plane.centreY, point.z, point.w};
    p.x = v.x;
    p.y = v.y;
    return placeThroughLens(plane, p);
}

void projectIntoUprightMap(const mappingTransform& map, const Vector& v, _t2DR& p)
{
    constexpr double steepestFinitePitch = toRadians(89.91);
    double pitch = pitchOf(v);
    // These two maps run to infinity at the poles. The clamp ends a cylindrical map at tan(89.91
    // degrees), about 637 radii from the equator; Miller's and Gall's maps are finite there and
    // need none.
    if (map.type == cylindrical || map.type == mercator)
        pitch = std::clamp(pitch, -steepestFinitePitch, steepestFinitePitch);

    // Directions outside the section get a position beyond the map's edges, and
    // directionToDestination() still returns true for them.
    p.x = (yawOf(v) - map.param3) / map.derived.radiansPerColumn;
    p.y = map.type == spherical ? (pitch - map.param1) / map.derived.radiansPerRow
                                : map.offset + map.derived.pixelsPerRadian * mapDistanceOfAngle(map.type, pitch);
}

// Swapping x and y turns the map on its side, so the upright formulas serve it with rows and
// columns exchanged. Direction (1, 0, 1) becomes yaw 0 and pitch 45 degrees, which a transverse
// cylindrical map puts pixelsPerRadian columns right of the equator.
void projectIntoTransverseMap(const mappingTransform& map, const Vector& v, _t2DR& p)
{
    const Vector onItsSide{v.y, v.x, v.z};
    p.x = map.offset + map.derived.pixelsPerRadian * mapDistanceOfAngle(map.type, pitchOf(onItsSide));
    p.y = (yawOf(onItsSide) - map.param1) / map.derived.radiansPerRow;
}

void projectIntoAzimuthalView(const mappingTransform& view, const Vector& direction, _t2DR& p)
{
    const Vector v = view.noRotation ? direction : view.matrix * direction;
    const double offAxis = std::sqrt(v.x * v.x + v.y * v.y);
    const double angle = std::atan2(offAxis, v.z);

    // The radius equals centreX at the edge angle, which is param5 for a little planet and param4
    // for a fisheye. An equidistant fisheye with param4 at 90 degrees shows 45 degrees at half of
    // centreX.
    double radius = view.centreX;
    if (view.type == littlePlanet)
        radius *= std::tan(angle / 2) / std::tan(view.param5 / 2);
    else if (view.type == fisheyeEquidistant)
        radius *= angle / view.param4;
    else
        radius *= std::sin(angle) / std::sin(view.param4);

    // On the axis there is no sideways direction to divide out, so a fixed one stands in for 0 /
    // 0.
    p.x = view.centreX + radius * (offAxis > 0 ? v.x / offAxis : 1);
    p.y = view.centreY + radius * (offAxis > 0 ? v.y / offAxis : 0);
}

void projectIntoPannini(const mappingTransform& view, const Vector& v, _t2DR& p)
{
    const double yaw = yawOf(v), d = view.param3, halfFov = view.param4 / 2;
    // Chosen so that a yaw of halfFov lands on 2 * centreX whatever d is, as scale * sin(halfFov)
    // is then 1. The yaw needs no wrapping, since it enters through sine and cosine.
    const double scale = (std::cos(halfFov) + d) / (std::sin(halfFov) * (d + std::cos(yaw)));
    p.x = view.centreX * (1 + scale * std::sin(yaw));
    p.y = view.centreY * (1 - scale * std::tan(pitchOf(v)));
}

} // namespace

tvec4<double> Mapper::sourceToDirection(const _t2DR& p) const
{
    switch (src_.type) {
    case rectilinear:
    case keystone:
        return flatImageDirection(src_, p);
    case cylindrical:
    case spherical:
        return panoramicImageDirection(src_, p);
    case planar: {
        const Vector v = flatImageDirection(src_, p);
        return {v.x + src_.centreX, v.y + src_.centreY, v.z, v.w};
    }
    // Passing the point on unchanged is what lets a default mapper return directions as they are.
    default:
        return {p.x, p.y, p.z};
    }
}

bool Mapper::directionToDestination(const tvec4<double>& direction, _t2DR& p) const
{
    // Views and planes return early because they can fail, through their lens or the depth range;
    // the types below always succeed.
    if (isPerspective(dst_.type))
        return projectIntoView(dst_, direction, p);
    if (dst_.type == planar)
        return projectIntoPlane(dst_, direction, p);

    if (isUprightMap(dst_.type))
        projectIntoUprightMap(dst_, direction, p);
    else if (isTransverse(dst_.type))
        projectIntoTransverseMap(dst_, direction, p);
    else if (dst_.type == littlePlanet || isFisheye(dst_.type))
        projectIntoAzimuthalView(dst_, direction, p);
    else if (dst_.type == pannini)
        projectIntoPannini(dst_, direction, p);
    else
        p = {direction.x, direction.y, direction.z};
    return true;
}

bool Mapper::transform(_t2DR& p) const
{
    // The direction is complete before p is written, so p can be both input and result.
    return directionToDestination(sourceToDirection(p), p);
}

void Mapper::transformLine(_t2DR* line, int x0, int x1, int step, int y) const
{
    // The result of transform() is dropped: a point refused by the lens shows by its negative z,
    // one outside the depth range by nothing. The step must be positive, or the loop does not end.
    for (int x = x0; x < x1; x += step) {
        line[x] = {double(x), double(y), 0};
        transform(line[x]);
    }
}

} // namespace vlx::VxRenderer

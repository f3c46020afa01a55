// From a destination pixel to a direction, and on to a source pixel. Every rendered pixel passes through here.

#include "geometry/lens/image_distortion.h"
#include "geometry/mapping/direction_angles.h"
#include "geometry/mapping/map_scale.h"
#include "geometry/mapping/mapper.h"

#include <optional>

namespace vlx::VxRenderer {

namespace {

using enum tTransformType;
using Vector = tvec4<double>;
using Direction = std::optional<Vector>;

constexpr _t2DR rejected{-1, -1, -1};

Vector rotated(const mappingTransform& record, const Vector& v)
{
    return record.noRotation ? v : record.matrix * v;
}

/// The point of the plane z = 1 that a pixel of a view shows.
Vector viewPlanePoint(const mappingTransform& view, double x, double y)
{
    if (view.distortion)
        view.distortion->applyDistortionAndLensType(x, y, view, /*centred=*/false);
    // Pixel positions become -1 to 1 across the view and are then divided by the view's scale.
    // With a width of 1000 and param3 = 1, x = 500 gives 0 and x = 1000 gives 1, which is 45
    // degrees off the axis.
    return {(2 * x / view.width - 1) / view.param3, (2 * y / view.height - 1) / view.param4, 1};
}

double yawOfColumn(const mappingTransform& map, double x)
{
    return map.param3 + (x + 0.5) * map.derived.radiansPerColumn;
}

double angleOfRow(const mappingTransform& map, double y)
{
    return map.param1 + (y + 0.5) * map.derived.radiansPerRow;
}

// Undoes offset + pixelsPerRadian * distance. No half pixel is added here, so row 0 of such a map
// falls on the very start of the section.
double angleFromEquator(const mappingTransform& map, double position)
{
    return mapAngleOfDistance(map.type, (position - map.offset) / map.derived.pixelsPerRadian);
}

double pitchOfRow(const mappingTransform& map, double y)
{
    return map.type == spherical ? angleOfRow(map, y) : angleFromEquator(map, y);
}

/// The first row or column of a map lies exactly on the edge of its valid range; rounding must not push it out.
constexpr double edgeTolerance = 1e-12;

// The end is excluded, as on a full turn hEnd is the same direction as hStart. Rows include their
// end.
bool showsColumn(const mappingTransform& map, double angle)
{
    return map.validRange.hStart - edgeTolerance <= angle && angle < map.validRange.hEnd;
}

bool showsRow(const mappingTransform& map, double angle)
{
    return map.validRange.vStart - edgeTolerance <= angle && angle <= map.validRange.vEnd;
}

// The valid range is given in the map's own angles, so it is tested before the rotation. An empty
// result means that the pixel shows nothing.
Direction uprightMapDirection(const mappingTransform& map, const _t2DR& p)
{
    const double yaw = yawOfColumn(map, p.x), pitch = pitchOfRow(map, p.y);
    if (!showsColumn(map, yaw) || !showsRow(map, pitch))
        return {};
    const _t2DR unit = Mapper::anglesToVector(yaw, pitch);
    return rotated(map, {unit.x, unit.y, unit.z});
}

// Here the column gives the angle from the equator and the row runs along it. The unit vector is
// built as for an upright map, then x and y are swapped and negated: 90 degrees across becomes
// (-1, 0, 0).
Direction transverseMapDirection(const mappingTransform& map, const _t2DR& p)
{
    const double across = angleFromEquator(map, p.x), along = angleOfRow(map, p.y);
    if (!showsColumn(map, across) || !showsRow(map, along))
        return {};
    const _t2DR unit = Mapper::anglesToVector(along, across);
    return rotated(map, {-unit.y, -unit.x, unit.z});
}

/// The angle from the axis that a little planet or fisheye shows at `radius` pixels from its centre.
std::optional<double> azimuthalAngle(const mappingTransform& view, double radius)
{
    const double share = radius / view.halfLongSide;
    // Stereographic, and never refused, since the angle merely approaches 180 degrees far out.
    // With param4 = 0.25 and a share of 1 it is 2 * atan(0.5 / 0.5) = 90 degrees.
    if (view.type == littlePlanet)
        return 2 * fastAtan2(share / 2, 2 * view.param4);

    double angle = 0;
    if (view.type == fisheyeEquidistant) {
        // A circular fisheye ends at its circle; a nonzero param5 lets the image go on into the
        // corners at the same angular scale.
        const bool fullFrame = view.param5 != 0;
        if (share > 1 && !fullFrame)
            return {};
        angle = share * view.param4;
    } else {
        const double sine = share * std::sin(view.param4);
        // Beyond this there is no arcsine, and the NaN would travel on into the source position.
        if (sine > 1)
            return {};
        angle = std::asin(sine);
    }
    // Blends the angle of a flat view with that of the fisheye: 0 is flat, 1 is fisheye, and 0.5
    // between 40 and 50 degrees gives 45. Pixels refused above stay refused whatever the blend.
    return view.param3 < 1 ? std::lerp(std::atan(radius / view.focal), angle, view.param3) : angle;
}

Direction azimuthalDirection(const mappingTransform& view, const _t2DR& p)
{
    const double dx = p.x - view.centreX, dy = p.y - view.centreY;
    const double radius = std::sqrt(dx * dx + dy * dy);
    const std::optional<double> angle = azimuthalAngle(view, radius);
    if (!angle)
        return {};
    // Scales the offset to the sine of the angle, which makes the vector a unit one. The centre
    // pixel has radius 0 and would otherwise divide by it.
    const double offAxis = radius > 0 ? std::sin(*angle) / radius : 0;
    // This rotation is computed by Mapper::update(), so the record must have passed through it.
    return view.derived.viewRotation * Vector{dx * offAxis, dy * offAxis, std::cos(*angle)};
}

// Inverts x = (d + 1) * sin(yaw) / (d + cos(yaw)) by solving a quadratic for the cosine of the
// yaw, then finds the height at that yaw. Column and row are first counted from a centre that
// extra[3] and extra[4] can move.
Direction panniniDirection(const mappingTransform& view, const _t2DR& p)
{
    const double x = (p.x - view.extra[3] * view.centreX) / view.focal;
    const double y = (p.y - view.extra[4] * view.centreY) / view.focal;
    const double d = view.param3;
    const double k = x * x / ((d + 1) * (d + 1));
    const double discriminant = k * k * d * d - (d * d * k - 1) * (k + 1);
    // Happens for d above 1 alone, where the projection has a widest point: with d = 2 it refuses
    // |x| beyond the square root of 3.
    if (discriminant < 0)
        return {};

    // The larger root is the point nearer to the front. With d = 1 and x = 2, k is 1, the
    // discriminant 1 and the cosine 0, so the pixel looks 90 degrees to the side.
    const double cosYaw = (std::sqrt(discriminant) - d * k) / (k + 1);
    const double shrink = (d + cosYaw) / (d + 1);
    Vector v = view.panniniMatrix * Vector{x * shrink, y * shrink, cosYaw}.normalized();
    // Positive strengths push the direction away from the horizon, extra[0] above it and extra[1]
    // below. The shift vanishes on the horizon and at 90 degrees to the side. The vector is no
    // longer of unit length afterwards, which the source stage does not need.
    v.y += std::sin(v.y * v.y) * cosYaw * (v.y < 0 ? -view.extra[0] : view.extra[1]);
    return rotated(view, v);
}

// The depth is the source's focal length, so that perspectivePoint() scales by 1 for an unrotated
// flat source and offsets in the plane remain pixels.
Vector planePoint(const mappingTransform& plane, const _t2DR& p, double depth)
{
    double dx = p.x - plane.centreX, dy = p.y - plane.centreY;
    if (plane.distortion)
        plane.distortion->applyDistortionAndLensType(dx, dy, plane, /*centred=*/true);
    const Vector v = plane.matrix * Vector{dx, dy, 0};
    return {v.x + plane.centreX, v.y + plane.centreY, depth, v.w};
}

// Picks the formula for the output's type. The source's focal length matters to planar outputs
// alone; a type without a case passes its point on as the direction.
Direction destinationDirection(const mappingTransform& dst, const _t2DR& p, double sourceFocal)
{
    if (isPerspective(dst.type))
        return homogeneous((dst.matrix * viewPlanePoint(dst, p.x, p.y)).xyz());
    if (isUprightMap(dst.type))
        return uprightMapDirection(dst, p);
    if (isTransverse(dst.type))
        return transverseMapDirection(dst, p);
    if (dst.type == littlePlanet || isFisheye(dst.type))
        return azimuthalDirection(dst, p);
    if (dst.type == pannini)
        return panniniDirection(dst, p);
    if (dst.type == planar)
        return planePoint(dst, p, sourceFocal);
    return Vector{p.x, p.y, p.z};
}

// The source stage yields centred ideal points with their radius in z, which finishLine() turns into pixels.

_t2DR withRadius(double x, double y)
{
    return {x, y, std::sqrt(x * x + y * y)};
}

_t2DR perspectivePoint(double focal, const tvec3<double>& v)
{
    // Refuses what lies behind or beside the camera, where the division would mirror the point or
    // give infinity. Written as a negation, the test catches NaN too.
    if (!(v.z > 0))
        return rejected;
    const double scale = focal / v.z;
    return withRadius(v.x * scale, v.y * scale);
}

/// A point of an ideal equidistant fisheye of `focal`, which reaches past 90 degrees from its axis.
_t2DR fisheyePoint(double focal, const tvec3<double>& v)
{
    const double across = std::hypot(v.x, v.y);
    // On the axis there is no sideways direction to divide by. Straight ahead is the centre;
    // straight behind would be a whole circle of points and is refused.
    if (!(across > 0))
        return v.z > 0 ? _t2DR{0, 0, 0} : rejected;
    // With a focal length of 1000 a direction at 90 degrees gets a radius of 1571, where a flat
    // view has no point.
    const double radius = focal * std::atan2(across, v.z);
    return {v.x / across * radius, v.y / across * radius, radius};
}

/// The source point of direction `v` in the frame of a flat source image.
_t2DR flatSourcePoint(const mappingTransform& image, const tvec3<double>& v)
{
    // The choice must match what applyInverseToLine() expects of this lens, or it would read flat
    // radii as angles.
    if (image.distortion && image.distortion->takesAngularPoints())
        return fisheyePoint(image.focal, v);
    return perspectivePoint(image.focal, v);
}

_t2DR panoramicPoint(const mappingTransform& image, const Vector& v, bool wrap360)
{
    // For a source centred on yaw 0, a direction 10 degrees to the left must be -10 and not 350
    // degrees, which would land far right of the image.
    const double yaw = wrap360 ? fastAtan2(v.x, v.z) : yawOf(v);
    const double pixelsPerRadian = 1 / image.param3;
    const double right = (yaw - image.refYaw) * pixelsPerRadian;
    double down = 0;
    if (image.type == cylindrical) {
        constexpr double besideTheAxis = 1e-12;
        // The tangent of the pitch times the focal length. At the pole the lower bound turns a
        // division by zero into a very distant row, which lies outside the image.
        down = v.y / std::max(std::sqrt(v.x * v.x + v.z * v.z), besideTheAxis) * image.focal + image.offset;
    } else {
        // The pole itself lies on the very edge of a whole sphere, where the samplers find nothing.
        constexpr double pixelsShortOfThePole = 0.01;
        const double steepest = halfPi - pixelsShortOfThePole * image.param3;
        down = (std::max(-steepest, std::min(pitchOf(v), steepest)) + image.refPitch) * pixelsPerRadian;
    }
    const double s = image.derived.sinRoll, c = image.derived.cosRoll;
    const double x = right * c + down * s, y = down * c - right * s;
    // The lens needs the radius in z. Without one, z is a plain 0, which marks the point as valid.
    return image.distortion ? withRadius(x, y) : _t2DR{x, y, 0};
}

// Moves centred points to pixels and leaves those with a negative z untouched, so a rejection made
// earlier reaches the caller. A lens adds the centre itself, hence the early return.
void finishLine(const mappingTransform& image, _t2DR* line, int x0, int x1, int step)
{
    if (image.distortion) {
        image.distortion->applyInverseToLine(line, x0, x1, step, image);
        // The lens reports radii, but vignetting does not apply to a panorama.
        if (isPanoramic(image.type))
            for (int x = x0; x < x1; x += step)
                line[x].z = std::min(line[x].z, 0.0);
        return;
    }
    const double centreX = image.centreX, centreY = image.centreY, invHalfDiagonal = image.invHalfDiagonal;
    for (int x = x0; x < x1; x += step) {
        _t2DR& p = line[x];
        if (p.z >= 0)
            p = {p.x + centreX, p.y + centreY, p.z * invHalfDiagonal};
    }
}

/// Fills a line from `imageDirection(x)`, the direction of column x in the frame of a perspective or panoramic image.
/// It is called once per column, in ascending order.
template <class ImageDirection>
void projectLine(const mappingTransform& image, bool wrap360, _t2DR* line, int x0, int x1, int step,
                 ImageDirection imageDirection)
{
    if (isPanoramic(image.type)) {
        // The panoramic formulas take a homogeneous vector, while the callers supply three
        // components.
        for (int x = x0; x < x1; x += step)
            line[x] = panoramicPoint(image, homogeneous(imageDirection(x)), wrap360);
    } else {
        for (int x = x0; x < x1; x += step)
            line[x] = flatSourcePoint(image, imageDirection(x));
    }
    finishLine(image, line, x0, x1, step);
}

tvec3<double> column(const tmatrix4x4<double>& m, int index)
{
    return {m(0, index), m(1, index), m(2, index)};
}

} // namespace

// Handles one point with the formulas that projectLine() uses for a row, so both ways agree up to
// rounding. A source type without a case returns the direction itself and true, whatever its z.
bool Mapper::directionToSource(const tvec4<double>& v, _t2DR& p) const
{
    const mappingTransform& image = inverseSrc_;
    if (isPerspective(image.type)) {
        p = flatSourcePoint(image, (image.matrix * v).xyz());
    } else if (isPanoramic(image.type)) {
        p = panoramicPoint(image, image.matrix * v, wrap360);
    } else if (image.type == planar) {
        const Vector point = image.matrix * Vector{v.x - image.centreX, v.y - image.centreY, v.z, v.w};
        p = withRadius(point.x, point.y);
    } else {
        p = {v.x, v.y, v.z};
        return true;
    }
    // The point is passed as a line of one column, which keeps lens and centre handling in one
    // place.
    finishLine(image, &p, 0, 1, 1);
    return p.z >= 0;
}

bool Mapper::inverseTransform(_t2DR& p) const
{
    // The direction is held apart from p, which directionToSource() then overwrites with the
    // source pixel.
    if (const Direction direction = destinationDirection(inverseDst_, p, inverseSrc_.focal))
        return directionToSource(*direction, p);
    p = rejected;
    return false;
}

void Mapper::inverseTransformLine(_t2DR* line, int x0, int x1, int step, int y) const
{
    if (x0 >= x1)
        return;
    // The columns between the steps are not visited below and would keep old contents; with step 1
    // each column gets written anyway.
    if (step > 1)
        std::fill(line + x0, line + x1, rejected);
    inverseTransformColumns(line, x0, x1, step, y);
}

void Mapper::inverseTransformColumns(_t2DR* line, int x0, int x1, int step, int y) const
{
    if (x0 >= x1)
        return;
    // The shortcuts need a row whose directions follow a circle or a straight line. A lens on the
    // output view bends its rows, so that case goes pixel by pixel, as do the remaining types.
    const bool sourceIsLinear = isPerspective(inverseSrc_.type) || isPanoramic(inverseSrc_.type);
    if (sourceIsLinear && isUprightMap(inverseDst_.type)) {
        inverseTransformLine_map(line, x0, x1, step, y);
    } else if (sourceIsLinear && isPerspective(inverseDst_.type) && !inverseDst_.distortion) {
        inverseTransformLine_view(line, x0, x1, step, y);
    } else {
        for (int x = x0; x < x1; x += step) {
            line[x] = {double(x), double(y), 0};
            inverseTransform(line[x]);
        }
    }
}

void Mapper::inverseTransformLine_map(_t2DR* line, int x0, int x1, int step, int y) const
{
    const mappingTransform& map = inverseDst_;
    // A row of an upright map has a single pitch, so it is computed and tested once. A refused row
    // is filled whole, skipped columns included.
    const double pitch = pitchOfRow(map, y);
    if (!showsRow(map, pitch)) {
        std::fill(line + x0, line + x1, rejected);
        return;
    }
    // The left end moves by whole steps, or the visited columns would shift: from 0 with step 4
    // they stay 4, 8 and so on. The right end is just a bound and may move by one. Columns between
    // the ends are not tested again.
    for (; x0 < x1 && !showsColumn(map, yawOfColumn(map, x0)); x0 += step)
        line[x0] = rejected;
    for (; x1 > x0 && !showsColumn(map, yawOfColumn(map, x1 - 1)); --x1)
        line[x1 - 1] = rejected;

    // The row is a circle in the image's frame. Walking it by a fixed rotation saves a sine and a cosine per pixel.
    const tmatrix4x4<double> toImage = map.noRotation ? inverseSrc_.matrix : inverseSrc_.matrix * map.matrix;
    // The matrix product with a unit direction, split into the parts multiplied by the sine and
    // the cosine of the yaw and a part that is constant along the row.
    const tvec3<double> right = column(toImage, 0) * std::cos(pitch), ahead = column(toImage, 2) * std::cos(pitch);
    const tvec3<double> centre = column(toImage, 1) * std::sin(pitch) + column(toImage, 3);
    const double firstYaw = yawOfColumn(map, x0), yawStep = step * map.derived.radiansPerColumn;
    const double sinStep = std::sin(yawStep), cosStep = std::cos(yawStep);
    double sinYaw = std::sin(firstYaw), cosYaw = std::cos(firstYaw);
    projectLine(inverseSrc_, wrap360, line, x0, x1, step, [=](int) mutable {
        const tvec3<double> direction = right * sinYaw + ahead * cosYaw + centre;
        // The angle sum formulas: from 30 degrees with a step of 1, the sine becomes 0.5 * 0.99985
        // + 0.86603 * 0.01745 = 0.515. The new sine waits in a variable because the cosine still
        // needs the old one. This state is why columns must be visited in order.
        const double nextSin = sinYaw * cosStep + cosYaw * sinStep;
        cosYaw = cosYaw * cosStep - sinYaw * sinStep;
        sinYaw = nextSin;
        return direction;
    });
}

void Mapper::inverseTransformLine_view(_t2DR* line, int x0, int x1, int step, int y) const
{
    // The row is a straight line in the image's frame.
    const auto directionAt = [&](double x) {
        const Vector world = inverseDst_.matrix * viewPlanePoint(inverseDst_, x, y);
        return (inverseSrc_.matrix * homogeneous(world.xyz())).xyz();
    };
    // Without a lens each stage is linear in x, so the directions at x = 0 and x = width fix the
    // row. Columns are computed from the left edge and not from their neighbour, so rounding
    // errors do not build up.
    const tvec3<double> leftEdge = directionAt(0);
    const tvec3<double> perColumn = (directionAt(inverseDst_.width) - leftEdge) / inverseDst_.width;
    projectLine(inverseSrc_, wrap360, line, x0, x1, step, [=](int x) { return leftEdge + perColumn * double(x); });
}

} // namespace vlx::VxRenderer

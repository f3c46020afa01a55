/*
 * Fits motion models to small samples of matches and tests matches against each other or against a
 * grid of images. Two matches give a similarity; four give a homography, composed from one
 * normalised quad per image through a shared unit frame. The grid test reduces a match to its
 * shift, turns that into the axes of the grid and then judges x and y separately. Nothing is kept
 * between calls. Lengths are in pixels and angles in radians, except the grid's rotation, which is
 * in degrees.
 */
#include "registration/matching/motion_models.h"

#include "core/math/angle_units.h"

#include <numeric>

namespace vlx::VxMatching {
namespace {

using Matrix = tmatrix3x3<double>;

// Below this length a line gives no dependable direction or scale, and the divisions by its length
// could reach zero.
constexpr double shortestBaseline = 0.1; // pixels

double length(_tpointd v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

_tpointd centroidOf(std::span<const IdealMatch> matches, _tpointd IdealMatch::*position)
{
    _tpointd centroid;
    for (const IdealMatch& match : matches)
        centroid = centroid + match.*position * (1 / double(matches.size()));
    return centroid;
}

// Taken per axis and without sign, so a plain shift of all matches leaves it unchanged, while a
// quarter turn swaps its x and y.
_tpointd meanDeviation(std::span<const IdealMatch> matches, _tpointd IdealMatch::*position)
{
    const _tpointd centroid = centroidOf(matches, position);
    _tpointd mean;
    for (const IdealMatch& match : matches) {
        const _tpointd offset = match.*position - centroid;
        mean = mean + _tpointd{std::abs(offset.x), std::abs(offset.y)} * (1 / double(matches.size()));
    }
    return mean;
}

/// Four points of one image, moved and scaled to a mean distance of sqrt(2) from the origin.
struct NormalisedQuad {
    NormalisedQuad(std::span<const IdealMatch, 4> sample, _tpointd IdealMatch::*position)
    {
        const _tpointd centroid = centroidOf(sample, position);
        double meanDistance = 0;
        for (const IdealMatch& match : sample)
            meanDistance += length(match.*position - centroid) / 4;
        // Four coinciding points have no spread to scale by; a factor of 1 avoids the division by
        // zero.
        const double k = meanDistance > 1e-7 ? std::numbers::sqrt2 / meanDistance : 1;
        fromPixels = {{k, 0, -k * centroid.x, 0, k, -k * centroid.y, 0, 0, 1}};
        for (size_t i = 0; i < sample.size(); ++i)
            points[i] = fromPixels * tvec3<double>{(sample[i].*position).x, (sample[i].*position).y, 1};
    }

    /// The homography that takes the three unit vectors and their sum to the points.
    Matrix fromUnitFrame() const
    {
        // By Cramer's rule the three weighted columns add up to a multiple of d, which is the same
        // point in homogeneous coordinates. Three points on one line make the matrix singular.
        const auto& [a, b, c, d] = points;
        const tvec3<double> u = a * dot(d, cross(b, c));
        const tvec3<double> v = b * dot(d, cross(c, a));
        const tvec3<double> w = c * dot(d, cross(a, b));
        return {{u.x, v.x, w.x, u.y, v.y, w.y, u.z, v.z, w.z}};
    }

    Matrix fromPixels;
    std::array<tvec3<double>, 4> points;
};

/// Which way the grid says that image 2 lies: -1, 0 or 1 per axis.
tpoint gridDirection(tGridPair relation)
{
    constexpr tpoint directions[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0}};
    return directions[int(relation)];
}

} // namespace

double angleDelta(double a, double b)
{
    // One correction is enough because both angles lie in -pi..pi: 3 less -3 is 6, which becomes
    // about -0.28.
    const double delta = a - b;
    return delta > pi ? delta - twoPi : delta < -pi ? delta + twoPi : delta;
}

MotionModel instantiateAffineModel(const IdealMatch& a, const IdealMatch& b)
{
    const _tpointd d1 = b.p1 - a.p1;
    const _tpointd d2 = b.p2 - a.p2;
    const double length1 = length(d1);
    const double length2 = length(d2);
    if (length1 < shortestBaseline || length2 < shortestBaseline)
        return {};
    // For d2 = (10, 0) and d1 = (0, 20) these are 0 and 2: a quarter turn at scale 2, which takes
    // d2 to d1.
    const double cosine = (d1.x * d2.x + d1.y * d2.y) / (length2 * length2); // both times the scale
    const double sine = (d1.y * d2.x - d1.x * d2.y) / (length2 * length2);
    return {.matrix = {{cosine, -sine, a.p1.x - (cosine * a.p2.x - sine * a.p2.y), /**/
                        sine, cosine, a.p1.y - (sine * a.p2.x + cosine * a.p2.y), /**/ 0, 0, 1}},
            .turn = (a.turn + b.turn) / 2,
            .scale = length1 / length2};
}

std::optional<MotionModel> instantiateProjectiveModel(std::span<const IdealMatch, 4> sample, double maxW,
                                                      double angleTolerance)
{
    constexpr double turnSpreadFactor = 1.5;
    const auto [least, most] = std::ranges::minmax(sample, {}, &IdealMatch::turn);
    // Tested before any matrix is built, so a sample whose turns disagree costs little. With a
    // tolerance of 0.4, a spread above 0.6 is refused.
    if (std::abs(angleDelta(most.turn, least.turn)) > turnSpreadFactor * angleTolerance)
        return std::nullopt;

    // Four points fix the homography exactly, so it has a closed form. The bounds on w count on the norm 2 and on a
    // positive w at the centroid.
    const NormalisedQuad from(sample, &IdealMatch::p1);
    const NormalisedQuad to(sample, &IdealMatch::p2);
    Matrix normalised = to.fromUnitFrame() * inverse(from.fromUnitFrame());
    const double norm =
        std::sqrt(std::inner_product(normalised.m.begin(), normalised.m.end(), normalised.m.begin(), 0.0));
    // A homography is defined only up to a factor, even a negative one. Without a fixed sign, the
    // test for a positive w below could refuse a good model.
    const double factor = std::copysign(2 / norm, normalised(2, 2));
    for (double& element : normalised.m)
        element *= factor;

    // The last row of both pixel transforms is 0, 0, 1, so w keeps the scale set above.
    MotionModel model{.matrix = inverse(to.fromPixels) * normalised * from.fromPixels};
    for (const IdealMatch& match : sample) {
        const double w = model.w(match.p1);
        if (!(w >= 1 / maxW && w <= maxW)) // also rejects the not-a-number of collinear points
            return std::nullopt;
        model.turn += match.turn / 4;
    }
    return model;
}

bool moveInParallel(const IdealMatch& a, const IdealMatch& b, double minDimension)
{
    constexpr double smallestLengthRatio = 0.96;
    constexpr double baseAngle = toRadians(1);
    constexpr double anglePerDimension = toRadians(9);
    const _tpointd d1 = b.p1 - a.p1;
    const _tpointd d2 = b.p2 - a.p2;
    // The braces select the overload that returns values; the one for two arguments would return
    // references to temporaries.
    const auto [shorter, longer] = std::minmax({length(d1), length(d2)});
    if (shorter < shortestBaseline || shorter < smallestLengthRatio * longer)
        return false;
    const double angle = angleBetween<double>({d1.x, d1.y, 0}, {d2.x, d2.y, 0});
    // The allowance grows with the sum of both lengths: two lines of 500 pixels at a shorter side
    // of 1000 may differ by 10 degrees.
    return angle <= baseAngle + anglePerDimension * (shorter + longer) / minDimension;
}

bool checkGridRotation(std::span<const IdealMatch> matches, double tolerance)
{
    // Deviations of (30, 10) and (10, 30) differ by 20 on each axis, 40 in total.
    const _tpointd difference = meanDeviation(matches, &IdealMatch::p1) - meanDeviation(matches, &IdealMatch::p2);
    return std::abs(difference.x) + std::abs(difference.y) > tolerance;
}

bool checkGridRestriction(const IdealMatch& match, const GridRestriction& grid, tpoint size1, tpoint size2,
                          double toleranceFactor)
{
    // Fractions of the size of image 1.
    constexpr double margin = 0.05;
    constexpr double knownTolerance = 0.05;
    constexpr double toleranceAlongLine = 0.15;
    constexpr double toleranceAcrossLine = 0.03;
    // This also keeps the index into the direction table within bounds.
    if (grid.relation < tGridPair::left || grid.relation > tGridPair::sameCell)
        return true;

    const _tpointd size{double(size1.x), double(size1.y)};
    _tpointd p2 = match.p2;
    if (size2.x != size1.x || size2.y != size1.y) {
        // An image of other size shows its view at another scale; the shift is measured in the pixels of image 1.
        const _tpointd centre2{size2.x / 2.0, size2.y / 2.0};
        // Scaling is about the centres, by the ratio of the diagonals: between 4000 x 3000 and
        // 2000 x 1500, a point 500 pixels right of the centre moves to 1000 pixels right of it.
        p2 = size * 0.5 + (p2 - centre2) * (std::hypot(size.x, size.y) / std::hypot(size2.x, size2.y));
        size2 = size1;
    }
    _tpointd shift = match.p1 - p2;
    _tpointd extent = size;
    if (grid.rotation != 0) {
        const double cosine = std::cos(toRadians(grid.rotation));
        const double sine = std::sin(toRadians(grid.rotation));
        const _tpointd centred = shift - _tpointd{size.x - size2.x, size.y - size2.y} * 0.5;
        shift = {centred.x * cosine - centred.y * sine, centred.x * sine + centred.y * cosine};
        // The box around the turned image: 4000 x 3000 turned by 90 degrees spans 3000 x 4000.
        extent = {std::abs(size.x * cosine) + std::abs(size.y * sine),
                  std::abs(size.x * sine) + std::abs(size.y * cosine)};
    }
    if (grid.relation == tGridPair::sameCell)
        return std::abs(shift.x) <= margin * size.x && std::abs(shift.y) <= margin * size.y;

    const bool overlapKnown = grid.overlap.x > 0 && grid.overlap.y > 0;
    // With a known overlap of 0.25, a neighbour to the right in 4000-pixel images is expected at a
    // shift of 3000, give or take 200 at a factor of 1. On an axis without a step the expected
    // shift is 0 and the tolerance is halved.
    const auto agrees = [&](double offset, int direction, double side, double expected, bool alongLine) {
        if (overlapKnown) {
            const double tolerance = knownTolerance * toleranceFactor * side;
            return std::abs(offset - direction * expected) <= (direction == 0 ? tolerance / 2 : tolerance);
        }
        // With the overlap unknown, the shift need only go the right way by more than 5 % of the
        // side; `toleranceFactor` has no effect here.
        if (direction != 0)
            return offset * direction > margin * side;
        return std::abs(offset) <= (alongLine ? toleranceAlongLine : toleranceAcrossLine) * toleranceFactor * side;
    };
    const tpoint direction = gridDirection(grid.relation);
    return agrees(shift.x, direction.x, size.x, (1 - grid.overlap.x) * extent.x, grid.byRows) &&
           agrees(shift.y, direction.y, size.y, (1 - grid.overlap.y) * extent.y, !grid.byRows);
}

} // namespace vlx::VxMatching

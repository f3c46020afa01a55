#include "registration/matching/sphere_consensus.h"

#include "core/math/angle_units.h"
#include "core/math/random.h"
#include "core/math/vector.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vlx::VxMatching {
namespace {

using Ray = tvec3<double>;

/// The circle angles tried, in degrees: from a lens that hardly passes the usual 180 to rigs of wide lenses.
constexpr double narrowestCircle = 160;
constexpr double widestCircle = 280;
constexpr double circleStep = 2;
/// Samples per circle angle. Most are rejected at once, as their two matches do not lie equally far apart.
constexpr int samplesPerAngle = 400;
/// Two matches closer together than this fix the turn about them too loosely.
constexpr double shortestBase = toRadians(3.0);

Ray rayOf(double x, double y, const ImageCircle& circle, double halfAngle)
{
    const double dx = x - circle.centreX;
    const double dy = y - circle.centreY;
    const double r = std::hypot(dx, dy);
    if (r <= 0)
        return {0, 0, 1};
    const double theta = r / circle.radius * halfAngle;
    const double side = std::sin(theta) / r;
    return {dx * side, dy * side, std::cos(theta)};
}

/// An orthonormal frame built on two rays, the first of them its first axis.
struct Frame {
    std::array<Ray, 3> axes;

    static Frame on(const Ray& a, const Ray& b)
    {
        const Ray normal = cross(a, b).normalized();
        return {{a, normal, cross(a, normal)}};
    }
};

/// The turn that takes the rays of the second image into those of the first.
struct Turn {
    Frame from;
    Frame to;

    Ray operator()(const Ray& v) const
    {
        Ray turned{};
        for (int k = 0; k < 3; ++k)
            turned += to.axes[k] * dot(from.axes[k], v);
        return turned;
    }
};

struct Trial {
    std::vector<int> inliers;
    Turn turn;
};

Trial bestTurn(const std::vector<Ray>& first, const std::vector<Ray>& second, double tolerance, unsigned seed)
{
    const double cosTolerance = std::cos(tolerance);
    const auto count = unsigned(first.size());
    Trial best;
    std::vector<int> inliers;
    inliers.reserve(count);
    for (int sample = 0; sample < samplesPerAngle; ++sample) {
        const unsigned a = unsigned(vlx::rand_r(&seed)) % count;
        const unsigned b = unsigned(vlx::rand_r(&seed)) % count;
        const double base = angleBetween(first[a], first[b]);
        if (a == b || base < shortestBase || std::abs(base - angleBetween(second[a], second[b])) > tolerance)
            continue;
        const Turn turn{Frame::on(second[a], second[b]), Frame::on(first[a], first[b])};
        inliers.clear();
        for (unsigned i = 0; i < count; ++i)
            if (dot(turn(second[i]), first[i]) > cosTolerance)
                inliers.push_back(int(i));
        if (inliers.size() > best.inliers.size())
            best = {inliers, turn};
    }
    return best;
}

/// The widest angle between two of `rays` and the two that span it; {0, -1, -1} for fewer than two.
struct Spread {
    double angle = 0;
    int first = -1;
    int second = -1;
};

Spread spreadOf(const std::vector<Ray>& rays, int without)
{
    // The least cosine is the widest angle; one arc cosine at the end keeps the pass over all pairs cheap.
    double leastCosine = 1;
    Spread widest;
    for (int i = 0; i < int(rays.size()); ++i)
        for (int j = i + 1; j < int(rays.size()); ++j)
            if (i != without && j != without && dot(rays[i], rays[j]) < leastCosine) {
                leastCosine = dot(rays[i], rays[j]);
                widest.first = i;
                widest.second = j;
            }
    widest.angle = std::acos(std::clamp(leastCosine, -1.0, 1.0));
    return widest;
}

/// True where all of `rays` but one lie in a narrow patch far from that one. A turn is drawn from two matches, which it
/// always explains; the rest only confirm it. Matches within `tolerance` (radians) of a turn leave it free about
/// their patch by some twice the tolerance over the patch's width, and a match drawn far beside them sets it alone,
/// confirmed by none. Two lenses of 184 degrees back to back sharing detail along 11 degrees of their rims were so
/// turned some 15 degrees by one false match 150 degrees off.
bool hangsOnOneRay(const std::vector<Ray>& rays, double tolerance)
{
    // The turn about the patch may swing by more than this; a wider patch fixes it nearly, whatever the lone ray says.
    constexpr double loosest = toRadians(5.0);
    // The patch spans less than this share of the angle that the lone ray adds to it.
    constexpr double narrowShare = 0.5;
    const Spread all = spreadOf(rays, -1);
    if (all.first < 0)
        return false;
    return std::ranges::any_of(std::array{all.first, all.second}, [&](int lone) {
        const double patch = spreadOf(rays, lone).angle;
        return patch < narrowShare * all.angle && 2 * tolerance > loosest * patch;
    });
}

} // namespace

bool liesOnBothRims(const _ControlPointPair& match, const ImageCircle& first, const ImageCircle& second)
{
    // Lenses of 182 degrees back to back keep their overlap out of it: it lies where the shares of the two radii add
    // up to 360 / 182, so at most one end of a match lies in the outer hundredth.
    constexpr double innerShare = 0.99;
    return std::hypot(match.x1 - first.centreX, match.y1 - first.centreY) >= innerShare * first.radius &&
           std::hypot(match.x2 - second.centreX, match.y2 - second.centreY) >= innerShare * second.radius;
}

SphereConsensus findSphereConsensus(const ControlPoints& matches, const ImageCircle& first, const ImageCircle& second,
                                    double toleranceDegrees)
{
    constexpr size_t sampleSize = 2;
    SphereConsensus result;
    if (matches.size() < sampleSize || first.radius <= 0 || second.radius <= 0)
        return result;

    const double tolerance = toRadians(toleranceDegrees);
    std::vector<Ray> rays1(matches.size());
    std::vector<Ray> rays2(matches.size());
    Trial best;
    double bestAngle = 0;
    for (double angle = narrowestCircle; angle <= widestCircle; angle += circleStep) {
        const double halfAngle = toRadians(angle / 2);
        for (size_t i = 0; i < matches.size(); ++i) {
            rays1[i] = rayOf(matches[i].x1, matches[i].y1, first, halfAngle);
            rays2[i] = rayOf(matches[i].x2, matches[i].y2, second, halfAngle);
        }
        Trial trial = bestTurn(rays1, rays2, tolerance, unsigned(matches.size()));
        if (trial.inliers.size() > best.inliers.size()) {
            best = std::move(trial);
            bestAngle = angle;
        }
    }
    if (best.inliers.size() <= sampleSize)
        return result;
    const double halfAngle = toRadians(bestAngle / 2);
    std::vector<Ray> inlierRays;
    inlierRays.reserve(best.inliers.size());
    for (const int i : best.inliers)
        inlierRays.push_back(rayOf(matches[size_t(i)].x1, matches[size_t(i)].y1, first, halfAngle));
    if (hangsOnOneRay(inlierRays, tolerance))
        return result;

    // Within both circles: the turned ray lies no further from the first axis than half the circle angle, and the
    // first image's ray, turned back, no further from the second axis.
    const double cosHalf = std::cos(halfAngle);
    const Turn back{best.turn.to, best.turn.from};
    for (size_t i = 0; i < matches.size(); ++i) {
        const Ray in1 = best.turn(rayOf(matches[i].x2, matches[i].y2, second, halfAngle));
        const Ray in2 = back(rayOf(matches[i].x1, matches[i].y1, first, halfAngle));
        result.overlapCount += in1.z >= cosHalf && in2.z >= cosHalf;
    }
    result.inliers = std::move(best.inliers);
    result.overlapCount = std::max(result.overlapCount, int(result.inliers.size()));
    result.circleAngle = bestAngle;
    return result;
}

} // namespace vlx::VxMatching

#include "registration/matching/matching_img_pair.h"
#include "registration/matching/sphere_consensus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace vlx::VxMatching {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// An equidistant circle of `radius` pixels about (600, 600) that spans `angle` degrees.
struct Fisheye {
    ImageCircle circle{600, 600, 580};
    double angle = 200;

    double pixelsPerRadian() const { return circle.radius / (angle / 2 * degree); }

    /// The pixel that shows the ray (x, y, z) of the camera's own frame.
    std::array<double, 2> pixelOf(double x, double y, double z) const
    {
        const double across = std::hypot(x, y), radius = std::atan2(across, z) * pixelsPerRadian();
        return {circle.centreX + x / across * radius, circle.centreY + y / across * radius};
    }
};

/// Matches between two of `lens` back to back, the second turned half a turn about the vertical and tilted by
/// 2 degrees: `count` of the overlap, then `outliers` anywhere in the circles.
ControlPoints backToBack(const Fisheye& lens, int count, int outliers)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(0, 1);
    const double tilt = 2 * degree, reach = lens.angle / 2 * degree;
    ControlPoints points;
    while (int(points.size()) < count) {
        // A direction of the first camera's frame within both circles.
        const double theta = std::acos(1 - 2 * unit(random)), phi = 2 * std::numbers::pi * unit(random);
        const double x = std::sin(theta) * std::cos(phi), y = std::sin(theta) * std::sin(phi), z = std::cos(theta);
        const double y2 = y * std::cos(tilt) - z * std::sin(tilt), z2 = y * std::sin(tilt) + z * std::cos(tilt);
        if (theta > reach || std::acos(-z2) > reach)
            continue;
        const auto [x1, y1] = lens.pixelOf(x, y, z);
        const auto [xb, yb] = lens.pixelOf(-x, y2, -z2);
        points.push_back({.x1 = x1, .y1 = y1, .x2 = xb, .y2 = yb});
    }
    for (int i = 0; i < outliers; ++i) {
        const auto inCircle = [&] {
            const double r = lens.circle.radius * std::sqrt(unit(random)), a = 2 * std::numbers::pi * unit(random);
            return std::array{lens.circle.centreX + r * std::cos(a), lens.circle.centreY + r * std::sin(a)};
        };
        const auto [x1, y1] = inCircle();
        const auto [x2, y2] = inCircle();
        points.push_back({.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
    }
    return points;
}

TEST(SphereConsensus, FindsTheOverlapOfFisheyesBackToBackAndTheAngleOfTheirCircles)
{
    for (const double angle : {190.0, 210.0, 236.0}) {
        SCOPED_TRACE(angle);
        const Fisheye lens{.angle = angle};
        const ControlPoints points = backToBack(lens, 60, 40);
        const SphereConsensus found = findSphereConsensus(points, lens.circle, lens.circle, 1);
        EXPECT_NEAR(found.circleAngle, angle, 2.5);
        ASSERT_GE(found.inliers.size(), 57U);
        EXPECT_LT(found.inliers.back(), 60) << "an outlier was taken";
        EXPECT_GE(found.overlapCount, int(found.inliers.size()));
        EXPECT_GE(double(found.inliers.size()), MatchingImgPair::requiredInliers(found.overlapCount))
            << "too weak to make a link";
    }
}

TEST(SphereConsensus, TakesOnlyMatchesOfTheEdgesOfBothCirclesForRimToRim)
{
    for (const double angle : {184.0, 200.0}) {
        const Fisheye lens{.angle = angle};
        for (const _ControlPointPair& point : backToBack(lens, 200, 0))
            EXPECT_FALSE(liesOnBothRims(point, lens.circle, lens.circle))
                << angle << " " << point.x1 << " " << point.y1;
    }
    const Fisheye lens;
    const double rim = 0.995 * lens.circle.radius, inside = 0.95 * lens.circle.radius;
    const struct {
        double r1, r2;
        bool both;
    } cases[] = {{rim, rim, true}, {rim, inside, false}, {inside, rim, false}};
    for (const auto& [r1, r2, both] : cases) {
        const _ControlPointPair point{.x1 = 600 + r1 * 0.6, .y1 = 600 - r1 * 0.8, .x2 = 600 - r2, .y2 = 600};
        EXPECT_EQ(liesOnBothRims(point, lens.circle, lens.circle), both) << r1 << " " << r2;
    }
}

/// The ray at `theta` degrees from the axis of a camera, `phi` degrees round it from its right.
std::array<double, 3> rayAt(double theta, double phi)
{
    return {std::sin(theta * degree) * std::cos(phi * degree), std::sin(theta * degree) * std::sin(phi * degree),
            std::cos(theta * degree)};
}

TEST(SphereConsensus, RefusesATurnThatOneMatchOffAShortArcSets)
{
    // Two lenses of 184 degrees back to back, the second half a turn about the vertical, share detail along an arc of
    // 16 degrees of their rims. A match far off the arc with the second image turned 2 degrees about the arc's middle
    // agrees with every match on it, so that a turn drawn from it and one of them explains them all.
    const Fisheye lens{.angle = 184};
    const auto match = [&](std::array<double, 3> ray, double turnAboutArc) {
        const auto [x, y, z] = ray;
        const double c = std::cos(turnAboutArc * degree), s = std::sin(turnAboutArc * degree);
        const auto [x1, y1] = lens.pixelOf(x, y, z);
        const auto [x2, y2] = lens.pixelOf(-x, y * c - z * s, -(y * s + z * c));
        return _ControlPointPair{.x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2};
    };
    ControlPoints arc;
    for (int k = 0; k < 10; ++k)
        arc.push_back(match(rayAt(k % 2 ? 89.5 : 90.5, -8 + 16.0 * k / 9), 0));

    const struct {
        const char* offTheArc;
        std::vector<_ControlPointPair> matches;
        bool taken;
    } cases[] = {
        {"one false", {match(rayAt(91, 90), 2)}, false},
        {"two true", {match(rayAt(91, 90), 0), match(rayAt(90, -100), 0)}, true},
    };
    for (const auto& [offTheArc, matches, taken] : cases) {
        SCOPED_TRACE(offTheArc);
        ControlPoints points = arc;
        points.insert(points.end(), matches.begin(), matches.end());
        const SphereConsensus found = findSphereConsensus(points, lens.circle, lens.circle, 1);
        const bool tookOff = std::ranges::any_of(found.inliers, [&](int i) { return i >= int(arc.size()); });
        EXPECT_EQ(tookOff, taken);
        if (taken) {
            EXPECT_EQ(found.inliers.size(), points.size());
        }
    }
}

TEST(SphereConsensus, FindsNoTurnAmongMatchesThatAgreeOnNone)
{
    const Fisheye lens;
    const SphereConsensus found = findSphereConsensus(backToBack(lens, 0, 100), lens.circle, lens.circle, 1);
    EXPECT_LT(double(found.inliers.size()), MatchingImgPair::requiredInliers(found.overlapCount));
}

} // namespace
} // namespace vlx::VxMatching

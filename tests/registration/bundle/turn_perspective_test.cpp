#include "registration/bundle/turn_perspective.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace vlx::VxRegistration {
namespace {

constexpr tpoint frame{600, 800};
constexpr double focal = 4600; ///< pixels: a 200 mm lens on this frame

/// A point of the first frame, about its centre, as the second one sees it.
using Mapping = _tpointd (*)(_tpointd);

/// Where a camera turned by 5 degrees to the right sees what the first saw at `p`.
_tpointd turnedCamera(_tpointd p)
{
    const double turn = 5 * std::numbers::pi / 180, c = std::cos(turn), s = std::sin(turn);
    const double depth = p.x * s + focal * c;
    return {focal * (p.x * c - focal * s) / depth, focal * p.y / depth};
}

/// A scan of the same page shifted, turned by a degree and 2 % larger.
_tpointd scaledScan(_tpointd p)
{
    const double turn = std::numbers::pi / 180, scale = 1.02;
    return {scale * (std::cos(turn) * p.x - std::sin(turn) * p.y) - 400,
            scale * (std::sin(turn) * p.x + std::cos(turn) * p.y) + 12};
}

/// The perspective that a turn of the camera by `turn` radians leaves, shown by a scan of a page that bulges under
/// the lid by as much: with the turn's sign or against it.
_tpointd bowed(_tpointd p, double turn)
{
    const _tpointd flat = scaledScan(p);
    const double depth = 1 + p.x * std::tan(turn) / focal;
    return {flat.x / depth, flat.y / depth};
}

_tpointd bowedWithATurn(_tpointd p)
{
    return bowed(p, 0.15);
}

_tpointd bowedAgainstATurn(_tpointd p)
{
    return bowed(p, -0.15);
}

/// Where a lens that bends by `bend` of the radius at the frame's half diagonal shows `p`, about the frame's centre.
_tpointd bent(_tpointd p, double bend)
{
    const double halfDiagonal = std::hypot(frame.x, frame.y) / 2;
    const double factor = 1 + bend * (p.x * p.x + p.y * p.y) / (halfDiagonal * halfDiagonal);
    return {p.x * factor, p.y * factor};
}

/// The control points of an overlap a third of the frame wide at its right edge, placed to a third of a pixel, with
/// a tenth of them matched to other places, as repeated words are; both frames seen through a lens that bends by
/// `bend`.
VxMatching::ControlPoints overlap(Mapping mapping, unsigned seed, double bend = 0)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> across(100, 300), down(-400, 400), stray(-200, 200);
    std::normal_distribution<double> scatter(0, 0.33);
    VxMatching::ControlPoints points;
    for (int k = 0; k < 200; ++k) {
        const _tpointd p{across(random), down(random)};
        _tpointd q = mapping(p);
        if (k % 10 == 0)
            q = q + _tpointd{stray(random), stray(random)};
        const _tpointd centre{(frame.x - 1) / 2.0, (frame.y - 1) / 2.0};
        const _tpointd seen1 = bent(p, bend), seen2 = bent(q, bend);
        points.push_back({.x1 = seen1.x + centre.x + scatter(random),
                          .y1 = seen1.y + centre.y + scatter(random),
                          .x2 = seen2.x + centre.x + scatter(random),
                          .y2 = seen2.y + centre.y + scatter(random)});
    }
    return points;
}

TEST(TurnPerspective, TellsALongLensFromAScanWhereBothMissAFlatOriginalByLessThanTheirScatter)
{
    // At 200 mm, a similarity misses the turned camera's points by a few tenths of a pixel, as it misses those of
    // the scans through their scatter. A slight bend of the lens bows the points of the overlap against the
    // perspective of the turn: fitted alone, the perspective then came out within the scatter.
    const struct {
        double bend;
        double perspective; ///< as a share of the turn's, 1 / f²
    } lenses[] = {{0, 1}, {0.003, 0.5}, {-0.003, 0.5}, {0.01, 0.5}};
    for (const auto& [bend, perspective] : lenses)
        for (unsigned seed = 1; seed <= 5; ++seed) {
            std::vector<TurnPerspective> scans, photographs;
            for (unsigned pair = 0; pair < 4; ++pair) {
                scans.push_back(turnPerspective(overlap(scaledScan, 10 * seed + pair), frame, frame));
                photographs.push_back(turnPerspective(overlap(turnedCamera, 10 * seed + pair, bend), frame, frame));
                EXPECT_NEAR(photographs.back().shown * focal * focal, 1, perspective)
                    << "bend " << bend << ", seed " << seed << ", pair " << pair;
            }
            const TurnPerspective scanned = pooledTurnPerspective(scans), shot = pooledTurnPerspective(photographs);
            EXPECT_LT(std::abs(scanned.significance()), 3) << "seed " << seed;
            EXPECT_LT(std::abs(scanned.bendSignificance()), 3) << "seed " << seed;
            EXPECT_GT(shot.significance(), 6) << "bend " << bend << ", seed " << seed;
            if (bend != 0) {
                EXPECT_NEAR(shot.bend / bend, 1, 0.3) << "bend " << bend << ", seed " << seed;
            }
        }
}

TEST(TurnPerspective, TellsTheBowsOfAFoldedPageFromTheTurnsOfACamera)
{
    // Scans of a page that bulges or was folded miss a flat original by more than their own error, and each overlap
    // shows a perspective of its own, as clearly as a turn does but of either sign. A turn's points the same way in
    // every pair, through a bent lens too, and one pair at odds, as on a near object, does not overturn that.
    for (unsigned seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        std::vector<TurnPerspective> folded, flat;
        for (unsigned pair = 0; pair < 6; ++pair) {
            folded.push_back(turnPerspective(
                overlap(pair % 2 == 0 ? bowedWithATurn : bowedAgainstATurn, 10 * seed + pair), frame, frame));
            flat.push_back(turnPerspective(overlap(scaledScan, 10 * seed + pair), frame, frame));
        }
        EXPECT_TRUE(pointEitherWay(folded));
        EXPECT_FALSE(showTurnedCamera(flat));
        EXPECT_FALSE(pointEitherWay(flat));
        for (const double bend : {0.0, 0.003, -0.003, 0.01}) {
            std::vector<TurnPerspective> photographs;
            for (unsigned pair = 0; pair < 6; ++pair)
                photographs.push_back(turnPerspective(overlap(turnedCamera, 10 * seed + pair, bend), frame, frame));
            EXPECT_TRUE(showTurnedCamera(photographs)) << "bend " << bend;
            EXPECT_FALSE(pointEitherWay(photographs)) << "bend " << bend;
            photographs.back() = turnPerspective(overlap(bowedAgainstATurn, 10 * seed + 9), frame, frame);
            EXPECT_FALSE(pointEitherWay(photographs)) << "bend " << bend << ", one pair at odds";
        }
    }
}

TEST(TurnPerspective, TellsNothingFromTooFewPoints)
{
    VxMatching::ControlPoints points = overlap(turnedCamera, 1);
    points.resize(6);
    const TurnPerspective few = turnPerspective(points, frame, frame);
    EXPECT_EQ(few.significance(), 0);
    EXPECT_EQ(pooledTurnPerspective({few}).significance(), 0);
}

} // namespace
} // namespace vlx::VxRegistration

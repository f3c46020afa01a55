/*
 * Renders tone curves into tables of 257 floats and compares single entries with values worked out
 * by hand, then does the same for the cubic interpolation functions at single positions. All
 * tables come from one helper, which also checks that nothing was written next to the table.
 */
#include "color/tone/cubic_interpolation.h"
#include "color/tone/tone_curve.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vlx {
namespace {

// Entry i stands for the input i / 256, so 257 entries hit both 0 and 1 exactly.
constexpr int size = 257;

std::vector<float> rendered(tCurveMode mode, const std::vector<tpointf>& points)
{
    constexpr float guard = -7;
    // The table is the middle third. A write slightly outside it still lands in this vector, and
    // the entries directly before and after the table reveal it.
    std::vector<float> memory(3 * size, guard);
    ToneCurve::renderCurve(mode, points, &memory[size], size);
    EXPECT_EQ(memory[size - 1], guard);
    EXPECT_EQ(memory[2 * size], guard);
    return {&memory[size], &memory[2 * size]};
}

TEST(ToneCurve, TheDiagonalIsTheIdentity)
{
    const std::vector<float> line = rendered(tCurveMode::lines, {{0, 0}, {1, 1}});
    const std::vector<float> spline = rendered(tCurveMode::spline, {{0, 0}, {1, 1}});
    for (int i = 0; i < size; ++i) {
        EXPECT_FLOAT_EQ(line[i], i / 256.0f);
        EXPECT_NEAR(spline[i], i / 256.0f, 0.51 / 256);
    }
}

TEST(ToneCurve, IsLevelOutsideItsPointsAndStaysInsideTheTable)
{
    for (const tCurveMode mode : {tCurveMode::spline, tCurveMode::lines}) {
        EXPECT_EQ(rendered(mode, {{0.5f, 0.7f}}), std::vector<float>(size, 0.7f));
        const std::vector<float> table = rendered(mode, {{0.2f, 0.3f}, {0.8f, 0.6f}});
        // Entry 50 lies at 0.195, just before the first point, and entry 206 at 0.805, just after
        // the last. Entry 128 is halfway between the points, hence the mean of 0.3 and 0.6.
        EXPECT_EQ(table[50], 0.3f);
        EXPECT_NEAR(table[128], 0.45f, 0.002);
        EXPECT_EQ(table[206], 0.6f);

        // Only the guards inside the helper check these: no points, descending points outside 0 to
        // 1, and positions that are huge or NaN.
        rendered(mode, {});
        rendered(mode, {{1.5f, 0}, {-0.5f, 1}});
        rendered(mode, {{-1e30f, 0}, {1e30f, 1}, {NAN, NAN}});
    }
}

TEST(CubicInterpolation, KeepsLinesStraightAndPlateausLevel)
{
    // The slope is 2 up to x = 4 and 0 from there, so 4.5 must not overshoot 8, and 9, past the
    // last point, holds the last value.
    const MonotoneCubicInterpolation curve({{0, 0}, {1, 2}, {3, 6}, {4, 8}, {6, 8}});
    EXPECT_FLOAT_EQ(curve.get_interpolated_value(1.5f), 3);
    EXPECT_FLOAT_EQ(curve.get_interpolated_value(4.5f), 8);
    EXPECT_FLOAT_EQ(curve.get_interpolated_value(9), 8);

    // The first argument is the position between the two middle values: 1 + 0.25 among four
    // values, 2 + 0.25 among six.
    EXPECT_FLOAT_EQ(hdr::interpolateCubicMonotonic(0.25f, 0, 1, 2, 3), 1.25f);
    EXPECT_FLOAT_EQ(hdr::interpolateCubicMonotonicFritschCarlson(0.25f, 0, 1, 2, 3, 4, 5), 2.25f);
    // Between steep neighbours both tangents are cut: to 3, and to 3 / sqrt(2).
    EXPECT_FLOAT_EQ(hdr::interpolateCubicMonotonic(0.25f, -50, 0, 1, 51), 0.4375f);
    // With both tangents m, the cubic from 0 to 1 is 0.15625 + 0.09375 m at a quarter: 0.4375 for
    // m = 3, and 0.3551 for m = 2.1213.
    EXPECT_NEAR(hdr::interpolateCubicMonotonicFritschCarlson(0.25f, -100, -50, 0, 1, 51, 101), 0.3551, 1e-4);
}

} // namespace
} // namespace vlx

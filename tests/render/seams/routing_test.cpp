/*
 * Checks the routing of seams along outlines, from single paths to whole contours. PathSearch is
 * measured against a slow reference that uses the same cost rule. Contours are found in a mask and
 * drawn back into it. reroutedSquare() joins the parts: it finds the outline of a square, marks
 * the stretches that may move, replaces them by cheaper paths and redraws the mask, which the last
 * two tests then probe at single pixels.
 */
#include "gray_images.h"
#include "render/seams/contour_drawer.h"
#include "render/seams/path_finder.h"
#include "render/seams/seam_guides.h"

#include <gtest/gtest.h>

namespace vlx::VxRenderer {
namespace {

using test::grayImage;

// A distance of exactly 1 along the longer axis allows diagonal steps but neither gaps nor
// repeated pixels.
void expectConnected(const PixelPath& path)
{
    for (size_t i = 1; i < path.size(); ++i)
        EXPECT_EQ(std::max(std::abs(path[i].x - path[i - 1].x), std::abs(path[i].y - path[i - 1].y)), 1) << i;
}

/// Relaxes every pixel until nothing changes.
double slowCheapestCost(const StreamImage& energy, tpoint start, tpoint goal)
{
    // 1e9 means not reached, and it is what comes back for a goal behind walls.
    std::vector<double> cost(energy.width() * energy.height(), 1e9);
    const auto at = [&](tpoint p) -> double& { return cost[p.y * energy.width() + p.x]; };
    at(start) = 0;
    // `before` starts out empty and so differs from `cost`, which makes the first sweep run.
    for (std::vector<double> before; before != cost;) {
        before = cost;
        for (int i = 0; i < std::ssize(cost); ++i) {
            const tpoint p{i % energy.width(), i / energy.width()};
            const int value = energy.getPixel8bit(p);
            // k counts through the 3 x 3 block around p; k = 4 is p itself, which can never lower
            // its own cost. Entering a pixel costs its energy plus 0.4, diagonally as much as
            // straight, and the start is free. Impassable pixels are never entered and keep 1e9.
            for (int k = 0; k < 9 && value != impassable; ++k)
                if (const tpoint from = p + tpoint{k % 3 - 1, k / 3 - 1}; energy.bounds().contains(from))
                    at(p) = std::min(at(p), at(from) + value + 0.4);
        }
    }
    return at(goal);
}

TEST(PathSearch, FindsTheCheapestPathEveryTimeItIsAsked)
{
    std::minstd_rand random(3);
    const auto energy =
        grayImage(30, 24, [&](int x, int) { return x % 29 != 0 && random() % 6 == 0 ? impassable : random() % 255; });
    // One search serves all five queries, so anything left over from an earlier one would show up
    // in a later cost.
    PathSearch search(*energy, energy->bounds(), /*singleRowOverlap=*/false);
    for (int y = 0; y < 24; y += 5) {
        const tpoint start{0, y}, goal{29, 23 - y};
        const PixelPath path = search.cheapestPath(start, goal);
        ASSERT_FALSE(path.empty());
        EXPECT_TRUE(path.front() == start && path.back() == goal);
        expectConnected(path);
        double cost = 0;
        for (size_t i = 1; i < path.size(); ++i)
            cost += energy->getPixel8bit(path[i]) + 0.4;
        // The costs are compared rather than the pixels, since several paths may be equally cheap.
        EXPECT_NEAR(cost, slowCheapestCost(*energy, start, goal), 1e-6);
    }
}

TEST(PathSearch, NeitherCrossesAWallNorLeavesItsRectangle)
{
    const auto energy = grayImage(20, 20, [](int x, int y) { return x == 10 && y < 15 ? impassable : 0; });
    // The wall fills column 10 in rows 0 .. 14, the full height of this rectangle. One more row,
    // 15, opens the way round.
    EXPECT_TRUE(PathSearch(*energy, {0, 0, 20, 15}, false).cheapestPath({2, 2}, {18, 2}).empty());
    EXPECT_FALSE(PathSearch(*energy, {0, 0, 20, 16}, false).cheapestPath({2, 2}, {18, 2}).empty());
}

TEST(PathSearch, InASingleRowItShunsTheOuterQuarter)
{
    const auto energy = grayImage(40, 60, [](int, int) { return 1; });
    EXPECT_EQ(PathSearch(*energy, energy->bounds(), /*singleRowOverlap=*/false).cheapestPath({3, 0}, {3, 59}).at(30).x,
              3);
    // The outer quarter of 40 columns is 0 .. 9. Since diagonal steps cost no more than straight
    // ones, swinging from column 3 to 10 and back still takes 59 steps, and index 30 is still row
    // 30.
    EXPECT_GE(PathSearch(*energy, energy->bounds(), /*singleRowOverlap=*/true).cheapestPath({3, 0}, {3, 59}).at(30).x,
              10);
}

TEST(Contours, RedrawingRestoresAShapeExceptTheRimOfItsHole)
{
    const auto shape = [](int x, int y, const trect& hole) {
        const bool inside = std::hypot(x - 12, y - 14) < 11.5 || trect{10, 0, 40, 5}.contains({x, y}) ||
                            trect{30, 20, 36, 30}.contains({x, y});
        return inside && !hole.contains({x, y}) ? 255 : 0;
    };
    const auto mask = grayImage(40, 30, [&](int x, int y) { return shape(x, y, {9, 11, 14, 16}); });
    const std::vector<Contour> contours = findContours(*mask, mask->bounds());
    // The disc and the bar at the top overlap and share one outline; the hole and the separate
    // block add one each.
    EXPECT_EQ(contours.size(), 3u);
    ContourDrawer::run(contours, *mask);
    EXPECT_TRUE(test::samePixels(*mask, *grayImage(40, 30, [&](int x, int y) {
        // The hole comes back one pixel larger on each side, 7 x 7 instead of 5 x 5.
        return shape(x, y, {8, 10, 15, 17});
    })));
}

/// The square 10 .. 49 after routing, with `covered` saying where its outline may move.
std::unique_ptr<StreamImage> reroutedSquare(const StreamImage& covered, const StreamImage& energy)
{
    auto mask = grayImage(60, 60, [](int x, int y) { return trect{10, 10, 50, 50}.contains({x, y}) ? 255 : 0; });
    std::vector<Contour> contours = findContours(*mask, mask->bounds());
    detectMoveableSegments(contours.at(0), covered);
    insertOptimizedPaths(contours[0], PathFinder(energy, energy.bounds(), /*singleRowOverlap=*/false).run(contours[0]));
    // Starting with the last segment's start also checks the step that closes the contour.
    PixelPath outline{contours[0].back().start};
    std::ranges::transform(contours[0], std::back_inserter(outline), &_Segment::start);
    expectConnected(outline);
    ContourDrawer::run(contours, *mask);
    return mask;
}

TEST(PathFinder, AFreeOutlineShrinksAroundItsIsland)
{
    // With an even cost of 5 the shortest loop is the cheapest, but it cannot cross the island and
    // has to stay around it.
    const auto energy = grayImage(60, 60, [](int x, int y) {
        return trect{25, 25, 35, 35}.contains({x, y}) ? impassable : 5;
    });
    const auto mask = reroutedSquare(*grayImage(60, 60, [](int, int) { return coverage::both; }), *energy);
    for (const tpoint corner : {tpoint{25, 25}, {34, 25}, {25, 34}, {34, 34}})
        EXPECT_EQ(mask->getPixel8bit(corner), side::accumulated);
    EXPECT_EQ(mask->getPixel8bit({15, 45}), side::layer);
}

TEST(PathFinder, ARouteDoesNotCutOffAGapButStillImprovesAroundIt)
{
    // Only the right side is fixed, so the stretch wraps past the contour's start; its short cut would drop the gap.
    const auto covered = grayImage(60, 60, [](int x, int) { return x < 45 ? coverage::both : coverage::accumulated; });
    // The direct way between the ends of the fixed side would run down near column 44 and leave
    // the block at columns 30 .. 35 to the layer. The route has to pass left of the block, yet may
    // still give up the corner at (10, 10).
    const auto energy = grayImage(60, 60, [](int x, int y) {
        return x >= 45 || trect{30, 27, 36, 33}.contains({x, y}) ? impassable : 5;
    });
    const auto mask = reroutedSquare(*covered, *energy);
    EXPECT_EQ(mask->getPixel8bit({32, 30}), side::accumulated);
    EXPECT_EQ(mask->getPixel8bit({48, 30}), side::accumulated);
    EXPECT_EQ(mask->getPixel8bit({10, 10}), side::layer);
}

} // namespace
} // namespace vlx::VxRenderer

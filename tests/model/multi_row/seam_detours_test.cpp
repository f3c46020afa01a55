#include "model/multi_row/seam_detours.h"

#include <gtest/gtest.h>

#include <utility>

namespace vlx {
namespace {

std::vector<std::vector<int>> linked(int count, const std::vector<std::pair<int, int>>& links)
{
    std::vector<std::vector<int>> neighbours(static_cast<size_t>(count));
    for (const auto& [a, b] : links) {
        neighbours[size_t(a)].push_back(b);
        neighbours[size_t(b)].push_back(a);
    }
    return neighbours;
}

TEST(LinkResistance, AddsUpAlongAWayAndSharesItBetweenWaysSideBySide)
{
    // Worked by hand as resistors of one ohm.
    const struct {
        const char* links;
        int count;
        std::vector<std::pair<int, int>> pairs;
        int a, b;
        double ohms;
    } cases[] = {
        {"one way of five pairs", 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}, 0, 5, 5},
        {"two ways of four pairs each", 8, {{0, 1}, {1, 2}, {2, 3}, {3, 7}, {0, 4}, {4, 5}, {5, 6}, {6, 7}}, 0, 7, 2},
        {"a ring of eight open between its ends", 8, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}, 0, 7, 7},
        // Across a square of four, two ways of two pairs: one ohm; a diagonal beside them halves it.
        {"across a square", 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 0, 2, 1},
        {"across a square with its diagonal", 4, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}, 0, 2, 0.5},
        // Two rails of six joined at every rung but the first, whose overlap 0-6 is: the shortest way round has three
        // pairs, and the ladder holds it as firmly as 2.73 pairs, a little more than an endless one's 1 + sqrt(3).
        {"a ladder missing its first rung",
         12,
         {{0, 1},
          {1, 2},
          {2, 3},
          {3, 4},
          {4, 5},
          {6, 7},
          {7, 8},
          {8, 9},
          {9, 10},
          {10, 11},
          {1, 7},
          {2, 8},
          {3, 9},
          {4, 10},
          {5, 11}},
         0,
         6,
         2.7320574},
        {"images that no way leaves alone count apart", 5, {{0, 1}, {1, 2}, {3, 4}}, 0, 2, 2},
    };
    for (const auto& [links, count, pairs, a, b, ohms] : cases) {
        SCOPED_TRACE(links);
        EXPECT_NEAR(linkResistance(a, b, linked(count, pairs)), ohms, 1e-6);
    }
}

} // namespace
} // namespace vlx

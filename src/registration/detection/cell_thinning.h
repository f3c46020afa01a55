#pragma once

#include "core/math/rect.h"

#include <algorithm>
#include <vector>

namespace vlx::VxDetection {

/// Keeps the `keepPerCell` (at least one) points with the highest `response` in every cell of a grid. `cellOf` gives
/// the position of a point in cells. The points come back by cell row, then column, then falling response; of equal
/// ones the earlier is preferred.
template <typename Point, typename CellOf>
void keepStrongestPerCell(std::vector<Point>& points, int keepPerCell, CellOf cellOf)
{
    struct Rank {
        int row, column;
        float weakness;
        size_t index;
        auto operator<=>(const Rank&) const = default;
    };
    std::vector<Rank> ranks;
    ranks.reserve(points.size());
    for (const Point& point : points) {
        const tpointf cell = cellOf(point);
        ranks.push_back({std::max(int(cell.y), 0), std::max(int(cell.x), 0), -point.response, ranks.size()});
    }
    std::sort(ranks.begin(), ranks.end());

    const size_t keep = std::max(keepPerCell, 1);
    std::vector<Point> kept;
    kept.reserve(points.size());
    for (size_t i = 0; i < ranks.size(); ++i)
        if (i < keep || ranks[i - keep].row != ranks[i].row || ranks[i - keep].column != ranks[i].column)
            kept.push_back(points[ranks[i].index]);
    points = std::move(kept);
}

} // namespace vlx::VxDetection

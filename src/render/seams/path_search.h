#pragma once

#include "render/seams/contour.h"

#include <array>
#include <cstddef>

namespace vlx::VxRenderer {

/// Finds cheapest 8-connected paths through a rectangle of an energy image. Entering a pixel costs its energy plus 0.4,
/// straight or diagonally; impassable pixels are never entered. The result depends on nothing but the input.
///
/// It holds two bytes per pixel of the rectangle. One object serves one thread; any number may work at once.
class PathSearch {
public:
    /// With `singleRowOverlap`, pixels in the left and the right quarter of the image cost extra.
    PathSearch(const StreamImage& energy, const trect& rect, bool singleRowOverlap);

    /// Empty when the two cannot be joined.
    PixelPath cheapestPath(tpoint start, tpoint goal);

    /// A path that leaves `start` upwards and returns to it around `ref`, which lies in the same row and not to its
    /// right. Empty when there is none.
    PixelPath cheapestCycle(tpoint start, tpoint ref);

private:
    using Index = ptrdiff_t;

    template <class StepRule>
    PixelPath search(tpoint start, tpoint goal, StepRule allowed);
    PixelPath recoverPath(Index from, Index to) const;
    Index indexOf(tpoint p) const { return (p.y - rect_.top + 1) * stride_ + (p.x - rect_.left + 1); }
    tpoint pointAt(Index index) const
    {
        return {int(index % stride_) + rect_.left - 1, int(index / stride_) + rect_.top - 1};
    }

    trect rect_;
    Index stride_;
    std::array<Index, 8> offsets_;
    // Both grids have a frame of one impassable pixel, which spares the search all bounds tests.
    std::vector<uint8_t> energy_;
    std::vector<uint8_t> reachedBy_;
    std::vector<int> columnPrices_;
    std::vector<std::vector<tpoint>> buckets_; ///< the open pixels, by their cost modulo the number of buckets
};

} // namespace vlx::VxRenderer

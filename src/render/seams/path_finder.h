#pragma once

#include "core/threads/progress.h"
#include "render/seams/path_search.h"

namespace vlx::VxRenderer {

/// Finds the cheapest route for the movable stretches of seam contours.
///
/// A route must not pass on the other side of a gap in the overlap than the stretch did. One that does is cut into
/// four at points of low energy, which are routed again; a piece that still does after two rounds keeps its course.
class PathFinder {
public:
    /// `energy` is borrowed; routes stay inside `rect`. In a single-row overlap gaps are not looked for.
    PathFinder(const StreamImage& energy, const trect& rect, bool singleRowOverlap, ProgressCallback progress = {});

    /// The stretches of `contour`, or their pieces, with their routes.
    std::vector<MoveablePath> run(const Contour& contour);

private:
    void route(const Contour& contour, MoveablePath stretch, int splitsLeft, std::vector<MoveablePath>& routed);
    PixelPath optimizeMoveablePath(const Contour& contour, const MoveablePath& stretch);
    bool checkOptimizedPathForHoles(const Contour& contour, const MoveablePath& stretch) const;
    std::array<MoveablePath, 4> splitPaths(const Contour& contour, const MoveablePath& stretch) const;

    const StreamImage& energy_;
    PathSearch search_;
    bool checkHoles_;
    ProgressCallback progress_;
};

} // namespace vlx::VxRenderer

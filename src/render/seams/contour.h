#pragma once

#include "core/math/rect.h"

#include <vector>

namespace vlx::VxRenderer {

class StreamImage;

/// One step of a contour. It ends where the next one starts, on one of the eight neighbours of `start`.
struct _Segment {
    tpoint start;
    bool startMoveable = false; ///< the point lies in the overlap, so the seam may be moved away from it
};

/// A closed outline: the last segment ends at the start of the first.
using Contour = std::vector<_Segment>;

/// Neighbouring pixels from one end of a route to the other, both included. A cycle ends on its first pixel.
using PixelPath = std::vector<tpoint>;

/// A stretch of a contour between two fixed points, and the route that is to replace it.
struct MoveablePath {
    int first = 0;  ///< the segment that leads to the first movable point
    int last = 0;   ///< the segment that leaves the last movable point; below `first` when the stretch wraps
    PixelPath path; ///< from the first to the last movable point; empty when the stretch stays

    bool isWholeContour() const { return first == 0 && last == 0; }
    /// The number of movable points. They are the starts of the segments after `first`.
    int length(const Contour& contour) const
    {
        return last > first ? last - first : last - first + int(contour.size());
    }
    /// The index of the segment that starts at movable point `k`.
    int indexOf(int k, const Contour& contour) const { return (first + 1 + k) % int(contour.size()); }
};

/// The outlines of the accumulated side of `mask` and of its holes, within `area`, in steps between 4-neighbours.
/// The mask's pixels along them are changed.
std::vector<Contour> findContours(StreamImage& mask, const trect& area);

/// Frees the points that both images cover, except those on the border of the canvas.
void detectMoveableSegments(Contour& contour, const StreamImage& covered);

/// The longest stretches of movable points.
std::vector<MoveablePath> findMoveablePaths(const Contour& contour);

/// Replaces each stretch that has a route by it.
void insertOptimizedPaths(Contour& contour, const std::vector<MoveablePath>& stretches);

} // namespace vlx::VxRenderer

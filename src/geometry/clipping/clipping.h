#pragma once

#include "core/math/rect.h"
#include "geometry/clipping/frustum.h"
#include "geometry/mapping/mapper.h"

#include <functional>
#include <vector>

namespace vlx::VxRenderer {

/// Works out which rectangles of a destination a source image can reach, so that only those are rendered.
class Clipping {
public:
    static constexpr int samplesPerSide = 32;

    /// Receives the edges of the visible triangles of a rectilinear view, for diagnostic drawing.
    using EdgeDrawer = std::function<void(const _tpointd& from, const _tpointd& to)>;

    /// `src` and `dst` are forward records; for a rectilinear `dst`, `src` must lead into camera space.
    /// With `noClipping` every outline reaches the whole rectangle.
    Clipping(const mappingTransform& src, const mappingTransform& dst, bool noClipping);

    /// Appends the parts of `rect` that the image with this outline (source pixels, clockwise) can reach: two for an
    /// image across the seam of a panorama. Right and bottom are exclusive. False when there is none.
    bool boundingBox(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out,
                     const EdgeDrawer& drawer = {}) const;

    /// The same for a path of destination pixels, with a margin of one pixel.
    static bool boundingBoxOfPath(const std::vector<_t2DR>& path, const trect& rect, std::vector<trect>& out);

    /// Cuts a segment to `rect` in place; false when nothing of it remains.
    static bool clipLine(_tpointd& a, _tpointd& b, const trect& rect);

private:
    bool boundingBox_recti(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out,
                           const EdgeDrawer& drawer) const;
    bool boundingBox_document(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out) const;
    bool boundingBox_angular(const std::vector<_t2DR>& outline, const trect& rect, std::vector<trect>& out) const;

    Mapper mapper_;
    bool noClipping_;
};

} // namespace vlx::VxRenderer

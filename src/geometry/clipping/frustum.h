#pragma once

#include "geometry/mapping_transform.h"

#include <vector>

namespace vlx::VxRenderer {

/// The plane a x + b y + c z + d = 0. Distances are positive on the side that (a, b, c) points to.
struct Plane {
    tvec3<double> normal;
    double offset = 0;

    double distance(const tvec3<double>& p) const { return dot(normal, p) + offset; }
};

/// The part of space that a rectilinear view shows.
class Frustum {
public:
    using Polygon = std::vector<tvec3<double>>;

    /// `view` is the forward record of the view.
    explicit Frustum(const mappingTransform& view);

    /// The visible part of a convex polygon; empty when there is none.
    Polygon clip(Polygon polygon) const;

private:
    std::array<Plane, 5> planes_;
};

} // namespace vlx::VxRenderer

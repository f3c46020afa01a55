#pragma once

#include "core/math/matrix.h"
#include "core/math/rect.h"
#include "registration/matching/ransac_options.h"

#include <optional>
#include <span>

namespace vlx::VxMatching {

/// A candidate match as an ideal camera would have seen it.
struct IdealMatch {
    _tpointd p1, p2;
    double turn; ///< Orientation of the feature in image 1 less that in image 2, in -pi..pi.
};

/// How two images lie to each other. Similarities map image 2 to image 1, homographies image 1 to image 2.
struct MotionModel {
    tmatrix3x3<double> matrix;
    double turn = 0;  ///< The `turn` to expect of a true match.
    double scale = 1; ///< 1 for homographies.

    /// The homogeneous coordinate of a mapped point.
    double w(_tpointd p) const { return matrix(2, 0) * p.x + matrix(2, 1) * p.y + matrix(2, 2); }
    /// The mapped point, not yet divided by w().
    _tpointd map(_tpointd p) const
    {
        return {matrix(0, 0) * p.x + matrix(0, 1) * p.y + matrix(0, 2),
                matrix(1, 0) * p.x + matrix(1, 1) * p.y + matrix(1, 2)};
    }
};

/// a - b brought into -pi..pi, for angles inside that range.
double angleDelta(double a, double b);

/// The similarity through two matches; the identity when they practically coincide.
MotionModel instantiateAffineModel(const IdealMatch& a, const IdealMatch& b);

/// The homography through four matches, scaled so that w is near 1 where the perspective changes little. None when
/// w leaves 1 / `maxW`..`maxW` at one of them or their turns differ by more than 1.5 x `angleTolerance` radians.
std::optional<MotionModel> instantiateProjectiveModel(std::span<const IdealMatch, 4> sample, double maxW,
                                                      double angleTolerance);

/// Two matches differ by little more than one shift: the line between them keeps its length and its direction.
/// `minDimension` is the shorter side of image 1.
bool moveInParallel(const IdealMatch& a, const IdealMatch& b, double minDimension);

/// The matches spread differently in the two images, as they do after a turn of the camera: their mean deviations from
/// the centroid, in x and y together, differ by more than `tolerance` pixels.
bool checkGridRotation(std::span<const IdealMatch> matches, double tolerance);

/// Whether a match agrees with the places of the two images in the grid. `toleranceFactor` widens the test.
bool checkGridRestriction(const IdealMatch& match, const GridRestriction& grid, tpoint size1, tpoint size2,
                          double toleranceFactor);

} // namespace vlx::VxMatching

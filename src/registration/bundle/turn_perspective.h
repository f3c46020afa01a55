#pragma once

#include "core/math/rect.h"
#include "registration/control_point.h"

#include <vector>

namespace vlx::VxRegistration {

/// The perspective that a turn of the camera about its centre leaves between two photographs, as a pair's control
/// points show it.
///
/// Through one lens of focal length f, in pixels, a turn takes the points of the first image, about its centre, to
/// those of the second by a homography whose perspective row points against the shift t of the first image's centre
/// in the second, with the length |t| / f². Scans of one flat original show none: their points are shifted, turned
/// and scaled, and what perspective the scatter of their points leaves points either way. A radial bend of the lens
/// also bows the points of a narrow overlap, so it is fitted with the perspective, which it would otherwise hide.
struct TurnPerspective {
    /// 1 / f² in 1 / pixels² of the first image, as the pair shows it against its shift: negative where the
    /// perspective points with the shift, as no turn makes it; 0 where the pair does not tell.
    double shown = 0;
    /// The standard error of `shown` from the scatter of the points about the fit; infinite where the pair does not
    /// tell.
    double error = 0;
    /// The radial bend of the lens that the pair shows: the share by which the lens moves a point at the first
    /// image's half diagonal from its centre further out, as in both images alike; 0 for a scanner, which has no lens
    /// to bend.
    double bend = 0;
    /// The standard error of `bend`, as `error` is that of `shown`.
    double bendError = 0;

    /// In standard errors.
    double significance() const { return error > 0 ? shown / error : 0; }
    double bendSignificance() const { return bendError > 0 ? bend / bendError : 0; }
};

/// The perspective of the `points` of a pair whose images have `size1` and `size2` full-size pixels, fitted with a
/// free shift, linear map and bend, once the quarter of the points that miss that fit most, as matches of repeated
/// words and patterns do, are set aside.
TurnPerspective turnPerspective(const VxMatching::ControlPoints& points, tpoint size1, tpoint size2);

/// The perspective that `pairs` show together, each weighted by its error.
TurnPerspective pooledTurnPerspective(const std::vector<TurnPerspective>& pairs);

/// Whether the perspective that `pairs` show together (pooledTurnPerspective()) stands clear of their scatter, as that
/// of photographs taken by a camera turned about its lens does, however long the lens. Scans of one flat original
/// show none, also where the page bulges or was folded and their points miss a flat original by more than their own
/// error.
bool showTurnedCamera(const std::vector<TurnPerspective>& pairs);

/// Whether the perspectives of `pairs` that stand clear of their scatter point with the shift, as no turn of a camera
/// makes them, in two pairs or more and in a third of those that stand clear: as between scans of a page that bulges
/// or was folded, whose points bow either way. Through a camera turned about its lens every clear one points against
/// the shift, also where the frames were taken at unlike focal lengths.
bool pointEitherWay(const std::vector<TurnPerspective>& pairs);

/// Which of the points with `misses` are kept where the `strayShare` that miss most are set aside.
std::vector<char> leastMissing(const std::vector<double>& misses, double strayShare);

} // namespace vlx::VxRegistration

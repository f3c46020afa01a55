#pragma once

// The terms in which upright lines are read: the bins of the tilts they tell, how far past a pole a view may look,
// which of the lines a reading counts and how their edges' directions are taken.

#include "core/math/matrix.h"

#include <vector>

namespace vlx::horizon {

constexpr int uprightBins = 360; // of the tilts that upright lines tell, from -90 to 90 degrees
constexpr double pastAPole = 5;  // degrees that a view may look past the zenith or the nadir
// A pair of circular fisheyes at one heading is shot at any two pitches, and the lens looking up may be tipped back
// past the zenith by some 25 degrees (or the one looking down past the nadir): it still sees the horizon all round.
// The pair's lines are read a few degrees further than that, as where they gather at the end of the tilts read, or
// within a window of it, they tell no tilt.
constexpr double fisheyesPastAPole = 30;

/// The bin from `first` to `last` of the tilt at which circular fisheyes looking along `views` show their upright
/// lines meet, of the tilts from `up` toward `heading` that the lines of each lens (`ofImages`) and of all (`all`)
/// tell in `uprightBins` bins from -90 to 90 degrees: where all gather most sharply, unless that tilt lays a lens onto
/// the zenith and every lens shows the lines meet more clearly at the sharpest of the other tilts.
int tiltShownByBothLenses(const std::vector<tvec3<double>>& views, const tvec3<double>& up,
                          const tvec3<double>& heading, const std::vector<std::vector<double>>& ofImages,
                          const std::vector<double>& all, int first, int last);

/// Which of the upright lines a reading counts, by where they lie against the horizon as the images lie. The last two
/// count, of a circular fisheye's lines on that side, only those where the same image also shows the place mirrored
/// across the horizon.
enum class LinesWhere { anywhere, aboveTheHorizon, belowTheHorizon, aboveWhereBothSidesShow, belowWhereBothSidesShow };

/// Where the direction of an edge is read: from the single pixels that the lines are sampled at, or from the means of
/// the pixels of each sample's cell. A line that leans a few degrees off the samples' rows or columns crosses single
/// pixels as a staircase, whose treads turn it toward the nearer of those; the cells' means keep it straight.
enum class EdgeDirections { ofSamples, ofCellMeans };

} // namespace vlx::horizon

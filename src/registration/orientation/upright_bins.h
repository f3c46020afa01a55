#pragma once

// How upright lines are counted: the tilts they tell, in bins of half a degree, and how sharply they gather at one.

#include "core/math/matrix.h"
#include "registration/orientation/upright_lines.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

namespace vlx::horizon {

inline constexpr tvec3<double> zenith{0, -1, 0}; // pitch grows downwards

// The tilt is read over a window of a couple of degrees, which the lens and the alignment leave an upright line
// within. Texture without upright lines, and lines that lie level, spread their edges over many tilts; the edges of
// buildings and trunks gather at one, clearly above what most tilts gather.
inline constexpr int window = 4;          // bins on either side, of half a degree each
inline constexpr double clearlyAbove = 5; // times what most tilts gather
// A fisheye's lines, read over half the sphere, spread one gathering over a few degrees, so that the lens looking up
// may gather most up to two windows off where the pair does: it shows the pair's gathering where it holds this much of
// its own peak there.
inline constexpr double nearlyAsMuch = 0.9;
// A row's own upright lines meet at its zenith read on its side, as a column's level lines along its axis do, which
// face the camera less often: where they gather this many times as sharply as any tilt of the column does, it is
// that row.
inline constexpr double clearlyMoreAsARow = 3;
// Lines that stand under one up gather at its zenith this many times as sharply as at the zenith of another.
inline constexpr double clearlyMoreUpright = 3;
// The lines of a fisheye pair, spread over half the sphere, tell its tilt to a degree or so: a reading as near level
// as that leaves the pair as it lies.
inline constexpr double fisheyesNear = 2.5;
inline constexpr double clearlyAboveInAFisheye = 3; // times what most tilts gather in that frame

inline double tiltOf(int bin)
{
    return (bin + 0.5) * 180.0 / uprightBins - 90;
}

inline int binOf(double tilt)
{
    return std::clamp(int((tilt + 90) / 180 * uprightBins), 0, uprightBins - 1);
}

struct Gathered {
    std::vector<double> counts; ///< Of each tilt, over the window round it; 0 outside those read.
    double most = 0;            ///< The median of those read.
};

inline Gathered gatheredOver(const std::vector<double>& bins, int first, int last)
{
    Gathered gathered{std::vector<double>(bins.size(), 0)};
    for (int centre = first; centre <= last; ++centre)
        for (int bin = centre - window; bin <= centre + window; ++bin)
            gathered.counts[size_t(centre)] += bins[size_t(bin)];
    std::vector<double> read(gathered.counts.begin() + first, gathered.counts.begin() + last + 1);
    std::ranges::nth_element(read, read.begin() + std::ssize(read) / 2);
    gathered.most = read[read.size() / 2];
    return gathered;
}

/// How many times as much as most tilts the lines of the images numbered `images` gather at `bin`, of the tilts
/// read from bin `first` to `last`.
inline double sharpnessOver(const std::vector<std::vector<double>>& ofImages, const std::vector<size_t>& images,
                            int bin, int first, int last)
{
    std::vector<double> summed(ofImages.front().size(), 0);
    for (const size_t image : images)
        std::ranges::transform(summed, ofImages[image], summed.begin(), std::plus{});
    const Gathered gathered = gatheredOver(summed, first, last);
    return gathered.counts[size_t(std::clamp(bin, first, last))] / std::max(gathered.most, 1e-9);
}

} // namespace vlx::horizon

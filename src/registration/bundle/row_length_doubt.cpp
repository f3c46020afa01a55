#include "registration/bundle/row_length_doubt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace vlx::VxRegistration {
namespace {

/// A parabola through three points, as its least and how fast it rises about it: y = least + rise * (x - at)².
struct Parabola {
    double at = 0, least = 0, rise = 0;

    static Parabola through(const std::array<std::pair<double, double>, 3>& points)
    {
        const auto [x0, y0] = points[0];
        const auto [x1, y1] = points[1];
        const auto [x2, y2] = points[2];
        const double slope01 = (y1 - y0) / (x1 - x0), slope12 = (y2 - y1) / (x2 - x1);
        const double rise = (slope12 - slope01) / (x2 - x0);
        if (!(rise > 0))
            return {x1, y1, 0};
        const double at = (x0 + x1) / 2 - slope01 / (2 * rise);
        return {at, y1 - rise * (x1 - at) * (x1 - at), rise};
    }
};

} // namespace

RowLengthDoubt RowLengthDoubt::fromMisses(const std::function<Misses(double scale)>& squares, double span)
{
    // The sum of squares rises with the square of how far the length is off, by the points' own variance where it is
    // one standard error off. A step of this size lies well above the noise of the fit and well within the parabola.
    constexpr double step = 0.02;
    constexpr double shortest = 0.5, longest = 2;

    const Misses atLength = squares(1);
    const size_t count = atLength.count;
    if (count == 0)
        return notToldAtAll();
    using Sample = std::pair<double, Misses>;
    // Three samples in the order of their scales, the least in the middle.
    std::array<Sample, 3> bracket{Sample{1 - step, squares(1 - step)}, Sample{1, atLength},
                                  Sample{1 + step, squares(1 + step)}};
    const auto totals = [](const std::array<Sample, 3>& samples) {
        std::array<std::pair<double, double>, 3> points;
        std::ranges::transform(samples, points.begin(),
                               [](const Sample& sample) { return std::pair(sample.first, sample.second.total()); });
        return points;
    };
    // Misses of a fit that gave up on the way may lie anywhere above the least: beside the aligned length they leave
    // no way to tell which way it lies.
    if (!bracket[0].second.settled || !bracket[2].second.settled)
        return notToldAtAll();
    const double shorter = bracket[0].second.total(), longer = bracket[2].second.total();
    const bool leastAtLength = std::min(shorter, longer) >= atLength.total();
    if (!leastAtLength) {
        // The misses fall one way: the fit that gave the lengths settled off the length where the points fit best,
        // as the centre shifts and higher terms of several lenses may hold it, and the spread about the aligned
        // length told a fraction of how far off it is. The least lies further on, found by ever longer steps.
        const double way = shorter < longer ? -1 : 1;
        Sample before{1, atLength};
        Sample least = way < 0 ? bracket[0] : bracket[2];
        for (double reach = 2 * step;; reach *= 2) {
            // A step past an end is taken to the end itself, so that a least between the last step and the end is
            // found; only one at the end, or beyond it, is not.
            const double scale = std::clamp(least.first + way * reach, shortest, longest);
            if (scale == least.first)
                return notToldAtAll();
            Sample next{scale, squares(scale)};
            // A fit broken on the way left misses 1500 times those of its neighbours and was taken for the wall of the
            // valley, so that points that told the length to 24 % seemed to tell it to 1 %.
            if (!next.second.settled) {
                if (scale == shortest || scale == longest)
                    return notToldAtAll();
                continue;
            }
            if (next.second.total() >= least.second.total()) {
                bracket = way < 0 ? std::array{next, least, before} : std::array{before, least, next};
                break;
            }
            before = std::exchange(least, std::move(next));
        }
    }
    const Parabola parabola = Parabola::through(totals(bracket));
    if (!(parabola.rise > 0))
        return notToldAtAll();
    const double least = leastAtLength ? atLength.total() : parabola.least;
    const double byPoints = std::sqrt(std::max(least, 0.0) / double(count) / parabola.rise);
    // Each overlap pulls the length by how its own misses fall across the least of all: as many pulls as overlaps,
    // which cancel there, and scatter by what the length's error is, whatever the points of each share. Where those
    // points share what the lens and the turn do to them, as through a strong barrel, the points taken one by one
    // told the length of a row of 105 mm frames to 23 %, where it was 3.4 times the true one.
    const auto& [x0, misses0] = bracket[0];
    const auto& [x1, misses1] = bracket[1];
    const auto& [x2, misses2] = bracket[2];
    const double at = parabola.at;
    double pulls = 0;
    for (size_t pair = 0; pair < atLength.byPair.size(); ++pair) {
        const double slope = misses0.byPair[pair] * (2 * at - x1 - x2) / ((x0 - x1) * (x0 - x2)) +
                             misses1.byPair[pair] * (2 * at - x0 - x2) / ((x1 - x0) * (x1 - x2)) +
                             misses2.byPair[pair] * (2 * at - x0 - x1) / ((x2 - x0) * (x2 - x1));
        pulls += slope * slope;
    }
    const double byPairs = std::sqrt(pulls) / (2 * parabola.rise);
    const auto offLeast = [&](double about) { return leastAtLength ? about : std::hypot(about, at - 1); };
    const double aboutLeast = std::max(byPoints, byPairs);
    const double spread = offLeast(aboutLeast);
    const double pointsAlone = offLeast(byPoints);
    constexpr double unbounded = std::numeric_limits<double>::infinity();
    const double leastAt = leastAtLength ? 1 : at;
    if (spread >= 1)
        return {unbounded, unbounded, true,    pointsAlone < 1 ? pointsAlone : unbounded,
                false,     false,     leastAt, aboutLeast < 1 ? aboutLeast : unbounded};
    return {spread, spread * span, true, pointsAlone, false, false, leastAt, aboutLeast};
}

} // namespace vlx::VxRegistration

#include "registration/bundle/row_length_doubt.h"

#include <algorithm>
#include <array>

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

RowLengthDoubt RowLengthDoubt::fromMisses(const std::function<std::pair<double, size_t>(double scale)>& squares,
                                          double span)
{
    // The sum of squares rises with the square of how far the length is off, by the points' own variance where it is
    // one standard error off. A step of this size lies well above the noise of the fit and well within the parabola.
    constexpr double step = 0.02;
    constexpr double shortest = 0.5, longest = 2;

    const auto [atLength, count] = squares(1);
    if (count == 0)
        return notToldAtAll();
    const double shorter = squares(1 - step).first, longer = squares(1 + step).first;
    const auto spreadAbout = [&](const Parabola& parabola, double least) {
        return parabola.rise > 0 ? std::sqrt(std::max(least, 0.0) / double(count) / parabola.rise) : 1.0;
    };
    // Three sums of squares in the order of their scales, the least in the middle.
    std::array<std::pair<double, double>, 3> bracket{{{1 - step, shorter}, {1, atLength}, {1 + step, longer}}};
    double spread = 1;
    if (std::min(shorter, longer) >= atLength) {
        spread = spreadAbout(Parabola::through(bracket), atLength);
    } else {
        // The misses fall one way: the fit that gave the lengths settled off the length where the points fit best,
        // as the centre shifts and higher terms of several lenses may hold it, and the spread about the aligned
        // length told a fraction of how far off it is. The least lies further on, found by ever longer steps.
        const double way = shorter < longer ? -1 : 1;
        std::pair<double, double> before{1, atLength}, least = way < 0 ? bracket[0] : bracket[2];
        for (double reach = 2 * step;; reach *= 2) {
            // A step past an end is taken to the end itself, so that a least between the last step and the end is
            // found; only one at the end, or beyond it, is not.
            const double scale = std::clamp(least.first + way * reach, shortest, longest);
            if (scale == least.first)
                return notToldAtAll();
            const std::pair<double, double> next{scale, squares(scale).first};
            if (next.second >= least.second) {
                bracket = {before, least, next};
                break;
            }
            before = std::exchange(least, next);
        }
        const Parabola parabola = Parabola::through(bracket);
        spread = std::hypot(spreadAbout(parabola, parabola.least), parabola.at - 1);
    }
    if (spread >= 1)
        return notToldAtAll();
    return {spread, spread * span};
}

} // namespace vlx::VxRegistration

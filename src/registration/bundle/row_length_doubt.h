#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <utility>

namespace vlx::VxRegistration {

/// How well the overlaps of an open row tell the focal length where nothing names it.
struct RowLengthDoubt {
    /// The length's standard error, as a share of it; 0 where it was not judged; infinite where the points do not
    /// tell the length at all (notToldAtAll()).
    double spread = 0;
    /// How far the row's width may be off by that: the spread times the degrees it spans; infinite with it.
    double degrees = 0;
    /// Whether the overlaps show the perspective of a camera turned between the images, from which a length comes.
    /// Where they show none, the images may be scans of a flat original, which have no length, as well as
    /// photographs through a lens so long that the perspective drowns in the scatter of their points.
    bool turnSeen = true;

    /// The points fit no worse with the length a little shorter or longer, or so little worse that its standard
    /// error comes to the length itself: no figure says how far the width may be off.
    static RowLengthDoubt notToldAtAll()
    {
        constexpr double unbounded = std::numeric_limits<double>::infinity();
        return {unbounded, unbounded, true};
    }

    /// The doubt of lengths aligned at scale 1 from `squares`, which gives the sum of squares of the points' misses and
    /// their count with every length scaled by its argument (and refitted around it), over a row of `span` degrees.
    /// The length's standard error comes from how fast the misses rise about their least; where they are least
    /// elsewhere than at 1, the spread is that far at least, as the aligned length lies that far from where the points
    /// put it. notToldAtAll() where they do not rise either way, or are least beyond half or twice the length.
    static RowLengthDoubt fromMisses(const std::function<std::pair<double, size_t>(double scale)>& squares,
                                     double span);

    /// Whether the width may be off by so much that the length is taken for not found.
    bool untold() const
    {
        constexpr double untoldDegrees = 1;
        return degrees >= untoldDegrees;
    }
    /// Whether the points tell the length to some spread, however loose; false where notToldAtAll().
    bool toldAtAll() const { return std::isfinite(spread); }
    /// Whether the points tell the length at all, and at least as closely as they do by `other`; a doubt that was not
    /// judged tells it not at all.
    bool toldAsCloselyAs(const RowLengthDoubt& other) const
    {
        const auto judged = [](double share) { return share > 0 ? share : std::numeric_limits<double>::infinity(); };
        return std::isfinite(judged(spread)) && judged(spread) <= judged(other.spread);
    }
};

} // namespace vlx::VxRegistration

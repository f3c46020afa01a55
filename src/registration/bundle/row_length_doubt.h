#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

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
    /// The length's standard error as the points taken one by one tell it, by which two alignments of the same
    /// points are compared (see toldAsCloselyAs()); 0 where it was not judged, infinite where they do not tell it.
    double byPoints = 0;
    /// Whether the length judged is one that the files or the user name, held along the row because its overlaps
    /// show it hardly at all: the width of the row rests on that length, which they can neither bear out nor mend.
    bool named = false;
    /// Whether the length judged is one that the points put in place of the one that the files or the user name, as
    /// along a row of a long lens whose tags are off: the width of the row rests on how closely they tell it.
    bool overruled = false;
    /// Where the points fit best, as a share of the length judged: 1 where they are least there.
    double least = 1;
    /// The standard error of where the points fit best, as a share of the length judged, apart from how far that
    /// lies from it: least - 1 is told by the points only where it comes to several of these. 0 where it was not
    /// judged, infinite where the points do not tell the length.
    double aboutLeast = 0;

    /// The points fit no worse with the length a little shorter or longer, or so little worse that its standard
    /// error comes to the length itself: no figure says how far the width may be off.
    static RowLengthDoubt notToldAtAll()
    {
        constexpr double unbounded = std::numeric_limits<double>::infinity();
        return {unbounded, unbounded, true, unbounded, false, false, 1, unbounded};
    }

    /// The sums of squares of the points' misses in pixels, one for each overlap, and how many points they count.
    struct Misses {
        std::vector<double> byPair;
        size_t count = 0;
        /// False where the fit that left them gave up on the way, so that they tell nothing of how well that length
        /// can fit the points.
        bool settled = true;

        double total() const { return std::accumulate(byPair.begin(), byPair.end(), 0.0); }
    };

    /// The doubt of lengths aligned at scale 1 from `squares`, which gives the misses of the points with every length
    /// scaled by its argument (and refitted around it), over a row of `span` degrees. The length's standard error
    /// comes from how fast the misses rise about their least; where they are least elsewhere than at 1, the spread is
    /// that far at least, as the aligned length lies that far from where the points put it. notToldAtAll() where they
    /// do not rise either way, or are least beyond half or twice the length. Misses of a fit that did not settle
    /// bound nothing: the search steps past them, and notToldAtAll() stands where one lies beside the length aligned
    /// or at an end. The points of one overlap may miss alike
    /// by what the lens and the turn do to all of them, which the scatter of the points does not show: the error is
    /// also judged from how far the overlaps, each alone, would pull the length from where all put it, and the larger
    /// of the two stands.
    static RowLengthDoubt fromMisses(const std::function<Misses(double scale)>& squares, double span);

    /// This doubt with a spread of at least `share`, as where lengths that far off fit the points about as well as
    /// the one aligned; the degrees grow with the spread. notToldAtAll() where the share comes to the length itself;
    /// a doubt that was not judged stays so. The points' own spread, by which alignments are compared, stays.
    RowLengthDoubt atLeast(double share) const
    {
        if (!(spread > 0) || !toldAtAll() || !(share > spread))
            return *this;
        if (share >= 1)
            return {
                notToldAtAll().spread, notToldAtAll().degrees, turnSeen, byPoints, named, overruled, least, aboutLeast};
        return {share, degrees * share / spread, turnSeen, byPoints, named, overruled, least, aboutLeast};
    }

    /// Whether the points put the length where they fit best so far from the one judged that their own scatter
    /// hardly could: by three standard errors of that place or more, which noise alone reaches about once in
    /// three hundred and seventy rows. Nearer, the place moves with the noise of the points from row to row.
    bool leastClearlyElsewhere() const
    {
        constexpr double clearly = 3;
        return toldAtAll() && aboutLeast > 0 && std::abs(least - 1) >= clearly * aboutLeast;
    }

    /// Whether the width may be off by so much that the length is taken for not found.
    bool untold() const
    {
        constexpr double untoldDegrees = 1;
        return degrees >= untoldDegrees;
    }
    /// Whether the points tell the length to some spread, however loose; false where notToldAtAll().
    bool toldAtAll() const { return std::isfinite(spread); }
    /// Whether the points, taken one by one, tell the length at all, and at least as closely as they do by `other`; a
    /// doubt that was not judged tells it not at all. Two alignments of the same points share what their overlaps
    /// share, so that the points alone compare them.
    bool toldAsCloselyAs(const RowLengthDoubt& other) const
    {
        const auto judged = [](double share) { return share > 0 ? share : std::numeric_limits<double>::infinity(); };
        return std::isfinite(judged(byPoints)) && judged(byPoints) <= judged(other.byPoints);
    }
};

} // namespace vlx::VxRegistration

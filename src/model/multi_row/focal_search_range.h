#pragma once

// The focal lengths that the alignment searches about a length that it was given.

namespace vlx {

/// In millimetres, as the files name lengths for a 35 mm frame.
struct FocalSearchRange {
    /// The alignment searches no shorter or longer lengths, given or not.
    static constexpr double shortestLength = 3.7;
    static constexpr double longestLength = 2500;

    double start; ///< the length given, within the lengths searched at all
    double shortest;
    double longest;

    /// About `given`, `tolerance` per cent of it either side.
    static FocalSearchRange about(double given, double tolerance);

    /// Where a length that the fit found lies in the range: a length that stops this close to an end (1 %) was held
    /// there by the range, not by the points.
    enum class Place { inside, atAnEnd, past };
    Place placeOf(double length) const;
};

} // namespace vlx

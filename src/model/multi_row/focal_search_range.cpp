/*
 * Builds a search range held within the global limits and tells where a fitted length falls in it.
 */
#include "model/multi_row/focal_search_range.h"

#include <algorithm>

namespace vlx {

FocalSearchRange FocalSearchRange::about(double given, double tolerance)
{
    const double start = std::clamp(given, shortestLength, longestLength);
    // Taken from the clamped start: 4 mm at 20 per cent spreads 0.8 and gives 3.7 to 4.8.
    const double spread = tolerance * start / 100;
    return {start, std::max(shortestLength, start - spread), std::min(start + spread, longestLength)};
}

FocalSearchRange::Place FocalSearchRange::placeOf(double length) const
{
    constexpr double atTheEnd = 0.01;
    // For 40 to 60 mm, inside means between 40.4 and 59.4, past means below 39.6 or above 60.6.
    if (length > shortest * (1 + atTheEnd) && length < longest * (1 - atTheEnd))
        return Place::inside;
    if (length < shortest * (1 - atTheEnd) || length > longest * (1 + atTheEnd))
        return Place::past;
    return Place::atAnEnd;
}

} // namespace vlx

#pragma once

#include <optional>
#include <vector>

namespace vlx {
class InputImages;
class PanoImage;
struct PairSearchLimits;
} // namespace vlx

namespace vlx::singlerow {

/// How far the straight edges of a scan (lines of text, columns, frames, the sheet's border) are turned against its
/// sides: the direction that most of them keep, in degrees from -45 to 45, counterclockwise. None where the edges keep
/// to no direction in particular, as on a photograph or blank paper. Where lines of print, staves, rulings or the bands
/// of a table cross the scan, true to a few hundredths of a degree up to some 7 degrees either way. Read from reduced
/// 8-bit copies; any thread may call.
std::optional<double> edgeDirection(const PanoImage& scan);

/// The scans of a document that lie turned against the others by more than shifts can lay down without repeating or
/// cutting off what they show: their positions in the row, in order, and empty where they all lie alike or too few
/// show straight edges to tell. A turn of a quarter is not seen here.
std::vector<int> scansTurnedApart(const InputImages& images);

/// Which way the lines of print on `scan` run, as evenly spaced lines: 1 across it, -1 up and down, and 0 where they
/// show neither way, as on a picture, a map, blank paper or the even stripes of a fence. Read from a reduced 8-bit
/// copy; any thread may call.
int printDirection(const PanoImage& scan);

/// The scans of a document fed to the scanner a quarter turned, by their positions in the row, in order.
struct QuarterTurns {
    std::vector<int> turned;
    /// Where not empty, the scans could not tell which way the page lies, and either these lie turned or `turned` do.
    std::vector<int> orInstead;
};

/// The scans that lie the other way than most of the others, upright against lying or the reverse, and that fit one
/// of the others clearly better once turned back; a fit is one as arrangementFit() gives it within `limits`. Where as
/// many lie one way as the other, the page lies the way in which its lines of print run across the scans; where the
/// print does not tell, as the first scan that is not nearly square, and those that lie as it does go into
/// `orInstead`. Empty where all lie alike, or where the scans are too nearly square to tell.
QuarterTurns scansTurnedAQuarter(const InputImages& images, const PairSearchLimits& limits);

} // namespace vlx::singlerow

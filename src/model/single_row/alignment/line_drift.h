#pragma once

#include <optional>

namespace vlx {
class PanoImage;
} // namespace vlx

namespace vlx::singlerow {

/// How far the lines of a scan (lines of print, staves, rulings, the bands of a table) are turned, read from how far
/// they move from one narrow band of it to the next and to one a few bands on: in degrees counterclockwise, to a few
/// hundredths of one, up to some 7 degrees either way; of moves a line apart that match about as well, the one that
/// turns the scan least. None where no two bands match clearly, as on a photograph or blank paper. `scan` is 8-bit; any
/// thread may call.
std::optional<double> turnBetweenBands(const PanoImage& scan);

} // namespace vlx::singlerow

#pragma once

#include <optional>

namespace vlx {
class PanoImage;
} // namespace vlx

namespace vlx::singlerow {

/// What a reading of the bands of a scan needs before it tells a turn: any pair of neighbouring bands matching clearly,
/// or more than half the pairs of bands side by side, or of those one above the other, matching closely and agreeing
/// on the turn, as where nothing else on the scan keeps to a direction.
enum class BandsTelling { anyPair, mostPairsAgree };

/// How far the lines of a scan (lines of print, staves, rulings, the bands of a table) are turned, read from how far
/// they move from one narrow band of it to the next and to one a few bands on: in degrees counterclockwise, to a few
/// hundredths of one, up to some 7 degrees either way; of moves a line apart that match about as well, the one that
/// turns the scan least. None where the bands do not tell the turn as `telling` asks, as on a photograph or blank
/// paper. `scan` is 8-bit; any thread may call.
std::optional<double> turnBetweenBands(const PanoImage& scan, BandsTelling telling = BandsTelling::anyPair);

} // namespace vlx::singlerow

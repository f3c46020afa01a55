#pragma once

#include <array>
#include <cstdint>

namespace vlx {

class BinaryReader;
class BinaryWriter;

enum class tLayoutOrder : int32_t { byRows = 0, byColumns = 1 };
/// Whether every second line runs back.
enum class tLayoutDirection : int32_t { constant = 0, alternating = 1 };
enum class tLayoutStart : int32_t { topLeft = 0, bottomLeft = 1, topRight = 2, bottomRight = 3 };
/// How the distance of neighbouring cells is given. Vertically, `fullCircle` means `spacing`.
enum class tGridDistance : int32_t { overlap = 0, spacing = 1, fullCircle = 2 };

/// How the images of a panorama were shot as a grid. Angles are degrees, overlaps percent.
struct GridParams {
    bool gridEnabled = false;
    int32_t rows = 1;
    int32_t columns = 1;
    tGridDistance horzType = tGridDistance::overlap;
    tGridDistance vertType = tGridDistance::overlap;
    double horzOverlap = 50;
    double horzSpacing = 1;
    double vertOverlap = 50;
    double vertSpacing = 1;
    double horzCenter = 180;
    double vertCenter = 0;
    double rotate = 0;      ///< Roll of the camera.
    int32_t startIndex = 0; ///< Images before this one are no part of the grid.
    tLayoutOrder order = tLayoutOrder::byRows;
    tLayoutDirection direction = tLayoutDirection::constant;
    tLayoutStart start = tLayoutStart::topLeft;
    bool metaDataEnabled = false;   ///< Pre-align by the gimbal angles in the metadata instead.
    bool metaDataAvailable = false; ///< That pre-alignment has taken place.
    bool hdrStacksEnabled = false;  ///< Every cell holds an exposure stack.
    int32_t exposureStackSize = 2;
    bool strictOverlaps = false;        ///< Matching and alignment are bound to the given distances.
    std::array<uint8_t, 16> reserved{}; ///< Written back as read.

    friend bool operator==(const GridParams&, const GridParams&) = default;

    /// Forces every field into its range; a value that is not finite becomes its default.
    void makeValid();

    /// The 124-byte block of project files. A failed read changes nothing; a successful one leaves valid values.
    bool read(BinaryReader& in);
    void write(BinaryWriter& out) const;
};

} // namespace vlx

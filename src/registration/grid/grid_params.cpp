/*
 * Repairs, reads and writes the stored description of a shooting grid. Reading fills a temporary
 * block, brings its values into range and only then replaces the object, while writing emits the
 * fields unchecked in the same order and widths. A change to one of the two layouts has to be made
 * in the other as well.
 */
#include "registration/grid/grid_params.h"

#include "core/io/binary_writer.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

/// Far beyond any real grid, and small enough for the product of three counts.
constexpr int32_t largestCount = 1 << 20;

void limit(double& value, double low, double high, double fallback)
{
    // Clamping alone would let NaN through, as its comparisons are all false. Infinity also takes
    // the fallback, not the nearest bound.
    value = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

template <typename Value>
void limit(Value& value, Value low, Value high)
{
    value = std::clamp(value, low, high);
}

} // namespace

void GridParams::makeValid()
{
    constexpr GridParams defaults;
    for (int32_t* count : {&rows, &columns, &exposureStackSize})
        limit(*count, 1, largestCount);
    limit(startIndex, 0, largestCount);
    // Enumerations are clamped by their numeric order, so an unknown stored value of 7 becomes the
    // last enumerator.
    limit(horzType, tGridDistance::overlap, tGridDistance::fullCircle);
    limit(vertType, tGridDistance::overlap, tGridDistance::fullCircle);
    limit(order, tLayoutOrder::byRows, tLayoutOrder::byColumns);
    limit(direction, tLayoutDirection::constant, tLayoutDirection::alternating);
    limit(start, tLayoutStart::topLeft, tLayoutStart::bottomRight);
    limit(horzOverlap, 0.1, 99.9, defaults.horzOverlap);
    limit(vertOverlap, 0.1, 99.9, defaults.vertOverlap);
    limit(horzSpacing, 0.1, 180, defaults.horzSpacing);
    limit(vertSpacing, 0.1, 180, defaults.vertSpacing);
    limit(horzCenter, 0, 360, defaults.horzCenter);
    limit(vertCenter, -90, 90, defaults.vertCenter);
    // Brings the roll to -180..180, so 270 becomes -90. The two ends mean the same roll, and -180
    // is replaced to leave just one form of it.
    rotate = std::isfinite(rotate) ? std::remainder(rotate, 360.0) : defaults.rotate;
    if (rotate == -180)
        rotate = 180;
}

bool GridParams::read(BinaryReader& in)
{
    GridParams block;
    in.read(block.gridEnabled);
    // Fills the one-byte flag up to four bytes; the two bytes skipped after the metadata flags do
    // the same. The block adds up as 4 + 16 + 56 + 16 + 4 + 12 + 16 = 124 bytes.
    in.skip(3);
    in.read(block.rows, block.columns, block.horzType, block.vertType, block.horzOverlap, block.horzSpacing,
            block.vertOverlap, block.vertSpacing, block.horzCenter, block.vertCenter, block.rotate, block.startIndex,
            block.order, block.direction, block.start, block.metaDataEnabled, block.metaDataAvailable);
    in.skip(2);
    // This flag and the strict overlap flag take four bytes in the file, unlike the one-byte flags
    // before them.
    in.readAs<int32_t>(block.hdrStacksEnabled);
    in.read(block.exposureStackSize);
    in.readAs<int32_t>(block.strictOverlaps);
    if (!in.readAll(block.reserved))
        return false;
    block.makeValid();
    *this = block;
    return true;
}

void GridParams::write(BinaryWriter& out) const
{
    out.write(gridEnabled);
    out.writeZeros(3);
    out.write(rows, columns, horzType, vertType, horzOverlap, horzSpacing, vertOverlap, vertSpacing, horzCenter,
              vertCenter, rotate, startIndex, order, direction, start, metaDataEnabled, metaDataAvailable);
    out.writeZeros(2);
    out.writeAs<int32_t>(hdrStacksEnabled, exposureStackSize, strictOverlaps);
    out.writeAll(reserved);
}

} // namespace vlx

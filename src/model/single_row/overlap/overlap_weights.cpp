/*
 * Turns a column's place in the blend band into a weight, and a position in the overlap into a
 * share of an offset.
 */
#include "model/single_row/overlap/overlap_weights.h"

#include "model/single_row/overlap/overlap.h"

namespace vlx::singlerow {
namespace {

/// Two parabolas, which each cover `rise` from their end of the band to its middle.
int transitionWeight(const Overlap& overlap, int column, int full, float rise)
{
    if (column < overlap.blendStart)
        return 0;
    if (column >= overlap.blendEnd)
        return full;
    // The tests above leave only columns inside the band, so its width is above 0 here. For a band
    // from 100 to 200 and 8 bits, column 125 has t = 0.5 and weight 31, column 150 has t = 1 and
    // weight 127, and column 175 has t = 1.5 and weight 223.
    const float t = 2 * float(column - overlap.blendStart) / float(overlap.blendEnd - overlap.blendStart);
    return int(t <= 1 ? t * t * rise : float(full) - (2 - t) * (2 - t) * rise);
}

} // namespace

int get_blendtrans(const Overlap& overlap, int column)
{
    return transitionWeight(overlap, column, 255, 127.5f);
}

int get_blendtrans_16(const Overlap& overlap, int column)
{
    return transitionWeight(overlap, column, 65535, 127.5f * 256);
}

std::pair<tpoint, tpoint> split_offset(const Overlap& overlap, tpoint at, tpoint offset)
{
    const auto shareOf = [&](int64_t position, int length) {
        // The product is formed in 64 bits, as position times length may exceed an int. The
        // division drops the fraction towards zero: 30 * -7 / 200 gives -1.
        return overlap.width > 0 ? int(position * length / overlap.width) : 0;
    };
    const tpoint share{shareOf(at.x, offset.x), shareOf(at.y, offset.y)};
    return {share * -1, offset + share};
}

} // namespace vlx::singlerow

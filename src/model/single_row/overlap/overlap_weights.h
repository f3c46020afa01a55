#pragma once

// How an overlap divides things between its two images.

#include "core/math/rect.h"

#include <utility>

namespace vlx::singlerow {

class Overlap;

/// The right image's weight in a column of the overlap: 0 before the blend band, an S-curve across it, and 255 or
/// 65535 from its end on.
int get_blendtrans(const Overlap& overlap, int column);
int get_blendtrans_16(const Overlap& overlap, int column);

/// With the share of `offset` that falls to the position `at`, each axis measured against the overlap's width: that
/// share negated, and `offset` plus that share. An overlap without width has no shares.
std::pair<tpoint, tpoint> split_offset(const Overlap& overlap, tpoint at, tpoint offset);

} // namespace vlx::singlerow

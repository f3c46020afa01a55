#pragma once

#include "render/pyramid/laplace_type.h"
#include "render/pyramid/level_window.h"

namespace vlx::VxRenderer {

/// What a grey reduction finds above and below the extent of its source.
enum class RowsOutside { repeatBorder, ignored };

/// The pixels of the coarser level whose centres, the even positions of the finer level, lie in `fineArea`.
trect reducedArea(const trect& fineArea, const trect& coarseBounds);

/// Computes `tile` of the coarser level (see forEachTile for its size) as the 5 x 5 binomial mean of the finer one.
/// The colour is the mean of the pixels that hold data; the coverage counts empty pixels as 0.
void reduceTile(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile, FilterDomain domain);

/// The same for 8-bit, half and float grey levels, which have no empty pixels.
void reduceTileGray(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile, RowsOutside rowsOutside);

} // namespace vlx::VxRenderer

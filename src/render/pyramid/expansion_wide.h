#pragma once

#include "render/pyramid/expansion.h"

namespace vlx::VxRenderer {

/// expandTile() of a half level with eight pixels at a time, with the same bits, for the operations that have such a
/// path. Only where wideLevelKernelsAvailable() is true; false where there is no wide path for `operation`.
bool expandHalfTileWide(const LevelWindow& coarser, const LevelWindow& finer, const trect& tile, laplaceType operation,
                        const ExpandPixelParameters& parameters);

} // namespace vlx::VxRenderer

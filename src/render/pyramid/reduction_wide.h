#pragma once

#include "render/pyramid/laplace_type.h"
#include "render/pyramid/level_window.h"

namespace vlx::VxRenderer {

/// reduceTile() of a half level with eight pixels at a time, with the same bits. Only where
/// wideLevelKernelsAvailable() is true; false where this build has no wide path.
bool reduceHalfTileWide(const LevelWindow& finer, const LevelWindow& coarser, const trect& tile, FilterDomain domain);

} // namespace vlx::VxRenderer

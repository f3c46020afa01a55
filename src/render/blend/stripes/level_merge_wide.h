#pragma once

#include "render/blend/stripes/level_data.h"

// The merge of a half Laplace level into the result, eight pixels at a time where the processor has AVX2 and F16C.
// Its results have the bits of the one-pixel merge in level_merge.cpp, which stays for other processors and for the
// cases that this path leaves out.
namespace vlx::VxRenderer {

/// Merges `tile` of the half level `level`, which has a coarser level (it is not the top one), into the same level of
/// the result by its blend mask or by the two alphas, as mergeTile() does it one pixel at a time: the Laplace
/// difference against the companded expansion of `coarser` is computed for the pixels that change the result. With
/// `emptiesRead` each row of the level that holds data is emptied once it has been read. Only where
/// wideLevelKernelsAvailable().
void mergeHalfTileWide(const LaplaceLevelData& level, const LevelWindow& coarser, const trect& tile, bool emptiesRead);

} // namespace vlx::VxRenderer

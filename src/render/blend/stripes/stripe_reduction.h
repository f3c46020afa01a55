#pragma once

#include "render/blend/blender_status.h"
#include "render/blend/stripes/level_merge.h"
#include "render/pyramid/reduction.h"

namespace vlx::VxRenderer {

struct ReductionRules {
    FilterDomain domain = FilterDomain::linear;
    /// SubMerge merges into the result pyramid by the rules below; any other operation works in place.
    laplaceType operation = laplaceType::SubMerge;
    MergeRules merge = {};
};

/// Level `level` of `layers`, which share their geometry, has been filled down to `endRow`. Reduces what those rows
/// complete into the next level, applies the operation to the rows whose expansion is then known, slides the level's
/// window, and goes on with the next level up to the top. A level thus lags at most four rows behind its input until
/// its last row arrives. After a cancel the levels are left half done.
void reduceExpandStripeFusion(std::span<FmbHDRParams> layers, int level, int endRow, const ReductionRules& rules,
                              const BlenderStatus& status);

} // namespace vlx::VxRenderer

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
    /// With SubMerge, empties the pixels of the first level's rows once they are merged or held. No later filter reads
    /// them, and the next step renders into them; the weights are left.
    bool emptiesFirstLevel = false;
};

/// Level `level` of `layers`, which share their geometry, has been filled down to `endRow`. Reduces what those rows
/// complete into the next level, applies the operation to the rows whose expansion is then known, slides the level's
/// window, and goes on with the next level up to the top. A level thus lags at most four rows behind its input until
/// its last row arrives. After a cancel the levels are left half done.
///
/// `stripeBottom`, at least `endRow`, is the row of `level` down to which every step is filled in this stripe; the
/// level's height for the last stripe or for no stripes. Merged rows beyond what a layer that went on below it would
/// have finished are held back (see mergeHeldRows()), so that the steps merge into each pixel in their order whatever
/// the stripe height.
void reduceExpandStripeFusion(std::span<FmbHDRParams> layers, int level, int endRow, int stripeBottom,
                              const ReductionRules& rules, const BlenderStatus& status);

/// Merges the rows that `layers` hold back, from `level` on, as far as any step that is filled down to `stripeBottom`
/// has merged its own. Call it for each step in its turn in every stripe, before its new rows.
void mergeHeldRows(std::span<FmbHDRParams> layers, int level, int stripeBottom, const BlenderStatus& status);

} // namespace vlx::VxRenderer

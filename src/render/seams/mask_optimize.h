#pragma once

#include "core/math/rect.h"
#include "core/threads/progress.h"
#include "render/seams/seam_guides.h"

namespace vlx::VxRenderer {

/// Re-routes the seam of a mask through the pixels where the two images differ least: traces the outlines of the
/// accumulated side, replaces their stretches inside the overlap by cheaper routes, and draws the mask anew.
class MaskOptimize {
public:
    /// Both images are borrowed: `mask` holds `side` values, and `covered` the `coverage` values it had before.
    MaskOptimize(StreamImage& mask, const StreamImage& covered, bool wrap, ProgressCallback progress = {})
        : mask_(mask), covered_(covered), wrap_(wrap), progress_(std::move(progress))
    {
    }

    /// `guides` has an energy image, or the four images to make one from; with neither the seam keeps its course.
    /// False when a working image could not be swapped.
    bool run(const trect& rect, const SeamGuides& guides);

private:
    StreamImage& mask_;
    const StreamImage& covered_;
    bool wrap_;
    ProgressCallback progress_;
};

} // namespace vlx::VxRenderer

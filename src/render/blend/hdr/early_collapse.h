#pragma once

#include "render/blend/hdr/fmb_blend_hdr.h"

namespace vlx::VxRenderer {

/// The collapse that runs between the stripes. Its records refer to each other, so it stays where it was made.
struct FmbBlendHDR::EarlyCollapse {
    /// A row of the top level as it was before a pole adjustment and as it became.
    struct AdjustedRow {
        int y;
        std::vector<uint8_t> before;
        std::vector<uint8_t> after;
    };

    FmbHDRParams levels;
    CollapseRules rules;
    std::unique_ptr<StripeCollapse> collapse;
    bool inpaints = false;
    int gapFreeRows = 0; ///< of the top level, checked so far
    bool gapFound = false;
    bool gapsSettled = false;
    /// Until the inpainting is settled, it must find the top level as the blend left it.
    std::vector<AdjustedRow> adjustedRows;
};

} // namespace vlx::VxRenderer

#pragma once

#include "render/blend/blender_status.h"
#include "render/blend/stripes/level_data.h"

#include <span>

namespace vlx::VxRenderer {

enum class Pole { north, south };

/// What a blender does while its pyramid is collapsed.
struct CollapseRules {
    int stripeRows = 0;
    /// Rebuilds a tile of `level` from the next coarser level. Runs on the pool.
    std::function<void(int level, const trect& tile)> expandTile;
    /// Evens out row `y` of a rebuilt level. `distance` runs from 0 at the pole towards 1 at the rim of the pole zone.
    std::function<void(StreamImage& level, int y, Pole pole, double distance)> adjustPoleRow;
};

/// Rebuilds the levels `startLevel` .. 0 of freshly made level records. All levels advance together in stripes, so that
/// few rows of each are in use at a time. Reports the last tenth of the progress. False after a cancel.
bool collapseInStripes(FmbHDRParams& pyramid, int startLevel, const CollapseRules& rules, BlenderStatus& status);

/// The same collapse, which may also go on bit by bit while the blend is still merging into the rows further down.
/// The pixels come out the same either way.
class StripeCollapse {
public:
    /// Everything is borrowed for the collapse's lifetime.
    StripeCollapse(FmbHDRParams& pyramid, int startLevel, const CollapseRules& rules, const BlenderStatus& status);

    /// Rebuilds what the merged rows allow: no blend writes into the rows above `finalRows[i]` of level i anymore. The
    /// rebuilt rows of level 0 report the progress when `reportsProgress`. False after a cancel.
    bool advance(std::span<const int> finalRows, bool reportsProgress);
    /// The rows of level 0 that are rebuilt.
    int rowsDone() const { return levels_.front().rowsDone; }

private:
    bool expandStripeRek(int index, int coarseRows);
    int coarseRowsRead(int index, int fineEnd) const;
    void expandRows(int index, const trect& rows) const;
    void poleAdjustStripe(const LaplaceLevelData& level, int first, int last) const;

    std::vector<LaplaceLevelData>& levels_;
    int startLevel_;
    const CollapseRules& rules_;
    const BlenderStatus& status_;
    std::span<const int> finalRows_;
    bool reportsProgress_ = false;
    bool heldBack_ = false; ///< some rows are not final yet
};

/// The stripe height of a collapse: that of the blend, or everything at once without `stripeMode`.
int collapseStripeRows(const BlenderOptions& options, const LevelWindow& level0, int stackSize);

/// Makes the covered pixels of a tile of a collapsed level opaque, and gives the others the completion colour if the
/// options ask for it. On level 0, signed 16-bit colours are doubled to the full unsigned range.
void finishCollapsedTile(const LaplaceLevelData& level, const trect& tile, const BlenderOptions& options);

/// The same for all of a pyramid of one level, which has nothing to collapse.
void finishSingleLevel(const FmbHDRParams& pyramid, const BlenderOptions& options);

/// The options' completion colour in the linear working space.
PixelFloat completionPixel(const BlenderOptions& options);

} // namespace vlx::VxRenderer

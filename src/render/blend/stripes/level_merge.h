#pragma once

#include "render/blend/stripes/level_data.h"

#include <span>

namespace vlx::VxRenderer {

/// How the layers of a step become the Laplace level that is merged into the result.
struct MergeRules {
    /// Average the layers by their weight images and merge the mean; otherwise each layer is merged by itself.
    bool fuse = false;
    /// When fusing, local contrast adds up to this much to a pixel's weight.
    float contrastFactor = 0;
    /// Half levels hold the Laplace differences of each image's own exposure fusion, made with `fusionWeights`.
    bool laplaceFusion = false;
    FusionWeights fusionWeights{};
    /// Empties each row of the layers' level once it has been read, for a level that the next step renders into.
    bool emptiesRead = false;
};

/// Computes the Laplace differences of `tile` (see forEachTile) of one level and merges them into the result pyramid.
/// On the top level the pixels themselves are merged. The layers' levels stay as they are, unless `emptiesRead`.
void mergeTile(std::span<const FmbHDRParams> layers, int level, const trect& tile, const MergeRules& rules);
/// Computes the same rows as mergeTile() but keeps them in the levels' held rows, which must cover the tile. Outside
/// the footprint they are held empty.
void holdTile(std::span<const FmbHDRParams> layers, int level, const trect& tile, const MergeRules& rules);
/// Merges the held rows of `tile`, which they must cover, of one level into the result, the layers in order.
void mergeHeldTile(std::span<const FmbHDRParams> layers, int level, const trect& tile);

} // namespace vlx::VxRenderer

#pragma once

#include "render/blend/blender_options.h"
#include "render/blend/stripes/held_rows.h"
#include "render/projection/projection.h"
#include "render/pyramid/expansion.h"
#include "render/pyramid/laplace_pyramid.h"

namespace vlx::VxRenderer {

class BlendMask;

/// One pyramid level of one layer while the stripes of the output go by.
struct LaplaceLevelData {
    int index = 0;
    bool isTop = false;
    LevelWindow pixels;            ///< its extent is the area that the stripe machinery walks
    LevelWindow weights;           ///< fusion or HDR weights, if there are any
    StreamImage* output = nullptr; ///< the same level of the result pyramid
    /// Rectangles outside which the level is known to be empty.
    std::vector<trect> footprint;

    const BlendMask* mask = nullptr; ///< null merges by alpha
    /// When set, each pixel that the layer merges is marked, one byte per pixel of the level, row by row; and with
    /// `replaces`, the layer's pixels replace those of the result that no layer with claims has merged yet, and merge
    /// by mask or alpha into the others.
    std::vector<uint8_t>* claims = nullptr;
    bool replaces = false;
    float steepness = 1; ///< of the transition at a seam
    /// The size of level 0 halved once per level and not rounded; it makes positions relative for the mask.
    float nominalWidth = 0;
    float nominalHeight = 0;

    int rowsReceived = 0; ///< the rows above this one have been rendered or reduced into the level
    int rowsDone = 0;     ///< the rows above this one have been combined with the coarser level
    /// Combined rows that wait for the steps before this one; with a fused stack, only its first layer holds them.
    HeldRows held;

    PoleRows poleRows;
    /// The rows of the coarser level next to a pole that are pulled toward their mean; 0 for none.
    float northRadius = 0;
    float southRadius = 0;

    /// Whether the footprint reaches into `area`.
    bool mayHoldData(const trect& area) const;
};

/// One layer of a projection step: its images and the state of its levels, finest first.
struct FmbHDRParams {
    int levelCount() const { return static_cast<int>(levels.size()); }

    std::vector<LaplaceLevelData> levels;
    std::vector<RenderImage> renderImages; ///< own copies, with their extents at the render level
    std::unique_ptr<Projection> projection;
};

/// The pyramids, all borrowed, and the rules from which the level records of a layer are made.
struct LevelPlan {
    /// Holds one stripe at a time with the options' `stripeMode`, unless it is the output itself.
    const StreamPyramid& input;
    const StreamPyramid& output;
    const StreamPyramid* weights = nullptr;
    bool wrap = false;
    const BlendMask* mask = nullptr;
    /// For each level, the claims (see LaplaceLevelData) of the layer from `firstLevel` on, which it replaces on the
    /// coarser levels only; empty for none.
    std::vector<std::vector<uint8_t>>* claims = nullptr;
    int firstLevel = 0; ///< the level that the images are rendered into; finer levels are not walked
    /// Where the layer has pixels in that level; empty for everywhere.
    std::vector<trect> footprint = {};
    PoleRows poleRows = {};
};

/// Replaces the level records of `layer`, one for each level of the output pyramid.
void createLevelData(FmbHDRParams& layer, const LevelPlan& plan, const BlenderOptions& options);

/// The rows of a stripe: the wider the output and the larger its exposure stacks, the fewer.
int stripeHeight(const BlenderOptions& options, int width, int height, int stackSize);

} // namespace vlx::VxRenderer

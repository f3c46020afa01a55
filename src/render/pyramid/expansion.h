#pragma once

#include "core/pixel/float4.h"
#include "render/pyramid/laplace_type.h"
#include "render/pyramid/level_window.h"

#include <cstdint>

namespace vlx::VxRenderer {

/// The pixels that laplaceType::Set replaces, and what becomes of their half or float alpha.
enum class SetRule { coveredKeepAlpha, coveredMakeOpaque, allMakeOpaque };

/// The rows at a pole, in which the expansion counts as black for pixels that hold data.
struct PoleRows {
    bool north = false; ///< the first two rows
    bool south = false; ///< the last row

    /// The factor for the expanded pixels of row `y` of a level `height` rows high.
    Float4 keptOfExpansion(int y, int height) const
    {
        const bool atPole = (north && y < 2) || (south && y == height - 1);
        return atPole ? Float4{0, 0, 0, 1} : splat(1);
    }
};

/// The points in which the blenders' expansions differ.
/// The pixels of two neighbouring levels that one layer holds for itself, one byte per pixel of each level, row by row
/// (not 0: held). A held pixel of the finer level is expanded from the held pixels of the coarser one alone, so that
/// the pixels of other layers beside the held area do not reach into it; the others are expanded from all.
struct HeldAreas {
    const uint8_t* finer = nullptr; ///< null for none
    const uint8_t* coarser = nullptr;
};

struct ExpandPixelParameters {
    float gain = 1.0f; ///< scales half and float Laplace differences before they are added back
    SetRule setRule = SetRule::coveredKeepAlpha;
    PoleRows poleRows = {};
    HeldAreas held = {};
};

/// Combines `tile` of the finer level (see forEachTile for its size), in place, with the expansion of the coarser one.
/// A pixel whose coarser neighbours are all empty keeps its colour.
void expandTile(const LevelWindow& coarser, const LevelWindow& finer, const trect& tile, laplaceType operation,
                const ExpandPixelParameters& parameters = {});

} // namespace vlx::VxRenderer

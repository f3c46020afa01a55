#pragma once

// A colour channel that a frame recorded at its ceiling says only that the light was at least that bright. Corrected
// by the gains that bring a bright frame to the panorama's exposure, it comes out darker than the light was: a sky
// whose blue the longer exposures clipped turns teal where only they cover it, a yellow wall whose red a cool frame
// clipped turns lime, warm clouds come out pale. Where such a frame overlaps one that recorded the same place below
// white, the other tells what the clipped channel held, and places of the same recorded colour elsewhere in the frame
// held the same.

#include "core/pixel/float4.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace vlx::VxRegistration {

/// What the clipped colour channels of one frame held, by the channels it recorded below white. Channels are in pixel
/// order; light is linear, as the frame would have recorded it without a ceiling. Immutable once learned; any thread
/// may read it.
class ClippedLight {
public:
    /// One place that the frame recorded with some, not all, colour channels from clipping::doubtful on, while another
    /// frame recorded those channels below it.
    struct Observation {
        std::array<float, 3> recorded{}; ///< the frame's values, 0..1
        std::array<float, 3> light{};    ///< the frame's linear light of each channel: the other frame's where this one
                                         ///< may have clipped, its own elsewhere
    };

    /// Null where the observations tell nothing.
    static std::shared_ptr<const ClippedLight> learnedFrom(std::span<const Observation> observations);

    /// `light`, linear, of a sample that recorded `recorded` (0..1) with clipping::channelShares() `shares`: each
    /// channel that may be clipped comes up, as far as it is, to what the observations of like recorded colours in the
    /// other channels tell of it. Never lowered; unchanged where no observation lies near.
    Float4 raised(Float4 light, const std::array<float, 3>& recorded, const std::array<float, 3>& shares) const;

private:
    /// Cells over each channel that is recorded below clipping::doubtful.
    static constexpr int cellsPerChannel = 24;
    /// One set of clipped channels, as a bit mask, with a grid over the values of the other ones.
    struct Grid {
        std::array<int, 2> kept{};
        int keptCount = 0;
        /// By cell, while learning: the weight of the observations, and the sums of their weighted log2 of each
        /// channel's light over that of the brightest kept channel, and of its square. Once learned: for each channel
        /// how surely that is known, 0..1, and then that times the ratio.
        std::vector<std::array<float, 7>> cells;
    };

    /// Spreads `observation`, read with the channels of `mask` clipped and with the weight `share`, over the cells
    /// about it. False where it tells nothing.
    bool add(int mask, float share, const Observation& observation);
    /// Turns the sums of every cell into what they tell.
    void finish();
    /// How far the observations raise each channel of `mask` of a sample with `light` and `recorded`.
    Float4 raisingBy(int mask, Float4 light, const std::array<float, 3>& recorded) const;
    static int cellIndex(const Grid& grid, std::array<int, 2> cell);
    static float positionOf(float recorded);

    std::array<Grid, 8> grids_; ///< by mask of clipped channels; 0 and 7 stay empty
};

} // namespace vlx::VxRegistration

#include "render/blend/stripes/stripe_reduction.h"

#include "render/pyramid/level_tiles.h"

namespace vlx::VxRenderer {
namespace {

trect rowsOf(const LaplaceLevelData& level, int top, int bottom)
{
    return {level.pixels.extent.left, top, level.pixels.extent.right, bottom};
}

/// The end of the coarser rows that can be computed now: row r needs the finer rows up to 2r + 2.
int reducibleRows(const LaplaceLevelData& finer, const LaplaceLevelData& coarser)
{
    if (finer.rowsReceived == finer.pixels.extent.bottom)
        return coarser.pixels.extent.bottom;
    return std::clamp((finer.rowsReceived - 1) / 2, coarser.rowsReceived, coarser.pixels.extent.bottom);
}

/// The end of the finer rows that can be expanded once the coarser level is filled down to `coarseEnd`. Row y needs the
/// coarser row y / 2 + 1. These are also exactly the rows that no later reduction reads.
int expandableRows(const LaplaceLevelData& finer, int coarseEnd)
{
    if (finer.rowsReceived == finer.pixels.extent.bottom)
        return finer.rowsReceived;
    return std::clamp(2 * coarseEnd - 2, finer.rowsDone, finer.rowsReceived);
}

void reduceLayerTile(const LaplaceLevelData& finer, const LaplaceLevelData& coarser, const trect& tile,
                     const ReductionRules& rules)
{
    if (!coarser.mayHoldData(tile)) {
        clearArea(coarser.pixels, tile);
        if (rules.merge.fuse)
            clearArea(coarser.weights, tile);
        return;
    }
    reduceTile(finer.pixels, coarser.pixels, tile, rules.domain);
    if (rules.merge.fuse)
        reduceTileGray(finer.weights, coarser.weights, tile, RowsOutside::ignored);
}

void finishTile(std::span<const FmbHDRParams> layers, int index, const trect& tile, const ReductionRules& rules)
{
    const LaplaceLevelData& first = layers.front().levels[index];
    if (rules.operation == laplaceType::SubMerge || first.isTop) {
        if (first.mayHoldData(tile) && first.output != first.pixels.image)
            mergeTile(layers, index, tile, rules.merge);
        return;
    }
    for (const FmbHDRParams& layer : layers) {
        const LaplaceLevelData& level = layer.levels[index];
        expandTile(layer.levels[index + 1].pixels, level.pixels, tile, rules.operation,
                   {.setRule = SetRule::coveredMakeOpaque, .poleRows = level.poleRows});
    }
}

} // namespace

void reduceExpandStripeFusion(std::span<FmbHDRParams> layers, int index, int endRow, const ReductionRules& rules,
                              const BlenderStatus& status)
{
    const auto runTiles = [&](const trect& area, auto work) {
        const auto unlessCancelled = [&](const trect& tile) {
            if (!status.cancelled())
                work(tile);
        };
        forEachTile(area, unlessCancelled, status.progress.callback);
    };

    for (; index < layers.front().levelCount() && !status.cancelled(); ++index) {
        const LaplaceLevelData& level = layers.front().levels[index];
        const int received = std::min(endRow, level.pixels.extent.bottom);
        if (received <= level.rowsReceived)
            return;
        for (FmbHDRParams& layer : layers)
            layer.levels[index].rowsReceived = received;

        int done = received;
        if (!level.isTop) {
            const LaplaceLevelData& coarser = layers.front().levels[index + 1];
            endRow = reducibleRows(level, coarser);
            done = expandableRows(level, endRow);
            runTiles(rowsOf(coarser, coarser.rowsReceived, endRow), [&](const trect& tile) {
                for (const FmbHDRParams& layer : layers)
                    reduceLayerTile(layer.levels[index], layer.levels[index + 1], tile, rules);
            });
        }
        runTiles(rowsOf(level, level.rowsDone, done),
                 [&](const trect& tile) { finishTile(layers, index, tile, rules); });

        for (FmbHDRParams& layer : layers) {
            LaplaceLevelData& own = layer.levels[index];
            own.rowsDone = done;
            own.pixels.shift(received);
            own.weights.shift(received);
        }
    }
}

} // namespace vlx::VxRenderer

#include "render/blend/stripes/stripe_reduction.h"

#include "render/pyramid/level_tiles.h"

namespace vlx::VxRenderer {
namespace {

trect rowsOf(const LaplaceLevelData& level, int top, int bottom)
{
    return {level.pixels.extent.left, top, level.pixels.extent.right, bottom};
}

/// The coarser rows that finer rows down to `finerEnd` allow: row r needs the finer rows up to 2r + 2.
int coarserEnd(int finerEnd)
{
    return std::max((finerEnd - 1) / 2, 0);
}

/// The finer rows that can be expanded once the coarser level is filled down to `coarseEnd`: row y needs the coarser
/// row y / 2 + 1.
int expandableEnd(int coarseEnd)
{
    return 2 * coarseEnd - 2;
}

/// The end of the coarser rows that can be computed now.
int reducibleRows(const LaplaceLevelData& finer, const LaplaceLevelData& coarser)
{
    if (finer.rowsReceived == finer.pixels.extent.bottom)
        return coarser.pixels.extent.bottom;
    return std::clamp(coarserEnd(finer.rowsReceived), coarser.rowsReceived, coarser.pixels.extent.bottom);
}

/// The end of the finer rows that can be expanded once the coarser level is filled down to `coarseEnd`. These are also
/// exactly the rows that no later reduction reads.
int expandableRows(const LaplaceLevelData& finer, int coarseEnd)
{
    if (finer.rowsReceived == finer.pixels.extent.bottom)
        return finer.rowsReceived;
    return std::clamp(expandableEnd(coarseEnd), finer.rowsDone, finer.rowsReceived);
}

/// The rows of level `index` that a layer whose rows go on below `stripeBottom` of level `first` has combined once it
/// is filled down there, whatever its extent. All rows when the stripe is the last.
int settledRows(const FmbHDRParams& layer, int first, int index, int stripeBottom)
{
    if (stripeBottom >= layer.levels[first].pixels.height)
        return layer.levels[index].pixels.height;
    int received = stripeBottom;
    for (int i = first; i < index; ++i)
        received = coarserEnd(received);
    return layer.levels[index].isTop ? received : expandableEnd(coarserEnd(received));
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

void runTiles(const trect& area, const BlenderStatus& status, const std::function<void(const trect&)>& work)
{
    const auto unlessCancelled = [&](const trect& tile) {
        if (!status.cancelled())
            work(tile);
    };
    forEachTile(area, unlessCancelled, status.progress.callback);
}

/// The layers whose levels keep their own held rows; a fused stack keeps one set in its first layer.
std::span<FmbHDRParams> holders(std::span<FmbHDRParams> layers, const ReductionRules& rules)
{
    return rules.merge.fuse ? layers.first(1) : layers;
}

} // namespace

void reduceExpandStripeFusion(std::span<FmbHDRParams> layers, int index, int endRow, int stripeBottom,
                              const ReductionRules& rules, const BlenderStatus& status)
{
    const int first = index;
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
            runTiles(rowsOf(coarser, coarser.rowsReceived, endRow), status, [&](const trect& tile) {
                for (const FmbHDRParams& layer : layers)
                    reduceLayerTile(layer.levels[index], layer.levels[index + 1], tile, rules);
            });
        }
        // Rows that this layer finishes ahead of the steps that go on further down wait until those have merged theirs,
        // so that every pixel sees the steps in their order, as without stripes.
        const bool merges =
            (rules.operation == laplaceType::SubMerge || level.isTop) && level.output != level.pixels.image;
        const int merged =
            merges ? std::clamp(settledRows(layers.front(), first, index, stripeBottom), level.rowsDone, done) : done;
        ReductionRules levelRules = rules;
        levelRules.merge.emptiesRead = rules.emptiesFirstLevel && index == first && merges;
        runTiles(rowsOf(level, level.rowsDone, merged), status,
                 [&](const trect& tile) { finishTile(layers, index, tile, levelRules); });
        if (merged < done) {
            const size_t pixelBytes = getBpp(level.pixels.pixelType());
            for (FmbHDRParams& layer : holders(layers, rules))
                layer.levels[index].held.extend(rowsOf(level, merged, done), pixelBytes);
            runTiles(rowsOf(level, merged, done), status,
                     [&](const trect& tile) { holdTile(layers, index, tile, levelRules.merge); });
        }

        for (FmbHDRParams& layer : layers) {
            LaplaceLevelData& own = layer.levels[index];
            own.rowsDone = done;
            own.pixels.shift(received);
            own.weights.shift(received);
        }
    }
}

void mergeHeldRows(std::span<FmbHDRParams> layers, int index, int stripeBottom, const BlenderStatus& status)
{
    for (int first = index; index < layers.front().levelCount() && !status.cancelled(); ++index) {
        const LaplaceLevelData& level = layers.front().levels[index];
        if (level.held.empty())
            continue;
        const int end = std::min(settledRows(layers.front(), first, index, stripeBottom), level.held.bottom());
        if (end <= level.held.top())
            continue;
        runTiles(rowsOf(level, level.held.top(), end), status,
                 [&](const trect& tile) { mergeHeldTile(layers, index, tile); });
        for (FmbHDRParams& layer : layers)
            layer.levels[index].held.releaseAbove(end);
    }
}

} // namespace vlx::VxRenderer

/*
 * Wraps whole images in level windows and spreads the tile kernels over the main pool. The windows
 * live on the stack and all tiles share them by reference, which works because forEachTile() waits
 * for the last tile.
 */
#include "render/pyramid/pyramid_operations.h"

#include "render/pyramid/expansion.h"
#include "render/pyramid/level_tiles.h"
#include "render/pyramid/reduction.h"

namespace vlx::VxRenderer {

bool PyramidOperations::reduceLevel(StreamImage* finer, StreamImage* coarser, const trect& rect, bool wrap)
{
    const LevelWindow source(*finer, wrap);
    const LevelWindow target(*coarser, wrap);
    // Tiles are cut in the coarser image, the one written, so `rect` is converted from finer
    // pixels first.
    forEachTile(reducedArea(rect, target.bounds()),
                [&](const trect& tile) { reduceTile(source, target, tile, FilterDomain::linear); });
    return true;
}

bool PyramidOperations::reduceLevel1ch(StreamImage* finer, StreamImage* coarser, const trect& rect, bool wrap)
{
    const LevelWindow source(*finer, wrap);
    const LevelWindow target(*coarser, wrap);
    forEachTile(reducedArea(rect, target.bounds()),
                [&](const trect& tile) { reduceTileGray(source, target, tile, RowsOutside::repeatBorder); });
    return true;
}

bool PyramidOperations::expandLevel(StreamImage* coarser, StreamImage* finer, const trect& rect, laplaceType type,
                                    bool wrap)
{
    const LevelWindow source(*coarser, wrap);
    const LevelWindow target(*finer, wrap);
    // The finer image is the target here, so `rect` is already in its pixels and needs only
    // clipping.
    forEachTile(rect.intersected(target.bounds()), [&](const trect& tile) { expandTile(source, target, tile, type); });
    return true;
}

} // namespace vlx::VxRenderer

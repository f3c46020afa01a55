/*
 * Splits an area into a grid of tiles and runs the caller's work once per tile on the main pool,
 * with one loop index for each tile.
 */
#include "render/pyramid/level_tiles.h"

#include "core/math/division.h"
#include "core/threads/thread_pool.h"

namespace vlx::VxRenderer {

void FmbBlendHelpers::getHorizontalTilesAndTileWidth(const trect& rect, int& tiles, int& tileWidth)
{
    constexpr int minTileWidth = 32;
    const int width = std::max(rect.width(), 1);
    tiles = 2 * ThreadPool::pool.poolThreads_();
    // With 8 pool threads and 100 columns, 16 tiles would be only 7 pixels wide; halving stops at
    // 2 tiles of 50.
    while (divideRoundingUp(width, tiles) < minTileWidth && tiles >= 2)
        tiles /= 2;
    tileWidth = divideRoundingUp(width, tiles);
}

void forEachTile(const trect& area, const std::function<void(const trect&)>& work, const ProgressCallback& heartbeat)
{
    if (area.isEmpty())
        return;
    int columns = 0;
    int tileWidth = 0;
    FmbBlendHelpers::getHorizontalTilesAndTileWidth(area, columns, tileWidth);
    tileWidth = std::min(tileWidth, maxTileWidth);
    // Counted again because the cap may have narrowed the tiles: 4000 columns in 4 tiles of 1000
    // become 11 tiles of at most 384.
    columns = divideRoundingUp(area.width(), tileWidth);

    const auto runTile = [&](int index) {
        const int left = area.left + index % columns * tileWidth;
        const int top = area.top + index / columns * maxTileHeight;
        work(area.intersected({left, top, left + tileWidth, top + maxTileHeight}));
    };
    ThreadPool::pool.loop(0, columns * divideRoundingUp(area.height(), maxTileHeight), runTile, tLoopStrategy::perItem,
                          [&](double) { reportProgress(heartbeat, unknownProgress); });
}

} // namespace vlx::VxRenderer

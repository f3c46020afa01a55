/*
 * Plans a tile pyramid by arithmetic alone: createLevels settles one tile size and each level's
 * dimensions and tile counts, and tileNumberDigits takes the padding of file names from the
 * largest level.
 */
#include "files/tiles/tile_levels.h"

#include "core/math/angle_units.h"
#include "core/math/division.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

constexpr int smallestTile = 512;

} // namespace

std::vector<TileLevel> createLevels(int width, int height, bool cubic, double hfovDegrees)
{
    // At this size the middle of a face has the resolution of the panorama.
    int faceSize = int(std::clamp(width / toRadians(hfovDegrees) * 2 / std::tan(halfPi / 2), 1.0, 1e9));

    int side = cubic ? faceSize : std::min(width, height), count = 1;
    for (; side >= 2 * smallestTile; ++count)
        side = divideRoundingUp(side, 2);
    // A side of 3000 is halved to 1500 and 750, giving 3 levels with 750-pixel tiles. A side of
    // 300 is not halved and gets a 512-pixel tile.
    const int tileSize = std::max(side, smallestTile);

    std::vector<TileLevel> levels;
    while (std::ssize(levels) < count) {
        levels.push_back({tileSize, width, height, divideRoundingUp(cubic ? faceSize : width, tileSize),
                          divideRoundingUp(cubic ? faceSize : height, tileSize), faceSize});
        for (int* length : {&width, &height, &faceSize})
            *length = divideRoundingUp(*length, 2);
    }
    return levels;
}

int tileNumberDigits(const TileLevel& top)
{
    const int most = std::max(top.cols, top.rows);
    return most >= 10000 ? 6 : most > 100 ? 4 : most > 10 ? 2 : 1;
}

} // namespace vlx

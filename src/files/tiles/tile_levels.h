#pragma once

#include <vector>

namespace vlx {

/// One level of a tile pyramid.
struct TileLevel {
    int tileSize; ///< the same on all levels
    int width;    ///< of the level's panorama
    int height;
    int cols; ///< of the panorama, or of one cube face
    int rows;
    int faceSize;
};

/// Halves the panorama until what is tiled is below 1024 pixels on its shorter side. The largest level comes first.
std::vector<TileLevel> createLevels(int width, int height, bool cubic, double hfovDegrees);

/// The digits of the row and column numbers in file names, for the pyramid whose largest level is `top`.
int tileNumberDigits(const TileLevel& top);

} // namespace vlx

#pragma once

#include "core/math/rect.h"
#include "files/tiles/tile_levels.h"
#include "geometry/projection_types.h"

#include <array>

namespace vlx {

/// In the order of the preview strip.
enum class CubeFace { left, front, right, back, up, down };

struct CubeFaceView {
    CubeFace face;
    const char* key;    ///< in the description
    const char* letter; ///< in file names
    double yaw;         ///< degrees; 0 is the panorama's left edge
    double pitch;       ///< degrees, downwards
};

inline constexpr std::array<CubeFaceView, 6> cubeFaces{{
    {CubeFace::left, "left", "l", 270, 0},
    {CubeFace::front, "front", "f", 0, 0},
    {CubeFace::right, "right", "r", 90, 0},
    {CubeFace::back, "back", "b", 180, 0},
    {CubeFace::up, "up", "u", 0, -90},
    {CubeFace::down, "down", "d", 0, 90},
}};

struct tileRenderInfo {
    CubeFace face;
    int column;
    int row;
    trect area; ///< on the face
    double key; ///< the pitch of the highest corner
};

/// The tiles of one level that a panorama covering `section` (degrees, from yaw 0) may reach. The highest come first,
/// so that a disk-backed panorama is read from top to bottom.
std::vector<tileRenderInfo> collectTilesCubeface(const TileLevel& level, const tFOVSection& section);

} // namespace vlx

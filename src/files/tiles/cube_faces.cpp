/*
 * Finds the tiles of a cube's six faces that a partial panorama can touch. collectTilesCubeface
 * rules out whole faces first, then projects each tile's four corners to yaw and pitch and tests
 * them against the section, with separate rules for side and pole faces. The survivors are sorted
 * by their highest corner. The section is taken to start at yaw 0, so only its right end is
 * compared.
 */
#include "files/tiles/cube_faces.h"

#include "core/math/angle_units.h"

#include <algorithm>
#include <cmath>

namespace vlx {
namespace {

/// The latitude of the cube's corners, where the pole faces begin.
constexpr double cornerLatitude = 35.264;

/// Degrees: yaw from 0 up to 360, pitch downwards.
struct Corner {
    double yaw;
    double pitch;
};

/// Top left, bottom left, top right, bottom right.
using Corners = std::array<Corner, 4>;

/// `u` runs to the right and `v` down, both from -0.5 to 0.5.
Corner cornerAt(CubeFace face, double u, double v)
{
    // Rows follow the order of CubeFace. Each gives x to the right, y down and z towards yaw 0;
    // the middle of the right face is (0.5, 0, 0), which makes yaw 90.
    const std::array<std::array<double, 3>, 6> onCube{
        {{-0.5, v, u}, {u, v, 0.5}, {0.5, v, -u}, {-u, v, -0.5}, {u, -0.5, v}, {u, 0.5, -v}}};
    const auto [x, y, z] = onCube[int(face)];
    const double yaw = toDegrees(std::atan2(x, z));
    // atan2 yields -180 to 180, so the left face's -90 becomes 270.
    return {yaw < 0 ? yaw + 360 : yaw, toDegrees(std::atan2(y, std::hypot(x, z)))};
}

Corners initVertices(CubeFace face, const trect& area, double faceSize)
{
    const auto at = [&](int x, int y) { return cornerAt(face, x / faceSize - 0.5, y / faceSize - 0.5); };
    return {at(area.left, area.top), at(area.left, area.bottom), at(area.right, area.top), at(area.right, area.bottom)};
}

bool isFaceReached(CubeFace face, const tFOVSection& section)
{
    if (face == CubeFace::up)
        return section.vStart <= -cornerLatitude;
    if (face == CubeFace::down)
        return section.vEnd >= cornerLatitude;
    // A side face spans 45 degrees either way from its middle. The back face, at 180, is reached
    // once the section extends to 135.
    return section.vStart <= 45 && section.vEnd >= -45 && section.hEnd >= cubeFaces[int(face)].yaw - 45;
}

bool isSideTileVisible(const Corners& corners, const tFOVSection& section)
{
    const auto [topLeft, bottomLeft, topRight, bottomRight] = corners;
    // Such a tile contains yaw 0, where the section starts. With corners at 350 and 10 and a
    // section ending at 5, comparing the corners alone would miss it.
    const bool crossesLeftEdge = topRight.yaw < 90 && topLeft.yaw > 270;
    return std::max(bottomLeft.pitch, bottomRight.pitch) >= section.vStart &&
           std::min(topLeft.pitch, topRight.pitch) < section.vEnd &&
           (crossesLeftEdge || std::min(topLeft.yaw, topRight.yaw) < section.hEnd);
}

/// Seen from the zenith; the caller mirrors the down face. `extent` is the tile's longer side, in faces.
bool isPoleTileVisible(const Corners& corners, double extent, const tFOVSection& section)
{
    const double end = section.hEnd;
    const auto any = [&](auto test) { return std::ranges::any_of(corners, test); };
    const auto anyInside = [&](double fromYaw, double toYaw) {
        return any([&](Corner c) { return c.pitch > section.vStart && c.yaw > fromYaw && c.yaw < toYaw; });
    };

    // A large tile can hold all of a small cap between its corners.
    const bool large = section.vEnd < -35 && extent > 0.75 * std::tan(toRadians(90 + section.vEnd));
    // On a face one unit wide, the cap above vEnd has the diameter tan(90 + vEnd). For vEnd = -80
    // that is 0.176, so a tile longer than 0.132 passes even with no corner in the cap.
    if (!anyInside(-1, 361) || !(large || any([&](Corner c) { return c.pitch < section.vEnd; })))
        return false;
    // Failing this, corners on both sides of the wedge are enough: with an end of 20, corners at
    // 60 and 300 have it between them.
    if (any([&](Corner c) { return c.yaw < end; }))
        return true;

    // A narrow wedge can pass between the corners.
    return end < 180 && anyInside(end, end + 90) && anyInside(270, 361);
}

bool cubeFaceTileVisible(CubeFace face, Corners corners, double extent, tFOVSection section)
{
    if (face == CubeFace::down) {
        // Negating the pitches turns the down face into an up face. The section's limits also swap
        // places: -30 to 90 becomes -90 to 30.
        for (Corner& corner : corners)
            corner.pitch = -corner.pitch;
        section = {section.hStart, section.hEnd, -section.vEnd, -section.vStart};
    }
    return face >= CubeFace::up ? isPoleTileVisible(corners, extent, section) : isSideTileVisible(corners, section);
}

} // namespace

std::vector<tileRenderInfo> collectTilesCubeface(const TileLevel& level, const tFOVSection& section)
{
    const bool wholeSphere = section.vSpan() >= 180 && section.hEnd >= 360;
    const int side = level.tileSize;
    std::vector<tileRenderInfo> tiles;
    for (const CubeFaceView& view : cubeFaces)
        for (int index = 0; index < level.rows * level.cols && isFaceReached(view.face, section); ++index) {
            const int column = index % level.cols, row = index / level.cols;
            // Tiles in the last column and row are cut at the face's edge: 512-pixel tiles on a
            // 1200-pixel face leave 176 for the third.
            const trect area = trect{column * side, row * side, (column + 1) * side, (row + 1) * side}.intersected(
                {0, 0, level.faceSize, level.faceSize});
            const Corners corners = initVertices(view.face, area, level.faceSize);
            const double extent = double(std::max(area.width(), area.height())) / level.faceSize;
            if (wholeSphere || cubeFaceTileVisible(view.face, corners, extent, section))
                tiles.push_back({view.face, column, row, area, std::ranges::min(corners, {}, &Corner::pitch).pitch});
        }
    std::ranges::sort(tiles, {}, &tileRenderInfo::key);
    return tiles;
}

} // namespace vlx

/*
 * Keeps the geometry, tile list and selection of the region that two neighbouring images share.
 * Reinit reads the position from the right image's info and drops the tiles, selection, mask and
 * pixel copies that belonged to the old one, without writing pixels back. The conversions to image
 * coordinates build on that position. The selection stays ascending and without duplicates,
 * because it is looked up by binary search.
 */
#include "model/single_row/overlap/overlap.h"

#include "photo/mask/binary_image.h"
#include "photo/pano_image.h"

#include <algorithm>
#include <cstring>

namespace vlx::singlerow {

Overlap::Overlap(PanoImage* left, PanoImage* right, bool adaptive)
    : left(left), right(right), adaptiveBlending(adaptive)
{
    Reinit();
}

// Defined here, where BinaryImage and PanoImage are complete types, as deleting them through the
// unique pointers requires.
Overlap::~Overlap() = default;

bool Overlap::geometryChanged() const
{
    return width != right->info.overlapWidth || offsetY_ != right->info.offsetY;
}

void Overlap::Reinit()
{
    width = right->info.overlapWidth;
    offsetY_ = right->info.offsetY;
    // Counted in rows of the left image. With heights of 1000 and 900, an offset of 50 gives 950 -
    // 50 = 900 rows, and -50 gives 850.
    height = std::min(left->height(), offsetY_ + right->height()) - std::max(offsetY_, 0);
    blendStart = 0;
    blendEnd = std::max(width, 0);
    tiles.clear();
    activeTiles.clear();
    previewBackup_.reset();
    blendMask_.reset();
    exit_manual_blend();
}

bool Overlap::isEmpty() const
{
    // An overlap wider than one of its images would reach outside it, so it counts as empty too.
    return width <= 0 || height <= 0 || width > std::min(left->width(), right->width());
}

trect Overlap::areaIn(Side side) const
{
    // With an offset of 50, overlap row 0 is row 50 of the left image and row 0 of the right one;
    // with -50 the two are exchanged.
    const tpoint origin =
        side == Side::left ? tpoint{left->width() - width, std::max(offsetY_, 0)} : tpoint{0, std::max(-offsetY_, 0)};
    return {origin.x, origin.y, origin.x + width, origin.y + height};
}

tpoint Overlap::leftShare(const trect& tile, tpoint offset) const
{
    if (width <= 0)
        return {};
    // In a width of 400, a tile centred at 150 with an offset of 8 gives the left image 3 and the
    // right one 3 - 8 = -5. Rounding moves both alike, so they still differ by the full offset.
    const int64_t centre = tile.left + tile.width() / 2;
    return {int(centre * offset.x / width), int(centre * offset.y / width)};
}

void Overlap::paste(const PanoImage& pixels, Side side)
{
    PanoImage& image = imageOn(side);
    const trect area = areaIn(side);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.getLine(area.top + y) + size_t(area.left) * image.bytesPerPixel(), pixels.getLine(y),
                    pixels.rowBytes());
}

void Overlap::SetRawTiles(const StoredOverlap& stored)
{
    tiles = stored.tiles;
    // The end is settled first because it bounds the start. In a width of 400, a stored band of 50
    // to 500 becomes 50 to 400.
    blendEnd = std::clamp(stored.blendEnd, 0, std::max(width, 0));
    blendStart = std::clamp(stored.blendStart, 0, blendEnd);
    right->info.overlapBlended = false;
}

int Overlap::getOrderedTileNum(int tile) const
{
    if (tile < 0 || tile >= std::ssize(tiles))
        return 0;
    const auto place = [](const _tileoffset& t) { return std::pair(t.tile.top, t.tile.left); };
    // The list need not be in reading order, so the tiles that lie higher, or equally high and
    // further left, are counted.
    return int(
        std::ranges::count_if(tiles, [&](const _tileoffset& other) { return place(other) < place(tiles[tile]); }));
}

void Overlap::set_active_tile(int tile)
{
    if (tile >= 0)
        activeTiles = {tile};
}

void Overlap::insert_active_tile(int tile)
{
    if (tile >= 0 && !is_tile_active(tile))
        activeTiles.insert(std::ranges::lower_bound(activeTiles, tile), tile);
}

bool Overlap::is_tile_active(int tile) const
{
    return std::ranges::binary_search(activeTiles, tile);
}

} // namespace vlx::singlerow

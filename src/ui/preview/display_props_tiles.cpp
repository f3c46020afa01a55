/*
 * Joins a tile's area with the two points its offset leads to, for one state in image pixels, then
 * for two states in window pixels.
 */
#include "model/single_row/overlap/overlap.h"
#include "photo/pano_image.h"
#include "ui/preview/display_props.h"

namespace vlx {

trect DisplayProps::getTileOffsetExtent(const _tileoffset& tile, int overlapWidth, int offsetY, int offsetX)
{
    if (overlapWidth == 0)
        return {};
    trect extent = tile.tile;
    trectTranslate(extent, offsetX, offsetY);
    const tpoint center{extent.left + extent.width() / 2, extent.top + extent.height() / 2};
    // A tile at left 40 and 20 wide in an overlap of 200 has share 0.25. An offset of 8 is then
    // split into +6 and -2, so a centre at 100 reaches 106 and, rounded outwards, 97.
    const double share = double(tile.tile.left + tile.tile.width() / 2) / overlapWidth;
    for (const auto& [factor, rounding] : {std::pair{1 - share, 0.5}, {-share, -0.5}}) {
        const int x = int(center.x + factor * tile.offset.x + rounding),
                  y = int(center.y + factor * tile.offset.y + rounding);
        trectOR(extent, {x, y, x, y});
    }
    return extent;
}

trect DisplayProps::tileClipRect(const PanoImage* a, const PanoImage* b, const singlerow::Overlap* overlap,
                                 const _tileoffset& before, const _tileoffset& after) const
{
    const int top = std::max(a->info.posY, b->info.posY);
    trect area = getTileOffsetExtent(before, overlap->width, top, b->info.posX);
    trectOR(area, getTileOffsetExtent(after, overlap->width, top, b->info.posX));
    img2win(area);
    return area;
}

} // namespace vlx

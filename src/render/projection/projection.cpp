/*
 * Works out where each image falls in the output and renders a region of it tile by tile. update()
 * must run before map(): it gives each image an inverse mapper and its output rectangles. map()
 * settles the order of the images, cutIntoCells() sorts their tiles into cells, and renderTiles()
 * spreads the cells over the thread pool, handing rows of source positions to the RenderPath. The
 * prepared images are only read while rendering.
 */
#include "render/projection/projection.h"

#include "core/threads/thread_pool.h"
#include "geometry/clipping/clipping.h"
#include "render/projection/tile_coordinates.h"

#include <algorithm>
#include <numeric>

namespace vlx::VxRenderer {

namespace {

/// Keeps the stripes of different blenders from competing for the memory of their sources.
std::mutex projectionMutex;

ProgressCallback stageProgress(const ProgressCallback& progress, const _tprogress_info* info)
{
    if (!info || info->total <= 0)
        return progress;
    return subProgress(progress, info->current / info->total, info->target / info->total);
}

std::vector<int> ascending(int count)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

void unite(trect& box, const trect& rect)
{
    // noRect means "nothing yet" and must not enter the union as if it were a real rectangle.
    if (box == Projection::noRect)
        box = rect;
    else if (rect != Projection::noRect)
        trectOR(box, rect);
}

} // namespace

Projection::Projection(bool approximate, int tileWidth, int tileHeight, int gridStep)
{
    init(approximate, tileWidth, tileHeight, gridStep);
}

void Projection::init(bool approximate, int tileWidth, int tileHeight, int gridStep)
{
    // Both tile sizes must be above zero before map() runs: cutIntoCells() steps by the height and
    // mapStripe() divides by the width.
    approximate_ = approximate;
    tileWidth_ = tileWidth;
    tileHeight_ = tileHeight;
    gridStep_ = gridStep;
}

void Projection::cleanUp()
{
    images_.clear();
}

void Projection::update(const std::vector<RenderImage>& images, int width, int height, const mappingTransform& dst,
                        const mappingTransform& dstInverse, const tmatrix4x4<double>& matrix, bool wrap)
{
    std::vector<std::vector<_t2DR>> outlines(images.size());
    std::vector<mappingTransform> forward(images.size()), inverse(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const InputImage* input = images[i].inputImage;
        const PanoImage* picture = input ? input->get(images[i].inputSize) : nullptr;
        // The skipped image keeps its place with an empty outline, so that later indices still
        // match the caller's list.
        if (!picture)
            continue;
        const tImageDimension& size = picture->dimension();
        const tImageProjection& placement = input->projection;
        placement.getOutlineSamples(size, Clipping::samplesPerSide, outlines[i]);
        forward[i] = placement.getMapping(size, matrix, placement.planeDistance(size), /*withLens=*/true);
        inverse[i] = placement.getInverseMapping(size, 0, /*withLens=*/true);
    }
    update(outlines, forward, inverse, width, height, dst, dstInverse, /*noClipping=*/false, wrap);
}

void Projection::update(const std::vector<std::vector<_t2DR>>& outlines, const std::vector<mappingTransform>& forward,
                        const std::vector<mappingTransform>& inverse, int width, int height,
                        const mappingTransform& dst, const mappingTransform& dstInverse, bool noClipping, bool wrap)
{
    // The outlines set the number of images; `forward` and `inverse` must be at least as long. The
    // forward records serve only to find the rectangles, the inverse ones to fetch source
    // positions.
    images_.assign(outlines.size(), {});
    for (size_t i = 0; i < images_.size(); ++i) {
        PreparedImage& image = images_[i];
        image.mapper = Mapper(/*inverse=*/true, inverse[i], dstInverse);
        image.mapper.wrap360 = wrap;
        Clipping(forward[i], dst, noClipping).boundingBox(outlines[i], {0, 0, width, height}, image.rects);
    }
}

trect Projection::imgBoundingBox(int image) const
{
    trect box = noRect;
    for (const trect& rect : images_[image].rects)
        unite(box, rect);
    return box;
}

trect Projection::getBoundingBox(const trect& rect) const
{
    trect box = noRect;
    for (int image = 0; image < imageCount(); ++image)
        unite(box, imgBoundingBox(image));
    // The intersection can be empty at some arbitrary place, so callers get the one value noRect
    // instead.
    box = box.intersected(rect);
    return box.isEmpty() ? noRect : box;
}

void Projection::map(const trect& rect, RenderPath* path, int topImage, bool reverse, trect* bounds,
                     const ProgressCallback& progress, const _tprogress_info* info)
{
    if (bounds)
        *bounds = getBoundingBox(rect);

    std::vector<int> order = ascending(imageCount());
    // The top image moves to the end and the others keep their order. With four images and top
    // image 1 this gives 0, 2, 3, 1, or 1, 3, 2, 0 when reversed.
    std::ranges::stable_partition(order, [&](int image) { return image != topImage; });
    if (reverse)
        std::ranges::reverse(order);
    renderTiles(cutIntoCells(bounds ? *bounds : rect, order), *path, stageProgress(progress, info));
}

void Projection::map(const trect& rect, RenderPath* path, trect* bounds, const ProgressCallback& progress,
                     const _tprogress_info* info)
{
    const trect stripe = rect; // `bounds` may be the same object
    if (bounds)
        *bounds = getBoundingBox(stripe);
    // The overload called below takes no lock itself, so the mutex is held once, for the whole
    // rendering.
    const std::lock_guard lock(projectionMutex);
    // Without bounds the whole stripe is cut, so the tile rows start at its own top and not at
    // that of the bounding box.
    map(stripe, path, noTopImage, /*reverse=*/true, nullptr, progress, info);
}

std::vector<Projection::Cell> Projection::cutIntoCells(const trect& rect, const std::vector<int>& order) const
{
    std::vector<Cell> cells;
    if (rect.isEmpty())
        return cells;
    // The last stripe may be lower: a height of 1000 in tiles of 256 leaves 232 rows. After an
    // abort the list is incomplete.
    for (int top = rect.top; top < rect.bottom && !aborted(); top += tileHeight_)
        mapStripe({rect.left, top, rect.right, std::min(top + tileHeight_, rect.bottom)}, order, cells);
    return cells;
}

void Projection::mapStripe(const trect& stripe, const std::vector<int>& order, std::vector<Cell>& cells) const
{
    std::vector<Cell> columns((stripe.width() + tileWidth_ - 1) / tileWidth_);
    // Going through the images in the outer loop puts the tiles of each cell in drawing order.
    for (const int image : order) {
        for (const trect& rect : images_[image].rects) {
            const trect part = rect.intersected(stripe);
            if (part.isEmpty())
                continue;
            // Visits just the columns that the part touches. With the stripe starting at 0 and
            // tiles 256 wide, a part from 300 to 600 starts in column 1 and ends in column 2, as
            // 300 to 512 and 512 to 600.
            for (int column = (part.left - stripe.left) / tileWidth_; stripe.left + column * tileWidth_ < part.right;
                 ++column) {
                const int left = stripe.left + column * tileWidth_;
                const trect tile = part.intersected({left, stripe.top, left + tileWidth_, stripe.bottom});
                Cell& cell = columns[column];
                // Must be found before the tile is added, or it would meet itself. Looking in this
                // cell is enough, because tiles of different columns never share a pixel.
                const bool firstHere = std::ranges::none_of(
                    cell, [&](const projectionTile& earlier) { return !earlier.rect.intersected(tile).isEmpty(); });
                cell.push_back({tile, image, stripe.top, firstHere});
            }
        }
    }
    for (Cell& cell : columns)
        if (!cell.empty())
            cells.push_back(std::move(cell));
}

void Projection::renderTiles(const std::vector<Cell>& cells, RenderPath& path, const ProgressCallback& progress) const
{
    // Atomic because the tiles of one image are spread over cells that different threads render.
    // All tiles are counted before rendering starts, or a count could reach zero too early.
    std::vector<std::atomic<int>> pendingTiles(images_.size());
    for (const Cell& cell : cells)
        for (const projectionTile& tile : cell)
            ++pendingTiles[tile.image];

    // One thread renders a whole cell, which keeps the order of the images within it.
    const auto renderCell = [&](int index) {
        // Skipped tiles are not counted down, so after an abort imageFinished() is not called for
        // their images.
        if (aborted())
            return;
        for (const projectionTile& tile : cells[index]) {
            mapTile(path, tile);
            // Only the thread that finishes an image's last tile sees zero, so the call comes once
            // per image, with the stripe of that tile. An image without tiles gets no call.
            if (--pendingTiles[tile.image] == 0)
                path.imageFinished(tile.stripeTop, tile.image);
        }
    };
    ThreadPool::pool.loop(0, static_cast<int>(cells.size()), renderCell, tLoopStrategy::perItem, progress);
}

void Projection::mapTile(const RenderPath& path, const projectionTile& tile) const
{
    if (tile.rect.isEmpty() || tile.image >= imageCount())
        return;
    const auto renderRow = [&](int row, const _t2DR* line) {
        path.renderLine(tile.image, row, tile.rect.left, tile.rect.right, line, tile.firstHere);
    };
    const Mapper& mapper = images_[tile.image].mapper;
    if (approximate_)
        mapTileApprox(mapper, tile.rect, gridStep_, sourceWraps_, renderRow);
    else
        mapTileFine(mapper, tile.rect, renderRow);
}

} // namespace vlx::VxRenderer

/*
 * Warps away the misfit that is left between two neighbouring images and then blends them within
 * their overlap. The offsets of the tiles are spread into a smooth displacement map for each
 * image, through which its part of the overlap is resampled and pasted back. The blend works on
 * these pasted pixels: it mixes the images inside the band from blendStart to blendEnd and leaves
 * each column outside the band to one image. A flag on the right image keeps both steps from
 * running again on an overlap that is already blended.
 */
#include "model/single_row/overlap/overlap.h"

#include "core/threads/thread_pool.h"
#include "model/single_row/blend/disk_blending_sr.h"
#include "model/single_row/overlap/displacement_map.h"
#include "photo/mask/binary_image.h"
#include "photo/pano_image.h"

namespace vlx::singlerow {
namespace {

/// The weight of a tile along one axis: a tent of twice its size, so that the tents of neighbours add up to 1. Towards
/// a border of the overlap, where there is no neighbour, it stays 1.
struct Tent {
    // Two tiles of 100 columns that start at 0 and 100 have their centres at 50 and 150. Column 75
    // gets 0.75 from the first and 0.25 from the second, so one offset fades into the next without
    // a step. The range from first to last is cut to the overlap because tile_warp() uses it to
    // index the map.
    Tent(int start, int end, int limit)
        : size(end - start), centre(start + size / 2), first(std::max(centre - size, 0)),
          last(std::min(centre + size, limit)), flatBefore(start == 0), flatAfter(end == limit)
    {
    }

    float operator()(int position) const
    {
        const int distance = position - centre;
        // At the centre both sides give 1. The division needs a size above 0, which is why
        // tile_warp() skips empty tiles before it builds a tent.
        return (distance <= 0 ? flatBefore : flatAfter) ? 1 : float(size - std::abs(distance)) / float(size);
    }

    int size, centre, first, last;
    bool flatBefore, flatAfter;
};

void count(Histogram& histogram, const Pixel8& pixel)
{
    ++histogram.ch[Histogram::red].bins[pixel[channel::red]];
    ++histogram.ch[Histogram::green].bins[pixel[channel::green]];
    ++histogram.ch[Histogram::blue].bins[pixel[channel::blue]];
    // The sum is an int and cannot overflow a byte. Grey is the plain mean: 30, 60 and 90 count as
    // 60.
    ++histogram.ch[Histogram::grey].bins[(pixel[0] + pixel[1] + pixel[2]) / 3];
    ++histogram.total;
}

void makeEmpty(PanoImage& image, const trect& area)
{
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        for (int y = area.top; y < area.bottom; ++y)
            std::for_each_n(image.row<P>(y) + area.left, area.width(), [](P& pixel) { pixel.setEmpty(); });
    });
}

} // namespace

DisplacementMap Overlap::tile_warp(Side side) const
{
    DisplacementMap map(width, height);
    for (const auto& [tile, offset] : tiles) {
        if (tile.isEmpty())
            continue;
        const Tent across(tile.left, tile.right, width), down(tile.top, tile.bottom, height);
        for (int y = down.first; y < down.last; ++y) {
            const tpointf rowOffset = tpointf{float(offset.x), float(offset.y)} * down(y);
            tpointf* cells = map.row(y);
            for (int x = across.first; x < across.last; ++x) {
                // Each image stays as it is at the edge where it goes on alone.
                const float share = float(x) / float(width) - (side == Side::left ? 0 : 1);
                // Tents reach into the neighbouring tiles, so every tile adds to the cell instead
                // of setting it. At full weight, with a width of 200 and an offset of 8, column 50
                // moves by 8 * 0.25 = 2 on the left image and by 8 * -0.75 = -6 on the right one.
                // The two shifts differ by the whole offset in each column.
                cells[x] = cells[x] + rowOffset * (share * across(x));
            }
        }
    }
    return map;
}

std::unique_ptr<PanoImage> Overlap::warp_overlap(Side side) const
{
    const PanoImage& image = imageOn(side);
    const trect area = areaIn(side);
    const DisplacementMap map = tile_warp(side);
    // The result needs an image of its own: written in place, the bilinear samples would read
    // neighbours that were already shifted.
    auto warped = std::make_unique<PanoImage>(width, height, image.pixelType());
    dispatchRgba(image.pixelType(), [&]<class P>(P) {
        const auto sample = image.sampler<P>(tInterpolationMode::bilinear);
        parallelFor(0, height, [&](int y) {
            const tpointf* shift = map.row(y);
            P* row = warped->row<P>(y);
            for (int x = 0; x < width; ++x)
                row[x] = sample(double(area.left + x) + shift[x].x, double(area.top + y) + shift[x].y);
        });
    });
    return warped;
}

void Overlap::warpBothSides(std::unique_ptr<PanoImage>& warpedLeft, std::unique_ptr<PanoImage>& warpedRight)
{
    // Cleared before the test, so that an empty overlap does not keep the counts of an earlier
    // warp.
    warpedLeftHistogram = warpedRightHistogram = {};
    if (isEmpty())
        return;
    warpedLeft = warp_overlap(Side::left);
    warpedRight = warp_overlap(Side::right);
    paste(*warpedLeft, Side::left);
    paste(*warpedRight, Side::right);
    do_overlapping_hist(*warpedLeft, *warpedRight);
}

void Overlap::do_overlapping_hist(const PanoImage& warpedLeft, const PanoImage& warpedRight)
{
    // Both images are read with the pixel type of the left one, so they must share it. The rows
    // run one after another because they all count into the same two histograms.
    dispatchAmong<Pixel8, Pixel16>(warpedLeft.pixelType(), [&]<class P>(P) {
        for (int y = 0; y < height; ++y) {
            const P* a = warpedLeft.row<P>(y);
            const P* b = warpedRight.row<P>(y);
            for (int x = 0; x < width; ++x) {
                // A pixel counts only where both images have content, which gives both histograms
                // the same total and the same places to compare.
                if (!a[x].isEmpty() && !b[x].isEmpty()) {
                    count(warpedLeftHistogram, convertDepth<Pixel8>(a[x]));
                    count(warpedRightHistogram, convertDepth<Pixel8>(b[x]));
                }
            }
        }
    });
}

void Overlap::multiband_overlap_blend()
{
    constexpr int narrowestAdaptiveBand = 25;

    blendMask_.reset();
    if (isEmpty())
        return;
    // The end comes first because it is the upper limit for the start. With a width of 100, a band
    // from 120 to 150 becomes 100 to 100, which is empty, and the left image keeps the whole
    // overlap.
    blendEnd = std::clamp(blendEnd, 0, width);
    blendStart = std::clamp(blendStart, 0, blendEnd);
    const auto columns = [this](Side side, int first, int last) {
        const trect area = areaIn(side);
        return trect{area.left + first, area.top, area.left + last, area.bottom};
    };

    if (blendEnd > blendStart) {
        VxRenderer::BlenderOptions options;
        options.adaptive = adaptiveBlending && blendEnd - blendStart >= narrowestAdaptiveBand;
        VxRenderer::BlenderStatus status;
        DiskBlendingSR blender(blendEnd - blendStart, height, options, status);
        blendMask_ = blender.overlapBlend(*left, columns(Side::left, blendStart, blendEnd), *right,
                                          columns(Side::right, blendStart, blendEnd));
    }
    // The ranges exclude their last column. With a band from 40 to 60 in an overlap of 100
    // columns, the right image loses 0 to 39 and the left one 60 to 99. A band without width
    // leaves a hard cut at blendStart.
    makeEmpty(*right, columns(Side::right, 0, blendStart));
    makeEmpty(*left, columns(Side::left, blendEnd, width));
}

// Pastes shifted pixels into the images but does not set the flag, so a second call before Blend()
// would shift them again.
void Overlap::Warp()
{
    std::unique_ptr<PanoImage> warpedLeft, warpedRight;
    if (!right->info.overlapBlended)
        warpBothSides(warpedLeft, warpedRight);
}

void Overlap::Blend()
{
    if (!right->info.overlapBlended)
        multiband_overlap_blend();
    // Also set for an empty overlap, which then counts as done.
    right->info.overlapBlended = true;
}

void Overlap::WarpNBlend()
{
    Warp();
    Blend();
}

} // namespace vlx::singlerow

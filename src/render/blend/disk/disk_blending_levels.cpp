/*
 * Works on single pyramid levels in place: reduces and expands them, merges a layer into the
 * panorama under a mask, sets alpha and adjusts the rows near the poles. mergeLevel_mp spreads the
 * rows over threads and hands each to mergeLine, which settles pixels that only one side holds and
 * leaves the others to mergePixel. There a mask value of 255 favours the panorama and 0 the layer.
 */
#include "render/blend/disk/disk_blending.h"
#include "render/blend/disk/dither.h"
#include "render/blend/pole_rows.h"
#include "render/pyramid/expansion.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_tiles.h"
#include "render/pyramid/pyramid_operations.h"

#include <cmath>

namespace vlx::VxRenderer {
namespace {

// The mask scales each alpha into a weight, and the colour is the weighted mean. With both alphas
// 1 and a mask of 51 the weights are 0.2 and 0.8, so the colour is one fifth panorama and the new
// alpha is 0.8. The dither and the column are accepted only to match the overload below.
template <class P>
void mergePixel(P& panorama, const P& layer, int mask, const DitherRow* /*dither*/, int /*x*/)
{
    const Float4 kept = loadLevelPixel(panorama);
    const Float4 added = loadLevelPixel(layer);
    const float share = static_cast<float>(mask) / 255.0f;
    const float keptWeight = kept[3] * share;
    const float addedWeight = added[3] * (1.0f - share);
    const Float4 colour = (kept * keptWeight + added * addedWeight) / (keptWeight + addedWeight);
    panorama = floatingPixel<P>(withFourth(colour, std::max(keptWeight, addedWeight)));
}

// Overload resolution prefers this form for signed 16-bit pixels. The weights stay on the scale of
// the mask: with equal alphas a mask of 100 gives 50 and 77.5, and 50 / 127.5 is again 100 / 255.
void mergePixel(PixelSigned16& panorama, const PixelSigned16& layer, int mask, const DitherRow* dither, int x)
{
    const Float4 kept = loadLevelPixel(panorama);
    const Float4 added = loadLevelPixel(layer);
    float keptWeight = static_cast<float>(mask) * kept[3] / (kept[3] + added[3]);
    float addedWeight = static_cast<float>(255 - mask) * added[3] / (kept[3] + added[3]);
    // The noise lies in -1 .. 1, so a weight of 50 becomes 49, 50 or 51. Masks close to 0 and 255
    // are left out, so a pixel that belongs wholly to one side gets no trace of the other.
    if (dither && mask >= 2 && mask <= 252) {
        const auto [keptNoise, addedNoise] = dither->at(x);
        keptWeight = std::trunc(keptWeight + 0.5f + keptNoise);
        addedWeight = std::trunc(addedWeight + 0.5f + addedNoise);
    }
    const float total = keptWeight + addedWeight;
    // Both weights are 0 when the mask picks a side whose alpha is 0; the even mix then avoids a
    // division by zero.
    storeColour(panorama, added + (kept - added) * (total > 0 ? keptWeight / total : 0.5f));
    if (kept[3] <= added[3])
        panorama[channel::alpha] = layer[channel::alpha];
}

/// Sets the last component of every pixel to that of a default pixel.
void setAlpha(StreamImage& level, tDefaultPixel like)
{
    dispatchAmong<Gray8, Pixel16, PixelSigned16, PixelHalf, PixelFloat>(level.pixelType(), [&]<class P>(P) {
        // In a gray level the last component is the only one, so the whole value is overwritten.
        constexpr int last = P::channels - 1;
        const auto alpha = P::filled(like)[last];
        parallelFor(0, level.height(), [&](int y) {
            std::for_each_n(LockedRow<P>(level, y).data(), level.width(), [alpha](P& pixel) { pixel[last] = alpha; });
        });
    });
}

} // namespace

bool DiskBlending::reduceLevel_mp(StreamImage* finer, StreamImage* coarser, const trect& rect, bool wrap,
                                  const BlenderStatus& status)
{
    PyramidOperations::reduceLevel(finer, coarser, rect, wrap);
    status.progress.report(unknownProgress);
    return true;
}

void DiskBlending::buildLaplaceLevel_mp(laplaceType operation, StreamImage* finer, StreamImage* coarser,
                                        const trect& rect, bool wrap, const BlenderStatus& status, bool convert)
{
    const LevelWindow source(*coarser, wrap);
    const LevelWindow target(*finer, wrap);
    const auto buildLaplaceLevel = [&](const trect& tile) {
        expandTile(source, target, tile, operation);
        if (convert)
            convertToLevelZero(*finer, tile);
    };
    forEachTile(rect.intersected(finer->bounds()), buildLaplaceLevel, status.progress.callback);
    status.progress.report(unknownProgress);
}

void DiskBlending::convertToLevelZero(StreamImage& level, const trect& rect)
{
    dispatchLevelPixel(level.pixelType(), [&]<class P>(P) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            const LockedRow<P> row(level, y);
            for (int x = rect.left; x < rect.right; ++x)
                if (holdsData(row[x]))
                    convertLevelZero(row[x]);
        }
    });
}

// The pointers stand at column 0 of the level, and only the columns of `rect` are used. A panorama
// pixel without data takes the layer's pixel whole, whatever the mask says.
template <class P>
[[gnu::flatten]] void DiskBlending::mergeLine(P* panorama, const P* layer, const trect& rect, const uint8_t* mask,
                                              const DitherRow* dither)
{
    for (int x = rect.left; x < rect.right; ++x) {
        if (!holdsData(layer[x]))
            continue;
        if (holdsData(panorama[x]))
            mergePixel(panorama[x], layer[x], mask[x], dither, x);
        else
            panorama[x] = layer[x];
    }
}

// The template's body is in this source file, so other translation units rely on the
// instantiations listed here.
template void DiskBlending::mergeLine(PixelSigned16*, const PixelSigned16*, const trect&, const uint8_t*,
                                      const DitherRow*);
template void DiskBlending::mergeLine(PixelHalf*, const PixelHalf*, const trect&, const uint8_t*, const DitherRow*);
template void DiskBlending::mergeLine(PixelFloat*, const PixelFloat*, const trect&, const uint8_t*, const DitherRow*);

void DiskBlending::mergeLevel_mp(StreamImage* panorama, const StreamImage* layer, const StreamImage* mask,
                                 const trect& rect, bool dither, const BlenderStatus& status)
{
    // The clipping looks at the panorama alone, so layer and mask must cover the same area.
    const trect area = rect.intersected(panorama->bounds());
    dispatchLevelPixel(panorama->pixelType(), [&]<class P>(P) {
        const auto mergeRow = [&](int y) {
            // The width tells the levels of a pyramid apart.
            const DitherRow noise(static_cast<uint32_t>(panorama->width()), y);
            mergeLine(LockedRow<P>(*panorama, y).data(), LockedRow<const P>(*layer, y).data(), area,
                      LockedRow<const uint8_t>(*mask, y).data(), dither ? &noise : nullptr);
        };
        parallelFor(area.top, area.bottom, mergeRow, [&](double) { status.progress.report(unknownProgress); });
    });
}

void DiskBlending::setAlphaValid(StreamImage* level)
{
    setAlpha(*level, tDefaultPixel::opaqueBlack);
}

void DiskBlending::setAlphaInvalid(StreamImage* level)
{
    setAlpha(*level, tDefaultPixel::transparentWhite);
}

void DiskBlending::poleAdjust(StreamImage* level, double* angle) const
{
    constexpr double leastRows = 0.1;
    constexpr double narrowing = 1.5;
    if (section.type != tTransformType::spherical || !wrap360)
        return;
    const double zone = level->height() / section.fov.hSpan() * *angle;
    // Returning here also leaves the angle as it is for the next level.
    if (zone < leastRows)
        return;
    *angle /= narrowing;

    // The cap keeps both `row` and its mirror image at the other pole inside a level that has
    // fewer rows than the zone.
    const double rows = std::min<double>(zone, level->height() - 1);
    for (int row = 0; row <= rows; ++row) {
        // The outermost row gets 0, and the factor grows from there but stays below 1: with 4
        // rows, row 4 gets the root of 4 / 5.5, about 0.85.
        const auto keep = static_cast<float>(std::sqrt(row / (std::ceil(rows) + 1.5)));
        if (coversNorthPole())
            poleAdjustMixLine(*level, row, keep);
        if (coversSouthPole())
            poleAdjustMixLine(*level, level->height() - 1 - row, keep);
    }
}

} // namespace vlx::VxRenderer

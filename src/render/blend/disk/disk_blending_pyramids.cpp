/*
 * Runs the level operations over whole pyramids: builds Gauss and Laplace levels, merges a layer's
 * levels into the panorama and sums the result up again. Building goes from the finest level to
 * the coarsest, summing goes back. Where two operations touch the same rows they take turns on
 * narrow bands. Merging uses up the layer pyramid, and the masks too unless they are to be kept.
 */
#include "core/stream/stream_image.h"
#include "render/blend/disk/disk_blending.h"
#include "render/blend/plain/pano_inpaint.h"

namespace vlx::VxRenderer {
namespace {

/// Few enough rows for their blocks to be still in memory when the next operation reaches them.
constexpr int bandRows = 64;

/// The rows of `rect` from `top` on that form one band; empty outside the rectangle.
trect bandAt(const trect& rect, int top)
{
    return rect.intersected({rect.left, top, rect.right, top + bandRows});
}

} // namespace

// Left and top round down, right and bottom round up, so the halved rectangle still covers the
// larger one: 5 .. 9 becomes 2 .. 5. When `level` equals `from`, the rectangle comes back
// unclipped.
trect DiskBlending::rectAtLevel(trect rect, const StreamPyramid& pyramid, int from, int level)
{
    for (int i = from + 1; i <= level; ++i)
        rect = pyramid[i]->bounds().intersected(
            {rect.left / 2, rect.top / 2, (rect.right + 1) / 2, (rect.bottom + 1) / 2});
    return rect;
}

void DiskBlending::enhanceValidRect(trect& rect) const
{
    // Five levels grow the rectangle by 32 - 2 = 30 pixels, which is 2 + 4 + 8 + 16. Without the
    // test a count of 0 would give -1.
    rect = grownWithin(rect, levelCount < 2 ? 0 : (1 << levelCount) - 2, {0, 0, width, height}, wrap360);
}

bool DiskBlending::buildGauss(StreamPyramid& pyramid, int count, const trect& rect) const
{
    for (int i = 0; i + 1 < std::min(count, pyramid.size()); ++i) {
        // The reduction covers only the area, and pixels outside it must not keep a valid alpha
        // from earlier use.
        setAlphaInvalid(pyramid[i + 1]);
        reduceLevel_mp(pyramid[i], pyramid[i + 1], rectAtLevel(rect, pyramid, 0, i), wrap360, status);
    }
    return true;
}

void DiskBlending::buildLaplace(StreamPyramid& pyramid, const trect& rect) const
{
    // Level i + 1 must still hold its Gauss values when level i is subtracted, so the order runs
    // from the finest level up. The coarsest level stays as it is.
    for (int i = 0; i + 1 < pyramid.size(); ++i)
        buildLaplaceLevel_mp(laplaceType::Sub, pyramid[i], pyramid[i + 1], rectAtLevel(rect, pyramid, 0, i), wrap360,
                             status, false);
}

bool DiskBlending::buildGaussLaplace(StreamPyramid& pyramid, const trect& rect) const
{
    for (int i = 0; i + 1 < pyramid.size(); ++i) {
        const trect area = rectAtLevel(rect, pyramid, 0, i);
        setAlphaInvalid(pyramid[i + 1]);
        // The subtraction lags one band behind: it needs the coarser rows below it, and changes what the reduction
        // reads.
        for (int top = area.top; top < area.bottom + bandRows; top += bandRows) {
            // For rows 0 .. 100 the passes reduce 0 .. 64, then 64 .. 100, then nothing, and
            // subtract nothing, then 0 .. 64, then 64 .. 100. The extra pass serves the last
            // subtraction alone.
            if (top < area.bottom)
                reduceLevel_mp(pyramid[i], pyramid[i + 1], bandAt(area, top), wrap360, status);
            buildLaplaceLevel_mp(laplaceType::Sub, pyramid[i], pyramid[i + 1], bandAt(area, top - bandRows), wrap360,
                                 status, false);
        }
    }
    return true;
}

void DiskBlending::mergeLevels(const trect& rect, bool dither, bool keepMasks)
{
    mergeAndDrop(rect, dither, keepMasks, /*layerIsGauss=*/false);
}

void DiskBlending::buildLaplaceNMerge(const trect& rect, bool dither, bool keepMasks)
{
    mergeAndDrop(rect, dither, keepMasks, /*layerIsGauss=*/true);
}

void DiskBlending::mergeAndDrop(const trect& rect, bool dither, bool keepMasks, bool layerIsGauss)
{
    for (int i = 0; i < panoPyramid.size(); ++i) {
        const trect area = rectAtLevel(rect, panoPyramid, 0, i);
        for (int top = area.top; top < area.bottom; top += bandRows) {
            const trect band = bandAt(area, top);
            // Only level i changes here, so the next level is still Gauss when this one is
            // expanded from it.
            if (layerIsGauss && i + 1 < layerPyramid.size())
                buildLaplaceLevel_mp(laplaceType::Sub, layerPyramid[i], layerPyramid[i + 1], band, wrap360, status,
                                     false);
            mergeLevel_mp(panoPyramid[i], layerPyramid[i], maskPyramid[i], band, dither, status);
        }
        // The layer pyramid has to be filled anew before another merge; the masks can be used
        // again only with `keepMasks`.
        layerPyramid[i]->setInvalid();
        if (!keepMasks)
            maskPyramid[i]->setInvalid();
    }
}

void DiskBlending::sumUpPyramid(StreamPyramid& pyramid, bool adjustPoles, tInpaintMethod method, bool convert) const
{
    constexpr int poleAdjustedLevels = 3;
    double poleAngle = 7.0;
    const int top = pyramid.size() - 1;
    const bool inpaints = method == tInpaintMethod::inpaint;
    if (inpaints && top > 0)
        PanoInpaint::inpaint(pyramid[top], options, wrap360);
    if (adjustPoles && top >= 0)
        poleAdjust(pyramid[top], &poleAngle);
    // With a single level the loop below does not run, so the conversion it would do happens here.
    if (convert && top == 0)
        convertToLevelZero(*pyramid[0], pyramid[0]->bounds());

    for (int i = top - 1; i >= 0; --i) {
        buildLaplaceLevel_mp(inpaints ? laplaceType::AddInpaint : laplaceType::Add, pyramid[i], pyramid[i + 1],
                             pyramid[i]->bounds(), wrap360, status, convert && i == 0);
        // Together with the coarsest level this makes three: with `top` 5 they are 5, 4 and 3. The
        // angle carries over from call to call, 7, about 4.7 and about 3.1, as long as each zone
        // is thick enough to be adjusted.
        if (adjustPoles && i > top - poleAdjustedLevels)
            poleAdjust(pyramid[i], &poleAngle);
    }
}

void DiskBlending::buildEnergyPyramid()
{
    // Summing up overwrites its pyramid, so it runs on a copy and panoPyramid keeps its separate
    // levels.
    energyPyramid.copy(panoPyramid, status.progress.callback);
    sumUpPyramid(energyPyramid, /*adjustPoles=*/false, tInpaintMethod::none, /*convertLevelZero=*/false);
}

} // namespace vlx::VxRenderer

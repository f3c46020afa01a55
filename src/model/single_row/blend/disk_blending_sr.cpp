/*
 * Renders a whole stitched row by multi-band blending. The images are spread over two or three
 * layers in which no neighbours meet; the first layer is drawn straight into the panorama pyramid,
 * and each later one into the layer pyramid, from where it is merged through the mask pyramid.
 * renderSingleRow() allocates the pyramids, lets blendLayers() fill and sum them, takes level 0
 * out and frees the rest. A cancel or an unreadable image ends the blend early, with the pyramids
 * still freed on the way out.
 */
#include "model/single_row/blend/disk_blending_sr.h"

#include "core/stream/stream_image.h"
#include "model/single_row/blend/mask_levels.h"
#include "render/blend/planning.h"
#include "render/seams/nft.h"

namespace vlx::singlerow {

using namespace VxRenderer;

DiskBlendingSR::DiskBlendingSR(const tImageSection& section, int width, int height, bool wrap, BlenderOptions& options,
                               BlenderStatus& status)
    : DiskBlending(options, status)
{
    constexpr int smallestLevel = 8;

    setGeometry(section, width, height);
    wrap360 = wrap;
    int cappedLevels = 0;
    FmbBlendHelpers::calcLevels(levelCount, cappedLevels, width, height, wrap, smallestLevel);
    // At least one level has to exist, as the images are drawn into level 0.
    levelCount = std::max(levelCount, 1);
    // Seams are sought at half size once there are three levels, otherwise at level 0: 2 levels
    // give 0, 3 or more give 1.
    nftLevel = levelCount >= 3 ? 1 : 0;
}

void DiskBlendingSR::allocatePyramids(tDefaultPixel fill)
{
    for (StreamPyramid* pyramid : {&panoPyramid, &layerPyramid})
        pyramid->alloc(levelCount, width, height, options.levelPixelType, 0, 0, wrap360, fill);
    maskPyramid.alloc(levelCount, width, height, tPixelType::gray8, 0, 0, wrap360, tDefaultPixel::opaqueWhite);
}

std::vector<int> DiskBlendingSR::assignLayers(int imageCount, bool wrap360)
{
    std::vector<int> layerOf(imageCount);
    for (int i = 0; i < imageCount; ++i)
        layerOf[i] = i % (wrap360 ? 3 : 2);
    // Counting by threes can put the wrong layer at the closing end. Five images start as 0 1 2 0
    // 1; the last becomes 0 to match the first, and the one before it, now equal to its neighbour,
    // becomes 1: 0 1 2 1 0. Layer 1 is free there because the image before that one is in layer 2.
    if (wrap360 && imageCount >= 3) {
        layerOf.back() = 0;
        if (int& lastPhoto = layerOf[imageCount - 2]; lastPhoto == 0)
            lastPhoto = 1;
    }
    return layerOf;
}

bool DiskBlendingSR::renderSingleRow(std::unique_ptr<StreamImage>& out, const RowToBlend& row,
                                     const OverlayPainter& overlays)
{
    out.reset();
    allocatePyramids(isFloat(options.levelPixelType) ? tDefaultPixel::transparentBlack
                                                     : tDefaultPixel::transparentWhite);

    // A lone image needs pyramids only to have its gaps filled from them.
    const bool direct = row.imageCount == 1 && options.fillGaps != tInpaintMethod::inpaint;
    const bool complete = direct ? row.mapImage(0, *panoPyramid[0], /*scaleTo15Bits=*/false) : blendLayers(row);

    // Level 0 has to leave the pyramid before freePyramids(). After a failure or a cancel the
    // result is null.
    std::unique_ptr<StreamImage> result = complete && !status.cancelled() ? panoPyramid.takeLevel0() : nullptr;
    freePyramids();
    return fillAndHandOut(std::move(result), out, overlays);
}

bool DiskBlendingSR::reached(double fraction) const
{
    status.progress.report(fraction);
    return !status.cancelled();
}

bool DiskBlendingSR::blendLayers(const RowToBlend& row)
{
    constexpr double allLayersMerged = 0.9;

    const std::vector<int> layerOf = assignLayers(row.imageCount, wrap360);
    const int layers = std::ranges::max(layerOf) + 1;
    // With two layers each gets 0.45 of the progress: layer 1 draws its images from 0.45 towards
    // 0.72, has its pyramid built at 0.81 and is merged by 0.9.
    const double share = allLayersMerged / layers;
    for (int layer = 0; layer < layers; ++layer) {
        StreamPyramid& pyramid = layer == 0 ? panoPyramid : layerPyramid;
        for (int i = 0; i < row.imageCount; ++i)
            if (layerOf[i] == layer && !(reached(share * (layer + 0.6 * i / row.imageCount)) &&
                                         row.mapImage(i, *pyramid[0], /*scaleTo15Bits=*/true)))
                return false;
        buildGaussLaplace(pyramid, bounds());
        if (!reached(share * (layer + 0.8)))
            return false;
        // Layer 0 already lies in the panorama pyramid, so there is nothing to merge it with.
        if (layer > 0) {
            placeSeams(row, layerOf, layer);
            mergeLevels(bounds(), /*dither=*/true, /*keepMasks=*/false);
        }
    }
    if (!reached(allLayersMerged))
        return false;
    sumUpPyramid(panoPyramid, /*adjustPoles=*/false, options.fillGaps, /*convertLevelZero=*/true);
    return reached(0.95);
}

/// Fills the mask pyramid for merging `layer` into the layers before it.
void DiskBlendingSR::placeSeams(const RowToBlend& row, const std::vector<int>& layerOf, int layer)
{
    // In the finished mask 255 stands for the layers merged so far. Each overlap is drawn when the
    // later of its two layers comes up: with layers 0 1 2 1 0, overlaps 0 and 3 belong to layer 1,
    // and 1 and 2 to layer 2. Where the first image of the pair is the new one, the mask is
    // inverted to keep 255 on the merged side.
    StreamImage* seamLevel = maskPyramid[nftLevel];
    const NFT seamTool(seamLevel->width(), seamLevel->height(), /*optimise=*/false, status.progress.callback);
    trect shared;
    seamTool.createImageMasks(panoPyramid[nftLevel], layerPyramid[nftLevel], seamLevel, shared);
    enhanceAlphaRect(shared, nftLevel, levelCount, panoPyramid[nftLevel], wrap360);
    status.ioError |= !seamTool.nearestFeatureTransform(seamLevel, shared, wrap360);
    buildAlphaPyramid(maskPyramid, shared, nftLevel);

    // Inside the overlaps the seams are those that the user has seen, and perhaps moved.
    for (int i = 0; i < row.overlapCount; ++i)
        if (std::max(layerOf[i], layerOf[i + 1]) == layer)
            row.mapSeam(i, *maskPyramid[0], /*inverted=*/layerOf[i] == layer);

    // Has to follow the drawing of the seams into level 0, or the coarser levels would not know of
    // them. Level 0 is not blurred; levels 1, 2 and 4 get 1, 2 and 3 passes.
    buildAlphaPyramid(maskPyramid, bounds(), 0);
    for (int level = 1; level < levelCount; ++level)
        for (int pass = 0; pass < std::min(level / 2 + 1, 3); ++pass)
            maskBlur(*maskPyramid[level]);
}

} // namespace vlx::singlerow

/*
 * Blends the overlap of two images inside their bands and writes the result back into both. The
 * left band goes into the panorama pyramid and the right one into the layer pyramid; a seam is
 * sought on one reduced level of the mask pyramid and carried to the others, and the bands are
 * merged along it. The mask levels are then summed into a soft weight, from which copyBack() makes
 * the left image's transparency. The seam itself is handed out as a binary image, taken before
 * that summing changes mask level 0.
 */
#include "model/single_row/blend/disk_blending_sr.h"

#include "color/internal_cms.h"
#include "core/stream/stream_image.h"
#include "model/single_row/blend/mask_levels.h"
#include "photo/mask/binary_image.h"
#include "photo/pano_image.h"
#include "render/pyramid/level_pixel.h"
#include "render/seams/nft.h"

#include <cmath>

namespace vlx::singlerow {

using namespace VxRenderer;

namespace {

template <class P>
constexpr int channelBits = 8 * sizeof(typename P::Component);

template <class P>
PixelSigned16 toLevel(const P& pixel)
{
    // Moves an 8-bit value into the upper byte, so that both depths span the same range: 200
    // becomes 51200. 16-bit values are not shifted.
    const auto widened = [&](int c) { return uint16_t(pixel[c] << (16 - channelBits<P>)); };
    return toSigned16({widened(0), widened(1), widened(2), widened(3)});
}

template <class P>
typename P::Component fromLevel(int value)
{
    // For 8 bits a level value is divided by 128 and rounded: 25600 gives 200. For 16 bits it is
    // doubled. The clamp catches sums of levels that fall below zero or beyond the pixel's range.
    return typename P::Component(std::clamp(channelBits<P> == 8 ? (value + 63) >> 7 : 2 * value, 0, P::maxValue));
}

void copy2pyramid(const PanoImage& image, const trect& band, StreamImage& level)
{
    dispatchAmong<Pixel8, Pixel16>(image.pixelType(), [&]<class P>(P) {
        parallelFor(0, band.height(), [&](int y) {
            const P* source = image.row<P>(band.top + y);
            // The temporary LockedRow lives until transform() has returned, so the row stays
            // locked while it is written.
            std::transform(source + band.left, source + band.right, LockedRow<PixelSigned16>(level, y).data(),
                           toLevel<P>);
        });
    });
}

} // namespace

DiskBlendingSR::DiskBlendingSR(int width, int height, BlenderOptions& options, BlenderStatus& status)
    : DiskBlendingSR({tTransformType::cylindrical, {}}, width, height, /*wrap360=*/false, options, status)
{
    // Replaces the choice of the delegated constructor: 3 levels give 1, 4 or more give 2, and
    // fewer than 3 give 0.
    nftLevel = std::clamp(levelCount - 2, 0, 2);
}

// Both bands must have the width and height given to the constructor, and both images the same
// pixel type, as copyBack() goes by the left one's type for both.
std::unique_ptr<BinaryImage> DiskBlendingSR::overlapBlend(PanoImage& left, const trect& leftBand, PanoImage& right,
                                                          const trect& rightBand)
{
    allocatePyramids(tDefaultPixel::transparentBlack);
    copy2pyramid(left, leftBand, *panoPyramid[0]);
    copy2pyramid(right, rightBand, *layerPyramid[0]);
    buildGaussLaplace(panoPyramid, bounds());
    buildGauss(layerPyramid, levelCount, bounds());

    StreamImage* seamLevel = maskPyramid[nftLevel];
    const NFT seamTool(seamLevel->width(), seamLevel->height(), options.adaptive);
    const trect shared = classifyBand(seamTool);
    seamTool.nearestFeatureTransform(seamLevel, shared, /*wrap=*/false,
                                     options.adaptive ? energyGuides() : SeamGuides{});
    buildAlphaPyramid(maskPyramid, shared, nftLevel);

    // Fine detail changes sides at the seam, the overall tone across the whole band.
    linearAlpha(*maskPyramid[levelCount - 1]);
    auto seam = std::make_unique<BinaryImage>(width, height);
    DiskImage2BinImage(seam.get(), maskPyramid[0]);
    // The masks are kept, since the loop below still needs them for the left image's transparency.
    buildLaplaceNMerge(bounds(), /*dither=*/true, /*keepMasks=*/true);
    sumUpPyramid(panoPyramid, /*adjustPoles=*/false, tInpaintMethod::none, /*convertLevelZero=*/false);

    // Runs from coarse to fine, so that each level takes in a coarser one that already holds all
    // those above it. Level 0 ends up with the weight of the whole pyramid.
    for (int level = levelCount - 2; level >= 0; --level)
        alpha255GaussUpsampling(maskPyramid[level], maskPyramid[level + 1], maskPyramid[level]->bounds(),
                                /*exclude255=*/false, /*wrap=*/false, /*dither=*/true);
    copyBack(left, leftBand, right, rightBand);
    return seam;
}

/// Marks in the mask who covers what, such that the seam has to run from the top of the band to its bottom. Returns
/// the area in which it may lie.
trect DiskBlendingSR::classifyBand(const NFT& seamTool)
{
    trect shared;
    {
        // With the left image emptied along the right edge and the right image along the left
        // edge, each including its half of the top and bottom rows, the two sides meet near the
        // middle of those rows, and there the seam has to end. The block restores the
        // transparencies before the levels are merged.
        const InvalidEdge leftEnds(*panoPyramid[nftLevel], /*rightSide=*/true);
        const InvalidEdge rightBegins(*layerPyramid[nftLevel], /*rightSide=*/false);
        seamTool.createImageMasks(panoPyramid[nftLevel], layerPyramid[nftLevel], maskPyramid[nftLevel], shared);
    }
    // The border grows with the number of levels above the seam level: 6 levels and seam level 2
    // give 2 << 4 = 32 columns.
    clearNFTMaskEdges(*maskPyramid[nftLevel], 2 << (levelCount - nftLevel));
    enhanceAlphaRect(shared, nftLevel, levelCount, panoPyramid[nftLevel], /*wrap=*/false);
    return shared;
}

SeamGuides DiskBlendingSR::energyGuides()
{
    energyPyramid.alloc(levelCount, width, height, options.levelPixelType, nftLevel, 0, /*wrap=*/false,
                        tDefaultPixel::transparentBlack);
    buildEnergyPyramid();
    SeamGuides guides = guidesFromPyramids();
    guides.singleRowOverlap = true;
    return guides;
}

void DiskBlendingSR::copyBack(PanoImage& left, const trect& leftBand, PanoImage& right, const trect& rightBand) const
{
    constexpr int fullWeight = 254;

    dispatchAmong<Pixel8, Pixel16>(left.pixelType(), [&]<class P>(P) {
        parallelFor(0, height, [&](int y) {
            const LockedRow<const PixelSigned16> blended(*panoPyramid[0], y);
            const LockedRow<const uint8_t> weight(*maskPyramid[0], y);
            P* a = left.row<P>(leftBand.top + y) + leftBand.left;
            P* b = right.row<P>(rightBand.top + y) + rightBand.left;
            for (int x = 0; x < width; ++x) {
                // Where the blend holds no data, both images keep their own pixels.
                if (!holdsData(blended[x]))
                    continue;
                for (int c = 0; c < 3; ++c)
                    a[x][c] = b[x][c] = fromLevel<P>(blended[x][c]);
                // Alpha is transparency here: weight 254 or 255 gives 0, 100 gives 154, and 0
                // gives 254, shifted to the upper byte for 16 bits. The right image's alpha stays
                // as it was.
                a[x][channel::alpha] = std::max(fullWeight - weight[x], 0) << (channelBits<P> - 8);
            }
        });
    });
}

} // namespace vlx::singlerow

#pragma once

#include "render/blend/disk/disk_blending.h"

namespace vlx::singlerow {

/// A stitched row, as the blender gets to see it.
struct RowToBlend {
    int imageCount;
    /// Draws one image into level 0 of a pyramid; see PanoramaRecalc::map2pyramid(). False when it cannot be read.
    std::function<bool(int image, VxRenderer::StreamImage& level, bool scaleTo15Bits)> mapImage;
    /// Draws the seam between images `overlap` and `overlap` + 1 into an 8-bit mask as large as the output: 255 on
    /// the side of the first, or with `inverted` of the second; see mapBinary2Alpha().
    std::function<void(int overlap, VxRenderer::StreamImage& mask, bool inverted)> mapSeam;
    int overlapCount;
};

/// The multi-band blender of single rows. One object serves one blend: of a whole row, or of the band of one overlap.
class DiskBlendingSR : public VxRenderer::DiskBlending {
public:
    using StreamImage = VxRenderer::StreamImage;

    /// For overlapBlend(), with the size of the band.
    DiskBlendingSR(int width, int height, VxRenderer::BlenderOptions& options, VxRenderer::BlenderStatus& status);
    /// For renderSingleRow().
    DiskBlendingSR(const tImageSection& section, int width, int height, bool wrap360,
                   VxRenderer::BlenderOptions& options, VxRenderer::BlenderStatus& status);

    /// Blends two 8-bit or 16-bit images inside their bands. Both receive the result, and the left one a transparency
    /// that rises across the band. Returns the seam: the bits are set on the left image's side.
    std::unique_ptr<BinaryImage> overlapBlend(PanoImage& left, const trect& leftBand, PanoImage& right,
                                              const trect& rightBand);

    /// Blends the row along the seams of its overlaps; see DiskBlending::render() for the result. False after a cancel,
    /// a disk failure or an unreadable image.
    bool renderSingleRow(std::unique_ptr<StreamImage>& out, const RowToBlend& row,
                         const VxRenderer::OverlayPainter& overlays = {});

    /// The layer into which each image goes. Neighbours never share one, and the two ends of a full circle, which are
    /// halves of one picture, always do.
    static std::vector<int> assignLayers(int imageCount, bool wrap360);

private:
    trect bounds() const { return {0, 0, width, height}; }
    void allocatePyramids(tDefaultPixel fill);

    trect classifyBand(const VxRenderer::NFT& seamTool);
    VxRenderer::SeamGuides energyGuides();
    void copyBack(PanoImage& left, const trect& leftBand, PanoImage& right, const trect& rightBand) const;

    bool blendLayers(const RowToBlend& row);
    void placeSeams(const RowToBlend& row, const std::vector<int>& layerOf, int layer);
    bool reached(double fraction) const;
};

} // namespace vlx::singlerow

#pragma once

#include "render/blend/blender.h"
#include "render/projection/renderer.h"
#include "render/pyramid/laplace_pyramid.h"
#include "render/pyramid/laplace_type.h"
#include "render/seams/seam_guides.h"

namespace vlx::VxRenderer {

class DitherRow;
class NFT;

/// The multi-band blender that keeps whole pyramids as stream images and places its own seams. Steps are added one
/// after the other: projected, reduced, given a seam against the panorama so far, and merged level by level.
///
/// The level operations are public for blenders that drive them differently. Rectangles are in the pixels of the level
/// they apply to, or of level 0 where a whole pyramid is meant. A mask of 255 keeps the panorama, 0 takes the layer.
class DiskBlending : public Blender {
public:
    /// Clears the status's `ioError`.
    DiskBlending(BlenderOptions& options, BlenderStatus& status);

    void update(const tImageSection& section, int width, int height, const std::vector<RenderImage>& images) override;
    /// A signed 16-bit result keeps that type code but holds unsigned values of full range; see convertResult().
    bool render(std::unique_ptr<StreamImage>& out, const BlendLayers& layers, const std::vector<RenderImage>& images,
                const OverlayPainter& overlays = {}) override;
    uint64_t memoryNeeded(const BlendLayers& layers, const std::vector<RenderImage>& images, int stackSize,
                          bool useFovCap) override;

    /// Writes an image as a 24-bit BMP file for inspection, with `offset` added to its bytes, or its alpha alone.
    /// `nameFormat` may take the width, the height and the address of the image. A null image writes nothing.
    static void debugOut(const wchar_t* nameFormat, const StreamImage* image, int offset, bool alphaView);

    // Single colour levels: signed 16-bit, half or float.

    static bool reduceLevel_mp(StreamImage* finer, StreamImage* coarser, const trect& rect, bool wrap,
                               const BlenderStatus& status);
    /// Combines `finer` with the expansion of `coarser`. With `convertLevelZero` its covered pixels become opaque, and
    /// signed 16-bit colours are doubled to the full unsigned range.
    static void buildLaplaceLevel_mp(laplaceType operation, StreamImage* finer, StreamImage* coarser, const trect& rect,
                                     bool wrap, const BlenderStatus& status, bool convertLevelZero);
    /// Merges the columns of `rect` of one row, weighted by mask and opacities. Only signed 16-bit rows are dithered,
    /// and only where `dither` is given.
    template <class P>
    static void mergeLine(P* panorama, const P* layer, const trect& rect, const uint8_t* mask, const DitherRow* dither);
    static void mergeLevel_mp(StreamImage* panorama, const StreamImage* layer, const StreamImage* mask,
                              const trect& rect, bool dither, const BlenderStatus& status);
    /// Marks all pixels as opaque, or as empty, and leaves their colour. An 8-bit mask becomes 0, or 255.
    static void setAlphaValid(StreamImage* level);
    static void setAlphaInvalid(StreamImage* level);
    /// Pulls the rows within `*angle` degrees of a covered pole toward their mean, and narrows the angle for the next
    /// finer level.
    void poleAdjust(StreamImage* level, double* angle) const;

    // Colour pyramids.

    /// Grows `rect` by the reach of the filters of all levels.
    void enhanceValidRect(trect& rect) const;
    /// Fills the levels 1 .. `count` - 1 from level 0.
    bool buildGauss(StreamPyramid& pyramid, int count, const trect& rect) const;
    /// Turns a Gauss pyramid into a Laplace pyramid.
    void buildLaplace(StreamPyramid& pyramid, const trect& rect) const;
    /// Both of these, in bands.
    bool buildGaussLaplace(StreamPyramid& pyramid, const trect& rect) const;
    /// Merges the Laplace levels of `layerPyramid` into `panoPyramid` under `maskPyramid`. The layer's content is
    /// dropped, and the masks' too unless they are to be kept.
    void mergeLevels(const trect& rect, bool dither, bool keepMasks);
    /// The same for a layer that is still a Gauss pyramid.
    void buildLaplaceNMerge(const trect& rect, bool dither, bool keepMasks);
    /// Collapses a Laplace pyramid into its level 0.
    void sumUpPyramid(StreamPyramid& pyramid, bool adjustPoles, tInpaintMethod method, bool convertLevelZero) const;

    // Mask levels: 8-bit grey. The soft operations write 0 .. 254, and 255 for "no data". With `exclude255` they read
    // 255 as no data, otherwise as 254.

    /// Carries the seam inside `rect` of level `seamLevel` to the finer levels as a hard edge, to the coarser ones
    /// softly.
    bool buildAlphaPyramid(StreamPyramid& masks, const trect& rect, int seamLevel) const;
    /// `rect` is in the coarser level; the finer one receives only 0 and 255.
    bool expandAlphaLevel(const StreamImage* coarser, StreamImage* finer, const trect& rect) const;
    bool reduceAlphaLevel(const StreamImage* finer, StreamImage* coarser, const trect& rect) const;
    /// `rect` is in the finer level for both; the rest of the written level becomes 255.
    static void alpha255GaussDownsampling(const StreamImage* finer, StreamImage* coarser, const trect& rect,
                                          bool exclude255, bool wrap, const BlenderStatus& status);
    static void alpha255GaussUpsampling(StreamImage* finer, const StreamImage* coarser, const trect& rect,
                                        bool exclude255, bool wrap, bool dither);
    /// Replaces the part of `row` inside `rect` by its mean.
    static void blurAlphaLine(StreamImage* level, const trect& rect, int row);

protected:
    /// Frees the four pyramids and notes their disk failures in the status.
    void freePyramids();
    /// handOut() for a collapsed level 0, whose gaps are first filled as the options ask.
    bool fillAndHandOut(std::unique_ptr<StreamImage> result, std::unique_ptr<StreamImage>& out,
                        const OverlayPainter& overlays);
    /// Collapses a copy of the panorama so far in `energyPyramid`, whose level 0 is the seam level.
    void buildEnergyPyramid();
    /// What the seam optimiser looks at, once the energy pyramid is built.
    SeamGuides guidesFromPyramids() const;

    int nftLevel = 0; ///< the level at which seams are placed
    int levelCount = 0;
    StreamPyramid panoPyramid;
    StreamPyramid layerPyramid;
    StreamPyramid maskPyramid;
    StreamPyramid energyPyramid;

private:
    /// `rect` of level `from`, in the pixels of the coarser `level`.
    static trect rectAtLevel(trect rect, const StreamPyramid& pyramid, int from, int level);
    static void convertToLevelZero(StreamImage& level, const trect& rect);

    void allocatePyramids();
    bool blendSteps(const ProjectionSteps& steps, const std::vector<RenderImage>& images);
    bool addStep(const NFT& seamTool, const ProjectionStep& step, const std::vector<RenderImage>& images, double from,
                 double to);
    trect projectStep(const ProjectionStep& step, const std::vector<RenderImage>& images, StreamImage& target,
                      double from, double to);
    void placeSeam(const NFT& seamTool, const trect& overlap);
    void mergeAndDrop(const trect& rect, bool dither, bool keepMasks, bool layerIsGauss);
};

} // namespace vlx::VxRenderer

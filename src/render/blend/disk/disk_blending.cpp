/*
 * Drives a multi-band blend from projection to the finished image. update() fixes the geometry and
 * the seam level that render() relies on. The first step is projected straight into the panorama's
 * pyramid; each later one goes into the layer pyramid, gets a seam against the panorama so far in
 * the mask pyramid, and is merged before the next replaces it. Cancelling is polled between
 * stages, and disk failures collect in the status until the result is handed out.
 */
#include "render/blend/disk/disk_blending.h"

#include "core/stream/stream_manager.h"
#include "render/blend/disk/seam_creator.h"
#include "render/blend/plain/pano_inpaint.h"
#include "render/seams/nft.h"

#include <cmath>

namespace vlx::VxRenderer {
namespace {

// Where the stages of a blend end in its progress.
constexpr double firstStepProjected = 0.02;
constexpr double firstStepDone = 0.05;
// The last 0.02 is left for collapsing the pyramid.
constexpr double allStepsDone = 0.98;

/// Loads the topmost sources in parallel, as many as fit into a share of the stream images' memory.
void multithreadedPreload(std::vector<ImageBoundingBox>* boxes, std::vector<RenderImage>& images, bool,
                          ColorManagement*)
{
    constexpr int budgetPercent = 45;
    // The first record's size stands for all of them; without an image it is 0 and nothing is
    // preloaded.
    const int64_t imageBytes = !images.empty() && images.front().image ? images.front().image->totalMemory() : 0;
    if (imageBytes <= 0)
        return;
    const int count =
        std::min(DiskStreamImgManager::recommendedMaxInputImages(imageBytes, budgetPercent), int(boxes->size()));
    // Each box names the record it belongs to, so `i` counts boxes and is no index into `images`.
    ThreadPool::pool.loop(
        0, count, [&](int i) { images[(*boxes)[i].image].swapInStreamImage(); }, tLoopStrategy::perItem);
}

} // namespace

DiskBlending::DiskBlending(BlenderOptions& options, BlenderStatus& status) : Blender(options, status)
{
    status.ioError = false;
}

void DiskBlending::update(const tImageSection& newSection, int newWidth, int newHeight,
                          const std::vector<RenderImage>& images)
{
    setGeometry(newSection, newWidth, newHeight);
    // Freeing comes before the reset, because it may still note a failure of the previous blend's
    // pyramids.
    freePyramids();
    status.ioError = false;
    levelCount = levelsFor(options, section, width, height, FmbBlendHelpers::firstInputImageFov(images, section.type));
    nftLevel = SeamCreator::getNFTLevel(width, height);
}

uint64_t DiskBlending::memoryNeeded(const BlendLayers&, const std::vector<RenderImage>& images, int, bool useFovCap)
{
    constexpr uint64_t pyramidBytesPerPixel = 15;
    constexpr uint64_t energyBytesPerPixel = 14;
    const int levels = levelsFor(options, section, width, height,
                                 useFovCap ? FmbBlendHelpers::firstInputImageFov(images, section.type) : -1);
    const auto pixelsAt = [&](int level, int border = 0) {
        // The cast makes the product 64 bits wide. Level 1 of 4000 x 2000 pixels counts 2000 *
        // 1000; `border` is added once to each side length.
        return static_cast<uint64_t>((width >> level) + border) * ((height >> level) + border);
    };

    uint64_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += pixelsAt(level) *
                 (pyramidBytesPerPixel + (options.adaptive && level >= nftLevel ? energyBytesPerPixel : 0));
    if (nftLevel >= levels)
        return bytes;
    // The seam tool holds two float distance images and, when it optimises, a copy of the mask or its search state.
    const uint64_t seamPixels = pixelsAt(nftLevel);
    return bytes +
           (options.adaptive ? std::max(9 * seamPixels, pixelsAt(nftLevel, 2) + 2 * seamPixels) : 8 * seamPixels);
}

bool DiskBlending::render(std::unique_ptr<StreamImage>& out, const BlendLayers& layers,
                          const std::vector<RenderImage>& images, const OverlayPainter& overlays)
{
    out.reset();
    if (images.empty() || layers.steps.empty())
        return false;
    status.forgetCancel();
    levelCount = levelsFor(options, section, width, height, FmbBlendHelpers::firstInputImageFov(images, section.type));
    // The seam level from update() may lie beyond the coarsest level, and it indexes the pyramids
    // below.
    nftLevel = std::min(nftLevel, levelCount - 1);
    allocatePyramids();

    if (blendSteps(layers.steps, images)) {
        status.progress.report(allStepsDone);
        sumUpPyramid(panoPyramid, /*adjustPoles=*/true, options.fillGaps, /*convertLevelZero=*/true);
    }
    // The level has to be taken before the pyramids are freed, and freeing has to come before the
    // hand-out, which tests the failures noted there. After a cancel the incomplete level is freed
    // with the rest.
    std::unique_ptr<StreamImage> result = status.cancelled() ? nullptr : panoPyramid.takeLevel0();
    freePyramids();
    return fillAndHandOut(std::move(result), out, overlays);
}

void DiskBlending::allocatePyramids()
{
    const tPixelType type = options.levelPixelType;
    panoPyramid.alloc(levelCount, width, height, type, 0, 0, wrap360, tDefaultPixel::transparentBlack);
    layerPyramid.alloc(levelCount, width, height, type, 0, 0, wrap360, tDefaultPixel::transparentBlack);
    maskPyramid.alloc(levelCount, width, height, tPixelType::gray8, 0, 0, wrap360, tDefaultPixel::opaqueWhite);
    // Starts at the seam level, so its index 0 matches index `nftLevel` of the other pyramids.
    if (options.adaptive)
        energyPyramid.alloc(levelCount, width, height, type, nftLevel, 0, wrap360, tDefaultPixel::transparentBlack);
}

void DiskBlending::freePyramids()
{
    // free() returns true for a failure, and |= keeps the earlier ones.
    for (StreamPyramid* pyramid : {&panoPyramid, &layerPyramid, &maskPyramid, &energyPyramid})
        status.ioError |= pyramid->free();
}

bool DiskBlending::fillAndHandOut(std::unique_ptr<StreamImage> result, std::unique_ptr<StreamImage>& out,
                                  const OverlayPainter& overlays)
{
    // Every other setting, inpaint included, marks all pixels opaque here. A null result passes
    // through to handOut(), which announces it as abandoned.
    if (result && options.fillGaps == tInpaintMethod::completionColor)
        PanoInpaint::fillColorRGBA16(result.get(), options.completionColor);
    else if (result)
        setAlphaValid(result.get());
    return handOut(std::move(result), out, overlays);
}

bool DiskBlending::blendSteps(const ProjectionSteps& steps, const std::vector<RenderImage>& images)
{
    status.progress.report(0);
    // With nothing to blend against, the first step needs no mask or seam. It becomes a Laplace
    // pyramid at once, the form into which later steps are merged.
    buildGaussLaplace(panoPyramid, projectStep(steps.front(), images, *panoPyramid[0], 0, firstStepProjected));
    status.progress.report(firstStepDone);

    // One tool serves all later steps, since the seam level keeps its size. Its own fraction is
    // ignored, as it knows nothing of the step's share.
    const NFT seamTool(panoPyramid[nftLevel]->width(), panoPyramid[nftLevel]->height(), options.adaptive,
                       [this](double) { status.progress.report(unknownProgress); });
    double done = firstStepDone;
    double remaining = static_cast<double>(images.size());
    for (int index = 1; index < std::ssize(steps); ++index) {
        const auto layers = static_cast<double>(steps[index].size());
        // Each step takes a part of the remaining span by its layers: one layer with 4 images
        // remaining goes from 0.05 to 0.05 + 0.93 / 4 = 0.2825. The maximum keeps the quotient at
        // most 1 and the divisor above 0.
        const double end = done + (allStepsDone - done) * layers / std::max({remaining, layers, 1.0});
        if (!addStep(seamTool, steps[index], images, done, end))
            return false;
        done = end;
        remaining -= layers;
    }
    return true;
}

bool DiskBlending::addStep(const NFT& seamTool, const ProjectionStep& step, const std::vector<RenderImage>& images,
                           double from, double to)
{
    // In a step from 0.05 to 0.25, a share of 0.17 is reported as 0.084.
    const auto at = [&](double share) { return from + share * (to - from); };
    const auto reached = [&](double share) {
        status.progress.report(at(share));
        return !status.cancelled();
    };

    const trect area = projectStep(step, images, *layerPyramid[0], from, at(0.17));
    if (!reached(0.17))
        return false;
    // The layer stays a Gauss pyramid until the final merge, because the seam guides compare its
    // levels as pictures, not as differences.
    buildGauss(layerPyramid, levelCount, area);
    if (!reached(0.47))
        return false;

    trect overlap;
    seamTool.createImageMasks(panoPyramid[nftLevel], layerPyramid[nftLevel], maskPyramid[nftLevel], overlap);
    // The seam is softened on coarser levels, whose pixels are large here: with 7 levels and seam
    // level 2 the overlap grows by 1 << 5 = 32 pixels.
    enhanceAlphaRect(overlap, nftLevel, levelCount, panoPyramid[nftLevel], wrap360);
    if (!reached(0.49))
        return false;
    // Repeated in every step, since the previous merge has changed the panorama.
    if (options.adaptive)
        buildEnergyPyramid();
    if (!reached(0.55))
        return false;
    placeSeam(seamTool, overlap);
    if (!reached(0.76))
        return false;

    // Until here only the seam level holds this step's mask; the merge needs one on every level.
    buildAlphaPyramid(maskPyramid, overlap, nftLevel);
    if (!reached(0.9))
        return false;
    buildLaplaceNMerge(area, /*dither=*/false, /*keepMasks=*/false);
    return reached(1);
}

trect DiskBlending::projectStep(const ProjectionStep& step, const std::vector<RenderImage>& images, StreamImage& level,
                                double from, double to)
{
    std::vector<RenderImage> records;
    getRenderImages(records, step.empty() ? ProjectionLayer{} : step.front(), images);
    // Without this, pixels of the previous layer would remain where the new one draws nothing.
    level.setInvalid();
    RenderInStreamImage target(&level);
    std::vector<ImageBoundingBox> boxes;
    trect drawn;
    const _tprogress_info share{from, to, 1};
    Renderer::projectImages(
        records, &target, level.dimension(), &drawn, &boxes, section,
        [this](double fraction) { status.progress.report(fraction); }, &share, options.colorManagement,
        tBlendMethod::blendReplace, hdr::hdrOff, multithreadedPreload);
    // The filters of the coarser levels spread content beyond the drawn pixels, so later stages
    // must work on the larger area.
    enhanceValidRect(drawn);
    return drawn;
}

SeamGuides DiskBlending::guidesFromPyramids() const
{
    // The optimiser compares the images against a level on which the panorama is about 100 pixels across.
    const auto hint = static_cast<int>(std::log2(std::min(width, height) / 100 + 0.5));
    // For 8000 x 4000 pixels the hint is log2(40.5), cut to 5. With seam level 2 and 8 levels the
    // reference is level 5, index 3 of the energy pyramid. Below 100 pixels the hint is -1 and the
    // seam level decides; the index cannot be negative, as render() keeps `nftLevel` within the
    // pyramid.
    const int reference = std::min(std::max(hint, nftLevel + 2), levelCount - 1);
    return {.accumulated = energyPyramid[0],
            .layer = layerPyramid[nftLevel],
            .referenceA = energyPyramid[reference - nftLevel],
            .referenceB = layerPyramid[reference]};
}

void DiskBlending::placeSeam(const NFT& seamTool, const trect& overlap)
{
    // Without the adaptive mode no energy pyramid is allocated, so the guides stay empty.
    const SeamGuides guides = options.adaptive ? guidesFromPyramids() : SeamGuides{};
    status.ioError |= !seamTool.nearestFeatureTransform(maskPyramid[nftLevel], overlap, wrap360, guides);
}

} // namespace vlx::VxRenderer

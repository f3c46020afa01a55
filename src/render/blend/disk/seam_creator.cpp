/*
 * Finds the seams between layers that are stacked one after another, at a reduced size. getSeams
 * projects the first layer, then for each further one projects it, marks the overlap, places the
 * seam in the mask and merges the layer into the accumulated image that the next one is compared
 * with. With the adaptive option an energy image made from the pyramids guides the seam. update
 * must run first, since it sets the sizes and level counts used here. Disk failures collect in the
 * shared status.
 */
#include "render/blend/disk/seam_creator.h"

#include "core/expects.h"
#include "render/blend/disk/disk_blending.h"
#include "render/projection/renderer.h"
#include "render/pyramid/pyramid_operations.h"
#include "render/seams/energy_image.h"
#include "render/seams/nft.h"

#include <cmath>

namespace vlx::VxRenderer {

/// The working images of one getSeams(), all at the reduced size.
struct SeamCreator::Pyramids {
    StreamPyramid accumulated; ///< the layers so far, merged along their seams
    StreamPyramid layer;
    StreamPyramid delta;
    StreamPyramid mask;

    Pyramids(int levels, int width, int height, tPixelType type, bool wrap)
    {
        for (StreamPyramid* pyramid : {&accumulated, &layer, &delta})
            pyramid->alloc(levels, width, height, type, /*firstLevel=*/0, /*stripeRows=*/0, wrap,
                           tDefaultPixel::transparentBlack);
        mask.alloc(levels, width, height, tPixelType::gray8, /*firstLevel=*/0, /*stripeRows=*/0, wrap,
                   tDefaultPixel::opaqueBlack);
    }

    /// True when one of them had a disk failure.
    bool free()
    {
        bool failed = false;
        // The operator evaluates its right side even after a failure, so each pyramid gets freed.
        for (StreamPyramid* pyramid : {&accumulated, &layer, &delta, &mask})
            failed |= pyramid->free();
        return failed;
    }
};

// The base class receives seamOptions before the body fills them in, so its constructor must not
// rely on their values. Creating an object also clears ioError in the shared status.
SeamCreator::SeamCreator(BlenderStatus& status, const BlenderOptions& blend) : Blender(seamOptions, status)
{
    status.ioError = false;
    seamOptions.adaptive = blend.adaptive;
    seamOptions.levelPixelType = tPixelType::rgbaHalf;
    seamOptions.colorManagement = blend.colorManagement;
    seamOptions.tuning = blend.tuning;
}

void SeamCreator::update(const tImageSection& newSection, int newWidth, int newHeight,
                         const std::vector<RenderImage>& images)
{
    // The geometry comes first because the level counts below are computed from the section, width
    // and height it sets.
    setGeometry(newSection, newWidth, newHeight);
    levels = levelsFor(options, section, width, height, FmbBlendHelpers::firstInputImageFov(images, section.type));
    nftLevel = getNFTLevel(width, height);
    StreamPyramid::sizeOfLevel(width, height, nftWidth, nftHeight, wrap360, nftLevel);
}

bool SeamCreator::render(std::unique_ptr<StreamImage>&, const BlendLayers&, const std::vector<RenderImage>&,
                         const OverlayPainter&)
{
    // A string literal is not null, so its negation is false and the expectation fails on each
    // call, with the text as its message.
    VLX_EXPECTS(!"a seam creator blends nothing");
    return false;
}

uint64_t SeamCreator::memoryNeeded(const BlendLayers&, const std::vector<RenderImage>&, int, bool)
{
    VLX_EXPECTS(!"a seam creator blends nothing");
    return 0;
}

void SeamCreator::updateProgressRange(seamStep step, double layerCount)
{
    // The weights add up to 1, so the parts of one step fill 1 / layerCount of the range: among
    // four layers, placing the seams takes 0.82 / 4 = 0.205.
    constexpr double stepWeights[] = {0.07, 0.02, 0.82, 0.027, 0.063};
    // A part starts where the one before was due to end, even if that one reported less.
    progressRange.current = progressRange.target;
    progressRange.target += stepWeights[int(step)] / layerCount;
    reportProgress(status.progress.callback, progressRange.current);
}

bool SeamCreator::getSeams(const ProjectionSteps& steps, int layer, const std::vector<RenderImage>& images,
                           std::vector<BlendMask>& masks)
{
    // A single layer has no neighbour to be parted from, so success without any mask is the right
    // answer.
    if (steps.size() < 2)
        return true;
    const auto stepCount = double(steps.size());
    const NFT tool(nftWidth, nftHeight, options.adaptive, status.progress.callback);
    const int workingLevels =
        levelsFor(options, section, nftWidth, nftHeight, FmbBlendHelpers::firstInputImageFov(images, section.type));
    Pyramids pyramids(std::max(workingLevels, 1), nftWidth, nftHeight, options.levelPixelType, wrap360);

    const auto addStep = [&](const ProjectionStep& step) {
        updateProgressRange(seamStep::projecting, stepCount);
        projectLayer(pyramids.layer, step.at(layer), images);

        updateProgressRange(seamStep::overlapMasks, stepCount);
        trect overlap;
        tool.createImageMasks(pyramids.accumulated[0], pyramids.layer[0], pyramids.mask[0], overlap);
        enhanceAlphaRect(overlap, nftLevel, levels, pyramids.accumulated[0], wrap360);
        if (status.cancelled())
            return false;

        updateProgressRange(seamStep::placing, stepCount);
        makeBlendSeams(tool, pyramids, overlap);
        // Each step after the first adds one mask, in the order of the steps, before the next step
        // draws its overlap into the same working level.
        masks.emplace_back(std::make_unique<StreamImage>(pyramids.mask[0]), overlap, wrap360, nftLevel);

        updateProgressRange(seamStep::merging, stepCount);
        // Nothing reads the accumulated layers after the last step, so that merge is spared.
        if (&step != &steps.back())
            mergePyramid(pyramids);
        updateProgressRange(seamStep::rest, stepCount);
        return !status.cancelled();
    };

    // The first layer has no seam and spends its whole share on projection; each addStep then
    // takes an equal share, and the last one ends at 1.
    progressRange = {.current = 0, .target = 1 / stepCount, .total = 1};
    projectLayer(pyramids.accumulated, steps.front().at(layer), images);
    // all_of stops at the first cancelled step. Masks added until then stay in the list, and the
    // return value tells that it is incomplete.
    const bool finished = std::all_of(steps.begin() + 1, steps.end(), addStep);
    status.ioError |= pyramids.free();
    return finished && !status.ioError;
}

void SeamCreator::projectLayer(StreamPyramid& pyramid, const ProjectionLayer& indices,
                               const std::vector<RenderImage>& images)
{
    std::vector<RenderImage> records;
    getRenderImages(records, indices, images);
    pyramid[0]->setInvalid();
    RenderInStreamImage target(pyramid[0]);
    std::vector<ImageBoundingBox> boundingBoxes;
    Renderer::projectImages(records, &target, pyramid[0]->dimension(), /*bounds=*/nullptr, &boundingBoxes, section,
                            status.progress.callback, &progressRange, options.colorManagement,
                            tBlendMethod::blendReplace, hdr::hdrOff);

    // Only the energy images look at the coarser levels.
    for (int level = 0; options.adaptive && level + 1 < pyramid.size(); ++level) {
        const trect whole = pyramid[level]->bounds();
        // The reduction has to read this level before the subtraction below changes it in place.
        PyramidOperations::reduceLevel(pyramid[level], pyramid[level + 1], whole, wrap360);
        PyramidOperations::expandLevel(pyramid[level + 1], pyramid[level], whole, laplaceType::SubPlain, wrap360);
    }
}

void SeamCreator::makeBlendSeams(const NFT& tool, Pyramids& pyramids, const trect& rect)
{
    // The guides hold a bare pointer to this image, so it must live until the transform is done.
    std::unique_ptr<StreamImage> energy;
    SeamGuides guides;
    if (options.adaptive) {
        energy = createEnergyImageFromLp(*pyramids.mask[0], pyramids.accumulated, pyramids.layer, pyramids.delta,
                                         getLevels(), wrap360, options.tuning.imbalance);
        guides = {.accumulated = pyramids.accumulated[0], .layer = pyramids.layer[0], .energy = energy.get()};
    }
    // The energy image is asked for errors only after the transform has used it, so failures met
    // along the way count too.
    if (!tool.nearestFeatureTransform(pyramids.mask[0], rect, wrap360, guides) || (energy && energy->getErrorStatus()))
        status.ioError = true;
}

bool SeamCreator::determineBlendSeams(const NFT& tool, const StreamImage& accumulated, const StreamImage& layer,
                                      StreamImage& mask, const trect& rect) const
{
    // Unlike makeBlendSeams this works on the caller's images and returns a failure instead of
    // noting it in the status.
    const auto energy = options.adaptive ? createEnergyImage(mask, accumulated, layer, getLevels(), wrap360) : nullptr;
    const SeamGuides guides{.accumulated = &accumulated, .layer = &layer, .energy = energy.get()};
    return tool.nearestFeatureTransform(&mask, rect, wrap360, guides) && !(energy && energy->getErrorStatus());
}

void SeamCreator::mergePyramid(Pyramids& pyramids)
{
    // mergeLevel_mp reports unknown progress; a status of its own keeps these reports apart from
    // the progress of getSeams.
    const BlenderStatus silent;
    // Without the adaptive option projectLayer fills level 0 alone, so there is nothing to merge
    // above it.
    const int count = options.adaptive ? pyramids.mask.size() : 1;
    for (int level = 0; level < count; ++level) {
        const trect whole = pyramids.mask[level]->bounds();
        // The next pass merges with this coarser mask, so it is made here first.
        if (level + 1 < count)
            PyramidOperations::reduceLevel1ch(pyramids.mask[level], pyramids.mask[level + 1], whole, wrap360);
        DiskBlending::mergeLevel_mp(pyramids.accumulated[level], pyramids.layer[level], pyramids.mask[level], whole,
                                    /*dither=*/false, silent);
    }
}

/// The energy looks at detail up to about a hundredth of the panorama's shorter side, and at no tiny level.
int SeamCreator::getLevels() const
{
    constexpr int smallestHalved = 39;
    // The division drops the remainder: a shorter side of 4000 gives log2(40.5) and so 5. Adding
    // 0.5 keeps the logarithm defined for sides under 100.
    const int detailLevel = std::max(int(std::log2(std::min(width, height) / 100 + 0.5)), nftLevel + 2);
    // With a detail level of 5, an nftLevel of 2 and 8 levels this gives 3 halvings.
    const int halvings = std::max(std::min(detailLevel, levels - 1) - nftLevel, 1);
    int depth = 1;
    // A working side of 1000 with 3 halvings ends at depth 4. A side of 70 is halved once to 35,
    // below the limit, and ends at depth 2.
    for (int side = std::min(nftWidth, nftHeight); side >= smallestHalved && depth <= halvings; side = (side + 1) / 2)
        ++depth;
    return depth;
}

} // namespace vlx::VxRenderer

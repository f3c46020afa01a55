/*
 * Runs one preview update in stages: collect the images, project them, render the pyramid and
 * fetch the result. Each stage up to the pyramid leaves a key or flag behind, and an update
 * repeats only the stages whose key differs or whose flag was cleared. A repeated stage
 * invalidates the next: collecting resets projectedFor, and a new projection clears
 * pyramidComplete. Cancellation is checked between stages.
 */
#include "color/tone/pano_hdr_properties.h"
#include "photo/input_images.h"
#include "photo/options/panorama_options.h"
#include "render/blend/hdr/fmb_blend_hdr.h"
#include "render/live_preview/live_preview.h"

namespace vlx::VxRenderer {
namespace {

/// The colour without coverage, so that views can tell empty areas from the picture.
Pixel16 emptyAreaColour(uint32_t rgb)
{
    // Widens each byte to 16 bits, lowest byte first: 0x336699 gives 0x9900, 0x6600, 0x3300.
    const auto word = [rgb](int shift) { return static_cast<uint16_t>((rgb >> shift & 0xFF) << 8); };
    return {word(0), word(8), word(16), 0xFF00};
}

} // namespace

previewFinishStatus LivePreview::updateWorker(const Job& job, double& duration)
{
    using enum previewUpdateLevel;
    // Lower levels ask for more work: projections (2) keeps the collected images but drops the
    // projection and the pyramid, while result (5) drops nothing. This comes before the early
    // returns, so a busy engine only postpones the work.
    const ProductionParameters& request = job.request;
    if (request.level <= images)
        imagesCollected = false;
    if (request.level <= projections)
        projectedFor.reset();
    if (request.level < result)
        pyramidComplete = false;
    status.forgetCancel();
    if (sources.engineBusy || cancelRequest != 0)
        return previewFinishStatus::notDone;

    if (!blender || request.level == everything)
        init();
    configure(request);

    if (collectImagesRequired() && !collectImages(request.cms))
        return previewFinishStatus::notDone;
    // Must follow collectImages(), which may replace the HDR mode in sources through
    // classifyStacks().
    options.hdrMode = sources.options.hdrMode;
    updateProjectionsAndSeams({request.width, request.height, request.section, request.previewType});
    if (status.cancelled())
        return previewFinishStatus::notDone;

    duration = 0;
    if (!pyramidComplete) {
        options.renderLevel = request.renderLevel;
        renderPyramid();
    }
    if (status.cancelled())
        return previewFinishStatus::notDone;
    // A reused pyramid was rendered at level 0, and options still say so. A request for level 2
    // then reports 0, and no refinement follows.
    lastRenderLevel = options.renderLevel;
    return blender->getResult(job.out) ? previewFinishStatus::finished : previewFinishStatus::failed;
}

// The old blender goes first, before the options and status it was built from are replaced.
void LivePreview::init()
{
    exit();
    options = {};
    options.levelPixelType = tPixelType::rgbaHalf;
    options.interpolation = true;
    options.noPreload = true;
    options.stripeMode = false;
    options.poleAdjust = false;
    // Reads cancelRequest anew at each call, so a cancel that arrives during a render is seen.
    status = BlenderStatus({}, [this] { return cancelRequest.load(); });
    blender = std::make_unique<FmbBlendHDR>(options, status, blendMasks, sources.hdrProperties, sources.toneMapper);
}

// imagesCollected may stay true, since the empty collectedFor is enough to force a new collection.
void LivePreview::exit()
{
    blender.reset();
    records.clear();
    collectedFor.reset();
    projectedFor.reset();
    pyramidComplete = false;
}

// Runs on every update, so changed settings reach an existing blender. The HDR mode is left to
// updateWorker(), as collecting can still change it.
void LivePreview::configure(const ProductionParameters& request)
{
    blender->previewType = request.previewType;
    options.colorManagement = request.cms;
    options.completionColor = emptyAreaColour(editorBackground);
    options.hdrPP = sources.options.hdrOptions;
    options.tuning = sources.options.blendTuning;
}

LivePreview::CollectionKey LivePreview::collectionKey() const
{
    CollectionKey key{.workImages = {}, .hdrMode = sources.options.hdrMode};
    // An image that has left inputImages is recorded with a null work image and is not
    // dereferenced. collectImages() gives up on such an entry.
    for (const InputImage* image : sources.images)
        key.workImages.emplace_back(image, sources.inputImages.indexOf(image) < 0 ? nullptr : image->workImage.get());
    return key;
}

bool LivePreview::collectImagesRequired() const
{
    return !imagesCollected || collectedFor != collectionKey();
}

bool LivePreview::collectImages(ColorManagement* cms)
{
    const CollectionKey key = collectionKey();
    // Has to be evaluated before collectedFor is reset. It compares the work images only, so a
    // change of HDR mode alone rebuilds the records but keeps the blend channels.
    const bool masksCurrent = imagesCollected && collectedFor && collectedFor->workImages == key.workImages;
    collectedFor.reset();
    projectedFor.reset();
    records.clear();
    if (std::ranges::any_of(key.workImages, [](const auto& entry) { return !entry.second; }))
        return false;

    // Sized up front so that each parallel task writes to its own element and the vector never
    // reallocates under them.
    records.resize(sources.images.size());
    parallelFor(0, static_cast<int>(records.size()), [&](int i) {
        InputImage* image = sources.images[i];
        records[i] =
            RenderImage(image, tInputSize::work, /*alphaBlendChannel=*/true, tInterpolationMode::bilinear, cms);
        if (!masksCurrent && image->workImage->hasMemory())
            image->mask.createAlphaBlendChannel(image->workImage.get());
    });
    imagesCollected = true;
    if (stackHdrMode != sources.options.hdrMode)
        classifyStacks();
    // The key is built again because classifyStacks() may have changed the mode. With the earlier
    // key, the next update would find a difference and collect once more.
    collectedFor = collectionKey();
    return true;
}

void LivePreview::classifyStacks()
{
    // A reference, so the fallback below is written back to the shared options.
    hdr::tHdrMode& mode = sources.options.hdrMode;
    hdr::PanoHdrProperties& properties = sources.hdrProperties;
    const std::lock_guard lock(properties.mutex);
    if (mode != hdr::hdrSingleImageFusion)
        sources.updateImageStacks();
    if (mode == hdr::hdrExposureFusion && (properties.stackCount == 0 || properties.maxStackSize <= 1))
        mode = hdr::hdrSingleImageFusion;
    // Covers both a mode chosen as such and the fallback: if the largest stack holds one image,
    // exposure fusion becomes single image fusion and the stack list is emptied.
    if (mode == hdr::hdrSingleImageFusion) {
        properties.stackCount = 0;
        properties.maxStackSize = FmbBlendHDR::derivedExposures;
        properties.stacks.clear();
    }
    stackHdrMode = mode;
    sources.layers.valid = false;
}

// Collecting resets projectedFor, so new records reach the blender even at an unchanged size,
// section and type.
void LivePreview::updateProjectionsAndSeams(const ProjectionKey& key)
{
    if (projectedFor == key)
        return;
    // Previews merge by alpha, so there are no seams to place.
    blender->update(key.section, key.width, key.height, records);
    projectedFor = key;
    pyramidComplete = false;
}

void LivePreview::renderPyramid()
{
    BlendLayers& layers = sources.layers;
    layers.groupByOverlap = options.groupByOverlap;
    layers.update(blender->previewType, /*budget=*/-1);
    blender->initializeRenderData(layers.steps, records);
    blender->initializeProjections(layers.steps, records);
    blender->mainRenderStep(layers);
    blender->freeProjections();
    blender->sumUpResult(/*poleFix=*/false);
    // A reduced or cancelled pyramid is never reused: after a render at level 2, even a request
    // for result renders again.
    pyramidComplete = options.renderLevel == 0 && !status.cancelled();
}

} // namespace vlx::VxRenderer

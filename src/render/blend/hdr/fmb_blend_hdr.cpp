#include "render/blend/hdr/fmb_blend_hdr.h"

#include "color/tone/pano_hdr_properties.h"
#include "core/interface/debug_message.h"
#include "core/math/angle_units.h"
#include "geometry/photometric/exposure_correction.h"
#include "render/blend/disk/seam_creator.h"
#include "render/blend/hdr/early_collapse.h"
#include "render/blend/stripes/stripe_reduction.h"
#include "render/rows/render_destination.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRenderer {
namespace {

/// The most that local contrast adds to a pixel's weight in exposure fusion.
constexpr float fusionContrastWeight = 0.5f;

bool isExposureFusion(hdr::tHdrMode mode)
{
    return mode == hdr::hdrExposureFusion || mode == hdr::hdrSingleImageFusion;
}

VxRegistration::ExposureCorrection* photometricModel(const std::vector<RenderImage>& images, int index)
{
    const InputImage* image = index >= 0 && index < std::ssize(images) ? images[index].inputImage : nullptr;
    return image ? image->projection.exposure.get() : nullptr;
}

/// Gives all images of a stack the gain of its mean exposure, so that they keep their distances in brightness.
void normaliseStack(const std::vector<int>& stack, const std::vector<RenderImage>& images)
{
    float sum = 0;
    int count = 0;
    for (; count < std::ssize(stack) && photometricModel(images, stack[count]); ++count)
        sum += photometricModel(images, stack[count])->totalEV();
    if (count == 0)
        return;
    const float gain = std::exp2(sum / static_cast<float>(count));
    for (const int index : stack)
        if (auto* model = photometricModel(images, index))
            model->fusionGain = std::isinf(gain) ? 1.0f : gain;
}

/// The direction in which an image looks, as a unit vector.
std::array<double, 3> viewOf(const InputImage& image)
{
    const _ImageOrientation& orientation = image.projection.orientation;
    const double yaw = toRadians(orientation.yaw), pitch = toRadians(orientation.pitch);
    return {std::cos(pitch) * std::sin(yaw), std::sin(pitch), std::cos(pitch) * std::cos(yaw)};
}

/// Of the stacks of two or more images whose models all exist, the one that looks closest to `frame`'s direction;
/// null for none.
const std::vector<int>* nearestBracket(const InputImage& frame, const std::vector<std::vector<int>>& stacks,
                                       const std::vector<RenderImage>& images)
{
    const auto bracket = [&](const std::vector<int>& stack) {
        return stack.size() >= 2 && std::ranges::all_of(stack, [&](int i) { return photometricModel(images, i); });
    };
    const std::array<double, 3> own = viewOf(frame);
    const auto closeness = [&](const std::vector<int>& stack) {
        const std::array<double, 3> view = viewOf(*images[stack.front()].inputImage);
        return own[0] * view[0] + own[1] * view[1] + own[2] * view[2];
    };
    const std::vector<int>* nearest = nullptr;
    for (const std::vector<int>& stack : stacks)
        if (bracket(stack) && (!nearest || closeness(stack) > closeness(*nearest)))
            nearest = &stack;
    return nearest;
}

/// Has a single frame beside brackets fused as if it had been shot as the nearest of them: from copies at each of
/// that bracket's exposures, at the bracket's gain. Brought to the panorama's brightness alone, a frame darker than
/// the bracket loses to white the light of a sky that the bracket keeps in its darker exposures.
void fuseLikeNearestBracket(int single, const std::vector<std::vector<int>>& stacks,
                            const std::vector<RenderImage>& images)
{
    VxRegistration::ExposureCorrection* model = photometricModel(images, single);
    const std::vector<int>* bracket = nearestBracket(*images[single].inputImage, stacks, images);
    if (!model || !bracket || std::ssize(*bracket) > exposurePlanes || !(model->totalExposure() > 0))
        return;
    // The bracket's frames share one gain, which brings the light each recorded to the panorama's brightness only
    // for their mean exposure.
    const float gain = photometricModel(images, bracket->front())->fusionGain * model->totalExposure();
    std::vector<VxRegistration::ExposureCorrection::DerivedExposure> exposures;
    for (const int index : *bracket)
        exposures.push_back({photometricModel(images, index)->totalExposure() / model->totalExposure(), gain});
    const auto usable = [](const auto& exposure) {
        return std::isfinite(exposure.recorded) && exposure.recorded > 0 && std::isfinite(exposure.gain) &&
               exposure.gain > 0;
    };
    if (!std::ranges::all_of(exposures, usable))
        return;
    std::ranges::sort(exposures, {}, &VxRegistration::ExposureCorrection::DerivedExposure::recorded);
    model->fusionExposures = std::move(exposures);
}

/// The white balance that the exposure fit found for an image; 1 where it found none.
float fittedWhiteBalance(const VxRegistration::ExposureCorrection& model, int index)
{
    const float fitted = model.imageWhiteBalanceEnabled() ? model.getParams().imageWhiteBalance[index] : 1;
    return fitted > 0 && std::isfinite(fitted) ? fitted : 1;
}

/// Gives all images of a stack the geometric mean of their fitted white balances; their manual ones stay. The
/// exposures of one view were taken with one white balance: what the fit finds between them is its error, and that
/// would tint the light that only one of them recorded, a sky beyond the white of the brighter ones.
void shareStackWhiteBalance(const std::vector<int>& stack, const std::vector<RenderImage>& images)
{
    using VxRegistration::whiteBalanceBlue, VxRegistration::whiteBalanceRed;
    double red = 0, blue = 0;
    int count = 0;
    for (const int index : stack) {
        if (const auto* model = photometricModel(images, index)) {
            red += std::log(fittedWhiteBalance(*model, whiteBalanceRed));
            blue += std::log(fittedWhiteBalance(*model, whiteBalanceBlue));
            ++count;
        }
    }
    if (count < 2)
        return;
    const auto shared = [&](double sum) { return static_cast<float>(std::exp(sum / count)); };
    for (const int index : stack) {
        if (auto* model = photometricModel(images, index)) {
            model->mergeInvRed = model->invRedFactor() * fittedWhiteBalance(*model, whiteBalanceRed) / shared(red);
            model->mergeInvBlue = model->invBlueFactor() * fittedWhiteBalance(*model, whiteBalanceBlue) / shared(blue);
        }
    }
}

/// The full-size sources of all steps, each once. Every stripe blends all steps, so that the sources whose rows it
/// reaches are held together: in a single row, every one of them, from the first stripe to the last.
uint64_t sourceBytes(const ProjectionSteps& steps, const std::vector<RenderImage>& images)
{
    std::vector<bool> counted(images.size());
    uint64_t bytes = 0;
    for (const ProjectionStep& step : steps) {
        for (const ProjectionLayer& layer : step) {
            for (const int index : layer) {
                const InputImage* image = index >= 0 && index < std::ssize(images) ? images[index].inputImage : nullptr;
                if (image && image->fullImage && !counted[index]) {
                    counted[index] = true;
                    bytes += image->fullImage->totalMemory();
                }
            }
        }
    }
    return bytes;
}

} // namespace

FmbBlendHDR::FmbBlendHDR(BlenderOptions& options, BlenderStatus& status, std::vector<BlendMask>& masks,
                         const hdr::PanoHdrProperties& hdrProperties, const hdr::PostProcessTonemap& toneMapper)
    : StripeBlender(options, status, masks), hdrProperties(hdrProperties), toneMapper(toneMapper)
{
}

FmbBlendHDR::~FmbBlendHDR() = default;

void FmbBlendHDR::update(const tImageSection& newSection, int newWidth, int newHeight,
                         const std::vector<RenderImage>& images)
{
    if (newWidth != width || newHeight != height || newSection.type != section.type)
        freeRenderData();
    setGeometry(newSection, newWidth, newHeight);
    firstInputFov = FmbBlendHelpers::firstInputImageFov(images, section.type);
    levels = levelsFor(options, section, width, height, firstInputFov);
}

uint64_t FmbBlendHDR::memoryNeeded(const BlendLayers& layers, const std::vector<RenderImage>& images, int exposures,
                                   bool useFovCap)
{
    debug_message("********  numLayers: %d  *******", static_cast<int>(layers.steps.size()));
    for (int i = 0; const ProjectionStep& step : layers.steps)
        debug_message("********  layer: %d images: %d  *******", i++,
                      static_cast<int>(step.empty() ? 0 : step.front().size()));
    const int levelCount = levelsFor(options, section, width, height, useFovCap ? firstInputFov : -1);
    return pyramidBytes(options, width, height, levelCount, exposures) + sourceBytes(layers.steps, images);
}

uint64_t FmbBlendHDR::memoryNeeded(int width, int height, const BlenderOptions& options, const tImageSection& section,
                                   const BlendLayers& layers, const std::vector<RenderImage>& images, int stackSize)
{
    const int levelCount =
        levelsFor(options, section, width, height, FmbBlendHelpers::firstInputImageFov(images, section.type));
    uint64_t bytes = pyramidBytes(options, width, height, levelCount, stackSize);
    if (options.adaptive) {
        const int seamLevel = SeamCreator::getNFTLevel(width, height);
        int seamWidth = 0;
        int seamHeight = 0;
        StreamPyramid::sizeOfLevel(width, height, seamWidth, seamHeight, wraps(section), seamLevel);
        const uint64_t seamPixels = static_cast<uint64_t>(seamWidth) * seamHeight;
        // The seam pass holds three half pyramids and a mask pyramid, and leaves a mask for each later step.
        if (seamLevel == 1)
            bytes = std::max(bytes, seamPixels * (3 * sizeof(PixelHalf) + 1) * 14 / 10);
        if (layers.steps.size() >= 2)
            bytes += (layers.steps.size() - 1) * (seamPixels * 134 / 100);
    }
    return bytes + sourceBytes(layers.steps, images);
}

void FmbBlendHDR::initializeRenderData(const ProjectionSteps& steps, const std::vector<RenderImage>& images)
{
    early.reset();
    if (isExposureFusion(options.hdrMode))
        normaliseExposures(images);
    shareWhiteBalances(images);
    levels = levelsFor(options, section, width, height, firstInputFov);
    options.renderLevel = std::max(std::min(options.renderLevel, levels - 2), 0);

    // The stack size of the HDR properties may be out of date; the steps say what is needed.
    stackSize =
        std::max(hdrProperties.maxStackSize, options.hdrMode == hdr::hdrSingleImageFusion ? derivedExposures : 1);
    for (const ProjectionStep& step : steps)
        stackSize = std::max(stackSize, static_cast<int>(step.size()));
    for (int index = 0; const auto* model = photometricModel(images, index); ++index)
        stackSize = std::max(stackSize, static_cast<int>(model->fusionExposures.size()));
    allocatePyramids(stackSize, /*withWeights=*/options.hdrMode != hdr::hdrOff);
}

void FmbBlendHDR::normaliseExposures(const std::vector<RenderImage>& images) const
{
    for (int index = 0; auto* model = photometricModel(images, index); ++index) {
        model->fusionGain = model->totalExposure() == 0 ? 1.0f : 1.0f / model->totalExposure();
        model->fusionExposures.clear();
    }
    const std::lock_guard lock(hdrProperties.mutex);
    if (hdrProperties.maxStackSize < 2)
        return;
    for (const std::vector<int>& stack : hdrProperties.stacks)
        normaliseStack(stack, images);
    if (options.hdrMode != hdr::hdrExposureFusion)
        return;
    std::vector<char> bracketed(images.size(), 0);
    for (const std::vector<int>& stack : hdrProperties.stacks)
        for (const int index : stack)
            if (stack.size() >= 2 && index >= 0 && index < std::ssize(images))
                bracketed[size_t(index)] = 1;
    for (int index = 0; photometricModel(images, index); ++index)
        if (!bracketed[size_t(index)])
            fuseLikeNearestBracket(index, hdrProperties.stacks, images);
}

void FmbBlendHDR::shareWhiteBalances(const std::vector<RenderImage>& images) const
{
    for (int index = 0; auto* model = photometricModel(images, index); ++index)
        model->mergeInvRed = model->mergeInvBlue = 0;
    const std::lock_guard lock(hdrProperties.mutex);
    if (options.hdrMode == hdr::hdrMerge && hdrProperties.maxStackSize >= 2)
        for (const std::vector<int>& stack : hdrProperties.stacks)
            shareStackWhiteBalance(stack, images);
}

bool FmbBlendHDR::keepsItsPlace(const ProjectionSteps& steps, size_t index) const
{
    // A single frame beside a bracket leaves it what the bracket shows (see leaveToBrackets()), but on the coarse
    // levels the frame's pixels still reach over the bracket's edge, and there, brought to the bracket's brightness,
    // they carry light that the frame clipped, such as a white sky, far into the bracket's. On those levels a bracket
    // takes the place of the single frames, which are blended before it (see getProjectionLayers()); brackets still
    // merge with each other by mask or alpha.
    const bool mergesStacks = options.hdrMode == hdr::hdrExposureFusion || options.hdrMode == hdr::hdrMerge;
    const auto single = [](const ProjectionStep& step) { return step.size() == 1; };
    return mergesStacks && steps[index].size() >= 2 && std::ranges::any_of(steps, single);
}

StripeBlender::Step FmbBlendHDR::projectStep(const ProjectionStep& layers, const std::vector<RenderImage>& images)
{
    const bool firstLayerOnly =
        options.hdrMode == hdr::hdrSingleImageFusion || options.hdrMode == hdr::hdrLaplaceFusion;
    Step step;
    for (const ProjectionLayer& layer : layers)
        if (step.empty() || !firstLayerOnly)
            initProjection(step, layer, images);
    // The row kernel of the first layer fills the others as well.
    if (!step.empty())
        step.resize(std::max(step.size(), size_t(derivedExposuresOf(step))));
    return step;
}

int FmbBlendHDR::derivedExposuresOf(const Step& step) const
{
    if (options.hdrMode == hdr::hdrSingleImageFusion)
        return derivedExposures;
    // Only a step of one layer derives exposures, into the slots that stay empty otherwise.
    const bool oneLayer = step.size() == 1 || (step.size() >= 2 && step[1].renderImages.empty());
    if (options.hdrMode != hdr::hdrExposureFusion || step.empty() || !oneLayer)
        return 1;
    size_t exposures = 1;
    for (const RenderImage& image : step.front().renderImages)
        if (const auto* model = image.inputImage ? image.inputImage->projection.exposure.get() : nullptr)
            exposures = std::max(exposures, model->fusionExposures.size());
    return static_cast<int>(std::min(exposures, size_t(exposurePlanes)));
}

void FmbBlendHDR::blendStripe(Step& step, const trect& rows, int stripeBottom)
{
    if (!isMultiBand(previewType)) {
        for (FmbHDRParams& layer : step)
            renderIntoResult(layer, rows);
        return;
    }
    const int firstStoredRow = step.front().levels[renderLevel()].pixels.firstStoredRow;
    for (int slot = 0; slot < std::ssize(step); ++slot)
        renderIntoStack(step, slot, rows);

    const bool fusion = isExposureFusion(options.hdrMode);
    const MergeRules merge{.fuse = (fusion || options.hdrMode == hdr::hdrMerge) && step.size() >= 2,
                           .contrastFactor = fusion ? fusionContrastWeight : 0.0f,
                           .laplaceFusion = options.hdrMode == hdr::hdrLaplaceFusion,
                           .fusionWeights = options.tuning.fusion};
    reduceExpandStripeFusion(step, renderLevel(), rows.bottom, stripeBottom,
                             {.domain = FilterDomain::companded, .merge = merge, .emptiesFirstLevel = true}, status);
    clearRendered(step, rows, firstStoredRow);
}

void FmbBlendHDR::renderIntoStack(Step& step, int slot, const trect& rows) const
{
    const LaplaceLevelData& level = step[slot].levels[renderLevel()];
    RenderInStreamImage target(level.pixels.image, level.weights.image);
    for (int plane = 1; plane < std::min(derivedExposuresOf(step), static_cast<int>(step.size())); ++plane) {
        target.planes[plane] = step[plane].levels[renderLevel()].pixels.image;
        target.planeWeightMaps[plane] = step[plane].levels[renderLevel()].weights.image;
    }
    tmapLineRecord record = lineRecordFor(step[slot], target);
    record.hdrMode = options.hdrMode;
    record.hdrOptions = options.hdrPP;
    renderStripe(step[slot], record, rows);
}

void FmbBlendHDR::renderIntoResult(FmbHDRParams& layer, const trect& rows) const
{
    // The weights are never read here, but a kernel scales the exposures to a common radiance only when it can write
    // them.
    const bool merges = options.hdrMode == hdr::hdrMerge && !options.stripeMode;
    RenderInStreamImage target(resultPyramid[renderLevel()],
                               merges ? layer.levels[renderLevel()].weights.image : nullptr);
    tmapLineRecord record = lineRecordFor(layer, target);
    record.yOffset = 0;
    record.startsEmpty = false; // the result holds what earlier layers and steps rendered
    record.hdrMode = merges ? hdr::hdrMerge : hdr::hdrOff;
    record.hdrOptions = options.hdrPP;
    if (previewType == tPreviewType::linear)
        record.blendMethod = tBlendMethod::blendFeather;
    else if (previewType == tPreviewType::averaged)
        record.blendMethod = tBlendMethod::blendAverage;
    renderStripe(layer, record, rows);
}

} // namespace vlx::VxRenderer

#include "model/multi_row/panorama_multi_row.h"

#include "core/interface/pano_interface.h"
#include "geometry/field_of_view.h"
#include "geometry/photometric/exposure_correction.h"
#include "registration/stacks/hdr_classification.h"

#include <algorithm>

namespace vlx {
namespace {

namespace hdrClassification = hdr::hdrClassification;

hdr::tHdrMode askForHdrMode()
{
    const _ProgressProcs& progress = PanoInterface->progressProcs;
    const bool wasVisible = progress.progressIsVisible();
    progress.progressSetVisible(false);
    const int answer = PanoInterface->showHDRSelection();
    progress.progressSetVisible(wasVisible);
    return static_cast<hdr::tHdrMode>(answer);
}

/// Single-image fusion derives three exposures from every image and ignores real stacks.
void describeSingleImageFusion(hdr::PanoHdrProperties& properties)
{
    properties.stackCount = 0;
    properties.maxStackSize = 3;
    properties.stacks.clear();
}

} // namespace

bool PanoramaMultiRow::detectStacks()
{
    const std::lock_guard lock(hdrProperties.mutex);
    return hdrClassification::findImageStacksByAlignment(images, connectedImages, &gridAlign, hdrProperties.stackCount,
                                                         hdrProperties.maxStackSize, /*keepOrder=*/true);
}

std::vector<int> PanoramaMultiRow::currentStacks()
{
    // The stacks are settled after the exposures; until then the images keep the numbers they hold.
    const hdrClassification::HeldStacks held(images);
    int stackCount = 0, stackSize = 1;
    hdrClassification::findImageStacksByAlignment(images, connectedImages, &gridAlign, stackCount, stackSize,
                                                  /*keepOrder=*/true);
    std::vector<int> stacks;
    stacks.reserve(connectedImages.size());
    for (const InputImage* image : connectedImages)
        stacks.push_back(image->stackIndex);
    return stacks;
}

bool PanoramaMultiRow::findStacksByAlignment()
{
    return hdrClassification::updateImageStacks(images, connectedImages, &gridAlign, hdrProperties.stackCount,
                                                hdrProperties.stacks, hdrProperties.maxStackSize);
}

double PanoramaMultiRow::percentageOfHDRStacks(const hdr::PanoHdrProperties& properties)
{
    const auto& stacks = properties.stacks;
    const auto bracketed =
        std::ranges::count_if(stacks, [](const std::vector<int>& stack) { return stack.size() > 1; });
    return stacks.empty() ? 0 : double(bracketed) / double(stacks.size());
}

void PanoramaMultiRow::selectHdrMode(HdrStrategy strategy, bool quiet)
{
    // Fewer stacks of two or more may be chance pairs of a dense set. A bracket is merged however many single frames
    // lie beside it, such as the one view of a row that was bracketed towards the sun: shown as layers, its brighter
    // exposures cover the sky that only the darkest holds. Without tags, its three exposures or more tell it, as they
    // told it from those chance pairs when the stacks were found.
    constexpr double smallestBracketedShare = 0.25;
    const bool merges = percentageOfHDRStacks(hdrProperties) >= smallestBracketedShare ||
                        hdrClassification::holdsBracket(connectedImages, hdrProperties.stacks);
    if (options.hdrMode != hdr::hdrOff || !merges)
        return;

    hdr::tHdrMode mode = hdr::hdrOff;
    if (strategy == HdrStrategy::ask)
        mode = quiet ? hdr::hdrExposureFusion : askForHdrMode();
    else if (strategy == HdrStrategy::fusion)
        mode = hdr::hdrExposureFusion;
    else if (strategy == HdrStrategy::toneMapping)
        mode = hdr::hdrMerge;
    if (mode < hdr::hdrOff || mode > hdr::hdrUnweightedToneMapped)
        return;

    cancelPreview();
    options.hdrMode = mode;
    status.hdrStrategy = mode == hdr::hdrOff       ? HdrStrategy::ignore
                         : hdr::isToneMapped(mode) ? HdrStrategy::toneMapping
                                                   : HdrStrategy::fusion;
    postProcess.update();
    invalidateBlendLayers();
}

bool PanoramaMultiRow::hdrCheckByAlignment(bool quiet)
{
    if (status.stacksChecked)
        return options.hdrMode != hdr::hdrOff && hdrProperties.stackCount > 0;

    std::unique_lock lock(hdrProperties.mutex);
    const bool found = findStacksByAlignment();
    status.stacksChecked = true;
    lock.unlock();

    selectHdrMode(status.hdrStrategy == HdrStrategy::ask ? globalConfig.hdrStrategy : status.hdrStrategy, quiet);

    lock.lock();
    if (options.hdrMode == hdr::hdrSingleImageFusion)
        describeSingleImageFusion(hdrProperties);
    return found;
}

void PanoramaMultiRow::settleStacksForBlending()
{
    const std::lock_guard lock(hdrProperties.mutex);
    if (options.hdrMode != hdr::hdrSingleImageFusion)
        findStacksByAlignment();
    if (options.hdrMode == hdr::hdrExposureFusion && (hdrProperties.stackCount == 0 || hdrProperties.maxStackSize <= 1))
        options.hdrMode = hdr::hdrSingleImageFusion;
    if (options.hdrMode == hdr::hdrSingleImageFusion)
        describeSingleImageFusion(hdrProperties);
}

void PanoramaMultiRow::checkForSingleStack()
{
    if (options.hdrMode == hdr::hdrOff || connectedImages.size() < 2 ||
        !hdr::hdrTools::singleImageStack(connectedImages, hdrProperties))
        return;

    _panoconfig& config = options.config;
    config.focalLength = config.presetFocalLength;
    bool lensChanged = false;
    for (InputImage* image : connectedImages) {
        tImageProjection& projection = image->projection;
        if (projection.lens) {
            lensChanged |= projection.lens->coefficients() != std::array<double, 4>{};
            projection.lens->reset();
        }
        projection.exposure->setVignetting({0, 0, 0});
        const double fov =
            tMath::hfovFromFocalLength(config.focalLength, config.filmWidth, config.filmHeight,
                                       image->fullImage->width(), image->fullImage->height(), lensType());
        lensChanged |= std::abs(std::exchange(projection.orientation.fov, fov) - fov) > 1e-6;
    }
    // The small turns between the exposures were measured with the other lens and would now leave double edges.
    if (lensChanged)
        readjustRotations();
}

void PanoramaMultiRow::getAllBracketed(int index, std::vector<int>& indices) const
{
    indices.clear();
    if (index < 0 || index >= images.size())
        return;

    const int stack = images[index]->stackIndex;
    const bool stacked = hdrProperties.stackCount > 0 && options.hdrMode != hdr::hdrOff && stack >= 0;
    for (int i = 0; i < images.size(); ++i)
        if (i == index || (stacked && images[i]->stackIndex == stack))
            indices.push_back(i);
}

} // namespace vlx

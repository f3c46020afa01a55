/*
 * Sets up, for one render, a pixel kernel per source image and passes each row on to it. The
 * constructor turns the line type into switches, loads in-memory records and picks kernels by
 * pixel type; renderLine() then works from those switches and kernels, and imageFinished() gives
 * back streams that the blenders no longer need.
 */
#include "render/rows/render_path.h"

#include "render/rows/row_kernel.h"

#include <optional>

namespace vlx {

namespace {

std::optional<RowSteps> stepsOf(tmapLineType type)
{
    switch (type) {
    case tmapLineType::corrected:
        return RowSteps{.correctExposure = true};
    case tmapLineType::corrected15Bit:
        return RowSteps{.correctExposure = true, .output15Bit = true};
    case tmapLineType::correctedTransparent:
        return RowSteps{.correctExposure = true, .imageTransparency = true};
    case tmapLineType::correctedTransparent15Bit:
        return RowSteps{.correctExposure = true, .output15Bit = true, .imageTransparency = true};
    case tmapLineType::plain:
        return RowSteps{};
    case tmapLineType::plainWithBackground:
        return RowSteps{.background = true};
    case tmapLineType::opaqueWithBackground:
        return RowSteps{.background = true, .ignoreAlpha = true};
    }
    return {};
}

bool hasWeightMap(RenderDestination& target)
{
    if (target.height() <= 0 || !target.getWeightMapLine(0, /*readOnly=*/false))
        return false;
    target.unlockWeightMapLine(0);
    return true;
}

} // namespace

RenderPath::RenderPath(std::vector<RenderImage>& records, RenderDestination* target, tmapLineType type,
                       tstripeAction action, const tmapLineRecord* lineRecord)
    : records_(records), target_(*target), lineRecord_(*lineRecord), kernels_(records.size()),
      releasesSources_(action == tstripeAction::diskBlender || action == tstripeAction::multiBandBlender)
{
    // A value outside the enum gives no steps; the kernels then stay null and renderLine() draws
    // nothing.
    const std::optional<RowSteps> steps = stepsOf(type);
    if (!steps)
        return;
    steps_ = *steps;
    // Without a weight map in the target, weighting is off whatever hdrMode says.
    steps_.weighting = hasWeightMap(target_) ? lineRecord->hdrMode : hdr::hdrOff;

    for (size_t i = 0; i < records.size(); ++i) {
        // Loaded before the kernel is chosen, so that the choice sees the type the pixels came
        // back with; streamed records wait for their first row.
        if (!records[i].streamed)
            records[i].swapInImgData();
        kernels_[i] = rowKernelFor(records[i].pixelType(), target_.pixelType());
    }
}

void RenderPath::renderLine(int image, int row, int x0, int x1, const _t2DR* coordinates, bool firstHere) const
{
    // Reading the target first costs a wait for memory that writing it alone does not.
    const bool intoEmpty =
        lineRecord_.blendMethod == tBlendMethod::blendIntoEmpty && !(lineRecord_.startsEmpty && firstHere);
    if (const Kernel kernel = kernels_[image])
        kernel(records_[image], target_, lineRecord_, steps_, row, x0, x1, coordinates, intoEmpty);
}

void RenderPath::imageFinished(int top, int image)
{
    RenderImage& record = records_[image];
    // With a band starting at row 512, a stream whose extent has its bottom at 400 is released,
    // and one with its bottom at 600 is kept.
    if (releasesSources_ && record.streamed && record.extent.bottom < top)
        record.releaseOwnedStream();
}

} // namespace vlx

#include "render/blend/blend_layers.h"

#include "photo/input_image.h"
#include "photo/options/panorama_options.h"

#include <climits>

namespace vlx::VxRenderer {
namespace {

/// As many images as make up four fifths of the budget.
int imagesWithin(int64_t budget, const std::vector<InputImage*>& images)
{
    const PanoImage* first = images.empty() ? nullptr : images.front()->fullImage.get();
    const int64_t pixels = first ? int64_t{first->width()} * first->height() : 0;
    if (budget < 0 || pixels <= 0)
        return -1;
    return static_cast<int>(std::clamp<int64_t>(4 * budget / (5 * pixels), 1, INT_MAX));
}

} // namespace

void BlendLayers::update(tPreviewType previewType, int64_t budget)
{
    const Purpose purpose{previewType, budget, options.hdrMode, images.size(), groupByOverlap};
    // Marked first, so that an invalidation during the grouping is not lost.
    if (valid.exchange(true) && purpose == groupedFor)
        return;
    groupedFor = {};
    steps.clear();
    imagesPerLayer = imagesWithin(budget, images);
    FmbBlendHelpers::getProjectionLayers(
        steps, images,
        {.groupByOverlap = groupByOverlap,
         .imagesPerLayer = imagesPerLayer,
         .singlePass = previewType == tPreviewType::unblended || previewType == tPreviewType::linear,
         .keepOrder = previewType == tPreviewType::adaptiveMultiBand,
         .hdrMode = purpose.hdrMode});
    groupedFor = purpose;
}

} // namespace vlx::VxRenderer

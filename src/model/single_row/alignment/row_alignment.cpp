#include "model/single_row/alignment/row_alignment.h"

#include "core/threads/thread_pool.h"
#include "model/engine/engine_progress.h"
#include "model/single_row/alignment/focal_correction.h"
#include "model/single_row/alignment/focal_estimation.h"
#include "model/single_row/alignment/pair_alignment.h"
#include "photo/input_images.h"
#include "photo/options/pano_config.h"

#include <QObject>

namespace vlx::singlerow {
namespace {

bool RefineFocalLength(const InputImages& images, _panoconfig& config, bool oldModel)
{
    constexpr int mostImagesForFeatures = 5;

    const ImageRange all{0, images.size() - 1};
    if (oldModel)
        return estimateFocalLengthByTrial(images, all, config, oldModel);

    const bool focalKnown = config.focalMode == FocalMode::fixed ||
                            (config.focalMode == FocalMode::estimated && config.focalTolerance == 0);
    if (focalKnown && config.srFalloffMode != estimatedFalloffMode) {
        config.focalLength = config.presetFocalLength;
        return true;
    }

    const int first = std::max(0, (images.size() - mostImagesForFeatures) / 2);
    const ImageRange middle{first, std::min(first + mostImagesForFeatures - 1, all.last)};
    if (estimateLensFromFeatures(images, middle, config))
        return true;
    for (InputImage* image : images) {
        image->copyLens(nullptr);
        image->projection.resetExposure();
    }
    return estimateFocalLengthByTrial(images, middle, config, oldModel);
}

void warpAll(const InputImages& images, const _panoconfig& config, bool oldModel)
{
    showStatus(QObject::tr("Bilder verformen..."));
    for (int i = 0; i < images.size() && !userCancelled(); ++i) {
        showProgress(double(i) / images.size());
        focal_correction(*images.workImg(i), PlaneSettings::of(config, images[i]->projection, oldModel));
    }
    PanoInterface->progressProcs.clear();
}

} // namespace

bool alignRow(const InputImages& images, _panoconfig& config, const AlignOptions& options)
{
    if (options.estimateFocal && !options.keepOffsets && !RefineFocalLength(images, config, options.oldModel))
        return false;

    if (images.size() > 1 && !config.docMode)
        warpAll(images, config, options.oldModel);
    else
        for (InputImage* image : images)
            setFullCorners(*image->workImage);
    if (userCancelled())
        return false;

    showStatus(QObject::tr("Bildüberlappungen ermitteln..."));
    const auto alignToLeftNeighbour = [&](int i) {
        images.workImg(i)->info.overlapCheckPending = true;
        if (!options.keepOffsets)
            alignImage(*images.workImg(i - 1), *images.workImg(i));
    };
    ThreadPool::pool.loop(1, images.size(), alignToLeftNeighbour, tLoopStrategy::perItem, showProgress);
    return !userCancelled();
}

} // namespace vlx::singlerow

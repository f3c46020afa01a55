#include "model/multi_row/panorama_multi_row.h"

#include "core/threads/thread_pool.h"
#include "model/engine/engine_progress.h"
#include "model/multi_row/busy.h"
#include "model/multi_row/exposure_matching.h"

#include <QObject>

namespace vlx {

void PanoramaMultiRow::ExposureCorrection(bool fitVignetting, bool matchWhiteBalance)
{
    const Busy busy(*this);
    showStatus(QObject::tr("Belichtung angleichen..."));
    stageProgress()(0);
    // An image that cannot be read back holds empty pixels, which would be measured as a white picture and set every
    // exposure from it; the last measurement stays, as does the alignment.
    if (!reloadWorkImages()) {
        status.processingStep = ProcessingStep::exposureCorrected;
        return;
    }

    _panoconfig& config = options.config;
    config.blackLevel = 0;
    config.whiteLevel = 255;
    config.expCorrFactor = 1;
    config.wbMatched = matchWhiteBalance;
    UpdateImgLUTs(); // or the last run's levels would colour the measurement

    if (!connectedImages.empty()) {
        const bool several = connectedImages.size() > 1;
        ExposureMatching matching(connectedImages, config.registration, internalCMS(), flatOriginal);
        matching.exposureMatch(currentStacks(),
                               {.fitVignetting = fitVignetting && several,
                                .keepVignetting = !detectVignetting(0),
                                .keepResponse = isFloat(connectedImages.front()->workImage->pixelType()),
                                .fitWhiteBalance = matchWhiteBalance && several},
                               stageProgress());
        // The exposures of a bracket whose tags were stripped tell it only once they are fitted.
        matching.addUntaggedBrackets(currentStacks());
        matching.overallExposureCorrection(config);
    }
    UpdateImgLUTs();
    status.processingStep = ProcessingStep::exposureCorrected;
}

void PanoramaMultiRow::UpdateImgLUTs()
{
    cancelPreview();
    // Each image has a model of its own, and with vignetting its tables take a few milliseconds.
    std::vector<float> factors(connectedImages.size());
    parallelFor(0, int(connectedImages.size()), [&](int i) { factors[i] = updateImageLUT(connectedImages[i]); });
    float smallestFactor = 100000;
    float largestClippingFactor = 0;
    for (size_t i = 0; i < connectedImages.size(); ++i) {
        const InputImage* image = connectedImages[i];
        smallestFactor = std::min(smallestFactor, factors[i]);
        if (image->workImage && !isFloat(image->workImage->pixelType()))
            largestClippingFactor = std::max(largestClippingFactor, factors[i]);
    }
    options.hdrOptions.setBrightestInputWhite(largestClippingFactor > 0 ? 1 / largestClippingFactor
                                                                        : std::numeric_limits<float>::infinity());
    if (smallestFactor > 0) {
        options.hdrOptions.setMaximumInputExposureIncrease(1 / smallestFactor);
        postProcess.update();
    }
}

void PanoramaMultiRow::UpdateImgLUTs(int index)
{
    if (index < 0)
        return UpdateImgLUTs();
    cancelPreview();
    if (index < std::ssize(connectedImages))
        updateImageLUT(connectedImages[index]);
}

} // namespace vlx

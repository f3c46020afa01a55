#include "registration/exposure/exposure_fit.h"

#include "geometry/solver/trust_region_lm.h"
#include "registration/exposure/minimize_exposure_task.h"

namespace vlx::VxRegistration {

namespace {

using Vignetting = ExposureStage::Vignetting;

/// Exposures and response can make up for each other, so they are fitted in turns.
std::vector<ExposureStage> stagesFor(const ExposureFitOptions& options)
{
    ExposureStage exposure{
        .fitExposures = true, .boundLastImage = options.boundLastImage, .boundResponse = options.boundResponse};
    if (options.keepVignetting)
        exposure.vignetting = Vignetting::given;
    else if (options.fitVignetting)
        exposure.vignetting = Vignetting::fitted;

    ExposureStage response = exposure;
    response.fitExposures = false;
    response.fitResponse = true;
    std::vector stages = options.keepResponse ? std::vector{exposure, exposure}
                                              : std::vector{exposure, response, exposure, response, exposure};

    if (options.fitWhiteBalance) {
        ExposureStage& whiteBalance = stages.emplace_back(exposure);
        whiteBalance.fitWhiteBalance = true;
        if (whiteBalance.vignetting == Vignetting::fitted)
            whiteBalance.vignetting = Vignetting::given;
    }
    return stages;
}

} // namespace

void minimizeParameters(std::span<const _ExposureSample> samples, std::span<_ImgExposureParams> images,
                        const ExposureFitOptions& options, const _tprogress_info* progress,
                        const ProgressCallback& callback)
{
    if (images.empty())
        return;
    initFromMetadataEV(images);
    for (_ImgExposureParams& image : images) {
        image.whiteBalance = neutralWhiteBalance;
        if (options.fitVignetting && !options.keepVignetting)
            image.vignettingCoeffs.fill(0.01f);
    }

    for (const ExposureStage& stage : stagesFor(options)) {
        MinimizeExposureTask task(images, samples, stage);
        TrustRegionLM::solve(task, {.useRobustLoss = true}, progress, callback);
        task.setDetectedParameters();
    }
}

} // namespace vlx::VxRegistration

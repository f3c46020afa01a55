#include "registration/exposure/exposure_fit.h"

#include "geometry/solver/trust_region_lm.h"
#include "registration/exposure/minimize_exposure_task.h"

#include <optional>

namespace vlx::VxRegistration {

namespace {

using Vignetting = ExposureStage::Vignetting;

struct Stages {
    /// Exposures and response can make up for each other, so they are fitted in turns.
    std::vector<ExposureStage> turns;
    std::optional<ExposureStage> whiteBalance = std::nullopt;
};

Stages stagesFor(const ExposureFitOptions& options)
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
    Stages stages{.turns = options.keepResponse ? std::vector{exposure, exposure}
                                                : std::vector{exposure, response, exposure, response, exposure}};

    if (options.fitWhiteBalance) {
        ExposureStage& whiteBalance = stages.whiteBalance.emplace(exposure);
        whiteBalance.fitWhiteBalance = true;
        if (whiteBalance.vignetting == Vignetting::fitted)
            whiteBalance.vignetting = Vignetting::given;
    }
    return stages;
}

/// Fits one stage and writes its result into the images. False, with the images untouched, for a response stage
/// whose curve they do not take.
bool fitStage(std::span<const _ExposureSample> samples, std::span<_ImgExposureParams> images,
              const ExposureStage& stage, const _tprogress_info* progress, const ProgressCallback& callback)
{
    MinimizeExposureTask task(images, samples, stage);
    TrustRegionLM::solve(task, {.useRobustLoss = true}, progress, callback);
    if (stage.fitResponse && !task.changesResponse())
        return false;
    task.setDetectedParameters();
    return true;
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

    const Stages stages = stagesFor(options);
    // Once the images keep their curve, the next exposure turn would solve the problem of the last one again, from
    // its optimum, where another fifty iterations lower the cost by some parts in a hundred million.
    for (const ExposureStage& turn : stages.turns)
        if (!fitStage(samples, images, turn, progress, callback))
            break;
    if (stages.whiteBalance)
        fitStage(samples, images, *stages.whiteBalance, progress, callback);
}

} // namespace vlx::VxRegistration

#include "registration/exposure/exposure_fit.h"

#include "geometry/solver/trust_region_lm.h"
#include "registration/exposure/minimize_exposure_task.h"

#include <cmath>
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

/// Divides the white balances by their geometric mean. The fit holds the reference image's white balance, so the
/// panorama would take the colour of that one photograph; but where each shot had a white balance of its own, the
/// reference is as far off as any, and only what the shots show together is the colour of the scene. Exposures go
/// the same way: the overall correction gives the panorama the mean of theirs. Where the reference lies within a
/// just visible step of the mean it is kept, so that a set shot at one white balance keeps its colours to the bit.
void centreWhiteBalance(std::span<_ImgExposureParams> images)
{
    // One percent more or less red or blue against green: less than an eye tells apart.
    constexpr double visibleCast = 0.01;
    const auto geometricMean = [&](int channel) {
        double sum = 0;
        for (const _ImgExposureParams& image : images)
            sum += std::log(double(image.whiteBalance[channel]));
        return std::exp(sum / double(images.size()));
    };
    const double red = geometricMean(whiteBalanceRed), blue = geometricMean(whiteBalanceBlue);
    if (!std::isfinite(red) || !std::isfinite(blue) ||
        (std::abs(red - 1) <= visibleCast && std::abs(blue - 1) <= visibleCast))
        return;
    for (_ImgExposureParams& image : images) {
        image.whiteBalance[whiteBalanceRed] = float(image.whiteBalance[whiteBalanceRed] / red);
        image.whiteBalance[whiteBalanceBlue] = float(image.whiteBalance[whiteBalanceBlue] / blue);
    }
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
    if (stages.whiteBalance) {
        fitStage(samples, images, *stages.whiteBalance, progress, callback);
        centreWhiteBalance(images);
    }
}

} // namespace vlx::VxRegistration

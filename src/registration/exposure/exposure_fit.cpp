#include "registration/exposure/exposure_fit.h"

#include "geometry/solver/trust_region_lm.h"
#include "registration/exposure/minimize_exposure_task.h"

#include <algorithm>
#include <cmath>
#include <map>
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
    ExposureStage exposure{.fitExposures = true,
                           .boundLastImage = options.boundLastImage,
                           .boundResponse = options.boundResponse,
                           .clippedFrom = options.clippedFrom};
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

/// The samples can tell the vignetting apart from the exposures. The fit sees the falloff only through the ratio of
/// its values at a sample's two pixels, and that ratio departs from 1 as much as the squared radii of the two differ.
/// Frames that barely shift against each other, as the exposures of a bracket and a frame shot a step beside them,
/// show every place at about the same distance from both centres; there a lens that loses a third of its light in
/// the corners would change the samples' ratios by a few percent, no more than 8-bit pixels through an estimated
/// response disagree anyway, and a fitted falloff follows those errors instead. In the overlap of two neighbours of a
/// row or a ring, a place near one image's centre lies near the other's edge, and one such overlap shows it.
bool showsVignetting(std::span<const _ExposureSample> samples)
{
    // The root mean square difference of the squared radii in one overlap, in squared half diagonals.
    constexpr double smallestSpread = 0.15;
    std::map<std::pair<int, int>, std::pair<double, int>> overlaps;
    for (const _ExposureSample& sample : samples) {
        const double difference = sample.radius1 * sample.radius1 - sample.radius2 * sample.radius2;
        auto& [sum, count] = overlaps[std::minmax(sample.image1, sample.image2)];
        sum += difference * difference;
        ++count;
    }
    return std::ranges::any_of(overlaps, [](const auto& overlap) {
        const auto [sum, count] = overlap.second;
        return sum >= smallestSpread * smallestSpread * count;
    });
}

/// Gives the images of every tagged bracket the steps of their exposure values. The camera sets exposure time,
/// aperture and sensitivity of a bracket's frames to within a few percent, while a fit through an estimated response
/// takes part of the curve's error into the exposures, and a frame that makes up for a wrong curve by half a stop or
/// more would shift the brightness of everything the bracket merges. The fit still decides where the bracket lies
/// against the other images: at the reference when it holds it, else at the mean of its members' fitted places.
void holdBracketSteps(std::span<_ImgExposureParams> images)
{
    for (const std::vector<int>& members : taggedBrackets(images)) {
        // An image's place: the log2 of its exposure factor plus its exposure value, the same for all members once
        // they follow their tags.
        const auto place = [&](int index) {
            return std::log2(double(images[index].exposure)) + images[index].metadataEV;
        };
        const auto reference = std::ranges::find_if(members, [&](int index) { return images[index].referenceImage; });
        double level = 0;
        if (reference != members.end()) {
            level = place(*reference);
        } else {
            for (const int index : members)
                level += place(index) / double(members.size());
        }
        for (const int index : members)
            if (_ImgExposureParams& image = images[index]; !image.referenceImage)
                image.exposure = float(std::clamp(std::exp2(level - image.metadataEV), 1.0 / 32, 32.0));
    }
}

/// The samples that tie an image beside the brackets to each bracket's frame of its exposure, and those between images
/// beside them. The held steps of a bracket agree with the camera's curve only as far as the fitted response does, and
/// its error grows with the distance in exposure; against the frame of its own exposure, a frame shot beside a bracket
/// is compared without any curve at all. A frame whose tag lies between the bracket's steps is compared with the
/// nearest frame on either side, whose errors of the curve lean opposite ways: against the brighter one alone, whose
/// highlights the curve knows least, a frame a stop under it would take a quarter of a stop less light than the
/// bracket. A frame without a tag goes by its fitted exposure to the closest frame.
std::vector<_ExposureSample> samplesBesideBrackets(std::span<const _ExposureSample> samples,
                                                   std::span<const _ImgExposureParams> images,
                                                   const std::vector<std::vector<int>>& brackets)
{
    // The step of automatic exposure: a frame this close to a bracket's is shot at its exposure.
    constexpr double sameExposure = 1.0 / 3;

    std::vector<int> bracketOf(images.size(), -1);
    for (int bracket = 0; bracket < std::ssize(brackets); ++bracket)
        for (const int index : brackets[bracket])
            bracketOf[index] = bracket;
    const auto stops = [&](int index) { return std::log2(double(images[index].exposure)); };
    const auto comparedWith = [&](int held, int beside) {
        const std::vector<int>& members = brackets[bracketOf[held]];
        if (images[beside].metadataEV == _ImgExposureParams::unknownEV) {
            const auto distance = [&](int index) { return std::abs(stops(index) - stops(beside)); };
            return std::ranges::min(members, {}, distance) == held;
        }
        // Positive where the bracket's frame took less light than the one beside it.
        const auto darker = [&](int index) { return images[index].metadataEV - images[beside].metadataEV; };
        const int twin = std::ranges::min(members, {}, [&](int index) { return std::abs(darker(index)); });
        if (std::abs(darker(twin)) <= sameExposure)
            return twin == held;
        const double step = darker(held);
        return std::ranges::none_of(members, [&](int index) {
            const double other = darker(index);
            return (other > 0) == (step > 0) && std::abs(other) < std::abs(step);
        });
    };
    std::vector<_ExposureSample> kept;
    for (const _ExposureSample& sample : samples) {
        const bool held1 = bracketOf[sample.image1] >= 0, held2 = bracketOf[sample.image2] >= 0;
        if (held1 && held2)
            continue;
        if ((held1 && !comparedWith(sample.image1, sample.image2)) ||
            (held2 && !comparedWith(sample.image2, sample.image1)))
            continue;
        kept.push_back(sample);
    }
    return kept;
}

/// Fits the images beside the tagged brackets once more, with `stage`, while every bracket stays where its steps put
/// it. Holding the steps moves a bracket's frames from where the fit had them, and the frames shot beside them were
/// fitted against those places: a single frame shot at the time of a bracket's darkest would keep the place the fit
/// had found for that frame, two thirds of a stop below the one its tag gives it, and come out that much darker than
/// the bracket that it continues.
void fitBesideHeldBrackets(std::span<const _ExposureSample> samples, std::span<_ImgExposureParams> images,
                           ExposureStage stage, const _tprogress_info* progress, const ProgressCallback& callback)
{
    const std::vector<std::vector<int>> brackets = taggedBrackets(images);
    std::vector<bool> held(images.size());
    for (const std::vector<int>& members : brackets)
        for (const int index : members)
            held[index] = true;
    if (brackets.empty() || std::ranges::all_of(held, std::identity{}))
        return;
    const std::vector<_ExposureSample> beside = samplesBesideBrackets(samples, images, brackets);
    if (beside.empty())
        return;

    std::vector<int> freed;
    for (int index = 0; index < std::ssize(images); ++index) {
        if (held[index] && !images[index].referenceImage) {
            images[index].referenceImage = true;
            freed.push_back(index);
        }
    }
    if (std::ranges::any_of(images, [](const auto& image) { return !image.referenceImage; })) {
        stage.fitExposures = true;
        stage.fitResponse = false;
        if (stage.vignetting == Vignetting::fitted)
            stage.vignetting = Vignetting::given;
        fitStage(beside, images, stage, progress, callback);
    }
    for (const int index : freed)
        images[index].referenceImage = false;
}

} // namespace

void minimizeParameters(std::span<const _ExposureSample> samples, std::span<_ImgExposureParams> images,
                        const ExposureFitOptions& options, const _tprogress_info* progress,
                        const ProgressCallback& callback)
{
    if (images.empty())
        return;
    ExposureFitOptions observed = options;
    observed.fitVignetting = options.fitVignetting && !options.keepVignetting && showsVignetting(samples);
    initFromMetadataEV(images);
    for (_ImgExposureParams& image : images) {
        image.whiteBalance = neutralWhiteBalance;
        if (observed.fitVignetting)
            image.vignettingCoeffs.fill(0.01f);
    }

    const Stages stages = stagesFor(observed);
    // Once the images keep their curve, the next exposure turn would solve the problem of the last one again, from
    // its optimum, where another fifty iterations lower the cost by some parts in a hundred million.
    for (const ExposureStage& turn : stages.turns) {
        if (!fitStage(samples, images, turn, progress, callback))
            break;
        // The next response turn fits the curve to the steps the brackets were shot with.
        if (turn.fitExposures)
            holdBracketSteps(images);
    }
    if (stages.whiteBalance) {
        fitStage(samples, images, *stages.whiteBalance, progress, callback);
        holdBracketSteps(images);
    }
    fitBesideHeldBrackets(samples, images, stages.whiteBalance.value_or(stages.turns.front()), progress, callback);
    if (stages.whiteBalance)
        centreWhiteBalance(images);
}

} // namespace vlx::VxRegistration

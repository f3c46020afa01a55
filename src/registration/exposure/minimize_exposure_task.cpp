/*
 * Turns pairs of matching pixels from overlapping images into residuals for a solver that fits
 * exposure, white balance, vignetting and the camera response. The constructor lays out the
 * parameter vector and stores whatever the stage holds constant. evaluate() sets the curves for a
 * point and shares the rows among threads, while evaluateColumn() redoes only given rows after one
 * parameter moved and relies on the curves the last evaluate() left behind. Both end in
 * evaluateRun(), which turns gains and falloffs into a light ratio per sample.
 * setDetectedParameters() finally writes the parameters back into the borrowed images.
 */
#include "registration/exposure/minimize_exposure_task.h"

#include "color/unit_lut.h"
#include "core/expects.h"
#include "core/pixel/clipping.h"
#include "core/pixel/pixel.h"
#include "core/threads/thread_pool.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>

namespace vlx::VxRegistration {

namespace {

using Vignetting = ExposureStage::Vignetting;

/// Brings a residual to where 1, the threshold of the robust loss, is a just visible difference.
constexpr double residualScale = 170;
/// The samples are shared out in runs of this many. An evaluation of a few thousand takes a fraction of a
/// millisecond, not much longer than a worker needs to wake, so a worker is asked to help for each so many of them.
constexpr int samplesPerRun = 256;
constexpr int samplesPerHelper = 3000;

constexpr Bound vignettingBound = Bound::symmetric(2);
// One bound per response parameter, in the order of EmorParams: getBounds() copies them as a block
// and responseOnBound() looks them up by the same index.
constexpr auto responseBounds =
    std::array{Bound{1.5, 5.5}, Bound{-2, 1}, Bound::symmetric(0.7), Bound::symmetric(0.375), Bound::symmetric(0.175)};
// Exposure is a factor on linear light, so the limits mirror each other as ratios: five stops
// either way here, three for the last image below.
constexpr Bound exposureBound{1.0 / 32, 32};
constexpr Bound lastExposureBound{1.0 / 8, 8};
constexpr Bound whiteBalanceBound{0.25, 4};

double luma(const std::array<float, 4>& colour)
{
    return 0.114 * colour[channel::blue] + 0.587 * colour[channel::green] + 0.2989 * colour[channel::red];
}

double linearised(double brightness, bool isLinear, const InvEMoR<double>& curves)
{
    return isLinear ? brightness : interpolateLut(curves.inverse, brightness);
}

// The test is on linear light, not on the recorded value. NaN fails both comparisons and so drops
// out too.
bool isWellExposed(double linear)
{
    return linear >= 0.01 && linear <= 0.99;
}

/// A channel at the top of the recorded range says only that the light was at least that bright, so a sample with one
/// tells nothing of the exposures: a clipped sky would shift the white balance of the brighter image.
bool isClipped(const std::array<float, 4>& colour, bool isLinear, float clippedFrom)
{
    // Only the three colour channels are looked at, not the fourth value. A linear pixel never
    // counts as clipped, however bright it is.
    return !isLinear &&
           std::any_of(colour.begin(), colour.begin() + 3, [=](float value) { return value >= clippedFrom; });
}

bool isClipped(const _ExposureSample& sample, float clippedFrom)
{
    return isClipped(sample.colour1, sample.linear1, clippedFrom) ||
           isClipped(sample.colour2, sample.linear2, clippedFrom);
}

} // namespace

// Luma is taken from the recorded channels first and linearised afterwards as one value. Since
// `counts` depends on the linearised values, a sample can enter or leave the fit as the response
// changes.
auto MinimizeExposureTask::brightnessOf(const _ExposureSample& sample, const Curves& curves, float clippedFrom)
    -> Brightness
{
    Brightness brightness{.luma1 = luma(sample.colour1), .luma2 = luma(sample.colour2)};
    brightness.linear1 = linearised(brightness.luma1, sample.linear1, curves);
    brightness.linear2 = linearised(brightness.luma2, sample.linear2, curves);
    brightness.counts =
        isWellExposed(brightness.linear1) && isWellExposed(brightness.linear2) && !isClipped(sample, clippedFrom);
    return brightness;
}

auto MinimizeExposureTask::coloursOf(const _ExposureSample& sample, const Curves& curves, float clippedFrom) -> Colours
{
    // Unlike brightnessOf(), this asks only for unclipped channels, so `counts` does not depend on
    // the curves.
    Colours colours{.counts = !isClipped(sample, clippedFrom)};
    for (size_t i = 0; i < colours.linear1.size(); ++i) {
        colours.linear1[i] = linearised(sample.colour1[i], sample.linear1, curves);
        colours.linear2[i] = linearised(sample.colour2[i], sample.linear2, curves);
    }
    return colours;
}

/// `ratio` is the light of image 1 over that of image 2 at the sample.
double MinimizeExposureTask::exposureFitFunction(const _ExposureSample& sample, const Brightness& brightness,
                                                 double ratio, const Curves& curves)
{
    // A sample that does not count keeps its row with a zero residual, because the number of
    // residuals is fixed for the whole fit.
    if (!brightness.counts)
        return 0;
    const auto mismatch = [&](double predicted, double linear, double recordedBrightness) {
        // With a linear pixel on either side the response is left out and the two are compared in
        // linear light only.
        if (sample.linear1 || sample.linear2)
            return std::abs(predicted - linear);
        // The camera would have clipped the prediction, so it is compared as recorded and after the way back.
        const double recorded = interpolateLut(curves.response, predicted);
        return std::abs(recorded - recordedBrightness) + std::abs(interpolateLut(curves.inverse, recorded) - linear);
    };
    const double linear1 = brightness.linear1, linear2 = brightness.linear2;
    // Each image is predicted from the other, so neither is favoured. Light of 0.4 and 0.2 with a
    // ratio of 2 predicts 0.4 and 0.2 and gives no mismatch.
    const double sum =
        mismatch(linear2 * ratio, linear1, brightness.luma1) + mismatch(linear1 / ratio, linear2, brightness.luma2);
    // Dividing by the mean light makes the error relative, and the 0.01 keeps dark pairs from
    // blowing it up. For linear samples of 0.4 and 0.2 with a ratio of 1 the sum is 0.4, and 170 *
    // 0.4 / 0.31 gives about 219.
    return residualScale * sum / (0.5 * (linear1 + linear2) + 0.01);
}

/// `ratios` are for blue, green and red.
double MinimizeExposureTask::exposureWhiteBalanceFitFunction(const Colours& colours,
                                                             const std::array<double, 3>& ratios)
{
    // Luminance weights, with more on the two channels that white balance moves.
    constexpr std::array weights{0.0722 + 0.175, 0.7152, 0.2126 + 0.175};
    if (!colours.counts)
        return 0;
    double sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const double linear1 = colours.linear1[i], linear2 = colours.linear2[i];
        // The differences are absolute, not divided by the brightness as in exposureFitFunction(),
        // so bright samples weigh more here.
        sum += weights[i] * (std::abs(linear1 - linear2 * ratios[i]) + std::abs(linear1 / ratios[i] - linear2));
    }
    // Float files can hold infinities and NaN; one such sample must not void the fit.
    return std::isfinite(sum) ? residualScale * sum : 0;
}

// The check for an empty list sits in the initialiser of `curves` because front() is called there,
// before the body runs.
MinimizeExposureTask::MinimizeExposureTask(std::span<_ImgExposureParams> images,
                                           std::span<const _ExposureSample> samples, const ExposureStage& wanted)
    : images(images), samples(samples), stage(wanted), imageParam(images.size(), -1),
      curves((VLX_EXPECTS(!images.empty()), images.front().emorParams))
{
    VLX_EXPECTS(std::ranges::all_of(samples, [&](const _ExposureSample& sample) {
        return std::min(sample.image1, sample.image2) >= 0 &&
               std::max(sample.image1, sample.image2) < std::ssize(images);
    }));
    // The curves have no influence on pairs that are linear on both sides, so response parameters
    // would have nothing to fit. An empty sample list ends up here as well.
    if (std::ranges::all_of(samples, [](const _ExposureSample& sample) { return sample.linear1 && sample.linear2; }))
        stage.fitResponse = false;
    if (stage.vignetting == Vignetting::given && images.front().vignettingValid)
        givenVignetting = images.front().vignettingCoeffs;
    // The order matters: findRowsOfImages() needs numResiduals, prepareSamples() needs to know
    // from initParameters() whether vignetting is a parameter, and encodeJacobiColumn() answers
    // from paramImage and rowsOfImage, which must be filled by then.
    numResiduals = static_cast<int>(samples.size());
    initParameters();
    findRowsOfImages();
    prepareSamples();
    computeValidEntries();
}

void MinimizeExposureTask::prepareSamples()
{
    // Without a response to fit the curves stay as they are, and what they make of the samples with them.
    if (!stage.fitResponse) {
        // Just one of the two vectors is filled, the one that evaluateRun() reads for this stage.
        // It takes an empty vector as the sign to compute the values afresh.
        for (const _ExposureSample& sample : samples) {
            if (stage.fitWhiteBalance)
                colours.push_back(coloursOf(sample, curves, stage.clippedFrom));
            else
                brightness.push_back(brightnessOf(sample, curves, stage.clippedFrom));
        }
    }
    if (vignettingParam < 0) {
        // With vignetting held, this returns the given coefficients and does not read the
        // parameters.
        const std::array<double, 3> coeffs = vignetting(parameters);
        for (const _ExposureSample& sample : samples)
            falloffs.push_back({falloff(sample.radius1, coeffs), falloff(sample.radius2, coeffs)});
    }
}

double MinimizeExposureTask::falloff(double radius, const std::array<double, 3>& coeffs)
{
    // The floor keeps the falloff positive, since evaluateRun() divides by it.
    return std::max(0.001, vignettingFalloff(radius, coeffs));
}

void MinimizeExposureTask::initParameters()
{
    // Appends a block, marks its new entries in paramImage with the owner and returns where it
    // starts. With only exposures and white balance fitted, and the first of three images as
    // reference, imageParam becomes -1, 0, 3 and paramImage 1, 1, 1, 2, 2, 2.
    const auto append = [this](const auto& values, int image) {
        const int first = static_cast<int>(parameters.size());
        parameters.insert(parameters.end(), values.begin(), values.end());
        paramImage.resize(parameters.size(), image);
        return first;
    };
    if (stage.vignetting == Vignetting::fitted)
        vignettingParam = append(images.front().vignettingCoeffs, -1);
    if (stage.fitResponse)
        responseParam = append(default_emor, -1);
    for (int index = 0; index < std::ssize(images); ++index) {
        const _ImgExposureParams& image = images[index];
        // Only ratios of gains enter the residuals, so a factor common to all images would go
        // unnoticed. A reference image gets no parameters and pins that factor with the values it
        // holds.
        if (!stage.fitExposures || image.referenceImage)
            continue;
        imageParam[index] = append(std::array{image.exposure}, index);
        // Red and blue must follow the exposure directly: gains() and getBounds() find them at
        // first + 1 and first + 2.
        if (stage.fitWhiteBalance)
            append(std::array{image.whiteBalance[whiteBalanceRed], image.whiteBalance[whiteBalanceBlue]}, index);
    }
}

void MinimizeExposureTask::findRowsOfImages()
{
    rowsOfImage.assign(images.size(), {});
    for (int row = 0; row < numResiduals; ++row) {
        const _ExposureSample& sample = samples[row];
        appendRun(rowsOfImage[sample.image1], {row, 1});
        // A sample with both pixels in one image must not list its row twice.
        if (sample.image2 != sample.image1)
            appendRun(rowsOfImage[sample.image2], {row, 1});
    }
}

RowRuns MinimizeExposureTask::encodeJacobiColumn(int column) const
{
    const int image = paramImage[column];
    // A shared parameter can move every residual, whereas one of an image moves only the rows that
    // image takes part in.
    if (image < 0) {
        RowRuns all;
        appendRun(all, {0, numResiduals});
        return all;
    }
    return rowsOfImage[image];
}

void MinimizeExposureTask::getBounds(ParameterBounds& bounds) const
{
    if (vignettingParam >= 0)
        std::fill_n(bounds.begin() + vignettingParam, givenVignetting.size(), vignettingBound);
    if (responseParam >= 0 && stage.boundResponse)
        std::ranges::copy(responseBounds, bounds.begin() + responseParam);
    for (const int first : imageParam) {
        if (first < 0)
            continue;
        bounds[first] = exposureBound;
        if (stage.fitWhiteBalance)
            bounds[first + 1] = bounds[first + 2] = whiteBalanceBound;
    }
    // Blocks are appended in image order, so the largest start belongs to the last free image.
    // This has to follow the loop, whose wider bound it replaces.
    if (const int last = std::ranges::max(imageParam); stage.boundLastImage && last >= 0)
        bounds[last] = lastExposureBound;
}

bool MinimizeExposureTask::responseOnBound(std::span<const double> point) const
{
    // The solver stops a little short of a bound as often as on it.
    constexpr double nearness = 1e-3;
    if (responseParam < 0 || !stage.boundResponse)
        return false;
    const EmorParams params = emorParams(point);
    for (size_t i = 0; i < params.size(); ++i) {
        const Bound& bound = responseBounds[i];
        // The margin scales with the width of the range. For -2 to 1 it is 0.003, so -1.998 counts
        // as on the bound and -1.99 does not.
        const double margin = nearness * (bound.upper - bound.lower);
        if (params[i] <= bound.lower + margin || params[i] >= bound.upper - margin)
            return true;
    }
    return false;
}

EmorParams MinimizeExposureTask::emorParams(std::span<const double> point) const
{
    EmorParams params;
    // Valid only while the response is fitted; with responseParam at -1 the copy would start
    // before the point. Callers check this first.
    std::copy_n(point.begin() + responseParam, params.size(), params.begin());
    return params;
}

std::array<double, 3> MinimizeExposureTask::vignetting(std::span<const double> point) const
{
    if (vignettingParam < 0)
        return {givenVignetting[0], givenVignetting[1], givenVignetting[2]};
    return {point[vignettingParam], point[vignettingParam + 1], point[vignettingParam + 2]};
}

auto MinimizeExposureTask::gains(int image, std::span<const double> point) const -> Gains
{
    const _ImgExposureParams& held = images[image];
    const int first = imageParam[image];
    if (first >= 0 && stage.fitWhiteBalance)
        return {point[first], point[first + 1], point[first + 2]};
    // Whatever is not fitted comes from the image itself, also the white balance of an image whose
    // exposure alone is free.
    return {first >= 0 ? point[first] : held.exposure, held.whiteBalance[whiteBalanceRed],
            held.whiteBalance[whiteBalanceBlue]};
}

// Writes only the rows of its run, so threads with separate runs can share `residuals` without a
// lock.
void MinimizeExposureTask::evaluateRun(samplesRange run, std::span<const double> point, const Curves& runCurves,
                                       std::span<double> residuals) const
{
    const std::array<double, 3> coeffs = vignetting(point);
    for (int row = run.first; row < run.first + run.count; ++row) {
        const _ExposureSample& sample = samples[row];
        const Gains a = gains(sample.image1, point), b = gains(sample.image2, point);
        const auto [falloff1, falloff2] =
            falloffs.empty() ? std::array{falloff(sample.radius1, coeffs), falloff(sample.radius2, coeffs)}
                             : falloffs[row];
        // What both pixels saw cancels out, leaving exposure times falloff. Exposures of 2 and 1
        // with falloffs of 0.8 and 1 give a ratio of 1.6.
        const double ratio = a.exposure * falloff1 / (b.exposure * falloff2);
        if (stage.fitWhiteBalance)
            residuals[row] = exposureWhiteBalanceFitFunction(
                colours.empty() ? coloursOf(sample, runCurves, stage.clippedFrom) : colours[row],
                {ratio * a.blue / b.blue, ratio, ratio * a.red / b.red});
        else
            residuals[row] = exposureFitFunction(
                sample, brightness.empty() ? brightnessOf(sample, runCurves, stage.clippedFrom) : brightness[row],
                ratio, runCurves);
    }
}

void MinimizeExposureTask::evaluate(std::span<const double> point, std::span<double> residuals)
{
    if (stage.fitResponse) {
        // The stored column curves belong to the previous point. Clearing them ends the references
        // curvesAt() handed out, so no evaluateColumn() may still be running.
        curves = Curves(emorParams(point));
        const std::lock_guard lock(columnCurvesMutex);
        columnCurves.clear();
    }
    // Rounded up so that the remainder gets a run: 1000 samples make 4 runs, the last with 232
    // rows.
    const int runs = (numResiduals + samplesPerRun - 1) / samplesPerRun;
    ThreadPool::pool.share(
        0, runs,
        [&](int run) {
            const int first = run * samplesPerRun;
            evaluateRun({first, std::min(samplesPerRun, numResiduals - first)}, point, curves, residuals);
        },
        numResiduals / samplesPerHelper);
}

void MinimizeExposureTask::evaluateColumn(std::span<const double> point, std::span<double> residuals,
                                          int changedParameter, std::span<const samplesRange> rows) const
{
    // The shared response block lies after vignetting and before the images. With the response at
    // 3 to 7, column 1 fails the first comparison and column 9, owned by an image, fails the last.
    const bool changesCurves =
        stage.fitResponse && changedParameter >= responseParam && paramImage[changedParameter] < 0;
    const Curves& columnCurves = changesCurves ? curvesAt(point) : curves;
    for (const samplesRange& run : rows)
        evaluateRun(run, point, columnCurves, residuals);
}

auto MinimizeExposureTask::curvesAt(std::span<const double> point) const -> const Curves&
{
    const EmorParams params = emorParams(point);
    // Call with the mutex held. Comparing doubles exactly is enough, because the parts of one
    // column pass the same point.
    const auto find = [&]() -> const Curves* {
        for (const std::unique_ptr<const ColumnCurves>& known : columnCurves)
            if (known->params == params)
                return &known->curves;
        return nullptr;
    };
    {
        const std::lock_guard lock(columnCurvesMutex);
        if (const Curves* known = find())
            return *known;
    }
    // Built outside the lock so that other columns need not wait. Two threads may both build the
    // same curves; the later one finds the first result and discards its own.
    auto made = std::make_unique<const ColumnCurves>(params, Curves(params));
    const std::lock_guard lock(columnCurvesMutex);
    // Another part of the column may have made them meanwhile.
    if (const Curves* known = find())
        return *known;
    // The vector holds pointers, so references given out earlier survive its growth.
    return columnCurves.emplace_back(std::move(made))->curves;
}

double MinimizeExposureTask::totalRMSER()
{
    std::vector<double> residuals(numResiduals);
    evaluate(parameters, residuals);
    // Samples that do not count add zero but stay in the divisor, which lowers the result: 100
    // samples, half of them uncounted and the rest at 2, give about 1.41.
    return residuals.empty() ? 0 : std::sqrt(SolverMath::squaredNorm(residuals) / numResiduals);
}

bool MinimizeExposureTask::changesResponse() const
{
    return stage.fitResponse && !responseOnBound(parameters);
}

void MinimizeExposureTask::setDetectedParameters() const
{
    for (int index = 0; index < std::ssize(images); ++index) {
        // Read before the image is overwritten, because held values come from that same image and
        // are written back to it.
        const Gains fitted = gains(index, parameters);
        _ImgExposureParams& image = images[index];
        image.exposure = static_cast<float>(fitted.exposure);
        image.whiteBalance = {static_cast<float>(fitted.red), 1, static_cast<float>(fitted.blue)};
        image.whiteBalanceValid = stage.fitWhiteBalance;
        std::ranges::copy(vignetting(parameters), image.vignettingCoeffs.begin());
        image.vignettingValid = stage.vignetting != Vignetting::none;
        // The answer depends on the parameters alone, so either every image gets the fitted curve
        // or none does.
        if (changesResponse())
            image.emorParams = emorParams(parameters);
    }
}

} // namespace vlx::VxRegistration

/*
 * Turns the options into the tables that the per-pixel code looks up. update() first refreshes the
 * mode and the active flags, because these decide which tables are computed and which become the
 * identity, and then rebuilds each group. Some results go back into the borrowed options: the
 * channel gains, and curves with too few points. An edit of the options therefore has its full
 * effect only after another update(), which must not overlap with pixel work.
 */
#include "color/tone/cubic_interpolation.h"
#include "color/tone/post_process_tonemap.h"
#include "color/tone/tone_curve.h"
#include "color/unit_lut.h"

#include <cmath>

namespace vlx::hdr {

namespace {

constexpr float whitePointUnitsPerEV = 25;
constexpr float blackPointScale = 0.025f;
/// The light adjustments work on values encoded with this power, where 0.5 looks middle grey.
constexpr float lightGamma = 2.4f;

/// The common rational fit of the ACES rendering and output transforms.
float filmCurve(float v)
{
    // Slightly negative at 0 and a little above 1 for very large input, so callers have to clamp
    // the result.
    return (v * (v + 0.0245786f) - 0.000090537f) / (v * (0.983729f * v + 0.432951f) + 0.238081f);
}

/// An S-curve from (0, 0) through (pivot, 0.5) to (1, 1); the identity for pivot 0.5 and slope 1.
float logisticContrast(float value, float pivot, float slope)
{
    // With pivot 0.5 and slope 2, 0.25 has odds of 1/3 and becomes 1 / (9 + 1) = 0.1. The ends
    // rely on floating-point infinity: 0 gives an infinite power and so 0, while 1 gives infinite
    // odds and so 1. The pivot must lie strictly between 0 and 1.
    const float odds = value * (1 - pivot) / (pivot * (1 - value));
    return 1 / (std::pow(odds, -slope) + 1);
}

ToneLut shadowsLightsLut(float shadows, float lights)
{
    constexpr float liftPerUnit = 0.0008f;
    // The three fixed points around 0.5 separate the two sliders. Shadows at 100 lift 0.18 to
    // 0.26, still below 0.45, so the points keep rising.
    const MonotoneCubicInterpolation curve(CurvePoints{{0, 0},
                                                       {0.18f, 0.18f + shadows * liftPerUnit},
                                                       {0.45f, 0.45f},
                                                       {0.5f, 0.5f},
                                                       {0.55f, 0.55f},
                                                       {0.82f, 0.82f + lights * liftPerUnit},
                                                       {1, 1}});
    ToneLut table;
    sampleLut(table, [&](float x) { return curve.get_interpolated_value(x); });
    return table;
}

/// Blue, green, red, 1. Channels are only ever raised.
std::array<float, 4> whiteBalanceGains(float temperature, float tint)
{
    // At most one of each pair is above 0, which keeps the exponents from going negative. A
    // temperature of 50 doubles red, multiplies green by 1.41 and leaves blue alone.
    const float warm = std::max(temperature, 0.0f), cool = std::max(-temperature, 0.0f);
    const float magenta = std::max(tint, 0.0f), green = std::max(-tint, 0.0f);
    return {std::exp2(cool / 50 + magenta / 70), std::exp2(warm / 100 + cool / 150 + green / 70),
            std::exp2(warm / 50 + magenta / 105 + green / 140), 1};
}

/// How much a luminance belongs to the shadows, the midtones and the lights; the three add up to 1.
struct BalanceWeights {
    ToneLut low{}, mid{}, high{};

    BalanceWeights()
    {
        sampleLut(mid, [](double luminance) {
            const double lightness = std::pow(luminance, 1 / 2.2);
            // The factor 32 makes the peak 1, at lightness 0.5: 0.25 to the power 2.5 is 1/32.
            return 32 * std::pow(lightness * (1 - lightness), 2.5);
        });
        // What the midtones leave over goes to the shadows while their weight rises and to the
        // lights once it falls. The remainder is close to 0 at the peak, so the change of side
        // causes no visible step.
        for (size_t i = 0; i < mid.size(); ++i) {
            const bool belowPeak = i == 0 || mid[i] > mid[i - 1];
            (belowPeak ? low : high)[i] = 1 - mid[i];
        }
    }
};

} // namespace

PostProcessTonemap::PostProcessTonemap(tHdrPPOptions& options, const tHdrMode& hdrMode, const InternalCMS& colorEngine)
    : options(&options), hdrMode(&hdrMode), colorEngine(&colorEngine)
{
    update();
}

void PostProcessTonemap::update()
{
    toneMappingOn = isToneMapped(*hdrMode);
    // Has to come before the table builders, since this call also refreshes the flags that
    // updateCurves() reads.
    postProcessingOn = options->postProcessingActive();
    updateTonemapData();
    updateLightLut();
    updateColorBasics();
    updateCurves();
    updateBalanceLuts();
}

void PostProcessTonemap::resetPostProcessing(bool keepBasics)
{
    if (!keepBasics)
        options->resetBasics();
    options->resetBalance();
    options->resetCurves();
}

float PostProcessTonemap::getNormedWhitePoint() const
{
    // With a slider value of 50 and an increase of 4 this is 2 - 2 = 0, which makes 1 the white
    // input. The increase must be above 0 for the logarithm.
    return options->tmWhitePoint / whitePointUnitsPerEV - std::log2(options->maxInputExposureIncrease);
}

void PostProcessTonemap::setWhitePointFromNormedWP(float normed)
{
    // The inverse of getNormedWhitePoint(). The tone table keeps the former white point until
    // update() runs.
    options->tmWhitePoint = whitePointUnitsPerEV * (normed + std::log2(options->maxInputExposureIncrease));
}

void PostProcessTonemap::updateTonemapData()
{
    if (!toneMappingOn)
        return;

    const auto gain = static_cast<float>(1.8 * std::exp2(static_cast<double>(options->tmExposure)));
    // A positive black point makes this negative: at 1 it is -0.025, and input up to about 0.024
    // becomes black.
    const float black = -blackPointScale * options->tmBlackPoint;
    const float whiteInput = std::exp2(-getNormedWhitePoint());
    // At the defaults the film curve gives 0.781 for the white input, so the factor is 1.28 and
    // brings it to 1. The floor of 0.0625 limits the factor to 16.
    const float whiteNorm = 1 / std::max(filmCurve(std::max(whiteInput - black, 0.0f) * gain), 0.0625f);

    constexpr float middleGray = 0.185f;
    const float slope = std::exp2(options->tmCompression);
    // Slope 1 gives 0.5 and thus the identity. Slope 2 gives 0.364, which softens the darkening of
    // middle grey: 0.185 becomes about 0.136, where a pivot of 0.5 would give 0.049.
    const float pivot = logisticContrast(middleGray, 0.5f, slope) + 0.5f - middleGray;

    toneLut.resize(65536);
    // One entry for each 16-bit pattern lets the pixel code index by the bits without a range
    // check. Infinities and NaN map to themselves and are dealt with by the later clamp.
    for (size_t pattern = 0; pattern < toneLut.size(); ++pattern) {
        const half input = half::fromBits(static_cast<uint16_t>(pattern));
        const float value = input;
        const float exposed = std::max((1 - black) * value + black, 0.0f) * gain;
        toneLut[pattern] = std::isfinite(value)
                               ? half(logisticContrast(clampToUnit(filmCurve(exposed) * whiteNorm), pivot, slope))
                               : input;
    }
}

void PostProcessTonemap::updateLightLut()
{
    const ToneLut shadowsLights = shadowsLightsLut(options->shadows, options->lights);
    sampleLut(lightLut, [&](float linear) {
        // Contrast, midtones, then shadows and lights act in this order on the encoded value,
        // which is made linear again at the end. Midtones of 100 put the pivot at 0.1, so 0.5
        // rises to 0.9.
        float value = std::pow(linear, 1 / lightGamma);
        if (options->contrast != 0)
            value = logisticContrast(value, 0.5f, 1 + options->contrast / 2);
        if (options->midtones != 0)
            value = logisticContrast(value, 0.5f - 0.004f * options->midtones, 1);
        return std::pow(clampToUnit(interpolateLut(shadowsLights, value)), lightGamma);
    });
}

void PostProcessTonemap::updateColorBasics()
{
    options->channelGains = whiteBalanceGains(options->temperature, options->tint);

    // The full factor for dull colours, fading to 1 for saturated ones.
    const double vibrance = options->vibrance;
    // Vibrance 2 gives nearly 2 for greys, 1.5 at saturation 0.5 and nearly 1 for full colours. It
    // also sets the steepness, so at 0 the factor is 0.5 throughout.
    sampleLut(vibranceLut, [&](double saturation) {
        return vibrance - (vibrance - 1) / (1 + std::exp(-6.5 * vibrance * (saturation - 0.5)));
    });
}

ToneLut PostProcessTonemap::hdrLUTCurveFromLDRPoints(CurvePoints& points, Float4 channelWeights) const
{
    // The reference leads to the options, so the identity replaces the stored curve too.
    if (points.size() < 2)
        points = identityCurve();

    // The weights pick one channel of the decoded grey or average all three.
    const auto toLinear = [&](float encoded) {
        const auto code = static_cast<uint16_t>(clampToUnit(encoded) * 65535 + 0.5f);
        const Float4 weighted =
            colorEngine->intermediateToInternal().decode(Pixel16{code, code, code, 0}) * channelWeights;
        return weighted[0] + weighted[1] + weighted[2];
    };

    constexpr int sampleCount = 64;
    // The curve is drawn over encoded values but looked up with linear ones. It is therefore
    // sampled first and both coordinates of each sample are decoded; decoding just the control
    // points would bend the stretches between them differently.
    std::array<float, sampleCount> encodedCurve{};
    ToneCurve::renderCurve(tCurveMode::spline, points, encodedCurve.data(), sampleCount);
    CurvePoints linearPoints;
    for (int i = 0; i < sampleCount; ++i)
        linearPoints.push_back({toLinear(static_cast<float>(i) / (sampleCount - 1)), toLinear(encodedCurve[i])});

    ToneLut table{};
    ToneCurve::renderCurve(tCurveMode::spline, linearPoints, table.data(), static_cast<int>(table.size()));
    return table;
}

void PostProcessTonemap::updateCurves()
{
    if (options->grayCurveActive)
        curveLutGray = hdrLUTCurveFromLDRPoints(options->curveGray, splat(1.0f / 3));
    else
        sampleLut(curveLutGray, [](float x) { return x; });

    if (options->rgbCurvesActive)
        curveLuts = {hdrLUTCurveFromLDRPoints(options->curveBlue, Float4{1, 0, 0, 0}),
                     hdrLUTCurveFromLDRPoints(options->curveGreen, Float4{0, 1, 0, 0}),
                     hdrLUTCurveFromLDRPoints(options->curveRed, Float4{0, 0, 1, 0})};
    else
        for (ToneLut& table : curveLuts)
            sampleLut(table, [](float x) { return x; });
}

void PostProcessTonemap::updateBalanceLuts()
{
    // Independent of the options, so one copy is built on first use and shared by all instances.
    static const BalanceWeights weights;
    for (int rgbIndex = 0; rgbIndex < 3; ++rgbIndex) {
        const float lights = options->balance[rgbIndex] / 200;
        const float midtones = options->balance[3 + rgbIndex] / 150;
        const float shadows = options->balance[6 + rgbIndex] / 100;
        // The options list red first and the tables blue first, hence the reversed index. At 100
        // the largest offsets are 0.125 for lights, 0.167 for midtones and 0.25 for shadows.
        ToneLut& table = balanceLuts[channel::red - rgbIndex];
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = (lights * weights.high[i] + midtones * weights.mid[i] + shadows * weights.low[i]) / 4;
    }
}

} // namespace vlx::hdr

/*
 * Holds the table of tone sliders and converts between a slider's position and the option behind
 * it. valueAt() turns positions into values, and position() is its inverse. setPosition() goes
 * through setValue(), so that slider moves and preset values meet the same clamp. value() and
 * setValue() choose between a named field and the balance array, which spares callers the
 * distinction.
 */
#include "ui/toolboxes/tone/tone_sliders.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

using Options = ToneSlider::Options;

// Position 40 is stored as 40 with `asShown`, as 0.4 with `fraction` and as 1.4 with `factor`,
// whose lowest position, -100, stores 0.
constexpr ToneSlider::Scale asShown{0, 100}, fraction{0, 1}, factor{1, 1};
// Falls as the slider rises: position 0 stores 1, position 100 stores 0.
constexpr ToneSlider::Scale separation{.origin = 1, .span = -1, .leastPosition = 0};
// Position 0 stores 0.01 + 0.99 = 1 and position 100 stores 0.01, so the value stays above zero.
// The default of 58 gives 0.42 to the power 2.5709, about 0.1075, and thus stores about 0.116.
constexpr ToneSlider::Scale divergence{
    .origin = 0.01, .span = 0.99, .leastPosition = 0, .defaultPosition = 58, .exponent = 2.5709};

// The null field sends value() and setValue() to `balance[index]`. The table lists red, green and
// blue for the lights, then the midtones, then the shadows, so index % 3 picks the caption: 5, the
// blue midtones, gives 2 and the last text.
constexpr ToneSlider balanceBar(int index, const char* name, const char* presetKey)
{
    constexpr const char* captions[] = {QT_TRANSLATE_NOOP("ToneSlider", "Cyan - Rot:"),
                                        QT_TRANSLATE_NOOP("ToneSlider", "Magenta - Grün:"),
                                        QT_TRANSLATE_NOOP("ToneSlider", "Gelb - Blau:")};
    return {ppBalance, name, presetKey, nullptr, asShown, captions[index % 3], nullptr, index};
}

// The texts are merely marked for translation, as the table is constant; caption() and toolTip()
// look them up at each call under the same context, "ToneSlider". Scales written in place work
// like the named ones: {0.5, 0.5} stores 0 at -100, 0.5 in the middle and 1 at 100, and {0, -1}
// stores -1 at 100.
constexpr ToneSlider table[] = {
    {ppTonemapping,
     "hdrExposureSlider",
     "Tonemap/Exposure",
     &Options::tmExposure,
     {0, 5},
     QT_TRANSLATE_NOOP("ToneSlider", "Belichtung:")},
    {ppTonemapping,
     "hdrCompressionSlider",
     "Tonemap/Compression",
     &Options::tmCompression,
     {0, -1},
     QT_TRANSLATE_NOOP("ToneSlider", "Kompression:")},
    {ppTonemapping, "hdrBlackPointSlider", "Tonemap/Blackpoint", &Options::tmBlackPoint, fraction,
     QT_TRANSLATE_NOOP("ToneSlider", "Schwarzpunkt:")},
    {ppTonemapping, "hdrWhitePointSlider", nullptr, &Options::tmWhitePoint, asShown,
     QT_TRANSLATE_NOOP("ToneSlider", "Weißpunkt:")},
    {ppFusion, "sigmaSlider", "Fusion/Sigma", &Options::efSigma, divergence,
     QT_TRANSLATE_NOOP("ToneSlider", "Divergenz:"),
     QT_TRANSLATE_NOOP(
         "ToneSlider",
         "Hohe Divergenz nutzt nur die besten Bereiche jeder Belichtung, geringe Divergenz mittelt die Bilder.")},
    {ppFusion,
     "efWeightingSlider",
     "Fusion/Brightness",
     &Options::efBrightness,
     {0.5, 0.5},
     QT_TRANSLATE_NOOP("ToneSlider", "Gewichtung:"),
     QT_TRANSLATE_NOOP("ToneSlider", "Dunkle oder helle Bereiche der Bilder bei der Fusionierung stärker gewichten")},
    {ppFusion, "efLightsSlider", "Fusion/Lights", &Options::efBoostLights, separation,
     QT_TRANSLATE_NOOP("ToneSlider", "Trennung Lichter:"),
     QT_TRANSLATE_NOOP(
         "ToneSlider",
         "Helle Bereiche trennen oder angleichen. Kleinere Werte mitteln die hellen Bereiche aus allen Bildern.")},
    {ppFusion, "efShadowsSlider", "Fusion/Shadows", &Options::efBoostShadows, separation,
     QT_TRANSLATE_NOOP("ToneSlider", "Trennung Schatten:"),
     QT_TRANSLATE_NOOP(
         "ToneSlider",
         "Dunkle Bereiche trennen oder angleichen. Kleinere Werte mitteln die dunklen Bereiche aus allen Bildern.")},
    {ppLight, "ppContrastSlider", "PP/Contrast", &Options::contrast, fraction,
     QT_TRANSLATE_NOOP("ToneSlider", "Kontrast:")},
    {ppLight, "ppLightsSlider", "PP/Lights", &Options::lights, asShown, QT_TRANSLATE_NOOP("ToneSlider", "Lichter:")},
    {ppLight, "ppMidtonesSlider", "PP/Midtones", &Options::midtones, asShown,
     QT_TRANSLATE_NOOP("ToneSlider", "Mitteltöne:")},
    {ppLight, "ppShadowsSlider", "PP/Shadows", &Options::shadows, asShown,
     QT_TRANSLATE_NOOP("ToneSlider", "Schatten:")},
    {ppColor, "ppVibranceSlider", "PP/Vibrance", &Options::vibrance, factor,
     QT_TRANSLATE_NOOP("ToneSlider", "Dynamik:")},
    {ppColor, "ppSaturationSlider", "PP/Saturation", &Options::saturation, factor,
     QT_TRANSLATE_NOOP("ToneSlider", "Sättigung:")},
    {ppColor, "ppColorTempSlider", "PP/Temperature", &Options::temperature, asShown,
     QT_TRANSLATE_NOOP("ToneSlider", "Farbtemperatur:")},
    {ppColor, "ppTintSlider", "PP/Tint", &Options::tint, asShown, QT_TRANSLATE_NOOP("ToneSlider", "Tönung:")},
    {ppClarity,
     "ppClaritySlider",
     "PP/Clarity",
     &Options::clarity,
     {0, 0.5},
     QT_TRANSLATE_NOOP("ToneSlider", "Klarheit:")},
    balanceBar(0, "redLightsBar", "Balance/LightsR"),
    balanceBar(1, "greenLightsBar", "Balance/LightsG"),
    balanceBar(2, "blueLightsBar", "Balance/LightsB"),
    balanceBar(3, "redMidtonesBar", "Balance/MidtonesR"),
    balanceBar(4, "greenMidtonesBar", "Balance/MidtonesG"),
    balanceBar(5, "blueMidtonesBar", "Balance/MidtonesB"),
    balanceBar(6, "redShadowsBar", "Balance/ShadowsR"),
    balanceBar(7, "greenShadowsBar", "Balance/ShadowsG"),
    balanceBar(8, "blueShadowsBar", "Balance/ShadowsB"),
};

// An exponent of 0 marks a linear scale.
double valueAt(const ToneSlider::Scale& scale, double position)
{
    const double t = position / ToneSlider::greatestPosition;
    return scale.origin + scale.span * (scale.exponent == 0 ? t : std::pow(1 - t, scale.exponent));
}

} // namespace

std::span<const ToneSlider> toneSliders()
{
    return table;
}

double ToneSlider::position(const Options& options) const
{
    // The result is not clamped: a stored 150 on the scale `asShown` yields position 150.
    const double t = (value(options) - scale.origin) / scale.span;
    // std::max() keeps a negative base out of std::pow(), which would return NaN for a fractional
    // exponent. A stored 0 on the scale `divergence` makes t about -0.01, which counts as 0 and
    // yields position 100.
    return greatestPosition * (scale.exponent == 0 ? t : 1 - std::pow(std::max(t, 0.0), 1 / scale.exponent));
}

void ToneSlider::setPosition(Options& options, double position) const
{
    setValue(options, valueAt(scale, position));
}

float ToneSlider::value(const Options& options) const
{
    return field ? options.*field : options.balance[balanceIndex];
}

void ToneSlider::setValue(Options& options, double value) const
{
    // The ends have to be sorted because a negative span puts the greater value at the lower
    // position: `separation` goes from 1 down to 0. With the braces std::minmax() returns values;
    // its form with two arguments would return references to temporaries that are gone by the next
    // line.
    const auto [least, greatest] = std::minmax({valueAt(scale, scale.leastPosition), valueAt(scale, greatestPosition)});
    (field ? options.*field : options.balance[balanceIndex]) = float(std::clamp(value, least, greatest));
    // A fusion field written past this method would leave the derived constants as they were.
    if (category == ppFusion)
        options.updateConstants();
}

QString ToneSlider::caption() const
{
    return QCoreApplication::translate("ToneSlider", captionSource);
}

QString ToneSlider::toolTip() const
{
    return toolTipSource ? QCoreApplication::translate("ToneSlider", toolTipSource) : QString();
}

/*
 * Copies the tone settings of a panorama into a preset file and back, limited to the requested
 * categories. Both directions walk the same slider table and the same curve keys, so what one
 * writes the other finds. The white point is handled apart: its table entry has no preset key, and
 * the file holds the normed value that the post-processing object converts.
 */
#include "ui/toolboxes/tone/tone_preset.h"

#include "model/engine/panorama_base.h"
#include "ui/toolboxes/presets/preset_folder.h"
#include "ui/toolboxes/tone/curve_text.h"
#include "ui/toolboxes/tone/tone_sliders.h"

#include <algorithm>
#include <cmath>

using namespace vlx;
using hdr::CurvePoints;
using hdr::tHdrPPOptions;

namespace {

constexpr const char* whitePointKey = "Tonemap/WhitepointNormed";

constexpr std::pair<const char*, CurvePoints tHdrPPOptions::*> curveKeys[] = {
    {"ToneCurve/Red", &tHdrPPOptions::curveRed},
    {"ToneCurve/Green", &tHdrPPOptions::curveGreen},
    {"ToneCurve/Blue", &tHdrPPOptions::curveBlue},
    {"ToneCurve/RGB", &tHdrPPOptions::curveGray},
};

QString textOf(const CurvePoints& curve)
{
    return QString::fromStdString(curveToString(curve));
}

/// The editor and the spline need at least two points, by rising x.
CurvePoints usableCurve(CurvePoints points)
{
    // The stable sort leaves points with equal x in the order in which they were read.
    std::ranges::stable_sort(points, {}, &tpointf::x);
    return points.size() < 2 ? hdr::identityCurve() : points;
}

void readWhitePoint(const PresetFile& file, PanoramaBase& engine)
{
    // A missing key counts as 0 here, not as the present value. The number is held to ±1000 before
    // the conversion, and if the resulting white point is still not finite, it is set once more
    // from 0.
    constexpr double limit = 1000;
    engine.postProcess.setWhitePointFromNormedWP(float(std::clamp(file.readFloat(whitePointKey, 0), -limit, limit)));
    if (!std::isfinite(engine.options.hdrOptions.tmWhitePoint))
        engine.postProcess.setWhitePointFromNormedWP(0);
}

} // namespace

void writeTonePreset(PresetFile& file, const PanoramaBase& engine, ppCategories categories)
{
    const tHdrPPOptions& options = engine.options.hdrOptions;
    for (const ToneSlider& slider : toneSliders())
        if (slider.presetKey && categories.testFlag(slider.category))
            file.write(slider.presetKey, double(slider.value(options)));
    if (categories.testFlag(ppTonemapping))
        file.write(whitePointKey, double(engine.postProcess.getNormedWhitePoint()));
    if (categories.testFlag(ppCurves))
        for (const auto& [key, curve] : curveKeys)
            file.write(key, textOf(options.*curve));
}

void readTonePreset(const PresetFile& file, PanoramaBase& engine, ppCategories categories)
{
    tHdrPPOptions& options = engine.options.hdrOptions;
    // The present value is the default and passes through setValue() as well, so a value beyond
    // the slider's reach is clamped even where the key is missing.
    for (const ToneSlider& slider : toneSliders())
        if (slider.presetKey && categories.testFlag(slider.category))
            slider.setValue(options, file.readFloat(slider.presetKey, slider.value(options)));
    if (categories.testFlag(ppTonemapping))
        readWhitePoint(file, engine);
    // Without its key a curve makes the trip through text and back, and is sorted and checked like
    // one from the file.
    if (categories.testFlag(ppCurves))
        for (const auto& [key, curve] : curveKeys)
            options.*curve = usableCurve(stringToCurve(file.readString(key, textOf(options.*curve)).toStdString()));
}

#pragma once

#include "color/tone/hdr_pp_options.h"
#include "ui/toolboxes/tone/pp_category.h"

#include <QString>

#include <span>

/// One number of a panorama's tone options: how its slider shows it, and how a preset stores it.
struct ToneSlider {
    using Options = vlx::hdr::tHdrPPOptions;

    /// The stored value is `origin` + `span` * t, where t is the slider's position in hundredths. With an `exponent`
    /// the slider runs backwards, and t is (1 - hundredths) to that power.
    struct Scale {
        double origin;
        double span;
        int leastPosition = -100;
        int defaultPosition = 0;
        double exponent = 0;
    };

    static constexpr int greatestPosition = 100;

    double position(const Options& options) const;
    void setPosition(Options& options, double position) const;

    float value(const Options& options) const;
    /// Clamps to what the slider can reach, and keeps the derived fusion constants in step.
    void setValue(Options& options, double value) const;

    QString caption() const;
    QString toolTip() const;

    ppCategory category;
    const char* name;      ///< of the control
    const char* presetKey; ///< "Section/Key"; null for the white point, which presets store in another unit
    float Options::*field; ///< null for the entries of the colour balance
    Scale scale;
    const char* captionSource;
    const char* toolTipSource = nullptr;
    int balanceIndex = 0;
};

/// In the order in which the pages show them.
std::span<const ToneSlider> toneSliders();

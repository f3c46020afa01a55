#pragma once

#include "model/single_row/exposure/exposure_correction.h"

namespace vlx::singlerow {

/// The levels that a table stretches to black and white; 8-bit ones unless said otherwise.
struct LevelsWindow {
    /// Held to 0..`full` with black below white.
    static LevelsWindow limited(int black, int white, int full = 255);
    /// The part of the overall correction that its switch and amount let through.
    static LevelsWindow of(const _panoconfig& config);
    /// `percent` of the way from the full range to this one.
    LevelsWindow weakened(int percent) const;

    int black = 0;
    int white = 255;
};

/// Divides the light by `exposure`, under the default camera response, and then stretches `window`.
OldSRExposureCorrection::Lut8 fill_EmoR_Lut(double exposure, LevelsWindow window = {});
std::vector<uint16_t> fill_EmoR_Lut_16(double exposure, LevelsWindow window);

/// The classic levels: `input` is stretched to the full range, raised to the power 1 / `gamma`, and fitted into
/// `output`. All black for a gamma that is not positive.
OldSRExposureCorrection::Lut8 fill_levels_lut(LevelsWindow input, LevelsWindow output, double gamma);
/// With 16-bit levels and 65536 entries.
std::vector<uint16_t> fill_levels_lut_16(LevelsWindow input, LevelsWindow output, double gamma);
/// With the fractions kept, and the half code that rounds them already added.
std::array<double, 256> fill_levels_lut_d(LevelsWindow input, LevelsWindow output, double gamma);

/// Sets the factor that matches an image to its neighbours, if it has a photometric model.
void setImageExposure(InputImage& image, double factor);

} // namespace vlx::singlerow

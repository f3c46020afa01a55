#pragma once

#include "model/single_row/exposure/exposure_correction.h"

namespace vlx::singlerow {

/// The 8-bit levels that a table stretches to black and white.
struct LevelsWindow {
    /// Held to 0..255 with black below white.
    static LevelsWindow limited(int black, int white);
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

/// Sets the factor that matches an image to its neighbours, if it has a photometric model.
void setImageExposure(InputImage& image, double factor);

} // namespace vlx::singlerow

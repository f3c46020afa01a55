#pragma once

// Hands the panorama options of a command line to the engine.

struct cmdParameters;

namespace vlx {
class PanoramaMultiRow;
}

/// Takes the panorama back to freshly loaded images and sets the presets for its alignment.
void prepareAlignment(const cmdParameters& parameters, vlx::PanoramaMultiRow& panorama);

/// Sets blending, crop and scale of an aligned panorama. The scale is lowered until the format `formatId` can hold
/// the result.
void applyRenderOptions(const cmdParameters& parameters, vlx::PanoramaMultiRow& panorama, int formatId);

#pragma once

// Hands the panorama options of a command line to the engine.

struct cmdParameters;

namespace vlx {
class PanoramaMultiRow;
}

/// Takes the panorama back to freshly loaded images and sets the presets for its alignment. True where the images,
/// left to the program to judge, show a disc with a rim that would be taken for the image circle of a circular fisheye
/// but for the lens that their files name, so that they are aligned through that lens.
bool prepareAlignment(const cmdParameters& parameters, vlx::PanoramaMultiRow& panorama);

/// Sets interpolation, gap filling, blending, crop and scale of an aligned panorama, for an 8-bit spherical result.
/// The scale is lowered until the format `formatId` can hold the result. As the render page does, it also leaves the
/// interpolation and the gap filling in the program-wide `globalConfig`: later projects start from them, and the
/// settings file keeps them when the program ends.
void applyRenderOptions(const cmdParameters& parameters, vlx::PanoramaMultiRow& panorama, int formatId);

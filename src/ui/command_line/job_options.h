#pragma once

// Hands the panorama options of a command line to the engine.

#include "registration/crop/crop_detection.h"

struct cmdParameters;

namespace vlx {
class PanoramaMultiRow;
}

/// Takes the panorama back to freshly loaded images and sets the presets for its alignment. Returns what the images,
/// left to the program to judge, show of image circles, as the lens type was chosen by it: `imageCircles` where they
/// are aligned as circular fisheyes for that, `fallOffOfTheNamedLens` where the disc that they show is taken for
/// where the light of the lens that their files name, or of the length that `parameters` give, ends, so that they are
/// aligned through that lens. `none` where the lens type was given.
vlx::CropDetection::CircleFinding prepareAlignment(const cmdParameters& parameters, vlx::PanoramaMultiRow& panorama);

/// Sets interpolation, gap filling, blending, crop and scale of an aligned panorama, for an 8-bit spherical result.
/// The scale is lowered until the format `formatId` can hold the result. As the render page does, it also leaves the
/// interpolation and the gap filling in the program-wide `globalConfig`: later projects start from them, and the
/// settings file keeps them when the program ends.
void applyRenderOptions(const cmdParameters& parameters, vlx::PanoramaMultiRow& panorama, int formatId);

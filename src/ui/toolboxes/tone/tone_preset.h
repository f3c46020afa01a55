#pragma once

#include "ui/toolboxes/tone/pp_category.h"

class PresetFile;
namespace vlx {
class PanoramaBase;
}

// The sections that the presets of the HDR page and of the post-processing page are made of.

void writeTonePreset(PresetFile& file, const vlx::PanoramaBase& engine, ppCategories categories);

/// A missing key keeps the present value, except that of the white point. Update the tone mapper afterwards.
void readTonePreset(const PresetFile& file, vlx::PanoramaBase& engine, ppCategories categories);

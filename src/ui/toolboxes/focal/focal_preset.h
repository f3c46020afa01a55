#pragma once

class PresetFile;

namespace vlx {
class PanoramaBase;
}

/// The camera and lens settings of a project as a preset. All keys are written, whatever the kind of project.
void writeFocalPreset(PresetFile& file, const vlx::PanoramaBase& engine);

/// Values out of range are clamped or replaced by their defaults.
void readFocalPreset(const PresetFile& file, vlx::PanoramaBase& engine);

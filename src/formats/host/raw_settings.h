#pragma once

#include "formats/host/image_load_options.h"

namespace vlx {

/// How RAW and DNG files are developed when an image brings no options of its own. Kept in the settings file;
/// see _RawLoadOptions for the meaning of the values.
struct RawSettings {
    int32_t rawDepthMode = 1;
    int32_t dngDepthMode = 1;
    bool cameraWB = true;
    bool autoWB = true;
    float exposure = 0;
    int32_t colorProfile = 1;
    uint16_t rawHighlights = 9;
    uint16_t dngHighlights = 9;
    uint8_t preprocessing = 1;

    _RawLoadOptions loadOptions(bool forDng) const
    {
        _RawLoadOptions options{forDng ? dngDepthMode : rawDepthMode, cameraWB, autoWB, exposure, colorProfile};
        options.setHighlights(rawHighlights, dngHighlights);
        options.preprocessing = preprocessing;
        return options;
    }
};

/// Change it on the user-interface thread only, while no images are being loaded.
inline RawSettings globalRawSettings;

} // namespace vlx

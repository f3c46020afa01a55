#pragma once

#include "color/tone/hdr_mode.h"
#include "color/tone/hdr_pp_options.h"
#include "geometry/projection_settings.h"
#include "photo/options/blend_tuning.h"
#include "photo/options/pair_search.h"
#include "photo/options/pano_config.h"

#include <cstdint>
#include <vector>

namespace vlx {

/// The options of one project; new ones start from globalConfig. Changed on the user-interface thread only.
class PanoramaOptions {
public:
    static constexpr int previewThumbnailSize = 128;
    /// Below this render scale, sources are reduced to downscaleOversampling times the scale before they are sampled.
    static constexpr double downscaleThreshold = 0.6;
    static constexpr double downscaleOversampling = 1.66;

    PanoramaOptions() { init(); }

    void init() { initConfig(); }
    /// Takes configuration and HDR settings afresh from the program's defaults.
    void initConfig();
    /// As initConfig(), and also drops the viewer data and the projection set-up.
    void reset();

    void writeHdrPP(BinaryWriter& out) const;
    /// Reads nothing, and succeeds, for project files that are too old to have the block.
    bool readHdrPP(BinaryReader& in, int version);

    /// Settings of the viewer export. Each block is empty or begins with its own total length as an int32.
    std::vector<uint8_t> interactiveData;
    std::vector<uint8_t> interactiveData2;
    ProjectionSettings projectionSettings;
    _panoconfig config;
    int32_t loadParameter = 0;          ///< Version of the project file last read, 0 for none.
    bool horizonOption = false;         ///< Handed to the horizon heuristic: keeps the orientation fixed.
    bool noMaskedControlPoints = false; ///< No control points are placed in masked areas.
    hdr::tHdrMode hdrMode{};
    hdr::tHdrPPOptions hdrOptions;
    double workImageScale = 1;     ///< Size of the work images relative to the full-size ones.
    double singleRowWorkScale = 1; ///< The same for the single-row engine.
    BlendTuning blendTuning;       ///< Not stored, and kept by initConfig() and reset().
    /// Not stored. initConfig() takes it from the preferences, and the window again before each stitch of a row.
    PairSearchLimits pairSearch;
    /// The pixels of a multi-row work image that the first load of a project aims at. Not stored; initConfig() takes
    /// it from the preferences, and the window again before each import.
    int32_t workImagePixels = 1'500'000;
};

} // namespace vlx

#pragma once

#include "geometry/projection_types.h"
#include "render/blend/preview_type.h"

namespace vlx {
class ColorManagement;
}

namespace vlx::VxRenderer {

/// The first stage of the preview that a request wants redone; all later stages follow. Stages whose inputs have
/// changed are redone whatever the level.
enum class previewUpdateLevel : int32_t {
    everything = 0,
    images = 1,      ///< collect the images and apply their masks
    projections = 2, ///< group the images and place the seams
    pyramid = 3,     ///< project and blend
    blending = 4,    ///< the same as `pyramid`
    result = 5,      ///< only tone mapping and post-processing
    nothing = 6,     ///< for views to note that no update is pending
};

enum class previewFinishStatus : int32_t {
    finished = 0, ///< a new frame is ready
    notDone = 1,  ///< cancelled, or the engine was busy
    failed = 2,
};

/// The request for one preview frame.
struct ProductionParameters {
    /// As a render level: let the frame buffer choose.
    static constexpr int automaticLevel = -1;

    bool empty = true;
    previewUpdateLevel level = previewUpdateLevel::everything;
    int width = 0;
    int height = 0;
    tImageSection section{tTransformType::spherical, tFOVSection::fullSphere()};
    tPreviewType previewType = tPreviewType::multiBand;
    ColorManagement* cms = nullptr;
    int renderLevel = 0; ///< the frame is rendered at 1 / 2^renderLevel of its size and enlarged
};

} // namespace vlx::VxRenderer

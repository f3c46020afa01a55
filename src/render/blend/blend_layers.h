#pragma once

#include "render/blend/planning.h"
#include "render/blend/preview_type.h"

#include <atomic>

namespace vlx {
class PanoramaOptions;
}

namespace vlx::VxRenderer {

/// The grouping of a panorama's images into projection steps. The engine owns it and shares it with its live preview;
/// only one of the two may use it at a time.
class BlendLayers {
public:
    /// Both are borrowed; `options` supplies the HDR mode.
    BlendLayers(const std::vector<InputImage*>& images, const PanoramaOptions& options)
        : images(images), options(options)
    {
    }

    /// Regroups, unless the steps are valid and were made for the same arguments, HDR mode, number of images and
    /// `groupByOverlap`. A `budget` of output pixels limits the images of a layer; a negative one does not.
    void update(tPreviewType previewType, int64_t budget);

    /// Cleared, from any thread, by whoever changes the images, their alignment or their lenses.
    std::atomic<bool> valid = false;
    bool groupByOverlap = true;
    ProjectionSteps steps;   ///< in blending order
    int imagesPerLayer = -1; ///< -1 for no limit

private:
    struct Purpose {
        tPreviewType previewType = tPreviewType::none;
        int64_t budget = 0;
        hdr::tHdrMode hdrMode = hdr::hdrOff;
        size_t imageCount = 0;
        bool groupByOverlap = false;

        friend bool operator==(const Purpose&, const Purpose&) = default;
    };

    const std::vector<InputImage*>& images;
    const PanoramaOptions& options;
    Purpose groupedFor;
};

} // namespace vlx::VxRenderer

#pragma once

#include "core/pixel/clipping.h"
#include "core/threads/progress.h"
#include "geometry/photometric/exposure_params.h"
#include "geometry/photometric/exposure_sample.h"

namespace vlx::VxRegistration {

struct ExposureFitOptions {
    bool fitVignetting = false;  ///< one polynomial for all images
    bool keepVignetting = false; ///< apply the first image's instead
    bool keepResponse = false;   ///< hold the first image's camera response
    bool fitWhiteBalance = false;
    bool boundLastImage = false; ///< hold the last free image within 3 EV instead of 5
    bool boundResponse = true;
    float clippedFrom = clipping::clipped; ///< the recorded value, 0..1, from which on a channel counts as clipped
};

/// Estimates exposures, and what else the options ask for, so that overlapping images agree at the samples. Starts
/// from the metadata in `images` and writes the results there. The reference image keeps its exposure; white
/// balances come out with a geometric mean of 1, unless the reference's lies within a just visible step of that.
/// Vignetting is fitted only where the samples' pixels lie at clearly different distances from their two centres,
/// and a bracket whose images all carry exposure values keeps their steps; the images beside such brackets are then
/// placed against each bracket's frame of their exposure, or, with an exposure value between its steps, against the
/// nearest frame on either side.
void minimizeParameters(std::span<const _ExposureSample> samples, std::span<_ImgExposureParams> images,
                        const ExposureFitOptions& options, const _tprogress_info* progress = nullptr,
                        const ProgressCallback& callback = {});

} // namespace vlx::VxRegistration

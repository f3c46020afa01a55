#pragma once

#include "render/blend/stripes/stripe_blender.h"

#include <limits>

namespace vlx::VxRenderer {

using FmbV2Params = FmbHDRParams;

/// The plain stripe blender: no exposure stacks, no previews, and half and float levels are filtered as they are.
/// Its static level operations also serve the inpainting, on a pyramid of its own.
class FmbBlendV2 : public StripeBlender {
public:
    FmbBlendV2(BlenderOptions& options, BlenderStatus& status, std::vector<BlendMask>& masks)
        : StripeBlender(options, status, masks)
    {
    }

    /// Drops the pyramids.
    void update(const tImageSection& section, int width, int height, const std::vector<RenderImage>& images) override;
    uint64_t memoryNeeded(const BlendLayers& layers, const std::vector<RenderImage>& images, int stackSize,
                          bool useFovCap) override;
    void initializeRenderData(const ProjectionSteps& steps, const std::vector<RenderImage>& images) override;

    /// Level 0 of `params` (see createLevelData) is now filled down to `endRow`: reduces those rows through all levels
    /// and applies `operation` wherever the coarser level is ready. Sub over all rows makes a Laplace pyramid in place.
    /// `stripeBottom` as for reduceExpandStripeFusion(); by default, no later stripe.
    static void reduceExpandStripe(laplaceType operation, int endRow, FmbV2Params& params, const BlenderStatus& status,
                                   int stripeBottom = std::numeric_limits<int>::max());

    /// Collapses the pyramid of freshly made level records with Add or AddInpaint, from `startLevel` down to level 0.
    /// With `finish`, level 0 becomes an ordinary image: opaque, at full range, its gaps filled. False after a cancel.
    static bool expand(laplaceType operation, FmbV2Params& params, int startLevel, BlenderStatus& status,
                       const BlenderOptions& options, bool finish);

private:
    PoleRows poleRows() const override;
    Step projectStep(const ProjectionStep& step, const std::vector<RenderImage>& images) override;
    void blendStripe(Step& step, const trect& rows, int stripeBottom) override;
    void sumUpPyramid(StreamPyramid& pyramid, bool poleFix) override;

    double firstImageFov(const std::vector<RenderImage>& images) const;
    void setPoleRadii(FmbV2Params& collapse) const;
};

} // namespace vlx::VxRenderer

#pragma once

#include "render/blend/stripes/stripe_blender.h"
#include "render/blend/stripes/stripe_collapse.h"

namespace vlx::hdr {
struct PanoHdrProperties;
class PostProcessTonemap;
} // namespace vlx::hdr

namespace vlx::VxRenderer {

/// The multi-band blender of finished panoramas and of the live preview. On the way it fuses or merges the exposures of
/// bracketed images, level by level.
class FmbBlendHDR : public StripeBlender {
public:
    /// The exposures that single-image fusion derives from every image.
    static constexpr int derivedExposures = 3;

    /// Everything is borrowed for the blender's lifetime.
    FmbBlendHDR(BlenderOptions& options, BlenderStatus& status, std::vector<BlendMask>& masks,
                const hdr::PanoHdrProperties& hdrProperties, const hdr::PostProcessTonemap& toneMapper);
    ~FmbBlendHDR() override;

    /// Drops the pyramids when size or projection type change.
    void update(const tImageSection& section, int width, int height, const std::vector<RenderImage>& images) override;

    uint64_t memoryNeeded(const BlendLayers& layers, const std::vector<RenderImage>& images, int stackSize,
                          bool useFovCap) override;
    /// The estimate before a blender exists; for an adaptive blend it includes the seam pass and its masks.
    static uint64_t memoryNeeded(int width, int height, const BlenderOptions& options, const tImageSection& section,
                                 const BlendLayers& layers, const std::vector<RenderImage>& images, int stackSize);

    /// Also limits the options' `renderLevel` to the pyramid and sets the images' fusion gains for exposure fusion
    /// and their stacks' white balances for merging.
    void initializeRenderData(const ProjectionSteps& steps, const std::vector<RenderImage>& images) override;

    /// Converts the collapsed half or float result into an 8-bit frame, tone-mapped and post-processed. False when
    /// there is no result or `out` is not 8-bit RGBA of its size.
    bool getResult(tbaseImageData* out) const;

    /// The kinds that are not multi-band render straight into the result pyramid.
    tPreviewType previewType = tPreviewType::multiBand;

private:
    int renderLevel() const override { return options.renderLevel; }
    Step projectStep(const ProjectionStep& step, const std::vector<RenderImage>& images) override;
    bool keepsItsPlace(const ProjectionSteps& steps, size_t index) const override;
    void blendStripe(Step& step, const trect& rows, int stripeBottom) override;
    void sumUpPyramid(StreamPyramid& pyramid, bool poleFix) override;
    /// With the status's `finishedRows`, a multi-band result is collapsed while the stripes go by.
    int collapseFinalRows(std::span<const int> finalRows) override;

    struct EarlyCollapse;
    bool collapsesEarly() const;
    void startEarlyCollapse();
    /// How far the finished rows of the top level are free of gaps, which the inpainting would still fill.
    int gapFreeTopRows(int finalRows);
    void finishEarlyCollapse();
    CollapseRules collapseRules(FmbHDRParams& collapse, laplaceType operation) const;

    void normaliseExposures(const std::vector<RenderImage>& images) const;
    void shareWhiteBalances(const std::vector<RenderImage>& images) const;
    void renderIntoStack(Step& step, int slot, const trect& rows) const;
    /// How many exposures the row kernel of the step's first layer fills, into slots from 0 on.
    int derivedExposuresOf(const Step& step) const;
    void renderIntoResult(FmbHDRParams& layer, const trect& rows) const;
    void setPoleRadii(FmbHDRParams& collapse) const;
    void expand(FmbHDRParams& collapse, int startLevel, laplaceType operation);
    void toneMap(PixelFloat& pixel) const;
    void toneMapTile(const LevelWindow& level, const trect& tile) const;

    const hdr::PanoHdrProperties& hdrProperties;
    const hdr::PostProcessTonemap& toneMapper;
    double firstInputFov = -1;
    int stackSize = 1;
    std::unique_ptr<EarlyCollapse> early; ///< while the result is collapsed during the blend
};

} // namespace vlx::VxRenderer

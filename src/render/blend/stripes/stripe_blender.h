#pragma once

#include "core/threads/task_threads.h"
#include "render/blend/blender.h"
#include "render/blend/stripes/level_data.h"
#include "render/pyramid/blend_mask.h"
#include "render/pyramid/input_pyramid.h"

#include <future>

namespace vlx::VxRenderer {

/// What the two stripe blenders share. Stripe by stripe, every projection step is rendered into the input pyramids,
/// which hold only that stripe, and its Laplace levels are merged into the result pyramid; that is collapsed at the
/// end.
class StripeBlender : public Blender {
public:
    ~StripeBlender() override;

    bool render(std::unique_ptr<StreamImage>& out, const BlendLayers& layers, const std::vector<RenderImage>& images,
                const OverlayPainter& overlays = {}) override;

    // The stages of render(), in order, for a driver that keeps the pyramid.

    /// Allocates the pyramids.
    virtual void initializeRenderData(const ProjectionSteps& steps, const std::vector<RenderImage>& images) = 0;
    /// Prepares the projections and level records of all steps, and the mask pyramids.
    void initializeProjections(const ProjectionSteps& steps, const std::vector<RenderImage>& images);
    /// Merges all steps into the result pyramid; reports the progress from 0 to 0.9.
    void mainRenderStep(const BlendLayers& layers);
    void freeProjections();
    /// Collapses the result pyramid, unless the blend is cancelled; reports the progress from 0.9 to 1.
    void sumUpResult(bool poleFix);
    /// Takes level 0 out of the result pyramid; null the second time.
    std::unique_ptr<StreamImage> moveResult() { return resultPyramid.takeLevel0(); }
    /// Frees the pyramids and notes their disk failures in the status.
    void freeRenderData();

protected:
    using Step = std::vector<FmbHDRParams>;

    /// `masks` is borrowed, and used only by an adaptive blend and only when it has one mask for every step after the
    /// first.
    StripeBlender(BlenderOptions& options, BlenderStatus& status, std::vector<BlendMask>& masks)
        : Blender(options, status), blendMasks(masks)
    {
    }

    /// The level that the images are rendered into.
    virtual int renderLevel() const { return 0; }
    virtual PoleRows poleRows() const { return {}; }
    /// Whether step `index` of `steps` replaces, on the levels coarser than the first, what the steps before it merged.
    virtual bool keepsItsPlace(const ProjectionSteps& /*steps*/, size_t /*index*/) const { return false; }
    /// The layers of `step` that reach the output, see initProjection(). Layer i is rendered into stack slot i.
    virtual Step projectStep(const ProjectionStep& step, const std::vector<RenderImage>& images) = 0;
    /// Renders `rows` of a step and merges what they complete, holding back what other steps have yet to merge into
    /// first; every step is rendered down to `stripeBottom` in this stripe (see reduceExpandStripeFusion()).
    virtual void blendStripe(Step& step, const trect& rows, int stripeBottom) = 0;
    virtual void sumUpPyramid(StreamPyramid& pyramid, bool poleFix) = 0;
    /// Between stripes: rebuilds those rows of the result that `finalRows`, one entry for each level, allow, and
    /// answers how many rows of level 0 are finished; 0 for a blender that collapses only at the end.
    virtual int collapseFinalRows(std::span<const int> /*finalRows*/) { return 0; }

    void allocatePyramids(int stackSize, bool withWeights);
    /// Appends a layer of the images at `indices` to `step` when one of them reaches the output.
    void initProjection(Step& step, const ProjectionLayer& indices, const std::vector<RenderImage>& images) const;
    /// Row parameters that put a layer's rows where its window of the render level holds them.
    tmapLineRecord lineRecordFor(FmbHDRParams& layer, RenderDestination& target) const;
    /// Projects `rows` of the layer with these parameters.
    void renderStripe(FmbHDRParams& layer, const tmapLineRecord& record, const trect& rows) const;
    /// Empties the input pyramids where `rows` of `step` were rendered, starting at the image row `firstStoredRow`,
    /// after a reduction with `emptiesFirstLevel`: of the pixels, only the rows that it has not combined yet.
    void clearRendered(const Step& step, const trect& rows, int firstStoredRow) const;

    /// Sets the radius of level `index`, in rows of the next coarser level, at the poles that are covered.
    void setPoleRadius(FmbHDRParams& collapse, int index, double radius) const;

    /// The bytes of the result pyramid and one input pyramid.
    static uint64_t pyramidBytes(const BlenderOptions& options, int width, int height, int levels, int stackSize);

    int levels = 0;
    StreamPyramid resultPyramid;

    /// What the steps that keep their place (see keepsItsPlace()) merged into result level `finer` and the next
    /// coarser one, for the rebuild; none when no step keeps its place. Valid until the render data is freed.
    HeldAreas heldAreas(int finer) const;

private:
    void renderAndBlend(int imagesPerLayer);
    /// For each level of the result pyramid, the rows above which no step merges anymore.
    std::vector<int> finalRows() const;
    /// Collapses early what the stripes so far allow, and hands on the finished rows.
    void passOnFinishedRows();
    /// Loads, in parallel, the sources that the step is about to need in `stripe` and those that come next.
    void multithreadedPreload(size_t stepIndex, const trect& stripe, int maxImages);
    /// An image, such as a source, and the first row of one of its blocks.
    using BlockRow = std::pair<const StreamImage*, int>;
    /// The blocks that the step is likely to read in `stripe`, of those sources that were decoded before, as far as
    /// they fit into a quarter of the budget; with the record of the first such source, null when there is none.
    std::pair<std::vector<BlockRow>, const RenderImage*> sourceBlocksFor(size_t stepIndex, const trect& stripe,
                                                                         int maxImages);
    /// Reads back, in parallel, the sources of the step in `stripe` that were decoded before and have gone to the swap
    /// files since, so that the projection does not wait for them one at a time.
    void readAheadSources(size_t stepIndex, const trect& stripe, int maxImages);
    /// Starts reading back those of step `stepIndex` in `stripe` on the blender's own threads, while the step before
    /// blends; readAheadSources() finds them in memory then, or on their way.
    void readSourcesBehind(size_t stepIndex, const trect& stripe, int maxImages);
    /// Starts reading back, the same way, the rows of the result pyramid that are merged but not yet rebuilt, which
    /// the collapse after this stripe is about to use, as far as they fit into an eighth of the budget.
    void readResultBehind();
    /// Starts reading back the blocks of these rows of the images, those that are on disk, on the blender's own
    /// threads.
    void readBehind(std::span<const BlockRow> blockRows);
    /// Whether reads that the calls above started are still under way.
    bool readingBehind() const;
    void awaitSourcesBehind();
    void releaseSourcesAbove(Step& step, int row);
    /// Starts bringing in the blocks of the result pyramid that the rows `top` .. `bottom` - 1 of level 0 reach on
    /// every level, and for the first stripe all those of the input pyramids, on the blender's own thread, whose fills
    /// the helper pool shares out, unless the last such start is still at work.
    void prepareRowsAhead(int top, int bottom);
    void awaitRowsAhead();
    bool usesMasks(size_t stepCount) const { return options.adaptive && blendMasks.size() + 1 == stepCount; }

    std::vector<BlendMask>& blendMasks;
    FmbInputPyramid inputPyramids;
    std::vector<Step> projectionSteps; ///< one entry for each step, empty when it misses the output
    /// Of the result's levels, for the steps that keep their place; empty when none does.
    std::vector<std::vector<uint8_t>> claims;
    std::unique_ptr<TaskThreads> aheadThread;   ///< of prepareRowsAhead(), for one blend
    std::future<void> rowsAheadReady;           ///< of prepareRowsAhead()
    std::unique_ptr<TaskThreads> sourceReaders; ///< of readBehind(), for one blend
    std::vector<std::future<void>> sourcesRead; ///< of readBehind()
    int rowsPassedOn = 0;                       ///< of level 0, by passOnFinishedRows()
};

} // namespace vlx::VxRenderer

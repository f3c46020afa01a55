#pragma once

#include "render/blend/blender_options.h"
#include "render/blend/blender_status.h"
#include "render/live_preview/preview_request.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace vlx {
class InputImage;
class InputImages;
class PanoImage;
class PanoramaOptions;
class RenderImage;
class tbaseImageData;
namespace hdr {
struct PanoHdrProperties;
class PostProcessTonemap;
} // namespace hdr
} // namespace vlx

namespace vlx::VxRenderer {

class BlendLayers;
class BlendMask;
class FmbBlendHDR;

/// The parts of the engine that the preview works on; all outlive it. Background updates read them without a lock, so
/// call LivePreview::cancelAllTasks() before changing any of them.
struct PreviewSources {
    PanoramaOptions& options; ///< exposure fusion without stacks is switched to single-image fusion here
    hdr::PanoHdrProperties& hdrProperties;
    const std::atomic<bool>& engineBusy; ///< set while the engine stitches, optimises or renders
    const hdr::PostProcessTonemap& toneMapper;
    const InputImages& inputImages;         ///< all images of the project
    const std::vector<InputImage*>& images; ///< those of the panorama
    BlendLayers& layers;
    /// Finds the exposure stacks anew and stores them in `hdrProperties`, whose mutex the caller holds.
    std::function<void()> updateImageStacks;
};

/// Renders the blended panorama at screen size from the work images, redoing only what a request needs. Its members are
/// for the editor's thread; background updates run on the control thread.
class LivePreview {
public:
    /// Called exactly once for every update(), also for one that is refused or dropped. `duration` is -1 for an update
    /// that stopped before it rendered, else 0.
    using FinishCallback =
        std::function<void(previewFinishStatus status, int renderLevel, double duration, bool synchronous)>;

    /// The colour of uncovered areas, 0xRRGGBB. The editor keeps it equal to its background.
    static inline std::atomic<uint32_t> editorBackground = 0x444444;

    explicit LivePreview(PreviewSources sources);
    ~LivePreview();

    void setCallback(FinishCallback callback) { onFinished = std::move(callback); }

    /// Cancels earlier work and renders `request` into `out`, an 8-bit RGBA image of the request's size that must live
    /// until the callback. False when the engine is busy.
    bool update(const ProductionParameters& request, tbaseImageData* out, bool synchronous);

    /// Stops the running update, drops a queued one, and returns when neither touches the sources any more.
    void cancelAllTasks();
    /// Drops an update that has not started yet.
    void removeRemainingTasks();

    /// Cancels all work and rebuilds the soft alpha channels of the work images from the images' masks.
    void updateMasks();
    /// Cancels all work; the next update collects the images and applies their masks again.
    void invalidateMasks();
    /// False while the work images' alpha channels are out of date.
    bool masksValid() const { return imagesCollected; }

    /// The render level of the last finished frame; -1 before the first.
    int getLastRenderLevel() const { return lastRenderLevel; }

private:
    struct Job {
        ProductionParameters request;
        tbaseImageData* out;
    };
    /// Shared with the tasks on the control thread, which may start after the preview is gone.
    struct Queue {
        std::mutex mutex;
        std::condition_variable idle;
        std::optional<Job> waiting;
        bool workerRunning = false;
    };
    struct CollectionKey {
        /// The work image is null for an image that the project no longer has.
        std::vector<std::pair<const InputImage*, const PanoImage*>> workImages;
        hdr::tHdrMode hdrMode;

        friend bool operator==(const CollectionKey&, const CollectionKey&) = default;
    };
    struct ProjectionKey {
        int width;
        int height;
        tImageSection section;
        tPreviewType previewType;

        friend bool operator==(const ProjectionKey&, const ProjectionKey&) = default;
    };

    void startInBackground(const Job& job);
    void run(const Job& job, bool synchronous);
    void reportNotDone(const Job& job, bool synchronous) const;

    previewFinishStatus updateWorker(const Job& job, double& duration);
    void init();
    void exit();
    void configure(const ProductionParameters& request);
    CollectionKey collectionKey() const;
    bool collectImagesRequired() const;
    bool collectImages(ColorManagement* cms);
    void classifyStacks();
    void updateProjectionsAndSeams(const ProjectionKey& key);
    void renderPyramid();

    PreviewSources sources;
    FinishCallback onFinished;
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::atomic<int> cancelRequest = 0;
    std::atomic<int> lastRenderLevel = -1;
    std::atomic<bool> imagesCollected = false;

    // What the stages were last done for; only the running update touches these.
    std::optional<CollectionKey> collectedFor;
    std::optional<hdr::tHdrMode> stackHdrMode;
    std::optional<ProjectionKey> projectedFor;
    bool pyramidComplete = false; ///< level 0 holds a full-size blend that is not tone-mapped yet

    BlenderOptions options;
    BlenderStatus status;
    std::vector<RenderImage> records;
    std::vector<BlendMask> blendMasks; ///< stays empty
    std::unique_ptr<FmbBlendHDR> blender;
};

} // namespace vlx::VxRenderer

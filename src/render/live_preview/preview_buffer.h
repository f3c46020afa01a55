#pragma once

#include "render/live_preview/live_preview.h"

#include <deque>

namespace vlx::VxRenderer {

/// Stands between the editor's views and the live preview: one waiting request, one frame in production and one ready
/// frame. A quick frame at a reduced level is refined level by level once the view has taken it. All members are for
/// the editor's thread.
class PreviewBuffer {
public:
    /// Called, usually on the control thread, when a background production ends. It must not wait for the editor.
    using FinishCallback = std::function<void(previewFinishStatus)>;

    /// Adapts the automatic render level to the time that frames take.
    class FPS {
    public:
        void update(double duration, int& level);

    private:
        std::deque<double> durations;
        int lastChange = 0;
        int updates = 0;
    };

    PreviewBuffer(PreviewSources sources, FinishCallback onFinished);
    ~PreviewBuffer();

    /// Stores the request in place of an older one; true when its production has started.
    bool backgroundProduce(previewUpdateLevel level, int width, int height, const tImageSection& section,
                           tPreviewType type, ColorManagement* cms, int renderLevel);
    /// Cancels all other work and produces the frame on the calling thread.
    previewFinishStatus instantProduce(previewUpdateLevel level, int width, int height, const tImageSection& section,
                                       tPreviewType type, ColorManagement* cms, int renderLevel);
    /// Starts the waiting request, or else the refinement of the ready frame, unless a frame is in production.
    bool produceNext(bool synchronous);

    /// The newest frame, 8-bit RGBA, and what it shows; null before the first. Even then the buffer stays locked until
    /// releaseConsumed().
    tbaseImageData* consume(ProductionParameters& parameters);
    void releaseConsumed(tbaseImageData* image, bool produceMore);

    void invalidateMasks() { livePreview.invalidateMasks(); }

    LivePreview livePreview;

private:
    static constexpr int quickLevel = 3;

    struct Frame {
        ProductionParameters parameters;
        std::unique_ptr<tbaseImageData> image;
    };

    void storeRequest(ProductionParameters parameters);
    ProductionParameters nextProduction() const;
    std::unique_ptr<tbaseImageData> takeSpareImage(int width, int height);
    void complete(previewFinishStatus status, int renderLevel, double duration, bool synchronous);

    FinishCallback onFinished;
    std::atomic<previewFinishStatus> lastStatus = previewFinishStatus::finished;

    std::mutex mutex; ///< guards everything below
    int autoLevel = quickLevel;
    int64_t lastPixelCount = 0;
    ProductionParameters request;
    /// What replaced or cancelled requests asked to be redone; the next production does it for them.
    previewUpdateLevel levelOwed = previewUpdateLevel::nothing;
    Frame production;
    Frame ready;
    std::vector<std::unique_ptr<tbaseImageData>> spareImages;
    FPS fps;
};

} // namespace vlx::VxRenderer

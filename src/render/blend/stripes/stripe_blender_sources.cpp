#include "render/blend/stripes/stripe_blender.h"

#include "core/stream/stream_manager.h"

namespace vlx::VxRenderer {
namespace {

/// How many images like `record`'s may be decoded at once: they must fit into a quarter of the memory that the
/// process may use.
int parallelLoads(const RenderImage& record)
{
    const int threads = ThreadPool::pool.poolThreads_();
    const int64_t imageBytes = record.image ? record.image->totalMemory() : 0;
    const int64_t limit = DiskStreamImgManager::memoryLimit();
    if (imageBytes <= 0 || limit <= 0)
        return threads;
    const int64_t budget = limit / 4;
    return static_cast<int>(std::clamp<int64_t>((budget + imageBytes - 1) / imageBytes, 1, threads));
}

} // namespace

void StripeBlender::multithreadedPreload(size_t stepIndex, const trect& stripe, int maxImages)
{
    std::vector<RenderImage*> candidates; // this stripe's, in the order of their use
    std::vector<RenderImage*> comingLater;
    bool neededNow = false;
    for (size_t index = 0; index < projectionSteps.size(); ++index) {
        for (FmbHDRParams& layer : projectionSteps[index]) {
            for (RenderImage& image : layer.renderImages) {
                if (!image.streamed || image.streamSource() || image.loadFailed() || image.extent.isEmpty())
                    continue;
                if (image.extent.top >= stripe.bottom) {
                    comingLater.push_back(&image);
                } else if (image.extent.bottom > stripe.top && index >= stepIndex) {
                    candidates.push_back(&image);
                    neededNow |= index == stepIndex;
                }
            }
        }
    }
    if (!neededNow)
        return;

    // Threads that would be idle load what the next stripes need.
    const int threads = parallelLoads(*candidates.front());
    std::ranges::stable_sort(comingLater, {}, [](const RenderImage* image) { return image->extent.top; });
    for (size_t i = 0; i < comingLater.size() && std::ssize(candidates) < threads; ++i)
        candidates.push_back(comingLater[i]);
    const int count =
        static_cast<int>(maxImages > 0 ? std::min<size_t>(candidates.size(), maxImages) : candidates.size());
    ThreadPool::pool.loop(
        0, count, [&](int i) { candidates[i]->swapInStreamImage(); }, tLoopStrategy::perItem,
        [this](double) { status.progress.report(unknownProgress); }, threads);
}

void StripeBlender::releaseSourcesAbove(Step& step, int row)
{
    for (FmbHDRParams& layer : step)
        for (RenderImage& image : layer.renderImages)
            if (image.extent.bottom <= row)
                image.releaseOwnedStream();
}

} // namespace vlx::VxRenderer

#include "render/blend/stripes/stripe_blender.h"

#include "core/stream/stream_manager.h"

namespace vlx::VxRenderer {
namespace {

/// How many images like `record`'s may be decoded at once: they must fit into a quarter of the memory that the
/// process may use, together with what developing a RAW source holds meanwhile.
int parallelLoads(const RenderImage& record)
{
    const int threads = ThreadPool::pool.poolThreads_();
    const PanoImage* image = record.image;
    const int64_t imageBytes = image ? image->totalMemory() : 0;
    const int64_t developing = image && image->decodesFromSource() ? image->reader().developmentBytes() : 0;
    const int64_t limit = DiskStreamImgManager::memoryLimit();
    if (imageBytes <= 0 || limit <= 0)
        return threads;
    const int64_t budget = limit / 4;
    const int64_t perLoad = imageBytes + developing;
    return static_cast<int>(std::clamp<int64_t>((budget + perLoad - 1) / perLoad, 1, threads));
}

} // namespace

void StripeBlender::multithreadedPreload(size_t stepIndex, const trect& stripe, int maxImages)
{
    std::vector<RenderImage*> candidates; // this stripe's, in the order of their use
    std::vector<RenderImage*> comingLater;
    size_t neededNow = 0;
    for (size_t index = 0; index < projectionSteps.size(); ++index) {
        for (FmbHDRParams& layer : projectionSteps[index]) {
            for (RenderImage& image : layer.renderImages) {
                if (!image.streamed || image.streamSource() || image.loadFailed() || image.extent.isEmpty())
                    continue;
                if (image.extent.top >= stripe.bottom) {
                    comingLater.push_back(&image);
                } else if (image.extent.bottom > stripe.top && index >= stepIndex) {
                    candidates.push_back(&image);
                    neededNow += index == stepIndex;
                }
            }
        }
    }
    if (neededNow == 0)
        return;

    // Threads that would be idle load what the next stripes need.
    const int threads = parallelLoads(*candidates.front());
    std::ranges::stable_sort(comingLater, {}, [](const RenderImage* image) { return image->extent.top; });
    for (size_t i = 0; i < comingLater.size() && std::ssize(candidates) < threads; ++i)
        candidates.push_back(comingLater[i]);
    // A layer may hold more images than `maxImages`, and what this step leaves out would be decoded during the
    // projection, by the one thread that reaches it first while the others wait. As many as may be decoded at once
    // fit into the memory anyway.
    const size_t count = maxImages > 0
                             ? std::min(candidates.size(), std::max({neededNow, size_t(maxImages), size_t(threads)}))
                             : candidates.size();
    ThreadPool::pool.loop(
        0, int(count), [&](int i) { candidates[i]->swapInStreamImage(); }, tLoopStrategy::perItem,
        [this](double) { status.progress.report(unknownProgress); }, threads);
}

void StripeBlender::readAheadSources(size_t stepIndex, const trect& stripe, int maxImages)
{
    // The first row of each block, of those sources that fit whole into what is left of a quarter of the budget:
    // more would push out what the step is about to use.
    std::vector<std::pair<const StreamImage*, int>> blockRows;
    const RenderImage* first = nullptr;
    int64_t allowance = DiskStreamImgManager::maxMemoryAllowed / 4;
    int count = 0;
    for (FmbHDRParams& layer : projectionSteps[stepIndex]) {
        for (RenderImage& image : layer.renderImages) {
            const StreamImage* source = image.streamed ? image.streamSource() : nullptr;
            if (!source || image.extent.bottom <= stripe.top || image.extent.top >= stripe.bottom ||
                source->totalMemory() > allowance || (maxImages > 0 && count >= maxImages))
                continue;
            allowance -= source->totalMemory();
            ++count;
            first = first ? first : &image;
            for (int row = 0; row < source->height(); row += source->linesPerBlock())
                blockRows.emplace_back(source, row);
        }
    }
    if (!first)
        return;
    // A block in memory costs a look; one on disk is read by the first thread that gets to it.
    ThreadPool::pool.loop(
        0, static_cast<int>(blockRows.size()),
        [&](int i) { const LockedRow<const uint8_t> row(*blockRows[i].first, blockRows[i].second); },
        tLoopStrategy::perItem, [this](double) { status.progress.report(unknownProgress); }, parallelLoads(*first));
}

void StripeBlender::releaseSourcesAbove(Step& step, int row)
{
    for (FmbHDRParams& layer : step)
        for (RenderImage& image : layer.renderImages)
            if (image.extent.bottom <= row)
                image.releaseOwnedStream();
}

} // namespace vlx::VxRenderer

/*
 * Passes frames between three places guarded by one mutex: production, ready and the spare images.
 * A stored request waits until produceNext() claims the production slot; complete() then swaps a
 * finished frame into ready and retires the old one to the spares. Work that was replaced or
 * cancelled survives in levelOwed, which the next production takes over. consume() keeps the mutex
 * locked until releaseConsumed(), so the two must be paired.
 */
#include "render/live_preview/preview_buffer.h"

#include "core/image/image_data.h"

#include <numeric>
#include <utility>

namespace vlx::VxRenderer {

PreviewBuffer::PreviewBuffer(PreviewSources sources, FinishCallback onFinished)
    : livePreview(std::move(sources)), onFinished(std::move(onFinished))
{
    livePreview.setCallback(std::bind_front(&PreviewBuffer::complete, this));
}

PreviewBuffer::~PreviewBuffer()
{
    // Comes while the mutex and frames still exist. livePreview is declared first and so destroyed
    // last, and a task ending then would call complete() on dead members.
    livePreview.cancelAllTasks();
}

// If a frame is in production the request only waits. complete() does not start it; a later
// produceNext() does.
bool PreviewBuffer::backgroundProduce(previewUpdateLevel level, int width, int height, const tImageSection& section,
                                      tPreviewType type, ColorManagement* cms, int renderLevel)
{
    livePreview.removeRemainingTasks();
    storeRequest({false, level, width, height, section, type, cms, renderLevel});
    return produceNext(/*synchronous=*/false);
}

previewFinishStatus PreviewBuffer::instantProduce(previewUpdateLevel level, int width, int height,
                                                  const tImageSection& section, tPreviewType type, ColorManagement* cms,
                                                  int renderLevel)
{
    livePreview.cancelAllTasks();
    storeRequest({false, level, width, height, section, type, cms, renderLevel});
    return produceNext(/*synchronous=*/true) ? lastStatus.load() : previewFinishStatus::notDone;
}

void PreviewBuffer::storeRequest(ProductionParameters parameters)
{
    const std::lock_guard lock(mutex);
    const int64_t pixelCount = int64_t{parameters.width} * parameters.height;
    // Growth is measured against the previous request, not the largest: 800x600, 400x300, then
    // 800x600 again resets the level. The 64-bit product avoids int overflow.
    if (pixelCount > std::exchange(lastPixelCount, pixelCount))
        autoLevel = quickLevel;
    if (parameters.previewType == tPreviewType::unblended)
        parameters.renderLevel = 0;
    else if (parameters.renderLevel < 0)
        parameters.renderLevel = autoLevel;
    parameters.empty = parameters.width <= 0 || parameters.height <= 0;
    // The smaller level means more work and wins: if a request for images (1) is replaced by one
    // for result (5), the next production still runs at 1.
    levelOwed = std::min(levelOwed, parameters.level);
    request = parameters;
}

bool PreviewBuffer::produceNext(bool synchronous)
{
    std::unique_lock lock(mutex);
    const ProductionParameters next = nextProduction();
    if (production.image || next.empty)
        return false;
    // Claims the slot before unlocking, so a concurrent call sees it taken and returns.
    production = {next, takeSpareImage(next.width, next.height)};
    request = {};
    levelOwed = previewUpdateLevel::nothing;
    tbaseImageData* image = production.image.get();
    // complete() locks the same mutex and can run within a synchronous update, which would
    // deadlock if the lock were still held.
    lock.unlock();
    return livePreview.update(next, image, synchronous);
}

// Call with the mutex held. With no request waiting, a ready frame at level 3 leads to 2, then 1,
// then 0, where refinement ends.
ProductionParameters PreviewBuffer::nextProduction() const
{
    ProductionParameters next = request;
    if (next.empty && ready.parameters.renderLevel > 0) {
        next = ready.parameters;
        --next.renderLevel;
        next.level = previewUpdateLevel::pyramid;
    }
    next.level = std::min(next.level, levelOwed);
    return next;
}

std::unique_ptr<tbaseImageData> PreviewBuffer::takeSpareImage(int width, int height)
{
    std::unique_ptr<tbaseImageData> image;
    if (!spareImages.empty()) {
        image = std::move(spareImages.back());
        spareImages.pop_back();
    }
    // A spare of another size is freed, so outdated sizes leave the pool one per production.
    if (image && image->width() == width && image->height() == height)
        return image;
    image.reset();
    return std::make_unique<tbaseImageData>(width, height, tPixelType::rgba8);
}

void PreviewBuffer::complete(previewFinishStatus status, int renderLevel, double duration, bool synchronous)
{
    {
        const std::lock_guard lock(mutex);
        Frame retired = std::exchange(production, {});
        if (status == previewFinishStatus::finished) {
            // After the swap, retired holds the former ready frame, whose image becomes a spare
            // below.
            std::swap(retired, ready);
            ready.parameters.renderLevel = renderLevel;
            if (duration > 0 && renderLevel == autoLevel)
                fps.update(duration, autoLevel);
        } else if (!retired.parameters.empty) {
            // Gives back the level that produceNext() cleared, or the stages this production was
            // to redo would be forgotten.
            levelOwed = std::min(levelOwed, retired.parameters.level);
        }
        if (retired.image)
            spareImages.push_back(std::move(retired.image));
        lastStatus = status;
    }
    // Called after the mutex is released. A synchronous caller gets the status as a return value
    // instead.
    if (!synchronous && onFinished)
        onFinished(status);
}

// The lock keeps complete() from swapping the image away while the view reads it. Release it on
// the same thread, even after null, and store no request in between.
tbaseImageData* PreviewBuffer::consume(ProductionParameters& parameters)
{
    mutex.lock();
    parameters = ready.parameters;
    return ready.image.get();
}

void PreviewBuffer::releaseConsumed(tbaseImageData*, bool produceMore)
{
    mutex.unlock();
    if (produceMore)
        produceNext(/*synchronous=*/false);
}

void PreviewBuffer::FPS::update(double duration, int& level)
{
    constexpr int window = 5;
    constexpr double tooSlow = 100;
    constexpr double fastEnough = 44;
    ++updates;
    durations.push_back(duration);
    if (std::ssize(durations) > window)
        durations.pop_front();
    // Waits until the window holds only durations measured since the last change: after a change
    // at update 6, the next is possible at 12, from updates 8 to 12.
    if (std::ssize(durations) < window || lastChange >= updates - window)
        return;
    const double mean = std::reduce(durations.begin(), durations.end()) / window;
    // A mean of 120 raises level 3 to 4, the highest reachable; a mean of 30 lowers it again, down
    // to 0. Means from 44 to 100 change nothing, which prevents constant switching.
    const int change = mean > tooSlow && level <= quickLevel ? 1 : mean < fastEnough && level > 0 ? -1 : 0;
    level += change;
    if (change != 0)
        lastChange = updates;
}

} // namespace vlx::VxRenderer

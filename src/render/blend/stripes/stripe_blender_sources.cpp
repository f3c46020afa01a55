#include "render/blend/stripes/stripe_blender.h"

#include "core/stream/stream_manager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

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

/// The rows of image `i` of `layer` that projecting `stripe` is likely to read, from a grid of output points over the
/// parts of the stripe that the image reaches, widened by the most that the rows change between two neighbours of the
/// grid; all its rows when no point of the grid lands on it.
std::pair<int, int> likelySourceRows(const FmbHDRParams& layer, int i, const trect& stripe, const StreamImage& source)
{
    constexpr int gridSteps = 16;
    constexpr double kernelRows = 4;
    constexpr double off = std::numeric_limits<double>::quiet_NaN();
    double top = std::numeric_limits<double>::infinity();
    double bottom = -top;
    double largestStep = 0;
    for (const trect& part : layer.projection->imgRects(i)) {
        const trect area = part.intersected(stripe).intersected(layer.renderImages[i].extent);
        if (area.isEmpty())
            continue;
        std::vector<double> above(gridSteps + 1, off);
        for (int gy = 0; gy <= gridSteps; ++gy) {
            double left = off;
            for (int gx = 0; gx <= gridSteps; ++gx) {
                _t2DR point{area.left + (area.width() - 1) * gx / double(gridSteps),
                            area.top + (area.height() - 1) * gy / double(gridSteps), 0};
                const bool lands = layer.projection->inverseTransform(i, point) && point.x >= 0 &&
                                   point.x < source.width() && point.y >= 0 && point.y < source.height();
                const double y = lands ? point.y : off;
                if (lands) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    for (const double neighbour : {left, above[gx]})
                        if (!std::isnan(neighbour))
                            largestStep = std::max(largestStep, std::abs(y - neighbour));
                }
                left = above[gx] = y;
            }
        }
    }
    if (top > bottom)
        return {0, source.height()};
    const double widening = largestStep + kernelRows;
    return {std::max(static_cast<int>(std::floor(top - widening)), 0),
            std::min(static_cast<int>(std::ceil(bottom + widening)) + 1, source.height())};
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

std::pair<std::vector<StripeBlender::BlockRow>, const RenderImage*>
StripeBlender::sourceBlocksFor(size_t stepIndex, const trect& stripe, int maxImages)
{
    // The first row of each block that the stripe is likely to read, of those sources whose blocks fit into what is
    // left of a quarter of the budget: more would push out what the step is about to use. A source whose rows are
    // missed here is read as the projection reaches them.
    std::vector<BlockRow> blockRows;
    const RenderImage* first = nullptr;
    int64_t allowance = DiskStreamImgManager::maxMemoryAllowed / 4;
    int count = 0;
    for (FmbHDRParams& layer : projectionSteps[stepIndex]) {
        for (int i = 0; i < std::ssize(layer.renderImages); ++i) {
            RenderImage& image = layer.renderImages[i];
            const StreamImage* source = image.streamed ? image.streamSource() : nullptr;
            if (!source || image.extent.bottom <= stripe.top || image.extent.top >= stripe.bottom ||
                (maxImages > 0 && count >= maxImages))
                continue;
            const auto [top, bottom] = likelySourceRows(layer, i, stripe, *source);
            const int lines = source->linesPerBlock();
            const int firstRow = top / lines * lines;
            const int64_t bytes = int64_t(bottom - firstRow) * int64_t(source->bytesPerLine());
            if (bytes > allowance)
                continue;
            allowance -= bytes;
            ++count;
            first = first ? first : &image;
            for (int row = firstRow; row < bottom; row += lines)
                blockRows.emplace_back(source, row);
        }
    }
    return {std::move(blockRows), first};
}

void StripeBlender::readAheadSources(size_t stepIndex, const trect& stripe, int maxImages)
{
    const auto [blockRows, first] = sourceBlocksFor(stepIndex, stripe, maxImages);
    if (!first)
        return;
    // A block in memory costs a look; one on disk is read by the first thread that gets to it.
    ThreadPool::pool.loop(
        0, static_cast<int>(blockRows.size()),
        [&](int i) { const LockedRow<const uint8_t> row(*blockRows[i].first, blockRows[i].second); },
        tLoopStrategy::perItem, [this](double) { status.progress.report(unknownProgress); }, parallelLoads(*first));
}

bool StripeBlender::readingBehind() const
{
    using namespace std::chrono_literals;
    return std::ranges::any_of(sourcesRead,
                               [](const auto& read) { return read.wait_for(0s) != std::future_status::ready; });
}

void StripeBlender::readSourcesBehind(size_t stepIndex, const trect& stripe, int maxImages)
{
    const auto [blockRows, first] = sourceBlocksFor(stepIndex, stripe, maxImages);
    if (first)
        readBehind(blockRows);
}

void StripeBlender::readBehind(std::span<const BlockRow> blockRows)
{
    // Reading a block mostly waits for the disk, which serves several at once; the pools meanwhile blend the step
    // before. Threads of the blender's own, because a loop on the busy pool would run on its caller alone.
    constexpr int readingThreads = 4;
    if (!sourceReaders)
        sourceReaders = std::make_unique<TaskThreads>(readingThreads);
    for (const auto& [image, row] : blockRows) {
        if (status.cancelled())
            break;
        // Those in memory already are left alone: touching them would make them look used, and so keep them in
        // memory before the blocks that the step now blending needs.
        std::future<void> read = sourceReaders->run([image, row] {
            if (!image->isResident(row))
                const LockedRow<const uint8_t> pinned(*image, row);
        });
        if (!read.valid())
            break;
        sourcesRead.push_back(std::move(read));
    }
}

void StripeBlender::awaitSourcesBehind()
{
    for (std::future<void>& read : sourcesRead) {
        try {
            read.get();
        } catch (...) { // the rows are read again where they are used, and fail there
        }
    }
    sourcesRead.clear();
}

void StripeBlender::releaseSourcesAbove(Step& step, int row)
{
    bool awaited = false;
    for (FmbHDRParams& layer : step) {
        for (RenderImage& image : layer.renderImages) {
            if (image.extent.bottom > row || !image.ownsStream())
                continue;
            // The reads under way are for later stripes, which this source does not reach, but a read must never
            // outlive its image.
            if (!std::exchange(awaited, true))
                awaitSourcesBehind();
            image.releaseOwnedStream();
        }
    }
}

} // namespace vlx::VxRenderer

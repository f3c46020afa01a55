/*
 * Decides for the pixels of an overlap which of two images they go to. createImageMasks writes
 * coverage bits into the mask, and nearestFeatureTransform replaces them in place by sides, either
 * by comparing the alpha of both images or by measuring how deep a pixel lies in each. Then dilate
 * widens the accumulated side. When optimising, a copy of the coverage is kept, because
 * MaskOptimize and restoreAccumulatedOnly need the bits after the mask has lost them.
 */
#include "render/seams/nft.h"

#include "core/stream/stream_image.h"
#include "render/pyramid/level_pixel.h"
#include "render/seams/contour_drawer.h"
#include "render/seams/mask_optimize.h"

namespace vlx::VxRenderer {
namespace {

template <class Action>
void dispatchCanvasPixel(tPixelType type, Action&& action)
{
    // Unsigned 16-bit images are read through the signed pixel type, so the actions need no case
    // of their own for them.
    dispatchLevelPixel(type == tPixelType::rgba16 ? tPixelType::rgbaSigned16 : type, action);
}

template <class P>
bool isMoreOpaque(const P& accumulated, const P& layer)
{
    // transparencyOf falls as opacity rises, hence the reversed test. Equal pixels go to the
    // accumulated image if they are floating and to the layer otherwise.
    if constexpr (P::isFloating)
        return accumulated.opacity() >= layer.opacity();
    else
        return transparencyOf(accumulated) < transparencyOf(layer);
}

/// `step` is +1 for the sweep from the top left and -1 for the one from the bottom right.
void sweep(StreamImage& distances, bool wrap, int step)
{
    const int width = distances.width();
    const int height = distances.height();
    LockedRow<float> previous;
    for (int y = step > 0 ? 0 : height - 1; y >= 0 && y < height; y += step) {
        LockedRow<float> row(distances, y);
        if (previous.data())
            for (int x = 0; x < width; ++x)
                row[x] = std::min(row[x], previous[x] + 1);

        // A second lap carries what has reached the row's end across the border.
        const int first = step > 0 ? 0 : width - 1;
        // In a forward sweep with `wrap`, the row 9 9 9 0 9 becomes 9 9 9 0 1 in the first lap and
        // 2 3 4 0 1 in the second.
        float distance = row[first];
        for (int lap = 0; lap < (wrap ? 2 : 1); ++lap)
            for (int x = first; x >= 0 && x < width; x += step)
                row[x] = distance = std::min(row[x], distance + 1);
        // Keeps the finished row locked for the next one, which builds on its final values.
        previous = std::move(row);
    }
}

/// Paints the pixels around those on the accumulated side: the neighbours that a sweep in the direction `step` has
/// already passed, so that nothing spreads twice within one sweep.
void dilateBehindSweep(StreamImage& mask, const trect& rect, int step)
{
    const auto inside = [](int value, int from, int to) { return value >= from && value < to; };
    for (int y = step > 0 ? rect.top : rect.bottom - 1; inside(y, rect.top, rect.bottom); y += step) {
        const LockedRow<uint8_t> row(mask, y);
        const auto passed =
            inside(y - step, 0, mask.height()) ? LockedRow<uint8_t>(mask, y - step) : LockedRow<uint8_t>();
        for (int x = step > 0 ? rect.left : rect.right - 1; inside(x, rect.left, rect.right); x += step) {
            if (row[x] != side::accumulated)
                continue;
            // Clamped to the mask and not to `rect`, so the paint can reach one pixel beyond the
            // rectangle.
            const int left = std::max(x - 1, 0);
            const int right = std::min(x + 1, mask.width() - 1);
            row[step > 0 ? left : right] = side::accumulated;
            if (passed.data())
                passed[left] = passed[x] = passed[right] = side::accumulated;
        }
    }
}

/// Widens the accumulated side. Where it meets the edge of the overlap its outline then lies outside and stays fixed.
void dilate(StreamImage& mask, const trect& rect)
{
    dilateBehindSweep(mask, rect, +1);
    // The first sweep may have painted the row above `rect`. The second includes that row, so that
    // this paint spreads to the right as well.
    dilateBehindSweep(mask, {rect.left, std::max(rect.top - 1, 0), rect.right, rect.bottom}, -1);
}

// When optimising, sideFor gives these pixels to the layer, so they are handed back once the new
// route is drawn.
void restoreAccumulatedOnly(StreamImage& mask, const StreamImage& covered, const trect& rect)
{
    parallelFor(rect.top, rect.bottom, [&](int y) {
        const LockedRow<const uint8_t> before(covered, y);
        const LockedRow<uint8_t> row(mask, y);
        for (int x = rect.left; x < rect.right; ++x)
            if (before[x] == coverage::accumulated)
                row[x] = side::accumulated;
    });
}

} // namespace

void grassfireDistanceTransformTopBottom(StreamImage& distances, bool wrap)
{
    sweep(distances, wrap, +1);
}

void grassfireDistanceTransformBottomTop(StreamImage& distances, bool wrap)
{
    sweep(distances, wrap, -1);
}

ProgressCallback NFT::signOfLife() const
{
    return [this](double) { reportProgress(progress_, unknownProgress); };
}

void NFT::createImageMasks(const StreamImage* accumulated, const StreamImage* layer, StreamImage* mask,
                           trect& overlap) const
{
    const int width = accumulated->width();
    const int height = accumulated->height();
    trect box{width, height, 0, 0}; // inclusive
    std::mutex boxMutex;
    dispatchCanvasPixel(accumulated->pixelType(), [&]<class P>(P) {
        const auto markRow = [&](int y) {
            const LockedRow<const P> a(*accumulated, y);
            const LockedRow<const P> b(*layer, y);
            const LockedRow<uint8_t> row(*mask, y);
            // Starts out inverted: a right edge still at -1 after the loop means that the row adds
            // nothing to the box.
            trect run{width, y, -1, y};
            for (int x = 0; x < width; ++x) {
                row[x] = (holdsData(a[x]) ? coverage::accumulated : 0) | (holdsData(b[x]) ? coverage::layer : 0);
                if (row[x] == coverage::both)
                    run = {std::min(run.left, x), y, x, y};
            }
            const std::lock_guard lock(boxMutex);
            if (run.right >= 0)
                trectOR(box, run);
        };
        parallelFor(0, height, markRow, signOfLife());
    });
    // Adds the margin and makes the right and bottom edges exclusive: columns 10 to 20 of 100 give
    // 9 and 22. Without any overlap a 100 by 50 image yields 99, 49, 2, 2, which
    // nearestFeatureTransform treats as empty.
    overlap = {std::max(box.left - 1, 0), std::max(box.top - 1, 0), box.right + (box.right < width - 2 ? 2 : 1),
               box.bottom + (box.bottom < height - 2 ? 2 : 1)};
}

bool NFT::nearestFeatureTransform(StreamImage* mask, const trect& wanted, bool wrap, const SeamGuides& guides) const
{
    const trect rect = wanted.intersected(mask->bounds());
    if (rect.isEmpty()) {
        clearMask(*mask);
        return true;
    }
    wrap = wrap && rect.width() == canvas_.width();
    const auto covered = optimise_ ? std::make_unique<StreamImage>(mask) : nullptr;

    bool intact = true;
    if (guides.accumulated && guides.layer && !guides.singleRowOverlap)
        distanceTransformFromAlphaBlend(rect, *mask, guides);
    else
        intact = applyDistanceTransforms(rect, *mask, wrap);
    dilate(*mask, rect);
    if (!optimise_)
        return intact;

    // The run stands before `intact` so that it is carried out even after an earlier failure; the
    // other order would skip it.
    intact = MaskOptimize(*mask, *covered, wrap, progress_).run(rect, guides) && intact;
    restoreAccumulatedOnly(*mask, *covered, rect);
    return intact && !covered->getErrorStatus();
}

/// The optimiser wants to see only the overlap's share of the accumulated side.
uint8_t NFT::sideFor(bool accumulatedWins, uint8_t covered) const
{
    return accumulatedWins && (!optimise_ || covered == coverage::both) ? side::accumulated : side::layer;
}

bool NFT::applyDistanceTransforms(const trect& rect, StreamImage& mask, bool wrap) const
{
    StreamImage accumulatedDepth(rect.width(), rect.height(), tPixelType::grayFloat);
    StreamImage layerDepth(rect.width(), rect.height(), tPixelType::grayFloat);
    const auto measure = [&](StreamImage& depth, uint8_t image) {
        // `far` exceeds the longest distance within the rectangle, width + height - 2. An image
        // without a gap there keeps it everywhere and so wins against one that has gaps.
        const auto far = float(rect.width() + rect.height());
        for (int y = 0; y < rect.height(); ++y) {
            const LockedRow<const uint8_t> covered(mask, rect.top + y);
            std::transform(covered.data() + rect.left, covered.data() + rect.right, LockedRow<float>(depth, y).data(),
                           [=](uint8_t bits) { return bits & image ? far : 0; });
        }
        grassfireDistanceTransformTopBottom(depth, wrap);
        grassfireDistanceTransformBottomTop(depth, wrap);
    };
    const auto measureOne = [&](int item) {
        item == 0 ? measure(accumulatedDepth, coverage::accumulated) : measure(layerDepth, coverage::layer);
    };
    // Both transforms read the coverage bits from the mask, so the sides may be written only after
    // this call.
    parallelFor(0, 2, measureOne, signOfLife());

    parallelFor(0, rect.height(), [&](int y) {
        const LockedRow<const float> a(accumulatedDepth, y);
        const LockedRow<const float> b(layerDepth, y);
        const LockedRow<uint8_t> row(mask, rect.top + y);
        // Ties go to the accumulated image, for instance where both images fill the whole
        // rectangle.
        for (int x = 0; x < rect.width(); ++x)
            row[rect.left + x] = sideFor(a[x] >= b[x], row[rect.left + x]);
    });
    return !accumulatedDepth.getErrorStatus() && !layerDepth.getErrorStatus();
}

void NFT::distanceTransformFromAlphaBlend(const trect& rect, StreamImage& mask, const SeamGuides& guides) const
{
    dispatchCanvasPixel(guides.accumulated->pixelType(), [&]<class P>(P) {
        parallelFor(rect.top, rect.bottom, [&](int y) {
            // The images are read at the mask's own coordinates, unlike the depth images above,
            // which start at the corner of `rect`.
            const LockedRow<const P> a(*guides.accumulated, y);
            const LockedRow<const P> b(*guides.layer, y);
            const LockedRow<uint8_t> row(mask, y);
            for (int x = rect.left; x < rect.right; ++x)
                row[x] = sideFor(isMoreOpaque(a[x], b[x]), row[x]);
        });
    });
}

} // namespace vlx::VxRenderer

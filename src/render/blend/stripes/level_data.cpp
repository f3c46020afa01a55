#include "render/blend/stripes/level_data.h"

#include "core/stream/stream_manager.h"
#include "render/blend/blender.h"

#include <cmath>

namespace vlx::VxRenderer {
namespace {

/// The filters reach two pixels to each side.
constexpr int filterReach = 2;

/// Appends everything in the coarser level that the reduction of `area` can touch. Across the seam of a wrapping level
/// that is a few columns at the other side.
void spreadToCoarser(const trect& area, const LevelWindow& finer, const trect& coarseBounds, std::vector<trect>& parts)
{
    const trect spread{(area.left - 1) / 2, (area.top - 1) / 2, (area.right + 1) / 2 + 1, (area.bottom + 1) / 2 + 1};
    const auto add = [&](int left, int right) {
        if (const trect part = trect{left, spread.top, right, spread.bottom}.intersected(coarseBounds); !part.isEmpty())
            parts.push_back(part);
    };
    add(spread.left, spread.right);
    if (finer.wrap && area.left < filterReach)
        add(coarseBounds.right - filterReach, coarseBounds.right);
    if (finer.wrap && area.right > finer.width - filterReach)
        add(0, filterReach);
}

/// Drops the parts that lie within another, as the columns carried across a seam level after level mostly do.
void dropContainedParts(std::vector<trect>& parts)
{
    const auto within = [](const trect& inner, const trect& outer) { return inner.intersected(outer) == inner; };
    std::vector<trect> kept;
    for (const trect& part : parts) {
        if (std::ranges::any_of(kept, [&](const trect& other) { return within(part, other); }))
            continue;
        std::erase_if(kept, [&](const trect& other) { return within(other, part); });
        kept.push_back(part);
    }
    parts = std::move(kept);
}

/// A layer keeps to its own columns and starts at its own top on every level; only downwards it spreads.
trect coarserExtent(const trect& extent, const trect& coarseBounds)
{
    return coarseBounds.intersected({std::min(extent.left / 2, coarseBounds.right - 1), extent.top / 2,
                                     (extent.right + 1) / 2, (extent.bottom + 1) / 2 + 1});
}

} // namespace

bool LaplaceLevelData::mayHoldData(const trect& area) const
{
    return std::ranges::any_of(footprint, [&](const trect& part) { return !part.intersected(area).isEmpty(); });
}

void createLevelData(FmbHDRParams& layer, const LevelPlan& plan, const BlenderOptions& options)
{
    const int count = plan.output.size();
    layer.levels = std::vector<LaplaceLevelData>(count);
    if (count == 0)
        return;

    const Blender::StretchLevels steepness = Blender::getStretchLevels(count, options.tuning.feather(options.adaptive));
    const bool stripe = options.stripeMode && &plan.input != &plan.output;
    std::vector<trect> footprint = plan.footprint;
    if (footprint.empty())
        footprint.push_back(plan.output[plan.firstLevel]->bounds());
    trect extent = footprint.front();
    for (const trect& part : footprint)
        trectOR(extent, part);

    for (int i = plan.firstLevel; i < count; ++i) {
        LaplaceLevelData& level = layer.levels[i];
        const trect bounds = plan.output[i]->bounds();
        if (i > plan.firstLevel) {
            extent = coarserExtent(extent, bounds);
            std::vector<trect> coarser;
            for (const trect& part : footprint)
                spreadToCoarser(part, layer.levels[i - 1].pixels, bounds, coarser);
            dropContainedParts(coarser);
            footprint = std::move(coarser);
        }
        level.index = i;
        level.isTop = i == count - 1;
        level.pixels = LevelWindow(*plan.input[i], bounds, extent, plan.wrap, stripe);
        if (plan.weights)
            level.weights = LevelWindow(*(*plan.weights)[i], bounds, extent, plan.wrap, stripe);
        level.output = plan.output[i];
        level.footprint = footprint;
        level.mask = plan.mask;
        level.claims = plan.claims ? &(*plan.claims)[i] : nullptr;
        level.replaces = level.claims && i > plan.firstLevel;
        level.steepness = steepness[std::min<size_t>(i, steepness.size() - 1)];
        level.nominalWidth = std::ldexp(static_cast<float>(plan.output[0]->width()), -i);
        level.nominalHeight = std::ldexp(static_cast<float>(plan.output[0]->height()), -i);
        level.rowsReceived = extent.top;
        level.rowsDone = extent.top;
        level.poleRows = plan.poleRows;
    }
}

int stripeHeight(const BlenderOptions& options, int width, int height, int stackSize)
{
    constexpr int ordinaryWidth = 16000;
    constexpr int hugeWidth = 256000;
    constexpr int spareRows = 6;
    const auto sharedByStack = [stackSize](int rows) {
        if (stackSize >= 9)
            return rows / 8;
        if (stackSize >= 5)
            return rows * 3 / 16;
        return stackSize >= 3 ? rows / 2 : rows;
    };
    const double wideness =
        std::clamp(static_cast<double>(width - ordinaryWidth) / (hugeWidth - ordinaryWidth), 0.0, 1.0);
    double rows =
        wideness * sharedByStack(options.minStripeHeight) + (1 - wideness) * sharedByStack(options.maxStripeHeight);
    // Every projection step of a stripe comes back to its rows in the input pyramids and in the result pyramid, at
    // all levels, and to the blocks of the sources that reach them, which take about two thirds as much again; the
    // merged rows of the result wait below the stripe for the collapse, and blocks are on their way to disk. Where all
    // that does not fit into the budget, each step reads back from the swap files what the steps before pushed out.
    constexpr double pyramidShare = 1.0 / 6;
    const double stripeRowBytes = (stackSize + 1.0) * width * getBpp(options.levelPixelType) * 4 / 3;
    const double rowsWithin =
        static_cast<double>(DiskStreamImgManager::maxMemoryAllowed) * pyramidShare / stripeRowBytes;
    rows = std::min(rows, std::max(rowsWithin, static_cast<double>(sharedByStack(options.minStripeHeight))));
    return std::max(std::min(static_cast<int>(rows), height + spareRows), 1);
}

} // namespace vlx::VxRenderer

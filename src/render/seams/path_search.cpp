// Dijkstra's algorithm with Dial's bucket queue. A step's price depends only on the pixel it enters, so the first way
// into a pixel is the cheapest: each is queued once and no costs need to be stored.

#include "render/seams/path_search.h"

#include "core/stream/stream_image.h"
#include "render/seams/seam_guides.h"

namespace vlx::VxRenderer {
namespace {

/// Straight steps come first, so that among equally cheap paths the straighter one wins.
constexpr std::array<tpoint, 8> steps{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};

// A pixel that has been reached holds the number of the step that led there.
constexpr uint8_t unreached = 0xFF;
constexpr uint8_t closed = 0xFE;

// Prices are counted in tenths of an energy level.
constexpr int energyPrice = 10;
constexpr int stepPrice = 4;

int borderPenalty(int x, int width)
{
    if (4 * x < width)
        return energyPrice * (width - 4 * x) / 2;
    return 4 * x > 3 * width ? energyPrice * 2 * (width - x) : 0;
}

uint8_t initialState(uint8_t energy)
{
    return energy == impassable ? closed : unreached;
}

} // namespace

PathSearch::PathSearch(const StreamImage& energy, const trect& rect, bool singleRowOverlap)
    : rect_(rect.intersected(energy.bounds())), stride_(rect_.width() + 2),
      energy_(stride_ * (rect_.height() + 2), impassable), reachedBy_(energy_.size()),
      columnPrices_(energy.width(), stepPrice)
{
    for (int y = rect_.top; y < rect_.bottom; ++y)
        std::copy_n(LockedRow<const uint8_t>(energy, y).data() + rect_.left, rect_.width(),
                    &energy_[indexOf({rect_.left, y})]);
    std::ranges::transform(energy_, reachedBy_.begin(), initialState);
    std::ranges::transform(steps, offsets_.begin(), [this](tpoint step) { return step.y * stride_ + step.x; });
    for (int x = 0; singleRowOverlap && x < energy.width(); ++x)
        columnPrices_[x] += borderPenalty(x, energy.width());
    buckets_.resize(std::bit_ceil(size_t(energyPrice) * impassable + size_t(std::ranges::max(columnPrices_))));
}

template <class StepRule>
PixelPath PathSearch::search(tpoint start, tpoint goal, StepRule allowed)
{
    if (!rect_.contains(start) || !rect_.contains(goal) || energy_[indexOf(goal)] == impassable)
        return {};
    const Index from = indexOf(start);
    const Index to = indexOf(goal);
    const size_t bucketMask = buckets_.size() - 1;
    if (from != to)
        reachedBy_[from] = closed;

    buckets_[0].push_back(start);
    size_t open = 1;
    Index lowest = from;
    Index highest = from;
    for (size_t cost = 0; open > 0 && reachedBy_[to] == unreached; ++cost) {
        std::vector<tpoint>& bucket = buckets_[cost & bucketMask];
        for (const tpoint pixel : bucket) {
            const Index index = indexOf(pixel);
            for (size_t step = 0; step < steps.size(); ++step) {
                const Index next = index + offsets_[step];
                const tpoint neighbour = pixel + steps[step];
                if (reachedBy_[next] != unreached || !allowed(pixel, neighbour))
                    continue;
                reachedBy_[next] = uint8_t(step);
                buckets_[(cost + size_t(energyPrice) * energy_[next] + size_t(columnPrices_[neighbour.x])) & bucketMask]
                    .push_back(neighbour);
                ++open;
                lowest = std::min(lowest, next);
                highest = std::max(highest, next);
            }
        }
        open -= bucket.size();
        bucket.clear();
    }
    PixelPath path = reachedBy_[to] == unreached ? PixelPath() : recoverPath(from, to);

    for (std::vector<tpoint>& bucket : buckets_)
        bucket.clear();
    std::transform(energy_.begin() + lowest, energy_.begin() + highest + 1, reachedBy_.begin() + lowest, initialState);
    return path;
}

PixelPath PathSearch::recoverPath(Index from, Index to) const
{
    PixelPath path{pointAt(to)};
    Index index = to;
    do {
        index -= offsets_[reachedBy_[index]];
        path.push_back(pointAt(index));
    } while (index != from);
    std::ranges::reverse(path);
    return path;
}

PixelPath PathSearch::cheapestPath(tpoint start, tpoint goal)
{
    return start == goal ? PixelPath{start} : search(start, goal, [](tpoint, tpoint) { return true; });
}

PixelPath PathSearch::cheapestCycle(tpoint start, tpoint ref)
{
    // A barrier runs from `ref` to the right. It is left upwards only, and entered from below only at the start.
    return search(start, start, [=](tpoint from, tpoint to) {
        if (from.x < ref.x || std::abs(from.y - ref.y) > 1)
            return true;
        return from.y <= ref.y ? to.y < ref.y : to == start;
    });
}

} // namespace vlx::VxRenderer

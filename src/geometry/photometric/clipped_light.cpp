#include "geometry/photometric/clipped_light.h"

#include "core/pixel/clipping.h"

#include <algorithm>
#include <cmath>

namespace vlx::VxRegistration {

namespace {

/// Kept channels darker than this drown in noise and tell no ratio.
constexpr float darkestReference = 0.003f;
/// An observation spreads over the cells within this many of its own, by a bell of one cell.
constexpr int reach = 2;

/// Calls `use(mask, share)` for every set of channels, as a bit mask, that a sample with clipping::channelShares()
/// `shares` clipped, some and not all, with the share of its light that this reading takes: a channel that is partly
/// clipped is read as clipped and as recorded, in proportion, so that nothing jumps where a gradient nears white.
template <class Use>
void forEachClippedSet(const std::array<float, 3>& shares, Use use)
{
    for (int mask = 1; mask < 7; ++mask) {
        float share = 1;
        for (int c = 0; c < 3; ++c)
            share *= mask & 1 << c ? shares[size_t(c)] : 1 - shares[size_t(c)];
        if (share > 0)
            use(mask, share);
    }
}

std::array<float, 3> sharesOf(const std::array<float, 3>& recorded)
{
    return {clipping::shareOf(recorded[0]), clipping::shareOf(recorded[1]), clipping::shareOf(recorded[2])};
}

} // namespace

float ClippedLight::positionOf(float recorded)
{
    return std::clamp(recorded / clipping::doubtful, 0.0f, 1.0f) * float(cellsPerChannel - 1);
}

int ClippedLight::cellIndex(const Grid& grid, std::array<int, 2> cell)
{
    return grid.keptCount == 1 ? cell[0] : cell[0] + cellsPerChannel * cell[1];
}

std::shared_ptr<const ClippedLight> ClippedLight::learnedFrom(std::span<const Observation> observations)
{
    auto learned = std::make_shared<ClippedLight>();
    bool any = false;
    for (const Observation& observation : observations) {
        forEachClippedSet(sharesOf(observation.recorded),
                          [&](int mask, float share) { any |= learned->add(mask, share, observation); });
    }
    if (!any)
        return nullptr;
    learned->finish();
    return learned;
}

bool ClippedLight::add(int mask, float share, const Observation& observation)
{
    Grid& grid = grids_[size_t(mask)];
    if (grid.cells.empty()) {
        for (int c = 0; c < 3; ++c)
            if (!(mask & 1 << c))
                grid.kept[size_t(grid.keptCount++)] = c;
        grid.cells.assign(size_t(grid.keptCount == 1 ? cellsPerChannel : cellsPerChannel * cellsPerChannel), {});
    }
    float reference = 0;
    for (int k = 0; k < grid.keptCount; ++k)
        reference = std::max(reference, observation.light[size_t(grid.kept[size_t(k)])]);
    if (!(reference > darkestReference))
        return false;
    std::array<float, 3> logs{};
    for (int c = 0; c < 3; ++c) {
        if (mask & 1 << c) {
            logs[size_t(c)] = std::log2(std::max(observation.light[size_t(c)], 1e-6f) / reference);
            if (!std::isfinite(logs[size_t(c)]))
                return false;
        }
    }

    std::array<float, 2> position{};
    for (int k = 0; k < grid.keptCount; ++k)
        position[size_t(k)] = positionOf(observation.recorded[size_t(grid.kept[size_t(k)])]);
    const auto nearest = [&](int k) { return int(std::lround(position[size_t(k)])); };
    const int spanY = grid.keptCount == 2 ? reach : 0;
    for (int dy = -spanY; dy <= spanY; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const std::array<int, 2> cell{nearest(0) + dx, grid.keptCount == 2 ? nearest(1) + dy : 0};
            if (cell[0] < 0 || cell[0] >= cellsPerChannel || cell[1] < 0 || cell[1] >= cellsPerChannel)
                continue;
            float squared = 0;
            for (int k = 0; k < grid.keptCount; ++k) {
                const float d = float(cell[size_t(k)]) - position[size_t(k)];
                squared += d * d;
            }
            const float weight = share * std::exp(-0.5f * squared);
            std::array<float, 7>& sums = grid.cells[size_t(cellIndex(grid, cell))];
            sums[0] += weight;
            for (int c = 0; c < 3; ++c) {
                sums[1 + size_t(c)] += weight * logs[size_t(c)];
                sums[4 + size_t(c)] += weight * logs[size_t(c)] * logs[size_t(c)];
            }
        }
    }
    return true;
}

Float4 ClippedLight::raised(Float4 light, const std::array<float, 3>& recorded,
                            const std::array<float, 3>& shares) const
{
    Float4 raising{};
    forEachClippedSet(shares, [&](int mask, float share) { raising += share * raisingBy(mask, light, recorded); });
    return light + raising;
}

void ClippedLight::finish()
{
    for (Grid& grid : grids_) {
        for (std::array<float, 7>& cell : grid.cells) {
            const float weight = cell[0];
            std::array<float, 7> told{};
            if (weight > 0) {
                // About two observations make a colour known; a few stray ones, as where a cloud moved between the
                // shots, hardly count.
                constexpr float knownFrom = 2;
                const float known = std::min(weight / knownFrom, 1.0f);
                for (int c = 0; c < 3; ++c) {
                    const float mean = cell[1 + size_t(c)] / weight;
                    // Observations that disagree, by parallax, motion or several surfaces of one recorded colour,
                    // tell nothing.
                    const float spread = std::sqrt(std::max(cell[4 + size_t(c)] / weight - mean * mean, 0.0f));
                    constexpr float agreeing = 0.25f, disagreeing = 0.5f; // in stops
                    const float sureness =
                        known * std::clamp((disagreeing - spread) / (disagreeing - agreeing), 0.0f, 1.0f);
                    told[1 + size_t(c)] = sureness;
                    told[4 + size_t(c)] = sureness * std::exp2(mean);
                }
            }
            cell = told;
        }
    }
}

Float4 ClippedLight::raisingBy(int mask, Float4 light, const std::array<float, 3>& recorded) const
{
    const Grid& grid = grids_[size_t(mask)];
    if (grid.cells.empty())
        return Float4{};

    // Between the cells about the recorded values of the kept channels, smoothly, so that a gradient stays one.
    std::array<int, 2> low{};
    std::array<float, 2> fraction{};
    for (int k = 0; k < grid.keptCount; ++k) {
        const float position = positionOf(recorded[size_t(grid.kept[size_t(k)])]);
        low[size_t(k)] = std::min(int(position), cellsPerChannel - 2);
        fraction[size_t(k)] = position - float(low[size_t(k)]);
    }
    std::array<float, 7> told{};
    const int cornersY = grid.keptCount == 2 ? 2 : 1;
    for (int dy = 0; dy < cornersY; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const float share = (dx ? fraction[0] : 1 - fraction[0]) *
                                (grid.keptCount == 2 ? (dy ? fraction[1] : 1 - fraction[1]) : 1.0f);
            const std::array<float, 7>& cell = grid.cells[size_t(cellIndex(grid, {low[0] + dx, low[1] + dy}))];
            for (size_t n = 1; n < told.size(); ++n)
                told[n] += share * cell[n];
        }
    }

    float reference = 0;
    for (int k = 0; k < grid.keptCount; ++k)
        reference = std::max(reference, light[grid.kept[size_t(k)]]);
    if (!(reference > darkestReference))
        return Float4{};
    Float4 raising{};
    for (int c = 0; c < 3; ++c) {
        const float sureness = told[1 + size_t(c)];
        if (!(mask & 1 << c) || !(sureness > 0))
            continue;
        // No camera's ceiling lies that far below light that the next frame records.
        constexpr float mostRaise = 8;
        const float toldLight = std::min(reference * told[4 + size_t(c)] / sureness, mostRaise * light[c]);
        raising[c] = sureness * std::max(toldLight - light[c], 0.0f);
    }
    return raising;
}

} // namespace vlx::VxRegistration

#include "render/blend/stripes/level_merge.h"

#include "render/blend/hdr/laplace_fusion.h"
#include "render/blend/stripes/pixel_merge.h"
#include "render/pyramid/blend_mask.h"
#include "render/pyramid/row_expander.h"

namespace vlx::VxRenderer {
namespace {

/// One row of a tile; entry 0 is the tile's first column.
template <class T>
using TileRow = std::array<T, maxTileWidth>;

/// The rows of one tile of a layer's Laplace level.
template <class P>
class LaplaceRows {
public:
    LaplaceRows(const FmbHDRParams& layer, int index, const trect& tile, const MergeRules& rules)
        : level(layer.levels[index]), expander(layer.levels[level.isTop ? index : index + 1].pixels, tile,
                                               fusesItself(rules) ? FilterDomain::linear : FilterDomain::companded),
          left(tile.left), width(tile.width()), laplaceFusion(fusesItself(rules)), fusionWeights(rules.fusionWeights),
          emptiesRead(rules.emptiesRead)
    {
    }

    /// Valid until the next call; null when the row is empty throughout.
    const P* row(int y)
    {
        if (!emptiesRead)
            return take(WindowRow<const P>(level.pixels, y).data() + left, y);
        // Emptied while the row is at hand: a pass of its own would read the whole level from memory once more.
        const WindowRow<P> source(level.pixels, y);
        P* gauss = source.data() + left;
        const P* laplace = take(gauss, y);
        if (laplace)
            std::fill_n(gauss, width, P::filled(tDefaultPixel::transparentBlack));
        return laplace;
    }

    const LaplaceLevelData& level;

private:
    static bool fusesItself(const MergeRules& rules) { return rules.laplaceFusion && std::is_same_v<P, PixelHalf>; }

    const P* take(const P* gauss, int y)
    {
        if (std::none_of(gauss, gauss + width, [](const P& pixel) { return holdsData(pixel); }))
            return nullptr;
        std::copy_n(gauss, width, pixels.data());
        if (!level.isTop)
            subtractExpansion(y);
        return pixels.data();
    }

    void subtractExpansion(int y)
    {
        if constexpr (std::is_same_v<P, PixelHalf>) {
            if (laplaceFusion)
                return expandLine(y, [this](PixelHalf& pixel, Float4 expanded) {
                    ExpandPixel16f::inplaceFusionPixel16(pixel, expanded, fusionWeights);
                });
        }
        expandLine(y, [this](P& pixel, Float4 expanded) { expandSub(pixel, expanded, compand); });
    }

    template <class Operation>
    void expandLine(int y, Operation operation)
    {
        const Float4* expanded = expander.row(y);
        const Float4 kept = level.poleRows.keptOfExpansion(y, level.pixels.height);
        for (int i = 0, count = width; i < count; ++i)
            if (holdsData(pixels[i]))
                operation(pixels[i], expanded[i] * kept);
    }

    RowExpander<P> expander;
    int left;
    int width;
    bool laplaceFusion;
    FusionWeights fusionWeights;
    bool emptiesRead;
    ColourCompander compand;
    TileRow<P> pixels;
};

template <class P>
void mergeLine(const P* layer, int y, const trect tile, const LaplaceLevelData& level)
{
    const LockedRow<P> output(*level.output, y);
    P* result = output.data();
    const auto mergeWith = [&](auto mergeBoth) {
        for (int x = tile.left; x < tile.right; ++x) {
            const P& pixel = layer[x - tile.left];
            if (!holdsData(pixel))
                continue;
            if (holdsData(result[x]))
                mergeBoth(pixel, x);
            else
                result[x] = pixel;
        }
    };
    if (level.mask) {
        const MaskRowSampler mask = level.mask->rowSampler(static_cast<float>(y) / level.nominalHeight, level.index);
        mergeWith([&](const P& pixel, int x) {
            mergePixelBM(pixel, result[x], level, mask.share(static_cast<float>(x) / level.nominalWidth));
        });
    } else {
        mergeWith([&](const P& pixel, int x) { mergePixelAB(pixel, result[x], level); });
    }
}

/// Merges a finished row into the result at once.
struct IntoResult {
    template <class P>
    void operator()(const P* row, int y, const trect& tile, const LaplaceLevelData& level) const
    {
        if (row)
            mergeLine(row, y, tile, level);
    }
};

/// Keeps a finished row in the level's held rows, an empty row as empty pixels.
struct IntoHeldRows {
    template <class P>
    void operator()(const P* row, int y, const trect& tile, const LaplaceLevelData& level) const
    {
        P* held = level.held.row<P>(y, tile.left);
        if (row)
            std::copy_n(row, tile.width(), held);
        else
            std::fill_n(held, tile.width(), P::filled(tDefaultPixel::transparentBlack));
    }
};

/// The size of a Laplace difference, 0 .. 1.
template <class P>
float localContrast(Float4 difference)
{
    constexpr float perChannel = P::isFloating ? 0.3333f : 0.3333f / maxLevelValue;
    const Float4 size = absolute(difference);
    return std::min(perChannel * (size[0] + size[1] + size[2]), 1.0f);
}

/// The weighted mean of the exposures of one row, as opaque as the most opaque of them.
template <class P, class Sink>
void hdrFuseAndMergeLine(std::vector<LaplaceRows<P>>& exposures, int y, const trect tile, float contrastFactor,
                         Sink sink)
{
    // Makes the plain mean of pixels that all weigh nothing.
    constexpr float leastWeight = 1e-12f;
    const int width = tile.width();
    TileRow<Float4> sums;
    TileRow<P> fused;
    std::fill_n(sums.data(), width, Float4{});

    for (LaplaceRows<P>& exposure : exposures) {
        const P* pixels = exposure.row(y);
        if (!pixels)
            continue;
        const WindowRow<const float> weights(exposure.level.weights, y);
        for (int i = 0; i < width; ++i) {
            if (!holdsData(pixels[i]))
                continue;
            const Float4 value = loadLevelPixel(pixels[i]);
            if (sums[i][3] == 0 || value[3] > mergeOpacity(fused[i]))
                fused[i] = pixels[i];
            const float weight = weights[tile.left + i] + localContrast<P>(value) * contrastFactor + leastWeight;
            sums[i] += withFourth(value, 1.0f) * weight;
        }
    }
    const P empty = P::filled(tDefaultPixel::transparentBlack);
    for (int i = 0; i < width; ++i) {
        if (sums[i][3] == 0)
            fused[i] = empty;
        else
            storeColour(fused[i], sums[i] / sums[i][3]);
    }
    sink(fused.data(), y, tile, exposures.front().level);
}

template <class P, class Sink>
[[gnu::flatten]] void fuseAndMerge(std::span<const FmbHDRParams> layers, int index, const trect& tile,
                                   const MergeRules& rules, Sink sink)
{
    std::vector<LaplaceRows<P>> exposures;
    exposures.reserve(layers.size());
    for (const FmbHDRParams& layer : layers)
        exposures.emplace_back(layer, index, tile, rules);
    const float contrastFactor = exposures.front().level.isTop ? 0.0f : rules.contrastFactor;
    for (int y = tile.top; y < tile.bottom; ++y)
        hdrFuseAndMergeLine(exposures, y, tile, contrastFactor, sink);
}

template <class P, class Sink>
[[gnu::flatten]] void mergeLayer(const FmbHDRParams& layer, int index, const trect& tile, const MergeRules& rules,
                                 Sink sink)
{
    LaplaceRows<P> rows(layer, index, tile, rules);
    for (int y = tile.top; y < tile.bottom; ++y)
        sink(rows.row(y), y, tile, rows.level);
}

template <class Sink>
void finishRows(std::span<const FmbHDRParams> layers, int level, const trect& tile, const MergeRules& rules, Sink sink)
{
    dispatchLevelPixel(layers.front().levels[level].pixels.pixelType(), [&]<class P>(P) {
        if (rules.fuse)
            return fuseAndMerge<P>(layers, level, tile, rules, sink);
        for (const FmbHDRParams& layer : layers)
            mergeLayer<P>(layer, level, tile, rules, sink);
    });
}

} // namespace

void mergeTile(std::span<const FmbHDRParams> layers, int level, const trect& tile, const MergeRules& rules)
{
    finishRows(layers, level, tile, rules, IntoResult{});
}

void holdTile(std::span<const FmbHDRParams> layers, int level, const trect& tile, const MergeRules& rules)
{
    if (layers.front().levels[level].mayHoldData(tile))
        return finishRows(layers, level, tile, rules, IntoHeldRows{});
    const IntoHeldRows hold;
    const int count = rules.fuse ? 1 : static_cast<int>(layers.size());
    dispatchLevelPixel(layers.front().levels[level].pixels.pixelType(), [&]<class P>(P) {
        for (const FmbHDRParams& layer : layers.first(count))
            for (int y = tile.top; y < tile.bottom; ++y)
                hold(static_cast<const P*>(nullptr), y, tile, layer.levels[level]);
    });
}

void mergeHeldTile(std::span<const FmbHDRParams> layers, int level, const trect& tile)
{
    dispatchLevelPixel(layers.front().levels[level].pixels.pixelType(), [&]<class P>(P) {
        for (const FmbHDRParams& layer : layers) {
            const LaplaceLevelData& own = layer.levels[level];
            if (own.held.empty())
                continue;
            for (int y = tile.top; y < tile.bottom; ++y)
                mergeLine(own.held.row<const P>(y, tile.left), y, tile, own);
        }
    });
}

} // namespace vlx::VxRenderer

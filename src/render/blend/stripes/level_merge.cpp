#include "render/blend/stripes/level_merge.h"

#include "render/blend/stripes/laplace_fusion.h"
#include "render/blend/stripes/level_merge_wide.h"
#include "render/blend/stripes/pixel_merge.h"
#include "render/pyramid/blend_mask.h"
#include "render/pyramid/level_pixel_wide.h"
#include "render/pyramid/row_expander.h"

namespace vlx::VxRenderer {
namespace {

/// One row of a tile; entry 0 is the tile's first column.
template <class T>
using TileRow = std::array<T, maxTileWidth>;

// A rule gives the share of the result's pixel, which the layer's Laplace difference does not change, so that it is
// taken once for deciding whether the difference is needed and for merging it.

/// Merges a layer's pixel into the result's by their alphas.
template <class P>
struct ByAlpha {
    float share(const P& layer, const P& acc, int /*x*/) const { return shareAB(layer, acc, level); }
    bool changes(const P& layer, const P& acc, float share) const { return changesAB(layer, acc, share); }
    void merge(const P& layer, P& acc, float share) const { mergePixelAB(layer, acc, level, share); }

    const LaplaceLevelData& level;
};

/// Merges a layer's pixel into the result's by the blend mask of the layer's step.
template <class P>
struct ByMask {
    float share(const P& /*layer*/, const P& /*acc*/, int x) const { return maskShare<P>(level, at(x)); }
    bool changes(const P& /*layer*/, const P& /*acc*/, float share) const { return changesBM<P>(share); }
    void merge(const P& layer, P& acc, float share) const { mergePixelByMaskShare(layer, acc, level, share); }
    float at(int x) const { return mask.share(static_cast<float>(x) / level.nominalWidth); }

    const LaplaceLevelData& level;
    MaskRowSampler mask;
};

/// Puts the layer's pixel in place of the result's where no layer with claims has merged yet, and merges by `rule`
/// where one has.
template <class P, class Rule>
struct Claiming {
    float share(const P& layer, const P& acc, int x) const { return claimed[x] ? rule.share(layer, acc, x) : 0; }
    bool changes(const P& layer, const P& acc, float share) const
    {
        return share == 0 || rule.changes(layer, acc, share);
    }
    void merge(const P& layer, P& acc, float share) const
    {
        if (share == 0)
            acc = layer;
        else
            rule.merge(layer, acc, share);
    }

    const Rule& rule;
    const uint8_t* claimed;
};

/// Calls `action` with the rule by which the layer's row `y` of `level` is merged into the result.
template <class P, class Action>
void withMergeRule(const LaplaceLevelData& level, int y, Action action)
{
    const auto claiming = [&](const auto& rule) {
        if (!level.claims || !level.replaces)
            return action(rule);
        using Rule = std::decay_t<decltype(rule)>;
        action(Claiming<P, Rule>{rule, level.claims->data() + size_t(y) * level.output->width()});
    };
    if (level.mask)
        claiming(ByMask<P>{level, level.mask->rowSampler(static_cast<float>(y) / level.nominalHeight, level.index)});
    else
        claiming(ByAlpha<P>{level});
}

/// Marks the pixels of row `y` of `level` that the layer's `row`, the tile's columns, merged.
template <class P>
void claim(const P* row, int y, const trect& tile, const LaplaceLevelData& level)
{
    if (!level.claims)
        return;
    uint8_t* claimed = level.claims->data() + size_t(y) * level.output->width();
    for (int x = tile.left; x < tile.right; ++x)
        claimed[x] |= holdsData(row[x - tile.left]) ? 1 : 0;
}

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
        const int count = differences(y, [](const P&, int, float&) { return true; });
        if (count < 0)
            return nullptr;
        // Back to the columns of the tile, from the right, so that no pixel is overwritten before it has moved.
        const P empty = P::filled(tDefaultPixel::transparentBlack);
        for (int i = width - 1, k = count - 1; i >= 0; --i)
            pixels[i] = k >= 0 && columns[k] == i ? pixels[k--] : empty;
        return pixels.data();
    }

    /// Whether row `y` holds data.
    bool holds(int y) const
    {
        const WindowRow<const P> gauss(level.pixels, y);
        return std::any_of(gauss.data() + left, gauss.data() + left + width,
                           [](const P& pixel) { return holdsData(pixel); });
    }

    /// Merges row `y` into `result`, the result's row, by `rule`. Only the differences of the pixels that change the
    /// result are computed.
    template <class Rule>
    void mergeInto(int y, P* result, const Rule& rule)
    {
        const int count = differences(y, [&](const P& pixel, int x, float& share) {
            if (!holdsData(result[x]))
                return true;
            share = rule.share(pixel, result[x], x);
            return rule.changes(pixel, result[x], share);
        });
        for (int k = 0; k < count; ++k) {
            const int x = left + columns[k];
            if (holdsData(result[x]))
                rule.merge(pixels[k], result[x], shares[k]);
            else
                result[x] = pixels[k];
        }
    }

    const LaplaceLevelData& level;

private:
    static bool fusesItself(const MergeRules& rules) { return rules.laplaceFusion && std::is_same_v<P, PixelHalf>; }

    /// Takes those pixels of row `y` that hold data and that `wanted(pixel, x, share)` picks, x being the level's
    /// column, in order into `pixels`, their tile columns into `columns` and what `wanted` left in `share` into
    /// `shares`, and turns them into Laplace differences. Answers how many there are, or -1 when the row holds no data.
    template <class Wanted>
    int differences(int y, Wanted wanted)
    {
        if (!emptiesRead)
            return take(WindowRow<const P>(level.pixels, y).data() + left, y, wanted);
        // Emptied while the row is at hand: a pass of its own would read the whole level from memory once more.
        const WindowRow<P> source(level.pixels, y);
        P* gauss = source.data() + left;
        const int count = take(gauss, y, wanted);
        if (count >= 0)
            emptyPixels(gauss, width);
        return count;
    }

    template <class Wanted>
    int take(const P* gauss, int y, Wanted wanted)
    {
        bool holds = false;
        int count = 0;
        for (int i = 0; i < width; ++i) {
            if (!holdsData(gauss[i]))
                continue;
            holds = true;
            if (!wanted(gauss[i], left + i, shares[count]))
                continue;
            pixels[count] = gauss[i];
            columns[count++] = static_cast<int16_t>(i);
        }
        if (!holds)
            return -1;
        if (!level.isTop && count > 0)
            subtractExpansion(y, count);
        return count;
    }

    void subtractExpansion(int y, int count)
    {
        if constexpr (std::is_same_v<P, PixelHalf>) {
            if (laplaceFusion)
                return expandTaken(y, count, [this](PixelHalf& pixel, Float4 expanded) {
                    ExpandPixel16f::inplaceFusionPixel16(pixel, expanded, fusionWeights);
                });
        }
        expandTaken(y, count, [this](P& pixel, Float4 expanded) { expandSub(pixel, expanded, compand); });
    }

    template <class Operation>
    void expandTaken(int y, int count, Operation operation)
    {
        const Float4* expanded = expander.columns(y, {columns.data(), static_cast<size_t>(count)});
        const Float4 kept = level.poleRows.keptOfExpansion(y, level.pixels.height);
        for (int k = 0; k < count; ++k)
            operation(pixels[k], expanded[k] * kept);
    }

    RowExpander<P> expander;
    int left;
    int width;
    bool laplaceFusion;
    FusionWeights fusionWeights;
    bool emptiesRead;
    ColourCompander compand;
    TileRow<P> pixels;
    TileRow<int16_t> columns;
    TileRow<float> shares;
};

template <class P>
void mergeLine(const P* layer, int y, const trect tile, const LaplaceLevelData& level)
{
    const LockedRow<P> output(*level.output, y);
    P* result = output.data();
    withMergeRule<P>(level, y, [&](const auto& rule) {
        for (int x = tile.left; x < tile.right; ++x) {
            const P& pixel = layer[x - tile.left];
            if (!holdsData(pixel))
                continue;
            if (holdsData(result[x]))
                rule.merge(pixel, result[x], rule.share(pixel, result[x], x));
            else
                result[x] = pixel;
        }
    });
    claim(layer, y, tile, level);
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
            emptyPixels(held, tile.width());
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
    if constexpr (std::is_same_v<P, PixelHalf> && std::is_same_v<Sink, IntoResult>) {
        const LaplaceLevelData& level = layer.levels[index];
        if (!level.isTop && !level.claims && !rules.laplaceFusion && wideLevelKernelsAvailable())
            return mergeHalfTileWide(level, layer.levels[index + 1].pixels, tile, rules.emptiesRead);
    }
    LaplaceRows<P> rows(layer, index, tile, rules);
    for (int y = tile.top; y < tile.bottom; ++y) {
        if constexpr (std::is_same_v<Sink, IntoResult>) {
            // The result's row, and the mask's, are pinned only where the layer has pixels.
            if (!rows.holds(y))
                continue;
            const LockedRow<P> output(*rows.level.output, y);
            withMergeRule<P>(rows.level, y, [&](const auto& rule) { rows.mergeInto(y, output.data(), rule); });
        } else {
            sink(rows.row(y), y, tile, rows.level);
        }
    }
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

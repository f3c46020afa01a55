/*
 * Combines a tile of a finer pyramid level, in place, with the expansion of the coarser level, to
 * take differences, add them back or overwrite pixels. expandTile turns pixel type and operation
 * into template arguments, unless the wide path for half pixels has done the tile. expandRows then
 * chooses for each pixel between the expansion from all neighbours and the one from held pixels,
 * and writeExpandedPixel applies the operation. The fourth lane of an expansion tells along this
 * path whether any coarser pixel contributed.
 */
#include "render/pyramid/expansion.h"

#include "render/pyramid/expansion_wide.h"
#include "render/pyramid/level_pixel_wide.h"
#include "render/pyramid/row_expander.h"

#include <optional>
#include <vector>

namespace vlx::VxRenderer {
namespace {

template <class P>
void expandAdd(P& pixel, Float4 expanded, float gain)
{
    // For half and float pixels the expansion arrives companded and the stored difference is added
    // in that domain, so only the sum is linearised. Integer pixels ignore the gain.
    if constexpr (P::isFloating)
        storeColour(pixel, GammaConversions::linearise(expanded + gain * loadLevelPixel(pixel)));
    else
        storeColour(pixel, clamped(loadLevelPixel(pixel) + expanded, 0, maxLevelValue));
}

template <class P>
void expandSet(P& pixel, Float4 expanded, SetRule rule)
{
    // Only half and float pixels look at the rule; integer pixels are stored the same way under
    // all three.
    if constexpr (P::isFloating) {
        storeColour(pixel, expanded);
        if (rule != SetRule::coveredKeepAlpha)
            pixel.setOpaque();
    } else {
        storeColour(pixel, clamped(expanded, 0, maxLevelValue));
    }
}

/// Adds the expansion times `sign` as it is.
template <class P>
void expandPlain(P& pixel, Float4 expanded, float sign)
{
    const Float4 result = loadLevelPixel(pixel) + sign * expanded;
    // Plain results may be negative, so the integer range reaches below zero here, while expandAdd
    // and expandSet clamp from 0.
    storeColour(pixel, P::isFloating ? result : clamped(result, -maxLevelValue - 1, maxLevelValue));
}

template <class P, laplaceType operation>
void writeExpandedPixel(P& pixel, Float4 expanded, const ExpandPixelParameters& parameters,
                        const ColourCompander& compand)
{
    using enum laplaceType;
    // No coarser pixel was in reach, so there is nothing to combine and the pixel stays as it is.
    // Black at a pole still passes, because the pole factor leaves this lane alone.
    if (expanded[3] == 0)
        return;
    if constexpr (operation == Sub)
        expandSub(pixel, expanded, compand);
    else if constexpr (operation == Add || operation == AddInpaint)
        expandAdd(pixel, expanded, parameters.gain);
    else if constexpr (operation == Set)
        expandSet(pixel, expanded, parameters.setRule);
    else
        expandPlain(pixel, expanded, operation == AddPlain ? 1.0f : -1.0f);
}

/// The expansion of the held pixels of the coarser level, for the pixels of one row of the finer level, with the
/// kernel, the normalisation and the domain of a RowExpander.
template <class P>
class HeldExpansion {
public:
    // Keeps a reference to `coarser` and the bare `held` pointer, so both must outlive this
    // object. Integer pixels are not companded, whatever the caller asks.
    HeldExpansion(const LevelWindow& coarser, const uint8_t* held, bool compands)
        : coarser(coarser), held(held), compands(P::isFloating && compands)
    {
    }

    /// Selects row `y` of the finer level.
    void setRow(int y)
    {
        // The rows stay valid until the next call, and at() reads them, so setRow() has to come
        // first for each row.
        rows.clear();
        const auto addRow = [&](int row, float weight) {
            const int clamped = std::clamp(row, 0, coarser.height - 1);
            // A row outside the window is left out together with its weight.
            if (!coarser.hasRow(clamped))
                return;
            rows.push_back({WindowRow<const P>(coarser, clamped), held + size_t(clamped) * coarser.width, weight});
        };
        forEachExpansionTap(y, addRow);
    }

    /// For column `x` of the finer level; its fourth lane 0 where no held pixel is in reach.
    Float4 at(int x) const
    {
        Float4 sums{};
        const auto addColumn = [&](int column, float weight) {
            // Column -1 of a level 512 wide becomes 511 with wrap and 0 without.
            const int wrapped = coarser.wrap ? (column % coarser.width + coarser.width) % coarser.width
                                             : std::clamp(column, 0, coarser.width - 1);
            if (wrapped < coarser.extent.left || wrapped >= coarser.extent.right)
                return;
            for (const Row& row : rows) {
                const P& pixel = row.pixels[wrapped];
                // The 1 in the fourth lane gathers the weights that really contributed: pixels
                // weighing 0.5 and 0.25 leave 0.75 there, and none leave 0.
                if (row.held[wrapped] && holdsData(pixel))
                    sums += withFourth(loadLevelPixel(pixel), 1.0f) * (weight * row.weight);
            }
        };
        forEachExpansionTap(x, addColumn);
        Float4 expanded = normalisedExpansion<P>(sums);
        // Companding comes after filtering, so the weighted sum itself is formed from the values
        // as loaded.
        if (compands)
            GammaConversions::compandColours(&expanded, 1);
        return expanded;
    }

private:
    struct Row {
        WindowRow<const P> pixels;
        const uint8_t* held;
        float weight;
    };

    const LevelWindow& coarser;
    const uint8_t* held;
    bool compands;
    std::vector<Row> rows; ///< up to three, those of the kernel that the level has
};

template <class P, laplaceType operation>
[[gnu::flatten]] void expandRows(const LevelWindow& coarser, const LevelWindow& finer, const trect tile,
                                 const ExpandPixelParameters parameters)
{
    const bool setsEmptyPixels = operation == laplaceType::Set && parameters.setRule == SetRule::allMakeOpaque;
    const P hole = filledHole<P>();
    const ColourCompander compand;
    // Differences are taken and added back in the same domain, so Sub and both adding operations
    // must agree here; changing one alone would break the reconstruction. Set and the plain
    // operations work on linear values.
    constexpr bool companded =
        operation == laplaceType::Sub || operation == laplaceType::Add || operation == laplaceType::AddInpaint;
    RowExpander<P> expander(coarser, tile, companded ? FilterDomain::companded : FilterDomain::linear);
    const HeldAreas& held = parameters.held;
    std::optional<HeldExpansion<P>> fromHeld;
    if (held.finer)
        fromHeld.emplace(coarser, held.coarser, companded);
    for (int y = tile.top; y < tile.bottom; ++y) {
        const Float4* expanded = expander.row(y);
        const Float4 kept = parameters.poleRows.keptOfExpansion(y, finer.height);
        const WindowRow<P> row(finer, y);
        P* pixels = row.data() + tile.left;
        // The held bytes cover the whole level, not the tile, hence the offset by tile.left. The
        // product is formed in size_t because 50000 rows of 100000 columns would overflow an int.
        const uint8_t* heldRow = held.finer ? held.finer + size_t(y) * finer.width + tile.left : nullptr;
        if (heldRow)
            fromHeld->setRow(y);
        for (int x = 0; x < tile.width(); ++x) {
            if (heldRow && heldRow[x] && holdsData(pixels[x])) {
                // Where no held coarser pixel is in reach, the expansion from all neighbours steps
                // in; otherwise the zero lane would make writeExpandedPixel skip the pixel.
                const Float4 own = fromHeld->at(tile.left + x);
                writeExpandedPixel<P, operation>(pixels[x], (own[3] > 0 ? own : expanded[x]) * kept, parameters,
                                                 compand);
            } else if (holdsData(pixels[x]) || setsEmptyPixels) {
                writeExpandedPixel<P, operation>(pixels[x], expanded[x] * kept, parameters, compand);
            } else if constexpr (operation == laplaceType::AddInpaint) {
                // The hole value goes in first because the addition reads the pixel back. The pole
                // factor is not applied, so a filled pixel takes the expanded colour in pole rows
                // too.
                pixels[x] = hole;
                writeExpandedPixel<P, operation>(pixels[x], expanded[x], parameters, compand);
            }
        }
    }
}

} // namespace

void expandTile(const LevelWindow& coarser, const LevelWindow& finer, const trect& tile, laplaceType operation,
                const ExpandPixelParameters& parameters)
{
    // Held areas always take the generic path. When the wide function returns false it must have
    // left the tile untouched, since the generic path would otherwise combine the expansion a
    // second time.
    if (finer.pixelType() == PixelHalf::type && wideLevelKernelsAvailable() && !parameters.held.finer &&
        expandHalfTileWide(coarser, finer, tile, operation, parameters))
        return;
    // The type comes from the finer level alone, and the coarser one is read as the same type, so
    // both levels must share it.
    dispatchLevelPixel(finer.pixelType(), [&]<class P>(P) {
        switch (operation) {
            using enum laplaceType;
        case Sub:
        case SubMerge:
            return expandRows<P, Sub>(coarser, finer, tile, parameters);
        case Add:
            return expandRows<P, Add>(coarser, finer, tile, parameters);
        case Set:
            return expandRows<P, Set>(coarser, finer, tile, parameters);
        case AddInpaint:
            return expandRows<P, AddInpaint>(coarser, finer, tile, parameters);
        case AddPlain:
            return expandRows<P, AddPlain>(coarser, finer, tile, parameters);
        case SubPlain:
            return expandRows<P, SubPlain>(coarser, finer, tile, parameters);
        }
    });
}

} // namespace vlx::VxRenderer

#include "render/blend/stripes/stripe_collapse.h"

#include "color/internal_cms.h"
#include "render/blend/blender.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_tiles.h"

#include <span>

namespace vlx::VxRenderer {
namespace {

class StripeCollapse {
public:
    StripeCollapse(FmbHDRParams& pyramid, const CollapseRules& rules, const BlenderStatus& status)
        : levels(pyramid.levels), rules(rules), status(status)
    {
    }

    /// Rebuilds whole stripes of level `index` while the `coarseRows` finished rows of the next level allow, and after
    /// each lets the finer levels catch up.
    bool expandStripeRek(int index, int coarseRows)
    {
        LaplaceLevelData& level = levels[index];
        const int height = level.pixels.height;
        while (level.rowsDone < height) {
            const int end = std::min(level.rowsDone + rules.stripeRows, height);
            if (coarseRowsRead(index, end) > coarseRows)
                return true;
            if (index == 0)
                status.progress.report(static_cast<double>(level.rowsDone) / height);
            if (status.cancelled())
                return false;
            poleAdjustStripe(level, coarseRowsRead(index, level.rowsDone), coarseRowsRead(index, end));
            expandRows(index, {0, level.rowsDone, level.pixels.width, end});
            level.rowsDone = end;
            if (index > 0 && !expandStripeRek(index - 1, end))
                return false;
        }
        return !status.cancelled();
    }

private:
    /// The end of the coarser rows that the rows above `fineEnd` are expanded from.
    int coarseRowsRead(int index, int fineEnd) const
    {
        return fineEnd == 0 ? 0 : std::min((fineEnd - 1) / 2 + 2, levels[index + 1].pixels.height);
    }

    void expandRows(int index, const trect& rows) const
    {
        const auto expandTile = [&](const trect& tile) {
            if (!status.cancelled())
                rules.expandTile(index, tile);
        };
        forEachTile(rows, expandTile, status.progress.callback);
    }

    /// Adjusts those of the coarser rows `first` .. `last` - 1 that lie in a pole zone.
    void poleAdjustStripe(const LaplaceLevelData& level, int first, int last) const
    {
        StreamImage& coarser = *levels[level.index + 1].pixels.image;
        const auto adjust = [&](int y, Pole pole, int rowsFromPole, float radius) {
            if (radius > 0 && static_cast<float>(rowsFromPole) <= radius)
                rules.adjustPoleRow(coarser, y, pole, rowsFromPole / (static_cast<int>(radius) + 1.5));
        };
        for (int y = first; y < last; ++y) {
            adjust(y, Pole::north, y, level.northRadius);
            adjust(y, Pole::south, coarser.height() - 1 - y, level.southRadius);
        }
    }

    std::vector<LaplaceLevelData>& levels;
    const CollapseRules& rules;
    const BlenderStatus& status;
};

template <class P>
P fillPixel(const BlenderOptions& options, bool isLevelZero)
{
    if constexpr (P::isFloating) {
        // A coarse preview level must be covered everywhere, or the finer levels would smear the picture over the gaps.
        const Float4 colour = loadLevelPixel(completionPixel(options));
        return floatingPixel<P>(isLevelZero ? colour : withFourth(colour, 1.0f));
    } else {
        return std::bit_cast<P>(options.completionColor);
    }
}

} // namespace

bool collapseInStripes(FmbHDRParams& pyramid, int startLevel, const CollapseRules& rules, BlenderStatus& status)
{
    if (startLevel < 0)
        return true;
    status.progress.offset = 0.9;
    status.progress.scale = 0.1;
    return StripeCollapse(pyramid, rules, status)
        .expandStripeRek(startLevel, pyramid.levels[startLevel + 1].pixels.height);
}

int collapseStripeRows(const BlenderOptions& options, const LevelWindow& level0, int stackSize)
{
    return options.stripeMode ? stripeHeight(options, level0.width, level0.height, stackSize) : level0.height;
}

[[gnu::flatten]] void finishCollapsedTile(const LaplaceLevelData& level, const trect& tile,
                                          const BlenderOptions& options)
{
    const bool fillsGaps = options.fillGaps == tInpaintMethod::completionColor;
    const bool isLevelZero = level.index == 0;
    dispatchLevelPixel(level.pixels.pixelType(), [&]<class P>(P) {
        const P fill = fillPixel<P>(options, isLevelZero);
        for (int y = tile.top; y < tile.bottom; ++y) {
            const WindowRow<P> row(level.pixels, y);
            for (P& pixel : std::span(row.data() + tile.left, tile.width())) {
                if (!holdsData(pixel))
                    pixel = fillsGaps ? fill : pixel;
                else if (P::isFloating || isLevelZero)
                    convertLevelZero(pixel);
            }
        }
    });
}

void finishSingleLevel(const FmbHDRParams& pyramid, const BlenderOptions& options)
{
    const LaplaceLevelData& level = pyramid.levels.front();
    forEachTile(level.pixels.bounds(), [&](const trect& tile) { finishCollapsedTile(level, tile, options); });
}

PixelFloat completionPixel(const BlenderOptions& options)
{
    PixelFloat pixel{};
    colourEngine(options).transformToInternal(options.completionColor, pixel);
    pixel.setOpacity(options.completionColor.opacity());
    return pixel;
}

} // namespace vlx::VxRenderer

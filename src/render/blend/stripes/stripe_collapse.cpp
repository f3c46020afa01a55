#include "render/blend/stripes/stripe_collapse.h"

#include "color/internal_cms.h"
#include "render/blend/blender.h"
#include "render/pyramid/level_pixel.h"
#include "render/pyramid/level_tiles.h"

#include <span>

namespace vlx::VxRenderer {
namespace {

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

StripeCollapse::StripeCollapse(FmbHDRParams& pyramid, int startLevel, const CollapseRules& rules,
                               const BlenderStatus& status)
    : levels_(pyramid.levels), startLevel_(startLevel), rules_(rules), status_(status)
{
}

bool StripeCollapse::advance(std::span<const int> finalRows, bool reportsProgress)
{
    if (startLevel_ < 0)
        return true;
    finalRows_ = finalRows;
    reportsProgress_ = reportsProgress;
    heldBack_ = false;
    for (size_t index = 0; index < levels_.size(); ++index)
        heldBack_ |= finalRows[index] < levels_[index].pixels.height;
    const int coarsest = startLevel_ + 1;
    return expandStripeRek(startLevel_, std::min(finalRows[coarsest], levels_[coarsest].pixels.height));
}

/// Rebuilds whole stripes of level `index` while the `coarseRows` finished rows of the next level and the merged rows
/// of its own allow, and after each lets the finer levels catch up.
bool StripeCollapse::expandStripeRek(int index, int coarseRows)
{
    LaplaceLevelData& level = levels_[index];
    const int height = level.pixels.height;
    while (level.rowsDone < height) {
        int end = std::min({level.rowsDone + rules_.stripeRows, height, finalRows_[index]});
        // While the coarser levels are held back too, a whole stripe may be long in coming.
        if (heldBack_ && coarseRows < levels_[index + 1].pixels.height)
            end = std::min(end, 2 * coarseRows - 2);
        if (end <= level.rowsDone || coarseRowsRead(index, end) > coarseRows)
            break;
        if (index == 0 && reportsProgress_)
            status_.progress.report(static_cast<double>(level.rowsDone) / height);
        if (status_.cancelled())
            return false;
        poleAdjustStripe(level, coarseRowsRead(index, level.rowsDone), coarseRowsRead(index, end));
        expandRows(index, {0, level.rowsDone, level.pixels.width, end});
        level.rowsDone = end;
        if (index > 0 && !expandStripeRek(index - 1, end))
            return false;
    }
    // A finer level that its own merged rows held back may go on from what is rebuilt here, even when this level
    // cannot.
    if (index > 0 && levels_[index - 1].rowsDone < finalRows_[index - 1] && !expandStripeRek(index - 1, level.rowsDone))
        return false;
    return !status_.cancelled();
}

/// The end of the coarser rows that the rows above `fineEnd` are expanded from.
int StripeCollapse::coarseRowsRead(int index, int fineEnd) const
{
    return fineEnd == 0 ? 0 : std::min((fineEnd - 1) / 2 + 2, levels_[index + 1].pixels.height);
}

void StripeCollapse::expandRows(int index, const trect& rows) const
{
    // Under a memory limit, rows that the blend merged into have often gone to the swap files since; they come back
    // side by side rather than block by block as the tiles reach them.
    const auto bringIn = [](const LevelWindow& level, int first, int end) {
        level.image->bringIn(first - level.firstStoredRow, end - level.firstStoredRow);
    };
    bringIn(levels_[index].pixels, rows.top, rows.bottom);
    bringIn(levels_[index + 1].pixels, rows.top / 2 - 2, coarseRowsRead(index, rows.bottom));
    const auto expandTile = [&](const trect& tile) {
        if (!status_.cancelled())
            rules_.expandTile(index, tile);
    };
    forEachTile(rows, expandTile, status_.progress.callback);
}

/// Adjusts those of the coarser rows `first` .. `last` - 1 that lie in a pole zone.
void StripeCollapse::poleAdjustStripe(const LaplaceLevelData& level, int first, int last) const
{
    StreamImage& coarser = *levels_[level.index + 1].pixels.image;
    const auto adjust = [&](int y, Pole pole, int rowsFromPole, float radius) {
        if (radius > 0 && static_cast<float>(rowsFromPole) <= radius)
            rules_.adjustPoleRow(coarser, y, pole, rowsFromPole / (static_cast<int>(radius) + 1.5));
    };
    for (int y = first; y < last; ++y) {
        adjust(y, Pole::north, y, level.northRadius);
        adjust(y, Pole::south, coarser.height() - 1 - y, level.southRadius);
    }
}

bool collapseInStripes(FmbHDRParams& pyramid, int startLevel, const CollapseRules& rules, BlenderStatus& status)
{
    if (startLevel < 0)
        return true;
    status.progress.offset = 0.9;
    status.progress.scale = 0.1;
    std::vector<int> everything;
    everything.reserve(pyramid.levels.size());
    for (const LaplaceLevelData& level : pyramid.levels)
        everything.push_back(level.pixels.height);
    return StripeCollapse(pyramid, startLevel, rules, status).advance(everything, /*reportsProgress=*/true);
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

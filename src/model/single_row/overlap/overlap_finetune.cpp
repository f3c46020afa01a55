/*
 * Finds out how far the right image's content is displaced against the left one's in different
 * places of an overlap. The search cuts the overlap in two recursively. A coarse comparison on
 * reduced copies corrects the offset that a half inherits, and a tile that is not divided further
 * gets a fine search and is appended to the overlap's tiles. Where structure is missing or the
 * comparison fails, the offset reached so far stands. The images themselves are left alone, since
 * the comparisons work on embossed copies.
 */
#include "model/single_row/overlap/overlap.h"

#include "model/engine/engine_progress.h"
#include "model/single_row/alignment/image_compare.h"
#include "photo/pano_image.h"

namespace vlx::singlerow {
namespace {

using Side = Overlap::Side;

/// Reduced and embossed copies of what the two images show in a tile.
struct TilePair {
    std::unique_ptr<PanoImage> left;
    std::unique_ptr<PanoImage> right;

    /// How much structure the plainer of the two has.
    double minDetail() const
    {
        // The strongest channel counts, so structure in a single colour is enough. The histograms
        // must have been calculated after embossing, as tileImages does.
        const auto detail = [](const PanoImage& image) {
            const auto& ch = image.histogram.ch;
            return std::max({ch[Histogram::red].sdev, ch[Histogram::green].sdev, ch[Histogram::blue].sdev});
        };
        return std::min(detail(*left), detail(*right));
    }

    bool isDark() const
    {
        const auto dark = [](const PanoImage& image) {
            const auto& ch = image.histogram.ch;
            // The three channel means must average less than 128, and the pair is dark only if
            // this holds for both images.
            return ch[Histogram::red].mean + ch[Histogram::green].mean + ch[Histogram::blue].mean < 3 * 128;
        };
        return dark(*left) && dark(*right);
    }
};

/// Halves an overlap again and again. Each half starts from its parent's offset and searches around it, on copies
/// that are reduced less the smaller it gets.
class TileSearch {
public:
    TileSearch(Overlap& overlap, bool reportProgress)
        : overlap_(overlap), reportProgress_(reportProgress), brightnessShift_(halfBrightnessDifference())
    {
    }

    void run()
    {
        constexpr int firstRadius = 16;
        // The radius given here matters only when the overlap is not divided at all; a half gets
        // its own reduction as radius.
        divide({{0, 0, overlap_.width, overlap_.height}, {}}, firstRadius, /*depth=*/0);
    }

private:
    // Means of 140 on the left and 120 on the right give 10. Taking 10 from the left copy and
    // adding 10 to the right one brings both to 130. Histogram levels have 8 bits, so 16-bit
    // pixels need the value times 256.
    int halfBrightnessDifference() const
    {
        const auto meanGrey = [this](const PanoImage* image, Side side) {
            Histogram histogram(image);
            histogram.calculate(_CircularCrop{}, overlap_.areaIn(side));
            return histogram.ch[Histogram::grey].mean;
        };
        const int levels = int((meanGrey(overlap_.left, Side::left) - meanGrey(overlap_.right, Side::right)) / 2);
        return overlap_.left->pixelType() == tPixelType::rgba16 ? levels * 256 : levels;
    }

    TilePair tileImages(const _tileoffset& tile, tpoint margin, int reduction) const
    {
        const auto cut = [&](const PanoImage* image, Side side, tpoint share, int brightness) {
            const trect origin = overlap_.areaIn(side);
            trect area{tile.tile.left - margin.x, tile.tile.top - margin.y, tile.tile.right + margin.x,
                       tile.tile.bottom + margin.y};
            // The margin is added on all four sides, so that a shifted window still finds pixels
            // in the copy.
            trectTranslate(area, origin.left + share.x, origin.top + share.y);
            auto copy = image->scale2tile(area, reduction, brightness);
            copy->emboss();
            copy->histogram.calculate(_CircularCrop{}, nullptr);
            return copy;
        };
        // Both cuts follow the present offset, so the searches look for what remains of the
        // displacement and not for the whole of it.
        const tpoint share = overlap_.leftShare(tile.tile, tile.offset);
        return {cut(overlap_.left, Side::left, share, -brightnessShift_),
                cut(overlap_.right, Side::right, share - tile.offset, brightnessShift_)};
    }

    void divide(const _tileoffset& tile, int radius, int depth)
    {
        const trect& area = tile.tile;
        // The longer side decides. With a minimum of 16, a side of 32 is still halved and one of
        // 31 is not. A maximum depth of 6 allows at most 64 tiles.
        if (std::max(area.width(), area.height()) / 2 < minSize_ || depth >= Overlap::vals[Overlap::maxDepth])
            return finishLeaf(tile, radius);

        const bool splitColumns = area.width() >= area.height();
        trect first = area, second = area;
        if (splitColumns)
            first.right = second.left = area.left + area.width() / 2;
        else
            first.bottom = second.top = area.top + area.height() / 2;

        for (const trect& half : {first, second}) {
            const int reduction = reductionFor(std::min(half.width(), half.height()), minSize_);
            const tpoint shift = coarseShift({half, tile.offset}, reduction, depth, splitColumns);
            // The shift was found on reduced copies and is scaled back to full pixels: at a
            // reduction of 4, a shift of (2, -1) changes the offset by (-8, 4). It is subtracted
            // because the right image is cut at the left share less the offset. The reduction is
            // also the uncertainty that remains, and so becomes the next radius.
            divide({half, tile.offset - shift * reduction}, reduction, depth + 1);
        }
    }

    /// In reduced pixels; zero when the tile has too little structure or too few pixels in common.
    tpoint coarseShift(const _tileoffset& tile, int reduction, int depth, bool splitColumns) const
    {
        const auto part = [](int length, int divisor) { return std::max(1, length / divisor); };
        const int percent = Overlap::vals[Overlap::searchPercent];
        // For a tile of 300 x 200 made by a column cut at depth 0, with 66 percent and a reduction
        // of 4, the margin is 198 x 132 and the size 49 x 33. The range is then 49 / 4 = 12 across
        // and 33 / 3 / 4 = 2 down. The lower limit of 1 in part() keeps tiny tiles from having an
        // empty range.
        const tpoint margin{part(tile.tile.width() * percent, 100), part(tile.tile.height() * percent, 100)};
        const tpoint size{part(margin.x, reduction), part(margin.y, reduction)};

        // Large tiles are close to the global alignment, and a half moves mainly in the direction of its cut.
        const int caution = depth == 0 ? 4 : depth == 1 ? 2 : 1;
        const tpoint range{part(splitColumns ? size.x : part(size.x, 3), caution),
                           part(splitColumns ? part(size.y, 3) : size.y, caution)};

        const TilePair pair = tileImages(tile, margin, reduction);
        // Dark pairs get a second chance through doubled detail. With a minimum of 9, a detail of
        // 6 counts as 12 and is searched, while 4 counts as 8 and leaves the parent's offset.
        const bool dark = pair.minDetail() < minDetail_ && pair.isDark();
        const double detail = pair.minDetail() * (dark ? 2 : 1);
        if (detail <= minDetail_)
            return {};

        const auto score = [&](tpoint shift) {
            // The shift is divided between the two windows, so that neither has to go the whole
            // way into its margin. A shift of 5 places them at -2 and 3.
            const tpoint inLeft{-(shift.x / 2), -(shift.y / 2)};
            return ImageCompare::tile_compare(*pair.left, *pair.right, inLeft, inLeft + shift, size, int(detail), dark);
        };
        // If the tile cannot be compared even where it lies, the whole search is spared.
        if (score({}) >= ImageCompare::unusableTile)
            return {};
        BestShift best{ImageCompare::unusableTile};
        for (int y = -range.y; y < range.y; ++y)
            for (int x = -range.x; x < range.x; ++x)
                best.consider(score({x, y}), {x, y});
        return best.shift;
    }

    /// Tries the eight neighbouring offsets at steps that halve down to one pixel.
    void finishLeaf(_tileoffset tile, int radius)
    {
        constexpr double worstAcceptable = 750;
        // A radius of 16 gives steps of 8, 4, 2 and 1, which together reach 15 pixels. The copies
        // are reduced by the step, so a shift of one reduced pixel is one step. A radius of 1
        // leaves nothing to search.
        for (int step = radius / 2; step >= 1; step /= 2) {
            const TilePair pair = tileImages(tile, {step, step}, step);
            if (pair.minDetail() <= minDetail_)
                break;
            BestShift best{worstAcceptable};
            for (int y = -1; y <= 1; ++y)
                for (int x = -1; x <= 1; ++x)
                    best.consider(ImageCompare::compare(*pair.left, *pair.right, {x, y}), {x, y});
            // No neighbour is good enough, so finer steps are given up and the offset from the
            // earlier ones is kept.
            if (best.score >= worstAcceptable)
                break;
            tile.offset = tile.offset + best.shift * step;
        }

        // Only undivided tiles arrive here. Together they cover the overlap without gaps, so the
        // share of finished area climbs to 1.
        overlap_.tiles.push_back(tile);
        areaDone_ += double(tile.tile.width()) * tile.tile.height();
        if (reportProgress_)
            showProgress(areaDone_ / overlap_.width / overlap_.height);
    }

    // Has to be declared before brightnessShift_, whose initial value is computed from it; members
    // are initialised in the order of their declaration.
    Overlap& overlap_;
    const bool reportProgress_;
    const int brightnessShift_; ///< taken from the left image and given to the right one
    // At least 1, so that a preference of 0 cannot ask for tiles without pixels.
    const int minSize_ = std::max(1, Overlap::vals[Overlap::minTileSize]);
    const int minDetail_ = Overlap::vals[Overlap::minTileDetail];
    double areaDone_ = 0;
};

} // namespace

void Overlap::FineTune(bool progress)
{
    tiles.clear();
    right->info.overlapBlended = false;
    if (isEmpty())
        return;
    try {
        // Tiles are appended as they are finished, so those found before memory ran out are kept.
        TileSearch(*this, progress).run();
    } catch (const std::bad_alloc&) {
        // Where there are no tiles the global alignment stands.
    }
}

} // namespace vlx::singlerow

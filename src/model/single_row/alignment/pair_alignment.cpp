#include "model/single_row/alignment/pair_alignment.h"

#include "model/single_row/alignment/image_compare.h"
#include "photo/options/global_config.h"
#include "photo/pano_image.h"

namespace vlx::singlerow {
namespace {

constexpr double aboveAnyScore = ImageCompare::worstScore + 3;

double contrastOf(PanoImage& image)
{
    image.histogram.calculate(_CircularCrop{}, nullptr);
    const auto& ch = image.histogram.ch;
    return ch[Histogram::red].sdev + ch[Histogram::green].sdev + ch[Histogram::blue].sdev;
}

/// Calls `visit` with every allowed position of the second image's corner in the first, to its right or, with `below`,
/// beneath it, where the sides that meet share up to `mostOverlap` percent.
template <class Visit>
void forEachPlacement(const PanoImage& first, const PanoImage& second, bool below, const PairSearchLimits& limits,
                      int mostOverlap, Visit visit)
{
    // The images overlap along the row by a share of the sides that meet, and may be offset across it.
    const auto along = [below](const PanoImage& image) { return below ? image.height() : image.width(); };
    const auto across = [below](const PanoImage& image) { return below ? image.width() : image.height(); };
    const auto place = [below](int alongRow, int acrossRow) {
        return below ? tpoint{acrossRow, alongRow} : tpoint{alongRow, acrossRow};
    };

    const int shorter = std::min(along(first), along(second));
    const int minOverlap = shorter * limits.minOverlap / 100;
    const int maxOverlap = std::max(shorter * mostOverlap / 100, minOverlap + 1);

    // The narrower image lies within the span of the wider one, up to a slack beyond either end: a scan of a page's
    // foot may be as wide as the page, its head cut narrower, or the other way round.
    const int slack = std::min(across(first), across(second)) * limits.maxOffset / 100;
    const int difference = across(first) - across(second);
    const int firstOffset = std::min(difference, 0) - slack;
    const int lastOffset = std::max({difference + slack, slack, firstOffset + 1});

    for (int offset = firstOffset; offset < lastOffset; ++offset)
        for (int overlap = minOverlap; overlap < maxOverlap; ++overlap)
            visit(place(along(first) - overlap - 1, offset));
}

/// Tries every allowed position of the second image's corner in the first, to its right or, with `below`, beneath it.
BestShift exhaustiveSearch(const PanoImage& first, const PanoImage& second, bool below, const PairSearchLimits& limits)
{
    const int corner = (below ? first.height() : first.width()) - 2;
    BestShift best{aboveAnyScore, below ? tpoint{0, corner} : tpoint{corner, 0}};
    forEachPlacement(first, second, below, limits, limits.maxOverlap, [&](tpoint position) {
        best.consider(ImageCompare::std_compare(first, second, position, /*withSpread=*/false), position);
    });
    return best;
}

/// The best of `position` and its eight neighbours `step` pixels away.
tpoint refined(const PanoImage& left, const PanoImage& right, tpoint position, int step, bool withSpread)
{
    const int overlap = left.width() - position.x;
    const auto leftStrip = left.scale2tile({position.x - step, 0, left.width() + step, left.height()}, step, 0);
    const auto rightStrip = right.scale2tile({-step, 0, overlap + step, right.height()}, step, 0);

    const int row = position.y / step;
    BestShift best{aboveAnyScore, {0, row}};
    for (int y = row - 1; y <= row + 1; ++y)
        for (int x = -1; x <= 1; ++x)
            best.consider(ImageCompare::std_compare(*leftStrip, *rightStrip, {x, y}, withSpread), {x, y});
    return tpoint{position.x / step + best.shift.x, best.shift.y} * step;
}

} // namespace

ReducedPair::ReducedPair(const PanoImage& leftImage, const PanoImage& rightImage, int smallestSide)
    : reduction(
          reductionFor(std::min(leftImage.dimension().shorterSide, rightImage.dimension().shorterSide), smallestSide)),
      left(leftImage.scale(reduction, /*to8bit=*/true, /*roundUp=*/false)),
      right(rightImage.scale(reduction, /*to8bit=*/true, /*roundUp=*/false)),
      contrast(contrastOf(*left) + contrastOf(*right))
{
    left->emboss();
    right->emboss();
}

void alignImage(const PanoImage& left, PanoImage& right, const PairSearchLimits& limits)
{
    constexpr double highContrast = 300;

    const ReducedPair pair(left, right, _CONFIG::pairSearchImageSize);
    tpoint position = exhaustiveSearch(*pair.left, *pair.right, /*below=*/false, limits).shift * pair.reduction;
    for (int step = pair.reduction / 2; step >= 1; step /= 2)
        position = refined(left, right, position, step, pair.contrast > highContrast);

    right.info.overlapWidth = left.width() - position.x;
    right.info.offsetY = position.y;
    right.info.overlapCheckPending = true;
}

double arrangementFit(const PanoImage& first, const PanoImage& second, bool below, const PairSearchLimits& limits)
{
    // Scans laid down twice along one edge of the page may share nearly all of that side.
    constexpr int nearlyAll = 97;

    const ReducedPair pair(first, second, _CONFIG::pairSearchImageSize);
    double best = 0;
    const int mostOverlap = below ? nearlyAll : limits.maxOverlap;
    forEachPlacement(*pair.left, *pair.right, below, limits, mostOverlap, [&](tpoint position) {
        best = std::max(best, ImageCompare::correlation(*pair.left, *pair.right, position));
    });
    return best;
}

} // namespace vlx::singlerow

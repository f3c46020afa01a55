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

/// Tries every allowed position of the right image's corner in the left image.
tpoint exhaustiveSearch(const PanoImage& left, const PanoImage& right)
{
    const int narrower = std::min(left.width(), right.width());
    const int minOverlap = narrower * globalConfig.minOverlap / 100;
    const int maxOverlap = std::max(narrower * globalConfig.maxOverlap / 100, minOverlap + 1);

    const int slack = std::min(left.height(), right.height()) * globalConfig.maxVertOffset / 100;
    const int lowest = left.height() - right.height() + slack;
    const int firstY = std::min(lowest, -slack);
    const int lastY = std::max({lowest, -slack, firstY + 1});

    BestShift best{aboveAnyScore, {left.width() - 2, 0}};
    for (int y = firstY; y < lastY; ++y) {
        for (int overlap = minOverlap; overlap < maxOverlap; ++overlap) {
            const tpoint position{left.width() - overlap - 1, y};
            best.consider(ImageCompare::std_compare(left, right, position, /*withSpread=*/false), position);
        }
    }
    return best.shift;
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

void alignImage(const PanoImage& left, PanoImage& right)
{
    constexpr double highContrast = 300;

    const ReducedPair pair(left, right, _CONFIG::pairSearchImageSize);
    tpoint position = exhaustiveSearch(*pair.left, *pair.right) * pair.reduction;
    for (int step = pair.reduction / 2; step >= 1; step /= 2)
        position = refined(left, right, position, step, pair.contrast > highContrast);

    right.info.overlapWidth = left.width() - position.x;
    right.info.offsetY = position.y;
    right.info.overlapCheckPending = true;
}

} // namespace vlx::singlerow

#include "model/single_row/alignment/pair_alignment.h"

#include "core/threads/thread_pool.h"
#include "model/single_row/alignment/image_compare.h"
#include "model/single_row/alignment/scan_light.h"
#include "photo/options/global_config.h"
#include "photo/pano_image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace vlx::singlerow {
namespace {

constexpr double aboveAnyScore = ImageCompare::worstScore + 3;
// The reduced copies sample a period of a few pixels at another phase at every place, so the true place may score up to
// about three times the best one.
constexpr double nearlyAsGood = 2;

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

/// The places of the second image's corner in the first, to its right, that fit nearly as well as the best one: the
/// best first, then the lowest scores among the others that are lower than all their neighbours, and the best few of
/// those that share at least twice as much as any before them, at most `most`. A page whose print repeats every few
/// pixels of the reduced copies, as a table's rows do, fits about as well one period off; only a finer look tells them
/// apart.
std::vector<BestShift> nearlyBestPlaces(const PanoImage& left, const PanoImage& right, const PairSearchLimits& limits,
                                        size_t most)
{
    std::map<std::pair<int, int>, double> scores;
    BestShift best{aboveAnyScore, tpoint{left.width() - 2, 0}};
    forEachPlacement(left, right, /*below=*/false, limits, limits.maxOverlap, [&](tpoint position) {
        const double score = ImageCompare::std_compare(left, right, position, /*withSpread=*/false);
        if (most > 1)
            scores[{position.x, position.y}] = score;
        best.consider(score, position);
    });
    std::vector<BestShift> places{best};
    if (best.score >= aboveAnyScore)
        return places;
    std::vector<BestShift> others;
    for (const auto& [at, score] : scores) {
        if (tpoint{at.first, at.second} == best.shift)
            continue;
        bool lowest = true;
        for (int dy = -1; dy <= 1 && lowest; ++dy)
            for (int dx = -1; dx <= 1 && lowest; ++dx) {
                const auto neighbour = scores.find({at.first + dx, at.second + dy});
                lowest = (dx == 0 && dy == 0) || neighbour == scores.end() || neighbour->second > score;
            }
        if (lowest)
            others.push_back({score, {at.first, at.second}});
    }
    std::ranges::sort(others, {}, &BestShift::score);
    for (const BestShift& other : others)
        if (places.size() < most && other.score <= best.score * (1 + nearlyAsGood))
            places.push_back(other);
    // Narrow strips of blank paper or empty boxes, as a calendar's or a form's, differ by little more than the grain
    // wherever they fall, while the print of the true overlap differs as well by how the reduced copies sample it,
    // which may come to more than the bar above such strips. So the places that share at least twice as much as any
    // of them are judged too, whatever their scores: where one is wrong, it agrees clearly worse at full size. Where
    // the print repeats across the row and down it as well, as a ledger's columns of figures and ruled bands do, a
    // place a column or a band off fits the reduced copies about as well as the true one, and may fit a little
    // better: the best few are judged, as far as they fit nearly as well as the best of them.
    constexpr size_t mostWider = 8;
    const auto shared = [&left](const BestShift& place) { return left.width() - place.shift.x; };
    const int widest = shared(*std::ranges::max_element(places, {}, shared));
    size_t wider = 0;
    for (const BestShift& other : others) {
        if (places.size() >= most || wider >= mostWider)
            break;
        if (other.score >= aboveAnyScore || shared(other) < 2 * widest)
            continue;
        if (wider > 0 && other.score > places[places.size() - wider].score * (1 + nearlyAsGood))
            break;
        places.push_back(other);
        ++wider;
    }
    return places;
}

/// Block averages of two neighbours at one step of a refinement, each with an empty block before and after: of the
/// left one from column `from` on, of the right one up to column `to`. `from` is a multiple of `step`.
struct BlockCopies {
    BlockCopies(const PanoImage& leftImage, const PanoImage& rightImage, int step, int from, int to)
        : step(step), from(from), leftWidth(leftImage.width()),
          left(leftImage.scale2tile({from - step, 0, leftImage.width() + step, leftImage.height()}, step, 0)),
          right(rightImage.scale2tile({-step, 0, to + step, rightImage.height()}, step, 0))
    {
    }

    int step, from, leftWidth;
    std::unique_ptr<PanoImage> left, right;
};

/// The best of `position` and its eight neighbours `copies.step` pixels away, where `position.x` is a multiple of the
/// step at or beyond `copies.from`.
tpoint refined(const BlockCopies& copies, tpoint position, bool withSpread)
{
    const int step = copies.step;
    const int column = (position.x - copies.from) / step;
    // The right image is compared as far as the overlap reaches and a block beyond, wherever the copies reach further.
    const int rightBlocks = (copies.leftWidth - position.x + 2 * step) / step;

    const int row = position.y / step;
    BestShift best{aboveAnyScore, {0, row}};
    for (int y = row - 1; y <= row + 1; ++y)
        for (int x = -1; x <= 1; ++x) {
            const trect within{0, 0, column + x + rightBlocks, copies.left->height()};
            best.consider(ImageCompare::std_compare(*copies.left, *copies.right, {column + x, y}, withSpread, within),
                          {x, y});
        }
    return tpoint{position.x / step + best.shift.x, best.shift.y} * step;
}

/// How unlike itself the print about a place of the right image in the left one is, `apart` further along: each scan
/// is laid over itself that far on, over the overlap at `place` and as far again beyond it as `apart` reaches, the left
/// one before the overlap and the right one after it. The less of the two is unexplained: from 0, where either repeats
/// there, up to 2. 0 also where too little of a scan is left to tell.
double leastUnlikeItself(const PanoImage& left, const PanoImage& right, tpoint place, tpoint apart)
{
    const int shared = left.width() - place.x;
    const auto leftPart = left.scale2tile({std::max(0, place.x - apart.x), 0, left.width(), left.height()}, 1, 0);
    const auto rightPart = right.scale2tile({0, 0, std::min(right.width(), shared + apart.x), right.height()}, 1, 0);
    const auto unlike = [apart](const PanoImage& part) {
        const double correlation = ImageCompare::correlation(part, part, apart);
        return correlation == 0 ? 0 : 1 - correlation;
    };
    return std::min(unlike(*leftPart), unlike(*rightPart));
}

/// The grey values of a scan as ImageCompare::correlation() sums them, softened by a binomial filter of five taps
/// each way, and -1 where it or a pixel beside it shows nothing. The filter takes out how differently two scans
/// sample a thin line that falls between their pixels.
class SoftGreyScan {
public:
    explicit SoftGreyScan(const PanoImage& scan) : width(scan.width()), height(scan.height())
    {
        constexpr int taps[] = {1, 4, 6, 4, 1};
        const auto copy = scan.scale2tile(scan.bounds(), 1, 0);
        std::vector<int> grey(size_t(width) * size_t(height)), across(grey.size());
        for (int y = 0; y < height; ++y) {
            const Pixel8* row = copy->row<Pixel8>(y);
            for (int x = 0; x < width; ++x)
                grey[index(x, y)] = row[x].isEmpty() ? -1 : row[x][0] + row[x][1] + row[x][2];
        }
        const auto filtered = [&](const std::vector<int>& from, int x, int y, int stepX, int stepY) {
            int sum = 0;
            for (int k = -2; k <= 2; ++k) {
                const int u = x + k * stepX, v = y + k * stepY;
                if (u < 0 || v < 0 || u >= width || v >= height || from[index(u, v)] < 0)
                    return -1;
                sum += taps[k + 2] * from[index(u, v)];
            }
            return sum;
        };
        constexpr int weight = 16 * 16;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                across[index(x, y)] = filtered(grey, x, y, 1, 0);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const int value = filtered(across, x, y, 0, 1);
                grey[index(x, y)] = value < 0 ? -1 : value / weight;
            }
        values_ = std::move(grey);
    }

    int at(int x, int y) const { return values_[index(x, y)]; }
    const int* row(int y) const { return values_.data() + index(0, y); }

    const int width, height;

private:
    size_t index(int x, int y) const { return size_t(y) * size_t(width) + size_t(x); }

    std::vector<int> values_;
};

/// Sums of paired grey values, as ImageCompare::correlation() takes them.
struct PairedGreys {
    double count = 0, sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;

    PairedGreys& operator+=(const PairedGreys& more)
    {
        count += more.count;
        sumA += more.sumA;
        sumB += more.sumB;
        sumAA += more.sumAA;
        sumBB += more.sumBB;
        sumAB += more.sumAB;
        return *this;
    }

    /// 1 less the correlation; 1 where too little is paired or either side is all one value.
    double unexplained() const
    {
        // Below this spread of grey values (in 8-bit codes, times three channels) the area is taken for blank.
        constexpr double blankSpread = 3.0;
        if (count < 2)
            return 1;
        const double varianceA = sumAA / count - (sumA / count) * (sumA / count);
        const double varianceB = sumBB / count - (sumB / count) * (sumB / count);
        if (varianceA < blankSpread * blankSpread || varianceB < blankSpread * blankSpread)
            return 1;
        return 1 - (sumAB / count - (sumA / count) * (sumB / count)) / std::sqrt(varianceA * varianceB);
    }
};

/// The pairs of `area` of `left` with what lies `shift` further on in `right`, of every `stride`-th column of every
/// `stride`-th row of the area from its top-left corner on.
PairedGreys pairedIn(const SoftGreyScan& left, const SoftGreyScan& right, const trect& area, tpoint shift, int stride)
{
    // The first multiple of the stride from `from` on at or beyond `limit`.
    const auto onGrid = [stride](int from, int limit) {
        return limit <= from ? from : from + (limit - from + stride - 1) / stride * stride;
    };
    const int left0 = onGrid(area.left, -shift.x), right0 = std::min(area.right, right.width - shift.x);
    const int top0 = onGrid(area.top, -shift.y), bottom0 = std::min(area.bottom, right.height - shift.y);
    // Whole numbers summed exactly, however the pairs are counted.
    int64_t count = 0, sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (int y = top0; y < bottom0; y += stride) {
        const int* a = left.row(y);
        const int* b = right.row(y + shift.y);
        for (int x = left0; x < right0; x += stride) {
            const int64_t va = a[x], vb = b[x + shift.x];
            if (va < 0 || vb < 0)
                continue;
            ++count;
            sumA += va;
            sumB += vb;
            sumAA += va * va;
            sumBB += vb * vb;
            sumAB += va * vb;
        }
    }
    return {double(count), double(sumA), double(sumB), double(sumAA), double(sumBB), double(sumAB)};
}

/// What unexplainedTurningBack() finds, and whether the tiles of the overlap followed the scans' turn.
struct SoftenedMisfit {
    double unexplained;
    bool followed;
    std::vector<double> tiles = {}; ///< what each tile leaves unexplained at its best shift, row by row
};

/// How much of the print that two neighbours share with the right one's top-left corner at `position` in the left one
/// is left unexplained once both are softened and each tile of the overlap is laid where it fits best within a few
/// pixels, as scans turned against one another by up to half a degree need: 1 less the correlation of their grey
/// values, from 0 to 2, and 1 where too little is shared. Thin lines of a grid drift apart by a pixel or two along a
/// scan turned by a tenth of a degree, and each scan samples them at its own phase, which leaves far more unexplained
/// at the true place, compared pixel by pixel, than the grain. Only the overlap from column `fromColumn` of the left
/// scan on is judged.
SoftenedMisfit unexplainedTurningBack(const SoftGreyScan& left, const SoftGreyScan& right, tpoint position, int stride,
                                      int fromColumn = 0)
{
    // Scans turned against one another by a third of a degree drift apart by about a pixel along a tile of this side,
    // and by up to this many pixels from the middle of an overlap as long as a page to its ends.
    constexpr int tileSide = 128, mostShift = 3;
    // A tile that leaves less than this unexplained at its best shift shows where it lies.
    constexpr double tileFits = 0.5;
    // As far as scans may lie turned against one another and still be laid down by shifts (scansTurnedApart()): the
    // tangent of half a degree.
    constexpr double largestTurn = 0.0087;

    const trect shared{std::max({0, position.x, fromColumn}), std::max(0, position.y),
                       std::min(left.width, position.x + right.width),
                       std::min(left.height, position.y + right.height)};
    if (shared.right - shared.left < 2 || shared.bottom - shared.top < 2)
        return {1, true};
    struct Tile {
        trect area;
        tpoint shift;
        double unexplained;
        bool atTheEdge; ///< fits clearly best as far from where it was looked for as it may lie
    };
    // Each tile of the overlap is laid where it fits best within a few pixels of `expected(tile)`.
    const auto layTiles = [&](const auto& expected) {
        std::vector<Tile> tiles;
        PairedGreys all;
        for (int top = shared.top; top < shared.bottom; top += tileSide)
            for (int tileLeft = shared.left; tileLeft < shared.right; tileLeft += tileSide) {
                const trect area{tileLeft, top, std::min(tileLeft + tileSide, shared.right),
                                 std::min(top + tileSide, shared.bottom)};
                const tpoint around = expected(area);
                PairedGreys best;
                tpoint bestShift{0, 0};
                double bestUnexplained = 3, bestWithin = 3;
                for (int dy = -mostShift; dy <= mostShift; ++dy)
                    for (int dx = -mostShift; dx <= mostShift; ++dx) {
                        const tpoint shift = around + tpoint{dx, dy};
                        const PairedGreys paired = pairedIn(left, right, area, shift - position, stride);
                        const double unexplained = paired.unexplained();
                        if (unexplained < bestUnexplained)
                            std::tie(best, bestShift, bestUnexplained) = std::tuple(paired, shift, unexplained);
                        if (std::max(std::abs(dx), std::abs(dy)) < mostShift)
                            bestWithin = std::min(bestWithin, unexplained);
                    }
                // A tile that fits clearly best as far off as it may lie would fit better further on. A tile that
                // shows a line alone fits alike all along it.
                constexpr double clearlyBetter = 1.5;
                all += best;
                tiles.push_back({area, bestShift, bestUnexplained,
                                 bestUnexplained < tileFits && clearlyBetter * bestUnexplained < bestWithin});
            }
        return std::pair(all.unexplained(), std::move(tiles));
    };
    const auto misfitOf = [](const std::pair<double, std::vector<Tile>>& laid) {
        SoftenedMisfit misfit{laid.first, std::ranges::none_of(laid.second, &Tile::atTheEdge)};
        for (const Tile& tile : laid.second)
            misfit.tiles.push_back(tile.unexplained);
        return misfit;
    };
    const auto straight = layTiles([](const trect&) { return tpoint{0, 0}; });
    if (std::ranges::none_of(straight.second, &Tile::atTheEdge))
        return misfitOf(straight);

    // Over a wide overlap a turn that shifts can still lay down takes the ends further apart than the tiles reach
    // about one place: they are looked for again where the turn and shift that the tiles found within their reach
    // put them, as long as that turn is one that shifts can lay down.
    const auto middleOf = [](const trect& area) {
        return std::pair(0.5 * (area.left + area.right), 0.5 * (area.top + area.bottom));
    };
    // Tiles that fit without reaching the edge of their search tell the turn and shift. Laid again where those put
    // them, tiles further out fit within their reach and tell the turn better in turn, as a tall overlap turned by
    // half a degree needs: its ends lie a dozen pixels beyond the tiles about its middle.
    constexpr int mostRounds = 4;
    auto laid = straight;
    for (int round = 0; round < mostRounds; ++round) {
        std::vector<const Tile*> telling;
        for (const Tile& tile : laid.second)
            if (tile.unexplained < tileFits && !tile.atTheEdge)
                telling.push_back(&tile);
        // Fewer tiles tell no turn.
        constexpr size_t fewestTiles = 3;
        if (telling.size() < fewestTiles)
            break;
        double meanX = 0, meanY = 0, meanDx = 0, meanDy = 0;
        for (const Tile* tile : telling) {
            const auto [x, y] = middleOf(tile->area);
            meanX += x / double(telling.size());
            meanY += y / double(telling.size());
            meanDx += tile->shift.x / double(telling.size());
            meanDy += tile->shift.y / double(telling.size());
        }
        // A small turn by `turn` moves a point `(u, v)` from the middle by `(-turn * v, turn * u)`.
        double moment = 0, spread = 0;
        for (const Tile* tile : telling) {
            const auto [x, y] = middleOf(tile->area);
            const double u = x - meanX, v = y - meanY;
            moment += (tile->shift.y - meanDy) * u - (tile->shift.x - meanDx) * v;
            spread += u * u + v * v;
        }
        const double turn = spread > 0 ? moment / spread : 0;
        if (std::abs(turn) > largestTurn)
            break;
        laid = layTiles([&](const trect& area) {
            const auto [x, y] = middleOf(area);
            return tpoint{int(std::lround(meanDx - turn * (y - meanY))), int(std::lround(meanDy + turn * (x - meanX)))};
        });
        if (std::ranges::none_of(laid.second, &Tile::atTheEdge))
            return misfitOf(laid);
    }
    return misfitOf(laid);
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

PairPlace findPlace(const PanoImage& left, const PanoImage& right, const PairSearchLimits& limits,
                    Lookalikes lookalikes)
{
    const bool amongLookalikes = lookalikes != Lookalikes::ignored;
    constexpr double highContrast = 300;

    // Scans lit unevenly are searched and judged as if lit evenly: a page brighter at one side, as under a lamp or a
    // lid left ajar, agrees worse over a wide overlap than over a narrow strip however alike the print, the more the
    // wider, and the shadow of the lid's edge along every scan fits itself wherever the print lies.
    std::unique_ptr<PanoImage> leftLit, rightLit;
    if (amongLookalikes) {
        leftLit = evenlyLitCopy(left);
        rightLit = evenlyLitCopy(right);
    }
    const PanoImage& leftJudged = leftLit ? *leftLit : left;
    const PanoImage& rightJudged = rightLit ? *rightLit : right;
    const ReducedPair pair(leftJudged, rightJudged, _CONFIG::pairSearchImageSize);
    const bool withSpread = pair.contrast > highContrast;
    // A place is refined on the scans as lit and, where either is lit unevenly, as if lit evenly too, and the one
    // that agrees better lit evenly is taken: a light falling down the page draws a refinement on the scans as lit
    // along it, to where a row of print lies over the row beside it; lit evenly, a corner that the lamp left dim
    // shows mostly the scanner's grain, which may draw it a pixel or two off.
    // Where several places are refined, the block averages of both whole images at each step serve all of them, and
    // refinements that meet at one place and step go on alike from there.
    struct Refinement {
        const PanoImage& left;
        const PanoImage& right;
        std::vector<BlockCopies> wholeCopies = {};
        std::map<std::tuple<int, int, int>, tpoint> before = {};
    };
    std::vector<Refinement> refinements;
    refinements.push_back({left, right});
    if (leftLit || rightLit)
        refinements.push_back({leftJudged, rightJudged});
    const auto refinedOn = [&](Refinement& refinement, tpoint coarse) {
        tpoint position = coarse * pair.reduction;
        for (int step = pair.reduction / 2, level = 0; step >= 1; step /= 2, ++level) {
            if (refinement.wholeCopies.empty()) {
                const BlockCopies strips(refinement.left, refinement.right, step, position.x,
                                         left.width() - position.x);
                position = refined(strips, position, withSpread);
                continue;
            }
            const auto [known, isNew] = refinement.before.try_emplace({step, position.x, position.y});
            if (isNew)
                known->second = refined(refinement.wholeCopies[size_t(level)], position, withSpread);
            position = known->second;
        }
        return position;
    };
    // Both refinements of a place and its judging ask this of the same positions, each time over the whole overlap.
    std::map<std::pair<int, int>, double> unexplainedBefore;
    const auto unexplainedLitEvenly = [&](tpoint position) {
        const auto [known, isNew] = unexplainedBefore.try_emplace({position.x, position.y});
        if (isNew)
            known->second = 1 - ImageCompare::correlation(leftJudged, rightJudged, position);
        return known->second;
    };
    const auto refinedPlace = [&](tpoint coarse) {
        const tpoint asLit = refinedOn(refinements.front(), coarse);
        if (refinements.size() == 1)
            return asLit;
        const tpoint evenly = refinedOn(refinements.back(), coarse);
        return evenly != asLit && unexplainedLitEvenly(evenly) < unexplainedLitEvenly(asLit) ? evenly : asLit;
    };
    const auto copyWhole = [&] {
        for (Refinement& refinement : refinements)
            for (int step = pair.reduction / 2; step >= 1; step /= 2)
                refinement.wholeCopies.emplace_back(refinement.left, refinement.right, step, 0, right.width());
    };
    // Enough for a period of 5 pixels of the reduced copies over the widest overlap that the limits allow.
    constexpr size_t mostLookalikes = 32;

    std::vector<BestShift> places =
        nearlyBestPlaces(*pair.left, *pair.right, limits, amongLookalikes ? mostLookalikes : 1);
    if (const PairSearchLimits beyond{limits.maxOverlap, alongScans(limits).maxOverlap, limits.maxOffset};
        amongLookalikes && lookalikes != Lookalikes::judgedWithinLimits && beyond.maxOverlap > limits.maxOverlap) {
        // Beyond the most overlap of the limits, places compete only at full size: where the scans overlap that far,
        // the places within the limits are all wrong, and the true one agrees clearly better.
        // Only those that fit the reduced copies about as well as the best place on either side of the limit.
        const std::vector<BestShift> farther = nearlyBestPlaces(*pair.left, *pair.right, beyond, mostLookalikes);
        const double bar = std::min(places.front().score, farther.front().score) * (1 + nearlyAsGood);
        for (const BestShift& place : farther)
            if (place.score < aboveAnyScore && place.score <= bar &&
                std::ranges::find(places, place.shift, &BestShift::shift) == places.end())
                places.push_back(place);
    }
    PairPlace found{refinedPlace(places.front().shift), true};
    if (!amongLookalikes || places.size() == 1)
        return found;

    // At full size the print of the true place agrees nearly everywhere, that of a place a period off only where the
    // pattern repeats: it leaves clearly more of the differences unexplained. A place that is only a little better is
    // the same place seen otherwise, and the reduced copies keep their choice.
    copyWhole();
    std::vector<tpoint> starts;
    std::vector<std::pair<tpoint, double>> judged;
    const auto judge = [&](tpoint coarse) {
        if (std::ranges::find(starts, coarse) != starts.end())
            return;
        const tpoint candidate = judged.empty() ? found.position : refinedPlace(coarse);
        starts.push_back(coarse);
        const auto same = std::ranges::find(judged, candidate, &std::pair<tpoint, double>::first);
        judged.emplace_back(candidate, same != judged.end() ? same->second : unexplainedLitEvenly(candidate));
    };
    const int samePlace = std::max(2, pair.reduction / 2);
    // Where a narrower place agrees about as well as a wider one, either the print repeats over the wider overlap and
    // a little beyond, or the narrower one only meets a part of the wider overlap that looks like another, as bare
    // ruling or the empty boxes of a calendar do. Only where both scans' print about the wider place is plainly unlike
    // itself as far on as the places lie apart, as the day numbers of a calendar are, is the wider one the true place.
    // Scans laid a little turned agree too poorly anywhere to tell, until judged softened below.
    // Judged softened, what a place leaves unexplained is mostly how scans turned against one another meet, not the
    // grain: a strip of like boxes may agree better than the true overlap however much more that shares. There the
    // wider place wins where its own agreement is far closer than the print would give it shifted by the distance
    // between the places.
    bool softened = false;
    // The choice is made more than once over the same places, and each look of the print at itself reads both scans
    // whole.
    std::map<std::tuple<int, int, int, int>, double> unlikeItselfBefore;
    const auto unlikeItself = [&](tpoint place, tpoint apart) {
        const auto [known, isNew] = unlikeItselfBefore.try_emplace({place.x, place.y, apart.x, apart.y});
        if (isNew)
            known->second = leastUnlikeItself(leftJudged, rightJudged, place, apart);
        return known->second;
    };
    // Scans laid straight at their true place differ by grain and compression, which leaves less than this unexplained.
    constexpr double agreesClosely = 0.05;
    // A wider place outweighs a narrower one only where its print is this many times as unlike itself as the place
    // leaves unexplained. 1 less a correlation comes to 2 at most, so that a wider place that leaves more than a tenth
    // of that unexplained never outweighs another, and its print needs no look.
    constexpr double mostUnexplained = 2, plainlyUnlike = 10;
    const auto outweighs = [&](const std::pair<tpoint, double>& wider, const std::pair<tpoint, double>& narrower) {
        constexpr double unlikeAtLeast = 0.05;
        const tpoint apart = narrower.first - wider.first;
        const double agreement = softened ? wider.second : std::max(wider.second, narrower.second);
        const double bar = std::max(plainlyUnlike * agreement, unlikeAtLeast);
        return apart.x > samePlace && (softened || !(narrower.second < wider.second / 2)) && bar < mostUnexplained &&
               unlikeItself(wider.first, apart) > bar;
    };
    // A place where the print looks as it does at the place taken, as a grid of like boxes or bare ruling does one box
    // or line on: each scan fits itself that far on about as well as the two fit each other at either place, and
    // closely, as a grid does through a scanner's grain and a slight turn. Where scans fit each other poorly, as
    // halftone print scanned twice may, print that is only alike in its kind would fit as well.
    const auto looksAlike = [&](const std::pair<tpoint, double>& taken, const std::pair<tpoint, double>& other) {
        constexpr double aboutAsWell = 1.25, closely = 0.25;
        const bool wider = other.first.x < taken.first.x;
        const tpoint apart = wider ? taken.first - other.first : other.first - taken.first;
        const double unlike = unlikeItself(wider ? other.first : taken.first, apart);
        return unlike <= closely && unlike <= aboutAsWell * std::min(taken.second, other.second);
    };
    // Made once the places are judged softened.
    std::optional<SoftGreyScan> leftGrey, rightGrey;
    std::map<std::tuple<int, int, int>, bool> widerOverStrip;
    // Print that repeats with a period, as a planner's weeks do, fits about as well a period off; what sets the true
    // place apart is the print that does not repeat, as the day numbers, which a place a period off lays over other
    // print. Judged softened, a narrower place belies a wider one where the wider one, over just the strip of the left
    // scan that the narrower one shares, leaves plainly more unexplained than the narrower one does there.
    const auto belies = [&](const std::pair<tpoint, double>& narrower, const std::pair<tpoint, double>& wider) {
        if (!softened || narrower.first.x - wider.first.x <= samePlace || !(narrower.second < wider.second))
            return false;
        const auto [known, isNew] = widerOverStrip.try_emplace({wider.first.x, wider.first.y, narrower.first.x});
        if (isNew) {
            const auto w = unexplainedTurningBack(*leftGrey, *rightGrey, wider.first, /*stride=*/1, narrower.first.x);
            const auto n =
                unexplainedTurningBack(*leftGrey, *rightGrey, narrower.first, /*stride=*/1, narrower.first.x);
            bool belied = false;
            for (size_t i = 0; i < w.tiles.size() && i < n.tiles.size(); ++i)
                belied = belied || (n.tiles[i] <= agreesClosely && w.tiles[i] > n.tiles[i] + agreesClosely &&
                                    w.tiles[i] > 3 * n.tiles[i]);
            known->second = belied;
        }
        return known->second;
    };
    const auto choose = [&judged, &outweighs, &looksAlike, &belies, &softened, samePlace, width = left.width()] {
        // Candidates that end up within half a pixel of the reduced copies of the place taken are that place, its
        // strokes not quite met.
        std::pair<tpoint, double> taken = judged.front();
        for (const auto& candidate : judged)
            if (candidate.second < taken.second / 2)
                taken = candidate;
        // Each step takes a wider place, so that the search ends.
        for (auto outweighing = judged.begin(); outweighing != judged.end();) {
            outweighing = std::ranges::find_if(judged, [&](const auto& candidate) {
                return candidate.first.x < taken.first.x && outweighs(candidate, taken);
            });
            if (outweighing != judged.end())
                taken = *outweighing;
        }
        std::pair<tpoint, double> belying = taken;
        for (const auto& candidate : judged)
            if (candidate.second < belying.second && belies(candidate, taken))
                belying = candidate;
        taken = belying;
        // A place that shares less than half as much, such as a strip of empty boxes of a form, is weaker evidence
        // however well it agrees. Judged softened, a wider place that agrees closely is still a rival, if only half as
        // well.
        PairPlace chosen{taken.first, true};
        for (const auto& candidate : judged) {
            const tpoint apart = candidate.first - chosen.position;
            // Judged softened, a narrower place that agrees better stays a rival, however little it shares.
            if (std::max(std::abs(apart.x), std::abs(apart.y)) > samePlace &&
                (2 * apart.x <= width - chosen.position.x || (softened && candidate.second < taken.second)) &&
                !(taken.second < candidate.second / 2 &&
                  !(softened && apart.x < 0 && candidate.second <= agreesClosely)) &&
                !outweighs(taken, candidate) && !belies(taken, candidate)) {
                chosen.standsOut = false;
                chosen.amongLookalikes = chosen.amongLookalikes || looksAlike(taken, candidate);
            }
        }
        return chosen;
    };
    for (const BestShift& place : places)
        judge(place.shift);
    found = choose();
    if (!found.standsOut && lookalikes == Lookalikes::judgedWithNeighbours) {
        // Print finer than the reduced copies show may leave the true place a reduced pixel beside a place where they
        // fit best, beyond the reach of its refinement: where no place stands out, the places beside each along the
        // row are judged as well.
        for (const BestShift& place : places)
            for (const int along : {-1, 1})
                judge(place.shift + tpoint{along, 0});
        found = choose();
    }
    // Where some place agrees as closely as scans laid straight do and no other place comes within twice its figure,
    // that place holds. Where one does, as a place a period off on print that repeats may on scans turned by a few
    // hundredths of a degree, only the softened copies below tell them apart.
    const auto closest = std::ranges::min_element(judged, {}, &std::pair<tpoint, double>::second);
    const bool rivalled = std::ranges::any_of(judged, [&](const auto& candidate) {
        const tpoint apart = candidate.first - closest->first;
        return std::max(std::abs(apart.x), std::abs(apart.y)) > samePlace && candidate.second < 2 * closest->second;
    });
    // So they do where a place wider than the one taken agrees closely too and its print fits itself as far on as the
    // places lie apart clearly worse than the place leaves unexplained. A place a period off on print that repeats
    // agrees about as well as the print fits itself a period on; the true overlap, which holds print that does not
    // repeat, as day numbers, differs only by the grain, the light and the turn. Scans lit unevenly or turned by a
    // tenth of a degree may agree over that overlap less than half as well as over a strip of empty boxes, which
    // shares none of that print.
    const auto widerMayHold = [&] {
        return std::ranges::any_of(judged, [&](const auto& candidate) {
            constexpr double clearlyUnlike = 2;
            const tpoint apart = found.position - candidate.first;
            return apart.x > samePlace && candidate.second <= agreesClosely &&
                   unlikeItself(candidate.first, apart) > clearlyUnlike * candidate.second;
        });
    };
    if (lookalikes == Lookalikes::judgedWithinLimits ||
        (closest->second <= agreesClosely && !rivalled && !widerMayHold()))
        return found;
    // Scans laid a little turned against one another leave the lines of a grid a pixel or two apart at the true
    // place, and each samples a thin line at its own phase, which then agrees no better than a narrow strip of like
    // boxes beside it, or clearly worse. Where no place agrees as closely as scans laid straight do, the places are
    // judged once more softened, each part of the overlap laid where it fits best within a few pixels.
    // Every place is judged so first on a quarter of the pixels, which comes to within this much of what all of them
    // leave unexplained, and on all of them only where that may decide the choice.
    constexpr int everyOther = 2;
    constexpr double roughlyAsSampled = 0.03;
    leftGrey.emplace(leftJudged);
    rightGrey.emplace(rightJudged);
    struct SoftenedJudgement {
        SoftenedMisfit misfit;
        bool wholly;
    };
    std::map<std::pair<int, int>, SoftenedJudgement> softenedMisfits;
    const auto softenedAt = [&](tpoint candidate) -> SoftenedJudgement& {
        return softenedMisfits.at({candidate.x, candidate.y});
    };
    // A pair of two scans alone is searched on one thread: the places are judged side by side.
    const auto judgeSoftened = [&](const std::vector<tpoint>& places, int stride) {
        std::vector<SoftenedMisfit> found(places.size());
        ThreadPool::pool.loop(
            0, int(places.size()),
            [&](int i) { found[size_t(i)] = unexplainedTurningBack(*leftGrey, *rightGrey, places[size_t(i)], stride); },
            tLoopStrategy::perItem);
        for (size_t i = 0; i < places.size(); ++i)
            softenedAt(places[i]) = {found[i], stride == 1};
    };
    std::vector<double> unsoftened;
    std::vector<tpoint> distinct;
    for (const auto& [candidate, misfit] : judged) {
        unsoftened.push_back(misfit);
        if (softenedMisfits.try_emplace({candidate.x, candidate.y}).second)
            distinct.push_back(candidate);
    }
    judgeSoftened(distinct, everyOther);
    const auto takeSoftened = [&] {
        for (size_t i = 0; i < judged.size(); ++i)
            judged[i].second = std::min(unsoftened[i], softenedAt(judged[i].first).misfit.unexplained);
    };
    takeSoftened();
    softened = true;
    PairPlace turnedBack = choose();
    // A place is decided by its rough figure only where that lies clearly beside every bar that the choice holds it
    // against: the figure of the place taken and twice that, and the agreement that a wider place needs to outweigh
    // it. Judged again, a place may change the choice and so the bars.
    constexpr double outweighsBelow = mostUnexplained / plainlyUnlike;
    for (;;) {
        const double taken = std::ranges::find(judged, turnedBack.position, &std::pair<tpoint, double>::first)->second;
        std::vector<tpoint> again;
        for (const auto& [candidate, misfit] : judged)
            if (!softenedAt(candidate).wholly && std::ranges::find(again, candidate) == again.end() &&
                (misfit - roughlyAsSampled <= std::max(taken, outweighsBelow) ||
                 std::abs(misfit - 2 * taken) <= roughlyAsSampled))
                again.push_back(candidate);
        if (again.empty())
            break;
        judgeSoftened(again, 1);
        takeSoftened();
        turnedBack = choose();
    }
    // Scans turned further than the tiles follow cannot be laid right by shifts, and where the softened copies choose
    // a place of their own they are asked about. Where they stand by the place that already stood out, as columns of
    // print turned half a degree apart leave it, that place holds.
    if (turnedBack.standsOut && softenedAt(turnedBack.position).misfit.followed)
        return turnedBack;
    const tpoint moved = turnedBack.position - found.position;
    if (found.standsOut && turnedBack.standsOut && std::max(std::abs(moved.x), std::abs(moved.y)) <= samePlace)
        return found;
    // Where the softened copies stand clearly by a place of their own, the one taken is a lookalike of it, also on a
    // page whose print does not repeat elsewhere, as a single curve drawn on graph paper: the row asks about it rather
    // than lay the curve over itself.
    const bool elsewhere = turnedBack.standsOut && std::max(std::abs(moved.x), std::abs(moved.y)) > samePlace;
    return {found.position, false, found.amongLookalikes || turnedBack.amongLookalikes || elsewhere};
}

double unexplainedAt(const PanoImage& left, const PanoImage& right, tpoint position)
{
    const std::unique_ptr<PanoImage> leftLit = evenlyLitCopy(left), rightLit = evenlyLitCopy(right);
    return 1 - ImageCompare::correlation(leftLit ? *leftLit : left, rightLit ? *rightLit : right, position);
}

void placeRightImage(const PanoImage& left, PanoImage& right, const PairPlace& place)
{
    right.info.overlapWidth = left.width() - place.position.x;
    right.info.offsetY = place.position.y;
    right.info.overlapCheckPending = true;
}

void alignImage(const PanoImage& left, PanoImage& right, const PairSearchLimits& limits)
{
    placeRightImage(left, right, findPlace(left, right, limits, Lookalikes::ignored));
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

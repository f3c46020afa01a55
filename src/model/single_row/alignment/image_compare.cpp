#include "model/single_row/alignment/image_compare.h"

#include "color/level_luts.h"
#include "photo/pano_image.h"

#include <cmath>

namespace vlx::singlerow {
namespace {

struct Differences {
    int64_t count = 0;
    std::array<int64_t, 3> sums{};
    std::array<int64_t, 3> squares{};

    double mean() const { return double(sums[0] + sums[1] + sums[2]) / double(count); }

    double spread() const
    {
        double total = 0;
        for (size_t c = 0; c < sums.size(); ++c) {
            const double channelMean = double(sums[c]) / double(count);
            total += std::sqrt(std::max(0.0, double(squares[c]) / double(count) - channelMean * channelMean));
        }
        return total;
    }
};

template <class P>
int highByte(const P& pixel, int c)
{
    return pixel[c] >> (8 * sizeof(typename P::Component) - 8);
}

/// Hands `visit` each pixel of `a` inside `area` with the one `shift` further on in `b`, where neither is empty.
template <class A, class B, class Visit>
void forEachPair(const PanoImage& a, const PanoImage& b, const trect& area, tpoint shift, Visit visit)
{
    for (int y = area.top; y < area.bottom; ++y) {
        const A* rowA = a.row<A>(y);
        const B* rowB = b.row<B>(y + shift.y);
        for (int x = area.left; x < area.right; ++x) {
            const A first = rowA[x];
            const B second = rowB[x + shift.x];
            if (!first.isEmpty() && !second.isEmpty())
                visit(first, second);
        }
    }
}

/// Whether Differences::spread() will be asked: only then are the squares summed, which the searches of document
/// scans, comparing one overlap after another, would otherwise pay for at every pixel.
enum class Spread { unused, wanted };

template <class A, class B, Spread spread, class Value>
Differences differencesOf(const PanoImage& a, const PanoImage& b, const trect& area, tpoint shift, Value value)
{
    Differences result;
    forEachPair<A, B>(a, b, area, shift, [&](const A& first, const B& second) {
        ++result.count;
#pragma GCC unroll 3
        for (int c = 0; c < 3; ++c) {
            const int difference = std::abs(value(highByte(first, c)) - value(highByte(second, c)));
            result.sums[c] += difference;
            if constexpr (spread == Spread::wanted)
                result.squares[c] += int64_t(difference) * difference;
        }
    });
    return result;
}

/// Sums of whole grey values, exact in integers: each term is below 2^20 and its product fits an int, so that the sums
/// keep within 64 bits for any image that fits in memory.
struct Moments {
    int64_t count = 0;
    int64_t sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;

    double correlation() const
    {
        // Below this spread of grey values (in 8-bit codes, times three channels) the area is taken for blank.
        constexpr double blankSpread = 3.0;

        const double n = double(count), a = double(sumA), b = double(sumB), aa = double(sumAA), bb = double(sumBB),
                     ab = double(sumAB);
        const double varianceA = aa / n - (a / n) * (a / n);
        const double varianceB = bb / n - (b / n) * (b / n);
        if (varianceA < blankSpread * blankSpread || varianceB < blankSpread * blankSpread)
            return 0;
        return (ab / n - (a / n) * (b / n)) / std::sqrt(varianceA * varianceB);
    }
};

template <class A, class B>
Moments momentsOf(const PanoImage& a, const PanoImage& b, const trect& area, tpoint shift)
{
    Moments result;
    forEachPair<A, B>(a, b, area, shift, [&](const A& first, const B& second) {
        const int greyA = highByte(first, 0) + highByte(first, 1) + highByte(first, 2);
        const int greyB = highByte(second, 0) + highByte(second, 1) + highByte(second, 2);
        ++result.count;
        result.sumA += greyA;
        result.sumB += greyB;
        result.sumAA += int64_t{greyA} * greyA;
        result.sumBB += int64_t{greyB} * greyB;
        result.sumAB += int64_t{greyA} * greyB;
    });
    return result;
}

/// Pairs the pixels of `a` inside `area` with those `shift` further on in `b`, both seen through `value`. The squares
/// stay zero unless `spread` is wanted.
template <Spread spread = Spread::unused, class Value = std::identity>
Differences differences(const PanoImage& a, const PanoImage& b, trect area, tpoint shift, Value value = {})
{
    area = area.intersected(a.bounds()).intersected({-shift.x, -shift.y, b.width() - shift.x, b.height() - shift.y});
    Differences result;
    dispatchAmong<Pixel8, Pixel16>(a.pixelType(), [&]<class A>(A) {
        dispatchAmong<Pixel8, Pixel16>(
            b.pixelType(), [&]<class B>(B) { result = differencesOf<A, B, spread>(a, b, area, shift, value); });
    });
    return result;
}

/// A comparison counts when an eighth of its area had pixels to compare.
bool coversEnough(const Differences& found, int64_t area)
{
    return found.count > 0 && 8 * found.count >= area;
}

int64_t sharedArea(const PanoImage& a, const PanoImage& b, tpoint position)
{
    const int rows = std::min(a.height(), b.height() + position.y) - std::max(0, position.y);
    return int64_t(a.width() - position.x) * rows;
}

} // namespace

const std::array<uint8_t, 256>& ImageCompare::Gamma18()
{
    static const auto table = [] {
        std::array<uint8_t, 256> entries;
        fill_cbg_lut(entries.data(), /*contrast=*/0, /*brightness=*/0, /*gamma=*/1.8);
        return entries;
    }();
    return table;
}

double ImageCompare::compare(const PanoImage& a, const PanoImage& b, tpoint position)
{
    const Differences found = differences(a, b, a.bounds(), position * -1);
    return coversEnough(found, sharedArea(a, b, position)) ? found.mean() : worstScore;
}

double ImageCompare::std_compare(const PanoImage& a, const PanoImage& b, tpoint position, bool withSpread)
{
    return std_compare(a, b, position, withSpread, a.bounds());
}

double ImageCompare::std_compare(const PanoImage& a, const PanoImage& b, tpoint position, bool withSpread,
                                 const trect& within)
{
    const Differences found = withSpread ? differences<Spread::wanted>(a, b, within, position * -1)
                                         : differences(a, b, within, position * -1);
    const double mean = found.count >= 2 && coversEnough(found, sharedArea(a, b, position)) ? found.mean() : worstScore;
    if (!withSpread)
        return mean;
    return mean / 4 + (found.count > 0 ? found.spread() : 3 * unusableTile);
}

double ImageCompare::correlation(const PanoImage& a, const PanoImage& b, tpoint position)
{
    const tpoint shift = position * -1;
    const trect area = a.bounds().intersected({-shift.x, -shift.y, b.width() - shift.x, b.height() - shift.y});
    Moments found;
    dispatchAmong<Pixel8, Pixel16>(a.pixelType(), [&]<class A>(A) {
        dispatchAmong<Pixel8, Pixel16>(b.pixelType(), [&]<class B>(B) { found = momentsOf<A, B>(a, b, area, shift); });
    });
    return found.count >= 2 && coversEnough({.count = found.count}, sharedArea(a, b, position)) ? found.correlation()
                                                                                                : 0;
}

ImageCompare::AreaDifference ImageCompare::differenz(const PanoImage& a, const PanoImage& b, const trect& area,
                                                     tpoint shift, bool dark)
{
    const auto spread = [&table = Gamma18()](int value) { return table[value]; };
    const Differences found = dark ? differences(a, b, area, shift, spread) : differences(a, b, area, shift);
    return {found.count > 0 ? found.mean() : nothingCompared, found.count};
}

double ImageCompare::tile_compare(const PanoImage& a, const PanoImage& b, tpoint inA, tpoint inB, tpoint size,
                                  int detail, bool dark)
{
    constexpr int richDetail = 35;
    // Keeps the penalty at work where the images agree exactly.
    constexpr double noiseFloor = 3;

    const tpoint corner = inA + size, shift = inB - inA;
    const trect area{corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    const auto [mean, count] = differenz(a, b, area, shift, dark);

    const double score = (8 * count > int64_t(size.x) * size.y ? mean : unusableTile) + noiseFloor;
    const int stiffness = (richDetail - std::min(detail, richDetail)) / 8 + 5;
    return score + score * stiffness * std::hypot(shift.x, shift.y) / std::hypot(size.x, size.y);
}

} // namespace vlx::singlerow

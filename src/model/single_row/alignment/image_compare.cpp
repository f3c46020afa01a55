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

template <class A, class B, class Value>
Differences differencesOf(const PanoImage& a, const PanoImage& b, const trect& area, tpoint shift, Value value)
{
    Differences result;
    for (int y = area.top; y < area.bottom; ++y) {
        const A* rowA = a.row<A>(y);
        const B* rowB = b.row<B>(y + shift.y);
        for (int x = area.left; x < area.right; ++x) {
            const A first = rowA[x];
            const B second = rowB[x + shift.x];
            if (first.isEmpty() || second.isEmpty())
                continue;
            ++result.count;
#pragma GCC unroll 3
            for (int c = 0; c < 3; ++c) {
                const int difference = std::abs(value(highByte(first, c)) - value(highByte(second, c)));
                result.sums[c] += difference;
                result.squares[c] += difference * difference;
            }
        }
    }
    return result;
}

/// Pairs the pixels of `a` inside `area` with those `shift` further on in `b`, both seen through `value`.
template <class Value = std::identity>
Differences differences(const PanoImage& a, const PanoImage& b, trect area, tpoint shift, Value value = {})
{
    area = area.intersected(a.bounds()).intersected({-shift.x, -shift.y, b.width() - shift.x, b.height() - shift.y});
    Differences result;
    dispatchAmong<Pixel8, Pixel16>(a.pixelType(), [&]<class A>(A) {
        dispatchAmong<Pixel8, Pixel16>(b.pixelType(),
                                       [&]<class B>(B) { result = differencesOf<A, B>(a, b, area, shift, value); });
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
    const Differences found = differences(a, b, a.bounds(), position * -1);
    const double mean = found.count >= 2 && coversEnough(found, sharedArea(a, b, position)) ? found.mean() : worstScore;
    if (!withSpread)
        return mean;
    return mean / 4 + (found.count > 0 ? found.spread() : 3 * unusableTile);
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

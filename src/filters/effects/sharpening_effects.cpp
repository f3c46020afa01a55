/*
 * Sharpens an image either with a small kernel over the four direct neighbours or by increasing
 * the difference from a blurred copy. Both ways walk the area with forEachRow, fetch further
 * source rows themselves and repeat the edge pixels outside the image. Values that would change
 * nothing lead to a plain copy. The blur works row by row: sumColumns must run for a row before at
 * is asked for its pixels.
 */
#include "filters/effects/effects.h"

#include "filters/effects/tone_table.h"

#include <numeric>
#include <vector>

namespace velfx {
namespace {

/// By strength: the centre weighs this much plus 4, each direct neighbour -1, and the sum is divided by it.
constexpr std::array<float, 3> sharpenDivisors{4, 2, 1};

// A flat area stays as it is, because (divisor + 4) * c - 4 * c is divisor * c again. With a
// centre of 100 and neighbours of 90, divisor 4 gives (800 - 360) / 4 = 110 and divisor 1 gives
// 500 - 360 = 140. Empty pixels are returned unchanged.
template <class P>
P applySharpenKernel(const P& centre, const std::array<P, 4>& neighbours, float divisor)
{
    P result = centre;
    for (int channel = 0; channel < 3 && !centre.isEmpty(); ++channel) {
        float sum = (divisor + 4) * float(centre[channel]);
        for (const P& neighbour : neighbours)
            sum -= float(neighbour[channel]);
        const float value = std::max(sum / divisor, 0.0f);
        // Only integer pixels have an upper limit, so floating highlights may pass full scale. The
        // integer conversion drops the fraction.
        result[channel] = typename P::Component(P::isFloating ? value : std::min(value, float(P::maxValue)));
    }
    return result;
}

/// Samples of a bell curve from -3.3 up to, but short of, 3.3. That makes the kernel lopsided, and it has to stay
/// so: stored edit histories are replayed with it.
std::vector<float> gaussTaps(int count)
{
    std::vector<float> taps(count);
    for (int k = 0; k < count; ++k) {
        // Positions snap down to 1024 steps. For 5 taps the steps are 0, 204, 409, 614 and 819,
        // which puts x near -3.3, -1.985, -0.664, 0.657 and 1.979; the fourth tap, not the middle
        // one, is slightly the heaviest.
        const int step = int(double(float(k) / float(count)) * 1024);
        const auto x = float(step * 6.6 / 1024 - 3.3);
        // The constant factor has no effect on the blur, since RowBlur divides by the sum of the
        // weights.
        taps[k] = float(std::exp(double(x * x * -0.5f)) * 0.15915494309189535);
    }
    return taps;
}

/// Linear light is blurred in a compressed scale, or highlights would swamp their surroundings.
template <class P>
Colour compressed(const P& pixel)
{
    Colour colour = colourOf(pixel);
    if constexpr (P::isFloating)
        for (float& value : colour)
            value = value > 0 ? std::sqrt(std::sqrt(2 * value + 0.25f) - 0.5f) : 0;
    return colour;
}

// Exact inverse of compressed for positive values: 6 is compressed to the root of sqrt(12.25) -
// 0.5 = 3, and (3 + 1) * (3 * 0.5) gives 6 again. The two must be changed together.
template <class P>
void setCompressed(P& pixel, Colour colour)
{
    if constexpr (P::isFloating)
        for (float& value : colour) {
            const float square = value > 0 ? value * value : 0;
            value = (square + 1) * (square * 0.5f);
        }
    setColour(pixel, colour);
}

void addWeighted(Colour& sum, const Colour& colour, float weight)
{
    for (int channel = 0; channel < 3; ++channel)
        sum[channel] += weight * colour[channel];
}

/// The separable blur of one row at a time; the image's edges repeat.
class RowBlur {
public:
    explicit RowBlur(int radius) : radius_(radius), taps_(gaussTaps(2 * radius + 1))
    {
        const float weight = std::accumulate(taps_.begin(), taps_.end(), 0.0f);
        // Squared because each colour is weighted twice, once down the columns and once along the
        // row; at divides by both in one go.
        totalWeight_ = weight * weight;
    }

    template <class P>
    void sumColumns(const _EffectRecord& record, RowSpan span)
    {
        first_ = span.first;
        // The span plus radius columns on either side: for radius 2 and columns 10 to 19 that is 9
        // + 5 = 14 sums.
        columns_.assign(span.last - span.first + taps_.size(), Colour{});
        for (int k = 0; k < std::ssize(taps_); ++k) {
            // Each source row is held for one pass of the loop only. Clamping the row number
            // repeats the top and bottom rows.
            const HostRow<const P> row(record, std::clamp(span.y - radius_ + k, 0, record.height - 1));
            for (int i = 0; i < std::ssize(columns_); ++i)
                addWeighted(columns_[i], compressed(row[std::clamp(first_ - radius_ + i, 0, record.width - 1)]),
                            taps_[k]);
        }
    }

    // x must lie in the span last given to sumColumns. Entry x - first_ + radius_ belongs to x
    // itself, so the taps start radius_ columns to its left.
    Colour at(int x) const
    {
        Colour sum{};
        for (int k = 0; k < std::ssize(taps_); ++k)
            addWeighted(sum, columns_[x - first_ + k], taps_[k]);
        return {sum[0] / totalWeight_, sum[1] / totalWeight_, sum[2] / totalWeight_};
    }

private:
    int radius_;
    std::vector<float> taps_;
    float totalWeight_;
    int first_ = 0;
    std::vector<Colour> columns_;
};

/// Moves each channel away from its blurred value by as much of their difference as exceeds `threshold`.
Colour unsharpened(Colour colour, const Colour& blurred, float threshold)
{
    for (int channel = 0; channel < 3; ++channel)
        if (const float detail = colour[channel] - blurred[channel]; std::abs(detail) > threshold)
            colour[channel] += detail > 0 ? detail - threshold : detail + threshold;
    return colour;
}

} // namespace

void Sharpen::apply(const _EffectRecord& record) const
{
    // Also guards the index into sharpenDivisors below.
    if (strength < 0 || strength >= std::ssize(sharpenDivisors))
        return copyArea(record);

    forEachRow(record, [&]<class P>(const P* row, P* destination, RowSpan span) {
        const HostRow<const P> above(record, std::max(span.y - 1, 0));
        const HostRow<const P> below(record, std::min(span.y + 1, record.height - 1));
        for (int x = span.first; x <= span.last; ++x) {
            const std::array neighbours{above[x], row[std::max(x - 1, 0)], row[std::min(x + 1, record.width - 1)],
                                        below[x]};
            destination[x] = applySharpenKernel(row[x], neighbours, sharpenDivisors[strength]);
        }
    });
}

void UnsharpMask::apply(const _EffectRecord& record) const
{
    const double reach = std::min(double(radius) + 0.001, double(maxRadius));
    // Written as a negation so that a NaN radius ends up in the copy as well. An infinite one has
    // been limited to maxRadius.
    if (!(reach >= 1))
        return copyArea(record);

    // One object serves all rows, so its column buffer is reused.
    RowBlur blur{int(reach)};
    const auto sharpenRow = [&]<class P>(const P* source, P* destination, RowSpan span) {
        blur.sumColumns<P>(record, span);
        for (int x = span.first; x <= span.last; ++x) {
            P pixel = source[x];
            if (!pixel.isEmpty())
                setCompressed(pixel, unsharpened(compressed(pixel), blur.at(x), float(threshold) / 256));
            destination[x] = pixel;
        }
    };
    // Wide blurs take longer per pixel and so report progress on smaller areas: a reach of 30
    // divides the limit by 31 / 5 + 1 = 7, leaving 22857.
    forEachRow(record, sharpenRow, quietArea / ((int(reach) + 1) / 5 + 1));
}

} // namespace velfx

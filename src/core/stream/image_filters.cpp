/*
 * Blurs a stream image in place with the weights 1 4 6 4 1 in both directions. Rows are first
 * blurred horizontally into a ring of unnormalised sums; five of those rows are then combined, and
 * the sums become pixels again. Empty pixels carry no weight, so colours are averaged over pixels
 * with data, while coverage fades towards empty areas. A source row has to be in the ring before
 * its band is written, since the result replaces it.
 */
#include "core/stream/image_filters.h"

#include "core/pixel/float4.h"
#include "core/stream/stream_image.h"

#include <cmath>

namespace vlx {
namespace {

using VxRenderer::StreamImage;

constexpr int radius = 2;
// The weights add up to 16 in each direction, hence 16 * 16 for all 25 pixels.
constexpr float kernelWeight = 256;
constexpr size_t ringBytes = 32 << 20;

/// Weighted sums over the pixels that have data: three colours and the coverage, and the weight itself.
struct Sums {
    Float4 channels{};
    float weight = 0;
};

Sums binomial(const Sums& a, const Sums& b, const Sums& c, const Sums& d, const Sums& e)
{
    return {a.channels + e.channels + 4 * (b.channels + d.channels) + 6 * c.channels,
            a.weight + e.weight + 4 * (b.weight + d.weight) + 6 * c.weight};
}

/// Pyramid levels hold signed colours, but their alpha is read like that of the unsigned type.
template <class P>
using AlphaFormat = std::conditional_t < P::minValue<0, Pixel16, P>;

template <class P>
Sums sumsOf(const P& pixel)
{
    if constexpr (P::channels == 1) {
        return {splat(pixel[0]), 1};
    } else {
        const auto plain = std::bit_cast<AlphaFormat<P>>(pixel);
        if (plain.isEmpty())
            return {};
        Float4 channels = toFloat4(pixel);
        // Integer formats store transparency, so 0 becomes coverage 1. Of 16 bits the upper byte
        // counts: 0x8000 gives (255 - 128) / 255.
        if constexpr (!P::isFloating)
            channels[channel::alpha] = float(255 - (plain[channel::alpha] >> (P::bytes == 8 ? 8 : 0))) / 255;
        return {channels, 1};
    }
}

template <class P>
P pixelOf(const Sums& sums)
{
    if constexpr (P::channels == 1) {
        return {uint8_t(sums.channels[0] / sums.weight + 0.5f)};
    } else {
        if (sums.weight == 0)
            return P::filled(tDefaultPixel::transparentBlack);
        // Divides by the full weight, unlike the colours. If opaque pixels hold 64 of the 256,
        // coverage is 0.25 and 8-bit alpha 191, but the colour stays at full strength.
        const float coverage = std::clamp(sums.channels[channel::alpha] / kernelWeight, 0.0f, 1.0f);
        P pixel = fromFloat4<P>(sums.channels / sums.weight + (P::isFloating ? 0.0f : 0.5f));
        if constexpr (P::isFloating)
            pixel[channel::alpha] = coverage;
        else
            pixel[channel::alpha] =
                typename P::Component(int((1 - coverage) * (P::bytes == 4 ? 255 : Pixel16::maxPartialAlpha) + 0.5f));
        return pixel;
    }
}

template <class P>
void blurAlongRow(const P* row, int width, bool wrap, Sums* result)
{
    const auto at = [=](int x) {
        // Adding radius * width keeps the dividend from going negative, even at width 1, where x =
        // -2 gives 0.
        if (x < 0 || x >= width)
            x = wrap ? (x + radius * width) % width : std::clamp(x, 0, width - 1);
        return sumsOf(row[x]);
    };
    Sums a = at(-2), b = at(-1), c = at(0), d = at(1);
    for (int x = 0; x < width; ++x) {
        const Sums e = at(x + radius);
        result[x] = binomial(a, b, c, d, e);
        // Shifts the window one pixel to the right, so that a step converts just the new pixel e.
        a = std::exchange(b, std::exchange(c, std::exchange(d, e)));
    }
}

/// Goes down the image in bands. A ring keeps the horizontally blurred rows that a band needs, which lets the result
/// overwrite its source.
template <class P>
void blur(StreamImage& image, bool wrap, int bandHeight, int threads)
{
    const int width = image.width();
    const int height = image.height();
    // A band reads two rows beyond either end; with fewer slots, rows still in use would share
    // one.
    const int ringRows = bandHeight + 2 * radius;
    std::vector<Sums> ring(size_t(ringRows) * width);
    const auto ringRow = [&](int y) { return ring.data() + size_t(std::clamp(y, 0, height - 1) % ringRows) * width; };

    const auto readRow = [&](int y) { blurAlongRow(LockedRow<const P>(image, y).data(), width, wrap, ringRow(y)); };
    const auto writeRow = [&](int y) {
        const Sums* rows[] = {ringRow(y - 2), ringRow(y - 1), ringRow(y), ringRow(y + 1), ringRow(y + 2)};
        const LockedRow<P> result(image, y);
        for (int x = 0; x < width; ++x)
            result[x] = pixelOf<P>(binomial(rows[0][x], rows[1][x], rows[2][x], rows[3][x], rows[4][x]));
    };

    // With bandHeight 1, the first band reads rows 0 to 2 and writes row 0; the next reads row 3
    // into the ring and writes row 1. Near the bottom nothing is left to read.
    for (int top = 0, rowsRead = 0; top < height; top += bandHeight) {
        const int bottom = std::min(top + bandHeight, height);
        const int rowsNeeded = std::min(bottom + radius, height);
        ThreadPool::pool.loop(std::exchange(rowsRead, rowsNeeded), rowsNeeded, readRow, tLoopStrategy::blocks, {},
                              threads);
        ThreadPool::pool.loop(top, bottom, writeRow, tLoopStrategy::blocks, {}, threads);
    }
}

} // namespace

template <class Image>
void tImageFilters<Image>::apply5x5GaussFilter(bool wrap)
{
    Image& image = static_cast<Image&>(*this);
    if (image.width() <= radius)
        return;
    const int rowsThatFit = int(ringBytes / (sizeof(Sums) * image.width())) - 2 * radius;
    // Very wide images can make rowsThatFit zero or negative; the pool's thread count is then the
    // lower bound, and the ring outgrows ringBytes.
    const int bandHeight = std::min(std::max(rowsThatFit, ThreadPool::pool.poolThreads_()), image.height());
    dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat>(
        image.pixelType(), [&]<class P>(P) { blur<P>(image, wrap, bandHeight, /*threads=*/0); });
}

template <class Image>
void tImageFilters<Image>::apply5x5GaussFilterSM(bool wrap)
{
    Image& image = static_cast<Image&>(*this);
    if (image.width() == 0)
        return;
    // A band of one row needs a ring of just five rows. Gray8 is accepted here, but not by
    // apply5x5GaussFilter().
    dispatchAmong<Pixel8, Pixel16, PixelSigned16, PixelHalf, PixelFloat, Gray8>(
        image.pixelType(), [&]<class P>(P) { blur<P>(image, wrap, /*bandHeight=*/1, /*threads=*/1); });
}

template class tImageFilters<StreamImage>;

} // namespace vlx
